/*
 * Tests Palette. It loads page sheets and a tool sheet of 32-pixel cells from bitmaps in the
 * program folder, and tracks a selected cell that clicks, steps and page changes move. It paints
 * the held cell into the map at the cursor. The fixture writes four page sheets and a tool sheet
 * with known cell colours, so a test compares a map pixel with CellColour for the cell and the
 * sheet's seed. Missing or broken sheets are replaced by a sheet of usable size and reported
 * through TakeProblems and the SheetProblem signal. A names file beside each bitmap gives the
 * cells' names.
 */
#include "canvas/MapCanvas.h"
#include "support/TestFiles.h"
#include "tools/Palette.h"

#include <QFile>
#include <QSignalSpy>
#include <QTest>

using namespace qev;
using namespace qev::test;

namespace {

// Sheets of 6 columns: pages of 10 rows (page p made with seed p) and a tool sheet of 8 rows.
struct Fixture
{
    explicit Fixture(int pageRows = 10, bool writeSheets = true)
    {
        // Tests that pass false write only the sheets they need themselves.
        if (writeSheets) {
            for (int page = 0; page < 4; ++page)
                WriteSheet(Program() + QStringLiteral("/amapiconA%1.bmp").arg(page), 6, pageRows,
                           page);
            // The tool sheet has 8 rows and seed 9, so its cell colours are told apart from the
            // pages'.
            WriteSheet(Program() + QStringLiteral("/amapiconB0.bmp"), 6, 8, 9);
        }
        canvas.Viewport().SetViewportSize({549, 484});
        canvas.LayOutGrid({1024, 768});
        canvas.Resize({12, 10});
    }
    // The sheets go in bin under the test root. palette is declared after the folders and the
    // canvas it is given, so it is built after them.
    QString Program() const { return folders.Root() + QStringLiteral("/bin"); }
    QRgb Map(int x, int y) const { return canvas.Picture1().TakeImage().pixel(x, y); }
    // Selects by the keys' own rule and checks where the selection went.
    QPoint Selection() const { return {palette.PaletteCol(), palette.PaletteRow()}; }

    TestFolders folders;
    MapCanvas canvas;
    Palette palette{canvas, Program()};
};

} // namespace

class TestPalette : public QObject
{
    Q_OBJECT

private slots:
    void StartsOnPageZeroWithABlackHolder()
    {
        Fixture f;
        f.palette.LoadAtStart();
        QCOMPARE(f.palette.PalettePage(), 0);
        // A page of 6 x 10 cells is 192 x 320 pixels, and the 6 x 8 tool sheet is 192 x 256. The
        // tool sheet starts at the page's height.
        QCOMPARE(f.palette.PictureA().Size(), QSize(192, 320));
        QCOMPARE(f.palette.ToolSheetTop(), 320);
        QCOMPARE(f.palette.PictureB().Size(), QSize(192, 256));
        QCOMPARE(f.palette.MarkerPos(), QPoint(0, 0));
        QCOMPARE(f.palette.PictureImg1().TakeImage(), Filled({32, 32}, Qt::black));
        QVERIFY(f.palette.TakeProblems().isEmpty());

        // A double-click before any selection paints the black cell.
        f.canvas.SetCursorPos({64, 32});
        // With nothing selected, the held cell is black and covers the cell from (64, 32) to (95,
        // 63).
        f.palette.ApplyTile();
        QCOMPARE(f.Map(64, 32), qRgb(0, 0, 0));
        QCOMPARE(f.Map(95, 63), qRgb(0, 0, 0));
    }

