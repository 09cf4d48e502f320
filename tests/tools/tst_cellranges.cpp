#include "canvas/KeyHandler.h"
#include "canvas/MapCanvas.h"
#include "support/FakeDialogs.h"
#include "support/TestFiles.h"
#include "tools/Palette.h"
#include "tools/StampFont.h"
#include "tools/Stamps.h"
#include "tools/ToolCellActions.h"
#include "tools/ToolSheet.h"

#include <QSignalSpy>
#include <QTest>

using namespace qev;
using namespace qev::test;

namespace {

constexpr QRgb Key = 0xFFFF00FF; // magenta
constexpr QRgb Green = 0xFF20A040;

// Road numbers go through the real stamps; the other tools are not used here.
class PlateActions : public ToolCellActions
{
public:
    explicit PlateActions(Stamps& stamps) : m_stamps(stamps) {}
    void StampText() override {}
    void ImportImage() override {}
    void ApplyFillCell() override {}
    void StampRoadNumber(MapEdit& plate, const QVector<QPoint>& cells) override
    {
        m_stamps.StampRoadNumber(plate, cells);
    }

private:
    Stamps& m_stamps;
};

// A tool sheet whose cells are the key colour with a 4 x 4 dot of the cell's own colour.
QImage ToolSheetPicture()
{
    QImage sheet(192, 256, QImage::Format_RGB32);
    sheet.fill(Key);
    for (int r = 0; r < 8; ++r) {
        for (int c = 0; c < 6; ++c)
            for (int y = 10; y < 14; ++y)
                for (int x = 10; x < 14; ++x)
                    sheet.setPixel(c * 32 + x, r * 32 + y, CellColour(c, r, 3));
    }
    return sheet;
}

// A 12 x 10 green map with the palette, the tool sheet, the stamps and the key handler.
struct Fixture
{
    Fixture()
    {
        WriteSheet(folders.Root() + QStringLiteral("/bin/amapiconA0.bmp"), 6, 10, 0);
        ToolSheetPicture().save(folders.Root() + QStringLiteral("/bin/amapiconB0.bmp"), "BMP");
        canvas.Viewport().SetViewportSize({549, 484});
        canvas.LayOutGrid({1024, 768});
        canvas.Resize({12, 10});
        canvas.LoadMap(Filled({384, 320}, QColor::fromRgb(Green)));
        palette.LoadAtStart();
        stampFont.FillFontList({QStringLiteral("IPAGothic")}, QStringLiteral("IPAGothic"), {});
    }
    QImage Map() const { return canvas.Picture1().TakeImage(); }
    // A press at the centre of one cell dragged to the centre of another.
    void Drag(QPoint fromCell, QPoint toCell)
    {
        canvas.PlaceCursor(fromCell * 32 + QPoint(16, 16));
        canvas.SelectCells(fromCell * 32 + QPoint(16, 16), toCell * 32 + QPoint(16, 16));
    }

    TestFolders folders;
    MapCanvas canvas;
    Palette palette{canvas, folders.Root() + QStringLiteral("/bin")};
    FakeDialogs dialogs;
    StampFont stampFont;
    Stamps stamps{{canvas, dialogs, stampFont, QStringLiteral("Caption")}};
    PlateActions actions{stamps};
    ToolSheet tools{canvas, palette, actions};
    KeyHandler keys{{canvas, palette, {}, {}}};
};

// The cells of a map picture that differ from a reference picture, as cell coordinates.
QSet<QPoint> ChangedCells(const QImage& map, const QImage& before)
{
    QSet<QPoint> cells;
    for (int y = 0; y < map.height(); ++y)
        for (int x = 0; x < map.width(); ++x)
            if (map.pixel(x, y) != before.pixel(x, y))
                cells.insert(QPoint(x / 32, y / 32));
    return cells;
}

QSet<QPoint> CellsOf(QRect cells)
{
    QSet<QPoint> set;
    for (int r = cells.top(); r <= cells.bottom(); ++r)
        for (int c = cells.left(); c <= cells.right(); ++c)
            set.insert(QPoint(c, r));
    return set;
}

} // namespace

