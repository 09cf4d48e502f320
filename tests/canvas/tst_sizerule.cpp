/*
 * Checks how MapSizeFromFields turns the typed width and height into a map size in cells, and when
 * it refuses them, plus how SizeLabelText formats a pixel size. The rows show a width from 3 to 32
 * and a height up to 24 being accepted, with 3 x 3 the smallest accepted size.
 */
#include "canvas/SizeRule.h"

#include <QTest>

using namespace qev;

class TestSizeRule : public QObject
{
    Q_OBJECT

private slots:
    // Rows pass raw field text, so each row shows one parsing rule: blanks, wrong digits, signs
    // and exponents.
    void AcceptsOnlySizesInRange_data()
    {
        QTest::addColumn<QString>("width");
        QTest::addColumn<QString>("height");
        QTest::addColumn<QSize>("cells"); // invalid when the size is refused
        QTest::newRow("start size") << "12"
                                    << "10" << QSize(12, 10);
        QTest::newRow("smallest") << "3"
                                  << "3" << QSize(3, 3);
        QTest::newRow("largest") << "32"
                                 << "24" << QSize(32, 24);
        QTest::newRow("width 2") << "2"
                                 << "10" << QSize();
        QTest::newRow("width 33") << "33"
                                  << "10" << QSize();
        QTest::newRow("height 25") << "12"
                                   << "25" << QSize();
        QTest::newRow("height empty") << "12"
                                      << "" << QSize();
        QTest::newRow("letters") << "ab"
                                 << "10" << QSize();
        // A leading number is read and the letters after it are ignored, so "9x" gives 9.
        QTest::newRow("number then letter") << "9x"
                                            << "10" << QSize(9, 10);
        QTest::newRow("negative") << "-5"
                                  << "10" << QSize();
        // An exponent is read, so "1e9" is far above 32 and is refused, while "3e1" below gives
        // 30.
        QTest::newRow("huge") << "1e9"
                              << "10" << QSize();
        QTest::newRow("small exponent") << "3e1"
                                        << "10" << QSize(30, 10);
        // Full-width digits count as ordinary digits, so ２０ x １２ gives 20 x 12.
        QTest::newRow("full-width digits, typed with the input method on")
            << QStringLiteral("２０") << QStringLiteral("１２") << QSize(20, 12);
        // Blanks inside a field are dropped before reading, so "1 2" is 12.
        QTest::newRow("blank inside") << "1 2"
                                      << "1 0" << QSize(12, 10);
        // ".5" is read as a value under 3 and is refused; "9." below shows a trailing point still
        // gives 9.
        QTest::newRow("fraction below range") << ".5"
                                              << "10" << QSize();
        QTest::newRow("trailing point") << "9."
                                        << "10" << QSize(9, 10);
    }
    void AcceptsOnlySizesInRange()
    {
        QFETCH(QString, width);
        QFETCH(QString, height);
        QFETCH(QSize, cells);
        const std::optional<QSize> result = MapSizeFromFields(width, height);
        // A refused row carries a default QSize, which is invalid, so has_value must match
        // isValid.
        QCOMPARE(result.has_value(), cells.isValid());
        if (result)
            QCOMPARE(*result, cells);
    }

    void SizeLabel()
    {
        // The inputs are outer pixel sizes of 12 x 10 and 32 x 24 maps, for example 12 * 32 + 2 =
        // 386. The label starts with a space and pads the parentheses with spaces.
        QCOMPARE(SizeLabelText({386, 322}), QStringLiteral(" ( 386 x 322 )"));
        QCOMPARE(SizeLabelText({1026, 770}), QStringLiteral(" ( 1026 x 770 )"));
    }
};

QTEST_GUILESS_MAIN(TestSizeRule)
#include "tst_sizerule.moc"