    void ClickSelectsAndPlacesAtOnce_data()
    {
        QTest::addColumn<QPoint>("click");
        QTest::addColumn<QPoint>("cell");
        // The rows fit rounding x / 32 - 0.5 to the nearest whole number, halves to even. Example:
        // x 32 gives 0.5 and column 0, x 64 gives 1.5 and column 2, x 96 gives 2.5 and column 2,
        // and x 97 gives about 2.53 and column 3.
        QTest::newRow("x 32 is column 0") << QPoint(32, 5) << QPoint(0, 0);
        QTest::newRow("x 33 is column 1") << QPoint(33, 5) << QPoint(1, 0);
        QTest::newRow("x 64 is column 2") << QPoint(64, 5) << QPoint(2, 0);
        QTest::newRow("x 96 is column 2") << QPoint(96, 5) << QPoint(2, 0);
        QTest::newRow("x 97 is column 3") << QPoint(97, 5) << QPoint(3, 0);
        QTest::newRow("rows alike") << QPoint(5, 97) << QPoint(0, 3);
        QTest::newRow("last cell") << QPoint(191, 319) << QPoint(5, 9);
    }
    void ClickSelectsAndPlacesAtOnce()
    {
        QFETCH(QPoint, click);
        QFETCH(QPoint, cell);
        Fixture f;
        f.palette.LoadAtStart();
        f.canvas.SetCursorPos({96, 64});
        f.palette.SelectTile(click);
        QCOMPARE(f.Selection(), cell);
        QCOMPARE(f.palette.MarkerPos(), cell * 32);
        const QRgb expected = CellColour(cell.x(), cell.y(), 0);
        QCOMPARE(f.Map(96, 64), expected);
        QCOMPARE(f.Map(127, 95), expected);
        // The pixel right of the painted cell keeps the white the resized map starts with.
        QCOMPARE(f.Map(128, 64), qRgb(255, 255, 255));
        QCOMPARE(f.palette.PictureImg1().TakeImage(), Filled({32, 32}, QColor::fromRgb(expected)));
        // Placing took a snapshot first.
        f.canvas.RestoreUndoSnapshot();
        QCOMPARE(f.Map(96, 64), qRgb(255, 255, 255));
    }

    void StepsWrapAroundTheSheet_data()
    {
        QTest::addColumn<QPoint>("from");
        QTest::addColumn<bool>("forward");
        QTest::addColumn<QPoint>("to");
        // Previous from column 0 goes to column 5 of the row above, and from the first cell to the
        // last; next does the reverse.
        QTest::newRow("previous from the first cell") << QPoint(0, 0) << false << QPoint(5, 9);
        QTest::newRow("previous from column 0") << QPoint(0, 4) << false << QPoint(5, 3);
        QTest::newRow("previous inside a row") << QPoint(3, 4) << false << QPoint(2, 4);
        QTest::newRow("next from column 5") << QPoint(5, 4) << true << QPoint(0, 5);
        QTest::newRow("next from the last cell") << QPoint(5, 9) << true << QPoint(0, 0);
        QTest::newRow("next inside a row") << QPoint(2, 2) << true << QPoint(3, 2);
    }
    void StepsWrapAroundTheSheet()
    {
        QFETCH(QPoint, from);
        QFETCH(bool, forward);
        QFETCH(QPoint, to);
        Fixture f;
        f.palette.LoadAtStart();
        // One pixel in from the cell's corner lands in that cell under the rounding above: (3, 4)
        // gives (97, 129), which is column 3, row 4.
        f.palette.SelectTile(from * 32 + QPoint(1, 1));
        if (forward)
            f.palette.SelectNextTile();
        else
            f.palette.SelectPreviousTile();
        QCOMPARE(f.Selection(), to);
        // Stepping also paints the new cell at the cursor, which is still at (0, 0).
        QCOMPARE(f.Map(0, 0), CellColour(to.x(), to.y(), 0));
    }