class TestCellRanges : public QObject
{
    Q_OBJECT

private slots:
    void DraggingSelectsTheCellsBetween_data()
    {
        QTest::addColumn<QPoint>("anchor"); // drawing-surface points
        QTest::addColumn<QPoint>("at");
        QTest::addColumn<QRect>("cursor"); // map pixels
        QTest::newRow("down and right")
            << QPoint(40, 70) << QPoint(130, 100) << QRect(32, 64, 128, 64);
        QTest::newRow("up and left")
            << QPoint(130, 100) << QPoint(40, 70) << QRect(32, 64, 128, 64);
        QTest::newRow("within the cell")
            << QPoint(33, 33) << QPoint(63, 63) << QRect(32, 32, 32, 32);
        QTest::newRow("past the right and bottom edges")
            << QPoint(300, 250) << QPoint(2000, 900) << QRect(288, 224, 96, 96);
        QTest::newRow("past the left and top edges")
            << QPoint(40, 40) << QPoint(-5, -1) << QRect(0, 0, 64, 64);
    }

    void DraggingSelectsTheCellsBetween()
    {
        QFETCH(QPoint, anchor);
        QFETCH(QPoint, at);
        QFETCH(QRect, cursor);
        Fixture f;
        QSignalSpy moved(&f.canvas, &MapCanvas::CursorMoved);
        f.canvas.SelectCells(anchor, at);
        QCOMPARE(f.canvas.CursorRect(), cursor);
        QCOMPARE(f.canvas.CursorPos(), cursor.topLeft());
        QCOMPARE(f.canvas.CursorCells().size(), cursor.width() / 32 * (cursor.height() / 32));
        QCOMPARE(f.canvas.CursorCells().first(), cursor.topLeft());
        QCOMPARE(f.canvas.CursorCells().last(), cursor.bottomRight() - QPoint(31, 31));
        QCOMPARE(moved.count(), cursor == QRect(0, 0, 32, 32) ? 0 : 1);
    }

    void RangesEndOnOneCell()
    {
        Fixture f;
        // A press off the map selects nothing.
        f.canvas.SelectCells(QPoint(-1, 10), QPoint(100, 100));
        QVERIFY(!f.canvas.IsRangeSelected());

        // An arrow key: the range's top-left cell, then the step.
        f.Drag({2, 3}, {5, 6});
        f.keys.HandleKey(39, 0); // Right
        QCOMPARE(f.canvas.CursorRect(), QRect(96, 96, 32, 32));
        // At the left edge the step is refused, but the range still ends.
        f.Drag({0, 1}, {3, 4});
        f.keys.HandleKey(37, 0); // Left
        QCOMPARE(f.canvas.CursorRect(), QRect(0, 32, 32, 32));
        // A press on a cell.
        f.Drag({0, 1}, {3, 4});
        f.canvas.PlaceCursor(QPoint(100, 100));
        QCOMPARE(f.canvas.CursorRect(), QRect(96, 96, 32, 32));
        // A new size puts the cursor on (0, 0); a map opened smaller than a range ends it.
        f.canvas.SelectWholeMap();
        QCOMPARE(f.canvas.CursorRect(), QRect(0, 0, 384, 320));
        f.canvas.LoadMap(Filled({128, 96}, Qt::white));
        QCOMPARE(f.canvas.CursorRect(), QRect(0, 0, 32, 32));
    }

    void EveryToolActsOnTheWholeRangeAsOneEdit_data()
    {
        QTest::addColumn<QString>("tool");
        QTest::newRow("palette click") << "click";
        QTest::newRow("Enter") << "enter";
        QTest::newRow("Page Down") << "pagedown";
        QTest::newRow("Delete") << "delete";
        QTest::newRow("overlay") << "overlay";
        QTest::newRow("road-number plate") << "plate";
    }

