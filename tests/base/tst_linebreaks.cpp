/*
 * Checks BreakLine, which splits one line into pieces no wider than maxWidth as measured by a
 * given width function, and BreakLines, which does this for each line of a text. Width gives a
 * fixed 12 pixels to characters from U+0100 up and 6 to those below, so each case can be counted
 * by hand.
 */
#include "base/LineBreaks.h"

#include <QTest>

using namespace qev;

namespace {

// Each full-width character 12 pixels, each other one 6, as the window font draws them.
int Width(QStringView text)
{
    int width = 0;
    for (const QChar c : text)
        width += c.unicode() < 0x100 ? 6 : 12;
    return width;
}

} // namespace

class TestLineBreaks : public QObject
{
    Q_OBJECT

private slots:
    void BreaksWhereJapaneseReadsWell_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<int>("maxWidth");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("fits") << QStringLiteral("駅前") << 120 << QStringList{"駅前"};
        QTest::newRow("empty") << QString() << 120 << QStringList{""};
        // The whole line is 37 full-width characters, 444 pixels; it breaks after the comma at 180
        // pixels, although more would fit.
        QTest::newRow("after the comma, not inside the verb")
            << QStringLiteral(
                   "プリンタが接続されていないか、プリンタドライバがインストールされていません")
            << 380
            << QStringList{"プリンタが接続されていないか、",
                           "プリンタドライバがインストールされていません"};
        // 120 pixels hold ten full-width characters; the line has eleven, and the break comes
        // after the fifth.
        QTest::newRow("no comma: where the next phrase starts, not inside the verb")
            << QStringLiteral("ファイルを開けません。") << 120
            << QStringList{"ファイルを", "開けません。"};
        QTest::newRow("no comma: not before small kana")
            << QStringLiteral("郵便局の前でちょっと待つ") << 96
            << QStringList{"郵便局の", "前でちょっと待つ"};
        QTest::newRow("after a closing bracket")
            << QStringLiteral("地図を「公園」に保存しました") << 84
            << QStringList{"地図を「公園」", "に保存しました"};
        // 72 pixels hold six characters, but the first piece stops before the bracket, leaving the
        // five-character piece at 60 pixels.
        QTest::newRow("never after an opening bracket nor before the long-vowel mark")
            << QStringLiteral("ああああ「ボード」") << 72 << QStringList{"ああああ", "「ボード」"};
        QTest::newRow("Latin words stay whole; the space goes")
            << QStringLiteral("the printer stopped") << 80 << QStringList{"the printer", "stopped"};
        QTest::newRow("a path breaks after its slashes")
            << QStringLiteral("/home/hanako/Desktop/2026年12月13日.png") << 200
            << QStringList{"/home/hanako/Desktop/", "2026年12月13日.png"};
        // At 6 pixels a letter, 30 pixels hold exactly five.
        QTest::newRow("a piece with no break at all breaks where it must")
            << QStringLiteral("abcdefghij") << 30 << QStringList{"abcde", "fghij"};
    }
    void BreaksWhereJapaneseReadsWell()
    {
        QFETCH(QString, line);
        QFETCH(int, maxWidth);
        QFETCH(QStringList, lines);
        const QStringList broken = BreakLine(line, maxWidth, Width);
        QCOMPARE(broken, lines);
        // A piece may be wider than maxWidth only if it has no space at which it could have
        // broken.
        for (const QString& piece : broken)
            QVERIFY2(Width(piece) <= maxWidth || !piece.contains(u' '), qPrintable(piece));
    }

    void KeepsTheTextsOwnLines()
    {
        // Both CRLF and LF end a line, and the pieces are joined again with LF.
        QCOMPARE(BreakLines(QStringLiteral("駅前\r\n公園\n郵便局"), 120, Width),
                 QStringLiteral("駅前\n公園\n郵便局"));
    }
};

QTEST_GUILESS_MAIN(TestLineBreaks)
#include "tst_linebreaks.moc"