    void PartialLastRowPreviousRoundsWhereNextTruncates()
    {
        Fixture f(10, false);
        // Only the tool sheet is written as usual, so page 0 is the one sheet out of the ordinary.
        WriteSheet(f.Program() + QStringLiteral("/amapiconB0.bmp"), 6, 8, 9);
        // 336 pixels is 10.5 cells, so the last row is half a cell high.
        QImage page(192, 10 * 32 + 16, QImage::Format_RGB32); // nine and a half rows
        page.fill(Qt::green);
        page.save(f.Program() + QStringLiteral("/amapiconA0.bmp"), "BMP");
        f.palette.LoadAtStart();
        f.palette.SelectPreviousTile(); // from (0, 0): round(10.5 - 1) = 10 (half to even)
        QCOMPARE(f.Selection(), QPoint(5, 10));
        f.palette.SelectNextTile(); // 10 > 10.5 - 1: wraps to row 0
        QCOMPARE(f.Selection(), QPoint(0, 0));
    }

    void PagesCycleAndKeepTheSelection()
    {
        Fixture f;
        f.palette.LoadAtStart();
        f.palette.SelectTile({70, 40}); // cell (2, 1) of page 0
        QList<int> pages;
        for (int i = 0; i < 5; ++i) {
            // Four pages cycle, so page 0 follows page 3.
            f.palette.NextPage();
            pages.append(f.palette.PalettePage());
        }
        QCOMPARE(pages, (QList<int>{1, 2, 3, 0, 1}));
        QCOMPARE(f.Selection(), QPoint(2, 1));
        QCOMPARE(f.palette.MarkerPos(), QPoint(64, 32));
        QCOMPARE(f.palette.ToolSheetTop(), 320);

        // The held tile is still page 0's; Enter copies the same cell of the page now shown.
        f.canvas.SetCursorPos({0, 0});
        f.palette.ApplyTile();
        QCOMPARE(f.Map(0, 0), CellColour(2, 1, 0));
        // ReselectTile takes the cell again from the page now shown, page 1, and paints it.
        f.palette.ReselectTile();
        QCOMPARE(f.Map(0, 0), CellColour(2, 1, 1));
    }

    void ScrollValueStaysInRange()
    {
        Fixture f;
        f.palette.SetScrollMaximum(15);
        // Values above the maximum become the maximum, and negative values become 0.
        f.palette.SetScrollValue(3);
        QCOMPARE(f.palette.ScrollValue(), 3);
        f.palette.SetScrollValue(40);
        QCOMPARE(f.palette.ScrollValue(), 15);
        f.palette.SetScrollValue(-1);
        QCOMPARE(f.palette.ScrollValue(), 0);
    }

    void MissingSheetsAreToldOnceAndStandInKeepsWorking()
    {
        Fixture f(10, false);
        // Pages 0 and 2 are written, page 1 gets bytes that are not a bitmap, and page 3 and the
        // tool sheet are absent.
        WriteSheet(f.Program() + QStringLiteral("/amapiconA0.bmp"), 6, 10, 0);
        WriteSheet(f.Program() + QStringLiteral("/amapiconA2.bmp"), 6, 10, 2);
        QFile::remove(f.Program() + QStringLiteral("/amapiconB0.bmp"));
        QFile corrupt(f.Program() + QStringLiteral("/amapiconA1.bmp"));
        QVERIFY(corrupt.open(QIODevice::WriteOnly));
        corrupt.write("BM broken");
        corrupt.close();

        QSignalSpy problems(&f.palette, &Palette::SheetProblem);
        // Only page 0 and the tool sheet are loaded at start, so only the tool sheet is reported
        // then.
        f.palette.LoadAtStart();
        QStringList told = f.palette.TakeProblems();
        QCOMPARE(told.size(), 1);
        QVERIFY(told.first().contains(QStringLiteral("amapiconB0.bmp")));
        QCOMPARE(f.palette.PictureB().Size(), QSize(192, 256)); // stand-in keeps the tool cells

        for (int i = 0; i < 8; ++i) // two full cycles
            f.palette.NextPage();
        // Pages 1 and 3 are each visited twice but reported once. Together with the tool sheet,
        // that makes three signals in all.
        told = f.palette.TakeProblems();
        QCOMPARE(told.size(), 2); // A1 and A3, each once
        QVERIFY(told.join(u' ').contains(QStringLiteral("amapiconA1.bmp")));
        QVERIFY(told.join(u' ').contains(QStringLiteral("amapiconA3.bmp")));
        QCOMPARE(problems.count(), 3);

        f.palette.NextPage(); // page 1: a stand-in as high as page 0, in the sheet's blue
        QCOMPARE(f.palette.PictureA().Size(), QSize(192, 320));
        // The click at (5, 5) selects cell (0, 0) of page 1's replacement sheet, which paints blue
        // at the cursor.
        f.palette.SelectTile({5, 5});
        QCOMPARE(f.Map(0, 0), qRgb(0, 0, 255));
    }