    void EveryToolActsOnTheWholeRangeAsOneEdit()
    {
        QFETCH(QString, tool);
        Fixture f;
        f.palette.SelectTile(QPoint(70, 40)); // a first edit at (0, 0), for undo to keep
        const QImage before = f.Map();
        f.Drag({6, 8}, {2, 2}); // 5 x 7 cells from (2, 2)
        QSignalSpy snapshots(&f.canvas, &MapCanvas::UndoSnapshotTaken);
        QSignalSpy changes(&f.canvas, &MapCanvas::ImageChanged);
        if (tool == QLatin1String("click"))
            f.palette.SelectTile(QPoint(40, 100));
        else if (tool == QLatin1String("enter"))
            f.keys.HandleKey(13, 0);
        else if (tool == QLatin1String("pagedown"))
            f.keys.HandleKey(34, 0);
        else if (tool == QLatin1String("delete"))
            f.keys.HandleKey(46, 0);
        else if (tool == QLatin1String("overlay"))
            f.tools.Click(QPoint(40, 40)); // cell 7, a dot
        else {
            f.dialogs.QueueInput(QStringLiteral("246"));
            f.tools.Click(QPoint(5 * 32 + 4, 1 * 32 + 4)); // cell 11, a plate
        }
        QCOMPARE(snapshots.count(), 1);
        // One repaint for the whole range (the plate and its numbers are two).
        QCOMPARE(changes.count(), tool == QLatin1String("plate") ? 2 : 1);
        const QImage after = f.Map();
        QCOMPARE(ChangedCells(after, before), CellsOf(QRect(2, 2, 5, 7)));
        // Each cell of the range looks like its top-left one.
        const QImage first = after.copy(64, 64, 32, 32);
        for (const QPoint cell : f.canvas.CursorCells())
            QCOMPARE(after.copy(QRect(cell, QSize(32, 32))), first);
        QCOMPARE(f.canvas.CursorRect(), QRect(64, 64, 160, 224));

        f.canvas.RestoreUndoSnapshot();
        QCOMPARE(f.Map(), before);
    }

    // A key command arriving while the road-number box is open joins the plate's edit: one
    // undo takes back the plates, their numbers and what the key did.
    void AKeyInsideTheRoadNumberBoxJoinsThePlatesEdit()
    {
        Fixture f;
        const QImage before = f.Map();
        f.Drag({1, 1}, {3, 1});
        QSignalSpy snapshots(&f.canvas, &MapCanvas::UndoSnapshotTaken);
        f.dialogs.WhileNextBoxIsOpen([&f] {
            f.canvas.CollapseCursor();
            f.keys.HandleKey(46, 0); // Delete on the first plate, as a key command would
        });
        f.dialogs.QueueInput(QStringLiteral("12"));
        f.tools.Click(QPoint(5 * 32 + 4, 1 * 32 + 4)); // cell 11, a plate
        QCOMPARE(snapshots.count(), 1);
        // The numbers went on the plates chosen before the box, the first one included (its
        // plate deleted: the number lies on white).
        const QImage after = f.Map();
        QCOMPARE(after.copy(64, 32, 32, 32), after.copy(96, 32, 32, 32));
        QVERIFY(after.copy(32, 32, 32, 32) != after.copy(64, 32, 32, 32));
        QVERIFY(after.copy(32, 32, 32, 32) != Filled({32, 32}, Qt::white));
        f.canvas.RestoreUndoSnapshot();
        QCOMPARE(f.Map(), before);
    }

    // Drawing on a copy of the map tells the canvas's listeners nothing.
    void ACopyOfTheMapTellsNobody()
    {
        Fixture f;
        QSignalSpy changes(&f.canvas, &MapCanvas::ImageChanged);
        Surface copy = f.canvas.Picture1();
        copy.FillBox(0, 0, 31, 31, colours::Red);
        QCOMPARE(changes.count(), 0);
        QCOMPARE(f.Map().pixel(0, 0), Green);
    }

    void OneCellStillActsAlone()
    {
        Fixture f;
        f.Drag({1, 1}, {4, 4});
        f.canvas.PlaceCursor(QPoint(200, 200));
        const QImage before = f.Map();
        f.tools.Click(QPoint(40, 40));
        QCOMPARE(ChangedCells(f.Map(), before), CellsOf(QRect(6, 6, 1, 1)));
    }
};

QTEST_MAIN(TestCellRanges)
#include "tst_cellranges.moc"
