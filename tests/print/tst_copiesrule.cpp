#include "print/CopiesRule.h"

#include <QTest>

using namespace qev;

class TestCopiesRule : public QObject
{
    Q_OBJECT

private slots:
    void ArrowsStepTheWholeNumber_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("keyCode");
        QTest::addColumn<QString>("after");
        const int up = 38, down = 40, digit = '5', unnamed = 0, enter = 13;
        QTest::newRow("up") << "3" << up << "4";
        QTest::newRow("down") << "5" << down << "4";
        QTest::newRow("down stops at 1") << "1" << down << "1";
        QTest::newRow("half rounds to even first") << "2.5" << up << "3";
        QTest::newRow("and up to even") << "3.5" << up << "5";
        QTest::newRow("letters count as 0") << "abc" << up << "1";
        QTest::newRow("empty") << "" << up << "1";
        QTest::newRow("negative") << "-3" << up << "1";
        QTest::newRow("number before letters") << "7x" << down << "6";
        QTest::newRow("full-width digits") << "１２" << up << "13";
        QTest::newRow("exponent") << "1e2" << down << "99";
        QTest::newRow("huge is brought down") << "1e9" << up << "999";
        QTest::newRow("up stops at 999") << "999" << up << "999";
        QTest::newRow("overflow") << "9e999" << down << "999";
        // Other keys leave what is being typed alone.
        QTest::newRow("digit") << "12" << digit << "12";
        QTest::newRow("digit after a fraction") << "2.5" << digit << "2.5";
        QTest::newRow("digit after a sign") << "-" << digit << "-";
        QTest::newRow("key without a code") << "0" << unnamed << "0";
        QTest::newRow("enter") << "１２" << enter << "１２";
    }
    void ArrowsStepTheWholeNumber()
    {
        QFETCH(QString, text);
        QFETCH(int, keyCode);
        QFETCH(QString, after);
        QCOMPARE(CopiesAfterKey(text, keyCode), after);
    }

    void ButtonsKeepFractions_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("after");
        QTest::newRow("▲ from 1") << "1" << 0 << "2";
        QTest::newRow("▼ from 5") << "5" << 1 << "4";
        QTest::newRow("▼ stops at 1") << "1" << 1 << "1";
        QTest::newRow("▲ keeps the fraction") << "2.5" << 0 << "3.5";
        QTest::newRow("▼ keeps the fraction") << "2.25" << 1 << "1.25";
        QTest::newRow("▼ below 1") << "1.5" << 1 << "1";
        QTest::newRow("no number") << "abc" << 0 << "1";
        QTest::newRow("negative") << "-3" << 0 << "1";
        QTest::newRow("decimal text") << "1.1" << 0 << "2.1";
        QTest::newRow("▲ stops at 999") << "999" << 0 << "999";
        QTest::newRow("huge") << "1e9" << 1 << "999";
        QTest::newRow("full-width digits") << "１２" << 0 << "13";
    }
    void ButtonsKeepFractions()
    {
        QFETCH(QString, text);
        QFETCH(int, index);
        QFETCH(QString, after);
        QCOMPARE(CopiesAfterButton(text, index), after);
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
        QTest::newRow("fraction stays") << "2.5"
                                        << "2.5" << 2;
        QTest::newRow("fraction rounds to even") << "3.5"
                                                 << "3.5" << 4;
        QTest::newRow("number then letters") << "4ab"
                                             << "4ab" << 4;
        QTest::newRow("huge") << "1e9"
                              << "999" << 999;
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
        const QString closed = CopiesAtClose(text);
        QCOMPARE(closed, after);
        QCOMPARE(CopiesToPrint(closed), pages);
    }

    void PagesNeverExceed999_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("pages");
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