    // Names come from the file beside the bitmap shown: page 0 and 3 and the tool sheet have
    // one, page 1 has none, page 2's bitmap is missing though its names file is there.
    void CellNamesComeFromTheSheetShown_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<bool>("tools");
        QTest::addColumn<QPoint>("cell");
        QTest::addColumn<QString>("name");
        QTest::newRow("page 0, first cell") << 0 << false << QPoint(0, 0) << "道路 横";
        QTest::newRow("page 0, row by row") << 0 << false << QPoint(1, 1) << "郵便局";
        QTest::newRow("page 0, line left empty") << 0 << false << QPoint(2, 0) << "";
        QTest::newRow("page 0, past the file's end") << 0 << false << QPoint(3, 1) << "";
        QTest::newRow("page 0, right of the sheet") << 0 << false << QPoint(6, 0) << "";
        QTest::newRow("page 0, below the sheet") << 0 << false << QPoint(0, 10) << "";
        QTest::newRow("page 1 without a names file") << 1 << false << QPoint(0, 0) << "";
        QTest::newRow("page 2's bitmap is missing") << 2 << false << QPoint(0, 0) << "";
        QTest::newRow("page 3") << 3 << false << QPoint(1, 0) << "公園";
        QTest::newRow("tool sheet") << 0 << true << QPoint(5, 7) << "文字";
        QTest::newRow("tool sheet beside page 3") << 3 << true << QPoint(5, 7) << "文字";
    }
    void CellNamesComeFromTheSheetShown()
    {
        QFETCH(int, page);
        QFETCH(bool, tools);
        QFETCH(QPoint, cell);
        QFETCH(QString, name);
        Fixture f;
        // Page 2's bitmap is removed while its names file stays, so a name is given only where the
        // bitmap is shown.
        QFile::remove(f.Program() + QStringLiteral("/amapiconA2.bmp"));
        // Names are read one line per cell, row by row across 6 columns. Cell (1, 1) is the line
        // at index 7, and (3, 1) is index 9, past the eight lines given. (6, 0) would be index 6
        // but lies outside the sheet, so it gets no name.
        f.folders.Write("bin/amapiconA0.txt", "道路 横\n道路 縦\n\n踏切\n交番\n駅\n神社\n郵便局\n");
        f.folders.Write("bin/amapiconA2.txt", "駅前\n");
        f.folders.Write("bin/amapiconA3.txt", "駅前\n公園\n");
        // 47 empty lines put the tool sheet's name at index 47, which is cell (5, 7), the last
        // cell of its 8 rows.
        f.folders.Write("bin/amapiconB0.txt", QByteArray(47, '\n') + "文字\n");
        f.palette.LoadAtStart();
        for (int i = 0; i < page; ++i)
            f.palette.NextPage();
        // Takes the reports raised while paging, such as page 2's missing bitmap.
        f.palette.TakeProblems();
        QCOMPARE(f.palette.CellName(tools ? PaletteSheet::Tools : PaletteSheet::Page, cell), name);
    }
};

QTEST_MAIN(TestPalette)
#include "tst_palette.moc"
