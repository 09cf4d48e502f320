/*
 * Checks NumericValue, which reads the number at the start of a text and gives 0 where there is
 * none, along with the rounding helpers RoundHalfEven and RoundToInt16. The reader skips spaces,
 * tabs and line feeds even between digits. It takes one sign, a decimal point and an optional
 * exponent, and stops at the first other character; only ASCII digits count.
 */
#include "base/NumericValue.h"
#include "base/Rounding.h"

#include <QTest>

#include <cmath>

using namespace qev;

class TestNumericValue : public QObject
{
    Q_OBJECT

private slots:
    void ReadsTheLeadingNumber_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("value");
        QTest::newRow("empty") << QString() << 0.0;
        QTest::newRow("plain") << "12" << 12.0;
        QTest::newRow("leading zeros") << "038" << 38.0;
        QTest::newRow("blanks anywhere") << " 1 2 " << 12.0;
        QTest::newRow("tabs and line feeds") << "\t3\n4" << 34.0;
        // A carriage return is not skipped like the other blanks, so only the 3 is read.
        QTest::newRow("carriage return stops") << "3\r4" << 3.0;
        QTest::newRow("plus") << "+5" << 5.0;
        QTest::newRow("minus") << "-5" << -5.0;
        QTest::newRow("minus blank") << "- 5" << -5.0;
        QTest::newRow("two signs") << "--5" << 0.0;
        QTest::newRow("decimal") << "2.75" << 2.75;
        QTest::newRow("point first") << ".5" << 0.5;
        QTest::newRow("point last") << "9." << 9.0;
        QTest::newRow("point alone") << "." << 0.0;
        QTest::newRow("exponent") << "1e9" << 1e9;
        QTest::newRow("exponent capital signed") << "25E-1" << 2.5;
        // An e with no digits after it is left out, and the number before it stands.
        QTest::newRow("exponent without digits") << "7e" << 7.0;
        QTest::newRow("exponent sign only") << "7e+x" << 7.0;
        QTest::newRow("stops at a letter") << "12abc" << 12.0;
        QTest::newRow("letter first") << "abc12" << 0.0;
        QTest::newRow("stops at a comma") << "1,5" << 1.0;
        QTest::newRow("stops at NUL") << QString::fromUtf8("38\0_9", 5) << 38.0;
        QTest::newRow("stops at underscore") << "38_0" << 38.0;
        QTest::newRow("full-width digit") << QStringLiteral("１２") << 0.0;
        QTest::newRow("full-width after digit") << QStringLiteral("1２") << 1.0;
        // The ideographic space is not a blank here, so the text starts with no number.
        QTest::newRow("ideographic space stops") << QStringLiteral("\u30001") << 0.0;
        QTest::newRow("hex prefix is no number") << "&H10" << 0.0;
    }
    void ReadsTheLeadingNumber()
    {
        QFETCH(QString, text);
        QFETCH(double, value);
        QCOMPARE(NumericValue(text), value);
    }

    void HugeNumbersAreInfinite()
    {
        QVERIFY(std::isinf(NumericValue(u"1e999")));
        // Overflow gives infinity and underflow gives 0, not an error.
        QCOMPARE(NumericValue(u"1e-999"), 0.0);
    }

    void RoundsHalfToEven_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<double>("rounded");
        QTest::newRow("0.5") << 0.5 << 0.0;
        QTest::newRow("1.5") << 1.5 << 2.0;
        QTest::newRow("2.5") << 2.5 << 2.0;
        QTest::newRow("3.5") << 3.5 << 4.0;
        // Ties go to the even neighbour below zero too: -0.5 becomes 0 and -1.5 becomes -2.
        QTest::newRow("-0.5") << -0.5 << 0.0;
        QTest::newRow("-1.5") << -1.5 << -2.0;
        QTest::newRow("2.4999") << 2.4999 << 2.0;
        QTest::newRow("22.5") << 22.5 << 22.0;
        QTest::newRow("23.5") << 23.5 << 24.0;
    }
    void RoundsHalfToEven()
    {
        QFETCH(double, value);
        QFETCH(double, rounded);
        QCOMPARE(RoundHalfEven(value), rounded);
    }

    void SixteenBitRange()
    {
        QCOMPARE(RoundToInt16(32767.4), std::optional<qint16>(32767));
        QCOMPARE(RoundToInt16(-32768.5), std::optional<qint16>(-32768));
        // Rounding comes before the range check: 32767.5 ties to the even 32768, which is out of
        // range, while -32768.5 ties to the even -32768, which fits.
        QCOMPARE(RoundToInt16(32767.5), std::nullopt);
        QCOMPARE(RoundToInt16(-32769), std::nullopt);
        // NaN and infinity give no value.
        QCOMPARE(RoundToInt16(std::nan("")), std::nullopt);
        QCOMPARE(RoundToInt16(HUGE_VAL), std::nullopt);
    }
};

QTEST_GUILESS_MAIN(TestNumericValue)
#include "tst_numericvalue.moc"
