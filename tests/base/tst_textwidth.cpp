/*
 * Checks Widen and Narrow, which convert between half-width ASCII or katakana and full-width
 * forms. Each data row is checked in both directions.
 */
#include "base/TextWidth.h"

#include <QTest>

using namespace qev;

class TestTextWidth : public QObject
{
    Q_OBJECT

private slots:
    void WidensAndNarrows_data()
    {
        QTest::addColumn<QString>("half");
        QTest::addColumn<QString>("full");
        QTest::newRow("ascii") << "Map-01" << QStringLiteral("Ｍａｐ－０１");
        // An ASCII space becomes the ideographic space U+3000.
        QTest::newRow("space") << "a b" << QStringLiteral("ａ\u3000ｂ");
        QTest::newRow("path separators") << "a/b\\c" << QStringLiteral("ａ／ｂ＼ｃ");
        // '!' and '~' are the first and last characters the conversion covers.
        QTest::newRow("ends of range") << "!~" << QStringLiteral("！～");
        QTest::newRow("katakana") << QStringLiteral("ｶﾀｶﾅ") << QStringLiteral("カタカナ");
        // A voiced mark joins the kana before it, so ten half-width characters become five
        // full-width ones.
        QTest::newRow("voiced") << QStringLiteral("ｶﾞｷﾞﾀﾞﾊﾞｳﾞ") << QStringLiteral("ガギダバヴ");
        QTest::newRow("semi-voiced") << QStringLiteral("ﾊﾟﾋﾟﾎﾟ") << QStringLiteral("パピポ");
        QTest::newRow("small kana and marks")
            << QStringLiteral("ｧｯｰ｡｢｣､･") << QStringLiteral("ァッー。「」、・");
        QTest::newRow("already wide and kanji") << QStringLiteral("地図") << QStringLiteral("地図");
    }
    void WidensAndNarrows()
    {
        QFETCH(QString, half);
        QFETCH(QString, full);
        QCOMPARE(Widen(half), full);
        QCOMPARE(Narrow(full), half);
    }

    // When the preceding kana has no voiced or semi-voiced form, the mark becomes a separate
    // full-width mark.
    void MarksThatCannotJoinStayApart()
    {
        // ﾞ after a kana without a voiced form, and ﾟ after one without a semi-voiced form.
        QCOMPARE(Widen(QStringLiteral("ｱﾞｶﾟ")), QStringLiteral("ア゛カ゜"));
    }

    void NarrowingDigitsForNumbers()
    {
        QCOMPARE(Narrow(QStringLiteral("１２３")), QStringLiteral("123"));
        // Characters with no half-width form pass through Narrow unchanged.
        QCOMPARE(Narrow(QStringLiteral("ひらがな")), QStringLiteral("ひらがな"));
    }
};

QTEST_GUILESS_MAIN(TestTextWidth)
#include "tst_textwidth.moc"
