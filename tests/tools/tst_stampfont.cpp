/*
 * Checks StampFont, the list of font families offered for stamps. FillFontList takes the screen's
 * families, the window's family and a function that finds a plain fallback, then fills Entries and
 * selects Name. Choose changes the selection afterwards. Signal spies count EntriesChanged and
 * NameChanged to show that each step announces itself once.
 */
#include "tools/StampFont.h"

#include <QSignalSpy>
#include <QTest>

using namespace qev;

class TestStampFont : public QObject
{
    Q_OBJECT

private slots:
    void ListsEveryFamilyOnceSortedWithoutRegardToCase()
    {
        StampFont font;
        QSignalSpy entries(&font, &StampFont::EntriesChanged);
        font.FillFontList({"b", "IPAGothic", "A", "c", "B", "a"}, "IPAGothic", {});
        // The sort ignores case and keeps equal names in their given order, so A, which came
        // before a in the input, stays before it, and b stays before B.
        QCOMPARE(font.Entries(), (QStringList{"A", "a", "b", "B", "c", "IPAGothic"}));
        QCOMPARE(entries.count(), 1);
        // A family listed once per maker appears once, under its own name.
        font.FillFontList({"Nimbus Sans [urw]", "Nimbus Sans [URW ]", "C059 [UKWN]",
                           "Nimbus Sans [UKWN]", "Nimbus Sans Narrow [urw]"},
                          "x", {});
        // With their maker parts dropped, whatever their case or spacing, the three Nimbus Sans
        // entries share one name and are listed once.
        QCOMPARE(font.Entries(), (QStringList{"C059", "Nimbus Sans", "Nimbus Sans Narrow"}));
        // Only a last bracketed part after a space, with no bracket inside, names a maker.
        font.FillFontList({"Odd]", "[urw]", "Ruled[urw]", "A [b [c]]", "Box [a] x", "梅 [ume]"},
                          "x", {});
        // '[' sorts before letters here. 梅 loses its maker part because a space comes before the
        // bracket.
        QCOMPARE(font.Entries(),
                 (QStringList{"[urw]", "A [b [c]]", "Box [a] x", "Odd]", "Ruled[urw]", "梅"}));
    }

    void SelectsTheWindowFontOrAFallback_data()
    {
        QTest::addColumn<QStringList>("screenFonts");
        QTest::addColumn<QString>("windowFamily");
        QTest::addColumn<QString>("fallback");
        QTest::addColumn<QString>("selected");
        const QStringList fonts{"D050000L", "DejaVu Sans", "IPAGothic", "IPAMincho"};
        QTest::newRow("the window's font")
            << QStringList{"ＭＳ ゴシック", "ＭＳ 明朝", "DejaVu Sans", "IPAGothic"}
            << "ＭＳ ゴシック"
            << "DejaVu Sans"
            << "ＭＳ ゴシック";
        // The fallback comes back with its maker part and is matched to the entry without it.
        QTest::newRow("a plain font listed per maker")
            << QStringList{"C059 [urw]", "Nimbus Sans [urw]", "Nimbus Sans [UKWN]"} << "x"
            << "Nimbus Sans [UKWN]"
            << "Nimbus Sans";
        // DejaVu Sans is not listed on its own and the fallback is empty, so the first entry is
        // taken. A family that merely begins with the window's name does not count as a match.
        QTest::newRow("a family is not a prefix")
            << QStringList{"DejaVu Sans Mono", "DejaVu Serif"} << "DejaVu Sans"
            << ""
            << "DejaVu Sans Mono";
        QTest::newRow("window's font missing: the plain font") << fonts << "ＭＳ ゴシック"
                                                               << "DejaVu Sans"
                                                               << "DejaVu Sans";
        QTest::newRow("both missing: the first entry") << fonts << "x"
                                                       << "y"
                                                       << "D050000L";
        // With an empty list there is nothing to fall back to, yet NameChanged still fires once.
        QTest::newRow("no fonts listed: the window's font stays") << QStringList() << "IPAGothic"
                                                                  << "DejaVu Sans"
                                                                  << "IPAGothic";
    }
    void SelectsTheWindowFontOrAFallback()
    {
        QFETCH(QStringList, screenFonts);
        QFETCH(QString, windowFamily);
        QFETCH(QString, fallback);
        QFETCH(QString, selected);
        StampFont font;
        QSignalSpy chosen(&font, &StampFont::NameChanged);
        int asked = 0;
        font.FillFontList(screenFonts, windowFamily, [&] {
            ++asked;
            return fallback;
        });
        QCOMPARE(font.Name(), selected);
        QCOMPARE(chosen.count(), 1);
        // Finding the plain font loads a font: it is looked for only when the list lacks the
        // window's font.
        QCOMPARE(asked, screenFonts.contains(windowFamily) ? 0 : 1);
    }

    void AChoiceSetsTheName()
    {
        StampFont font;
        font.FillFontList({"IPAGothic", "IPAMincho"}, "IPAGothic", {});
        QSignalSpy chosen(&font, &StampFont::NameChanged);
        font.Choose("IPAMincho");
        // The repeated choice of the same family sends no second signal. The spy is made after the
        // fill, so the fill's own signal is not counted.
        font.Choose("IPAMincho");
        QCOMPARE(font.Name(), QStringLiteral("IPAMincho"));
        QCOMPARE(chosen.count(), 1);
    }
};

QTEST_MAIN(TestStampFont)
#include "tst_stampfont.moc"
