/*
 * Checks the copies-count rules through table-driven rows: StepWholeCopies and StepCopies for the
 * up and down steps, CopiesAtClose for the text kept at close, and CopiesToPrint for the page
 * count read from that text. Each row pairs the typed text with the exact expected result, so the
 * tables also pin down parsing. A leading number is read, and full-width digits and exponents
 * count. Letters or an empty field count as 0, and numbers are kept between 1 and 999.
 */
#include "print/CopiesRule.h"

#include <QTest>

using namespace qev;

class TestCopiesRule : public QObject
{
    Q_OBJECT

private slots:
    // Whole steps (the arrow keys) round first; plain steps ("▲", "▼") keep a fraction.
    void Steps_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("whole");
        QTest::addColumn<bool>("up");
        QTest::addColumn<QString>("after");
        QTest::newRow("up") << "3" << true << true << "4";
        QTest::newRow("down") << "5" << true << false << "4";
        QTest::newRow("down stops at 1") << "1" << true << false << "1";
        // Whole steps round half to even before stepping: 2.5 rounds to 2 and steps to 3, while
        // 3.5 rounds to 4 and steps to 5.
        QTest::newRow("half rounds to even first") << "2.5" << true << true << "3";
        QTest::newRow("and up to even") << "3.5" << true << true << "5";
        QTest::newRow("letters count as 0") << "abc" << true << true << "1";
        QTest::newRow("empty") << "" << true << true << "1";
        QTest::newRow("negative") << "-3" << true << true << "1";
        QTest::newRow("number before letters") << "7x" << true << false << "6";
        QTest::newRow("full-width digits") << "１２" << true << true << "13";
        // The exponent is honoured: 1e2 reads as 100, so one step down gives 99.
        QTest::newRow("exponent") << "1e2" << true << false << "99";
        QTest::newRow("huge is brought down") << "1e9" << true << true << "999";
        QTest::newRow("up stops at 999") << "999" << true << true << "999";
        // A value too large for a double still clamps to 999 instead of failing.
        QTest::newRow("overflow") << "9e999" << true << false << "999";
        QTest::newRow("▲ from 1") << "1" << false << true << "2";
        QTest::newRow("▼ from 5") << "5" << false << false << "4";
        QTest::newRow("▼ stops at 1") << "1" << false << false << "1";
        QTest::newRow("▲ keeps the fraction") << "2.5" << false << true << "3.5";
        QTest::newRow("▼ keeps the fraction") << "2.25" << false << false << "1.25";
        // Stepping down from 1.5 would give 0.5, so the floor of 1 wins over keeping the fraction.
        QTest::newRow("▼ below 1") << "1.5" << false << false << "1";
        QTest::newRow("▲ no number") << "abc" << false << true << "1";
        QTest::newRow("▲ negative") << "-3" << false << true << "1";
        QTest::newRow("▲ decimal text") << "1.1" << false << true << "2.1";
        QTest::newRow("▲ stops at 999") << "999" << false << true << "999";
        QTest::newRow("▼ huge") << "1e9" << false << false << "999";
        QTest::newRow("▲ full-width digits") << "１２" << false << true << "13";
    }
    void Steps()
    {
        QFETCH(QString, text);
        QFETCH(bool, whole);
        QFETCH(bool, up);
        QFETCH(QString, after);
        const CopiesStep step = up ? CopiesStep::Up : CopiesStep::Down;
        // Both step functions take and return text, so each row compares the exact string left
        // after one step.
        QCOMPARE(whole ? StepWholeCopies(text, step) : StepCopies(text, step), after);
    }

    void CloseNarrowsAndBrings_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("after");
        QTest::addColumn<int>("pages");
        QTest::newRow("plain") << "3"
                               << "3" << 3;
        QTest::newRow("full-width digits") << "１２"
                                           << "12" << 12;
        QTest::newRow("full-width zero") << "０"
                                         << "1" << 1;
        QTest::newRow("empty") << ""
                               << "1" << 1;
        QTest::newRow("letters") << "abc"
                                 << "1" << 1;
        QTest::newRow("zero") << "0"
                              << "1" << 1;
        QTest::newRow("negative") << "-3"
                                  << "1" << 1;
        QTest::newRow("below 1") << "0.7"
                                 << "1" << 1;
        // At close, a fraction in range is kept as typed, and only the printed count rounds it:
        // 2.5 gives 2 and 3.5 gives 4.
        QTest::newRow("fraction stays") << "2.5"
                                        << "2.5" << 2;
        QTest::newRow("fraction rounds to even") << "3.5"
                                                 << "3.5" << 4;
        // Trailing letters survive the close when the leading number is in range, yet the printed
        // count reads only the 4.
        QTest::newRow("number then letters") << "4ab"
                                             << "4ab" << 4;
        QTest::newRow("huge") << "1e9"
                              << "999" << 999;
        // Full-width exponent text is read as 1e9 and replaced by 999 in ASCII digits.
        QTest::newRow("full-width huge") << "１ｅ９"
                                         << "999" << 999;
        QTest::newRow("just above 999") << "999.5"
                                        << "999" << 999;
        QTest::newRow("999") << "999"
                             << "999" << 999;
    }
    void CloseNarrowsAndBrings()
    {
        QFETCH(QString, text);
        QFETCH(QString, after);
        QFETCH(int, pages);
        // The page count is taken from the closed text, so each row checks CopiesToPrint on text
        // already normalized by CopiesAtClose.
        const QString closed = CopiesAtClose(text);
        QCOMPARE(closed, after);
        QCOMPARE(CopiesToPrint(closed), pages);
    }

    void PagesNeverExceed999_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("pages");
        // CopiesToPrint also clamps without CopiesAtClose first: an overflowing 1e999 and 999.4
        // both give 999.
        QTest::newRow("overflow") << "1e999" << 999;
        QTest::newRow("999.4") << "999.4" << 999;
        QTest::newRow("half to even") << "2.5" << 2;
    }
    void PagesNeverExceed999()
    {
        QFETCH(QString, text);
        QFETCH(int, pages);
        QCOMPARE(CopiesToPrint(text), pages);
    }
};

QTEST_GUILESS_MAIN(TestCopiesRule)
#include "tst_copiesrule.moc"
