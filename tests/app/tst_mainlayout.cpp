/*
 * Checks the plain helpers behind the main window: the rectangles LayOutMainWindow computes for a
 * window size and optional bar sizes, the version text, the command-line text and its torka check,
 * the toolbar table's lookup, and the hover mask per container. Each is a free function called
 * with plain values, so the tests run without widgets.
 */
#include "app/AppInfo.h"
#include "app/CommandLine.h"
#include "app/MainLayout.h"
#include "app/ToolbarTable.h"

#include <QSet>
#include <QTest>

using namespace qev;

class TestMainLayout : public QObject
{
    Q_OBJECT

private slots:
    void LayoutAtTheWindowsFixedSize()
    {
        const MainLayout main = LayOutMainWindow({798, 573});
        // The vertical bar sits at the width less its 17 pixels (798 − 17 = 781) and the
        // horizontal bar at the height less them (573 − 17 = 556); the viewport fills from (232,
        // 72) to the bars: 781 − 232 = 549, 556 − 72 = 484.
        QCOMPARE(main.vScroll1, QRect(781, 64, 17, 492));
        QCOMPARE(main.hScroll1, QRect(232, 556, 549, 17));
        QCOMPARE(main.viewport, QRect(232, 72, 549, 484));
        QCOMPARE(main.bottomRowTop, 517);
    }

    void LayoutFollowsTheBarsAndTheWindow()
    {
        const MainLayout main = LayOutMainWindow({900, 700}, 20, 48, 8);
        // Bars 20 wide move both edges in: 900 − 20 = 880, 700 − 20 = 680, so the viewport is 648
        // by 608; the bottom row starts 56 above the bottom, as 573 − 56 = 517 did.
        QCOMPARE(main.vScroll1, QRect(880, 64, 20, 616));
        QCOMPARE(main.hScroll1, QRect(232, 680, 648, 20));
        QCOMPARE(main.viewport, QRect(232, 72, 648, 608));
        QCOMPARE(main.bottomRowTop, 644);
    }

    void VersionText()
    {
        // The minor number is padded to two digits, the major is not, and five blanks follow.
        QCOMPARE(qev::VersionText(24, 0), QStringLiteral("Ver. 24.00     "));
        QCOMPARE(qev::VersionText(24, 5), QStringLiteral("Ver. 24.05     "));
        QCOMPARE(qev::VersionText(3, 12), QStringLiteral("Ver. 3.12     "));
    }

    void CommandLine_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("torka");
        QTest::newRow("none") << QStringList{"qevoltrek"} << "" << false;
        QTest::newRow("torka") << QStringList{"qevoltrek", "torka"} << "torka" << true;
        // Only the exact lowercase text counts; other case, a leading blank or a second word turn
        // torka mode off.
        QTest::newRow("other case") << QStringList{"qevoltrek", "Torka"} << "Torka" << false;
        QTest::newRow("leading blank") << QStringList{"qevoltrek", " torka"} << " torka" << false;
        QTest::newRow("two words") << QStringList{"qevoltrek", "torka", "x"} << "torka x" << false;
        QTest::newRow("empty argument") << QStringList{"qevoltrek", ""} << "" << false;
    }
    void CommandLine()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, text);
        QFETCH(bool, torka);
        QCOMPARE(CommandLineText(arguments), text);
        QCOMPARE(IsTorkaMode(CommandLineText(arguments)), torka);
    }

    void ToolbarTableHasEveryImageOnce()
    {
        QSet<int> indices;
        QSet<QString> pictures;
        for (const ToolbarEntry& entry : ToolbarEntries()) {
            indices.insert(entry.index);
            pictures.insert(QString::fromLatin1(entry.art));
            // Lookup must return the table's own entry, so addresses are compared.
            QCOMPARE(FindToolbarEntry(entry.index), &entry);
        }
        // Sixteen indices with a gap from 14 to 19, and sixteen distinct pictures, one per entry.
        QCOMPARE(indices, (QSet<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 20, 21}));
        QCOMPARE(pictures.size(), 16);
        for (int missing : {14, 15, 19, 22, -1})
            QVERIFY(!FindToolbarEntry(missing));
        QCOMPARE(QString::fromUtf16(FindToolbarEntry(7)->tooltip), QStringLiteral("元に戻す"));
        QCOMPARE(FindToolbarEntry(0)->position, QPoint(744, 16));
        QCOMPARE(FindToolbarEntry(6)->place, ToolbarPlace::BottomRow);
    }

    void HoverMaskPerContainer()
    {
        QCOMPARE(HoverMaskFor(21), 1);
        QCOMPARE(HoverMaskFor(20), 2);
        for (int index : {0, 5, 13})
            QCOMPARE(HoverMaskFor(index), 0);
    }
};

QTEST_GUILESS_MAIN(TestMainLayout)
#include "tst_mainlayout.moc"
