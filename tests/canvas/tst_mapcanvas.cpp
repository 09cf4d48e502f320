/*
 * Tests MapCanvas: its size in 32-pixel cells with a 1-pixel frame on each side, and the grid laid
 * out over the start-up surface. It also covers cursor placement by presses, one-level undo, and
 * NewMap, which asks through FakeDialogs before clearing. StartUp repeats the start-up order of
 * viewport, grid, then cells, and Pixel reads the current map picture.
 */
#include "canvas/MapCanvas.h"
#include "canvas/NewMap.h"
#include "support/FakeDialogs.h"
#include "support/TestFiles.h"

#include <QSignalSpy>
#include <QTest>

using namespace qev;
using namespace qev::test;

namespace {

// A canvas as start-up leaves it: grid laid out at 1024 x 768, then 12 x 10 cells.
void StartUp(MapCanvas& canvas)
{
    canvas.Viewport().SetViewportSize({549, 484});
    canvas.LayOutGrid({1024, 768});
    canvas.Resize({12, 10});
}

QRgb Pixel(const MapCanvas& canvas, int x, int y)
{
    return canvas.Picture1().TakeImage().pixel(x, y);
}

} // namespace

class TestMapCanvas : public QObject
{
    Q_OBJECT

private slots:
    void StartsAtTwelveByTenWithTheGridLaidOut()
    {
        MapCanvas canvas;
        StartUp(canvas);
        // 12 x 32 = 384 and 10 x 32 = 320. The frame adds 2, giving 386 x 322, the size the label
        // shows.
        QCOMPARE(canvas.Picture1().Size(), QSize(384, 320));
        QCOMPARE(canvas.Picture1().OuterSize(), QSize(386, 322));
        QCOMPARE(canvas.ShadowSize(), QSize(386, 322));
        QCOMPARE(canvas.SizeLabel(), QStringLiteral(" ( 386 x 322 )"));
        QCOMPARE(canvas.CursorPos(), QPoint(0, 0));
        QCOMPARE(canvas.SizeCells(), QSize(12, 10));
        QCOMPARE(Pixel(canvas, 383, 319), qRgb(255, 255, 255));

        // 31 vertical and 23 horizontal lines, laid out over the 1022 x 766 surface of that time.
        const QVector<QLine>& grid = canvas.GridLines();
        // On 1022 x 766, vertical lines fall every 32 pixels from 32 to 992, which is 31 lines.
        // Horizontal lines run from 32 to 736, which is 23 lines.
        QCOMPARE(grid.size(), 31 + 23);
        QCOMPARE(grid.first(), QLine(32, 0, 32, 766));
        QCOMPARE(grid.at(30), QLine(992, 0, 992, 766));
        QCOMPARE(grid.at(31), QLine(0, 32, 1022, 32));
        QCOMPARE(grid.last(), QLine(0, 736, 1022, 736));
    }

    void SizeChangesKeepContentAndResetTheCursor()
    {
        MapCanvas canvas;
        StartUp(canvas);
        canvas.LoadMap(Filled({384, 320}, Qt::red));
        canvas.SetCursorPos({96, 64});
        QVERIFY(canvas.Resize({32, 24}));
        // 32 x 24 cells give 1024 x 768 inside plus 2 for the frame. The old red stays, and the
        // gained area is white.
        QCOMPARE(canvas.Picture1().OuterSize(), QSize(32 * 32 + 2, 32 * 24 + 2));
        QCOMPARE(canvas.SizeLabel(), QStringLiteral(" ( 1026 x 770 )"));
        QCOMPARE(canvas.CursorPos(), QPoint(0, 0));
        QCOMPARE(Pixel(canvas, 383, 319), qRgb(255, 0, 0));
        QCOMPARE(Pixel(canvas, 384, 320), qRgb(255, 255, 255)); // gained area is white

        canvas.SetCursorPos({32, 32});
        QVERIFY(canvas.Resize({4, 3}));
        QCOMPARE(canvas.Picture1().Size(), QSize(128, 96));
        // Any accepted resize sends the cursor home.
        QCOMPARE(canvas.CursorPos(), QPoint(0, 0)); // even though cell (1, 1) still exists
        QCOMPARE(Pixel(canvas, 127, 95), qRgb(255, 0, 0));
    }

    void RefusedSizesChangeNothing_data()
    {
        QTest::addColumn<QSize>("cells");
        // 32 x 24 and 4 x 3 are accepted elsewhere, while one past either end is refused here.
        QTest::newRow("width 33") << QSize(33, 10);
        QTest::newRow("width 2") << QSize(2, 10);
        QTest::newRow("height 25") << QSize(12, 25);
        QTest::newRow("height 2") << QSize(12, 2);
        QTest::newRow("none") << QSize(0, 0);
    }
    void RefusedSizesChangeNothing()
    {
        QFETCH(QSize, cells);
        MapCanvas canvas;
        StartUp(canvas);
        canvas.SetCursorPos({64, 32});
        QSignalSpy resized(&canvas, &MapCanvas::CanvasResized);
        QSignalSpy sized(&canvas, &MapCanvas::MapSized);
        QVERIFY(!canvas.Resize(cells));
        QCOMPARE(canvas.Picture1().Size(), QSize(384, 320));
        QCOMPARE(canvas.CursorPos(), QPoint(64, 32));
        QCOMPARE(canvas.SizeCells(), QSize(12, 10));
        // A refused size emits neither CanvasResized nor MapSized.
        QCOMPARE(resized.count(), 0);
        QCOMPARE(sized.count(), 0);
    }

    void CursorFollowsPressesOnTheMapOnly_data()
    {
        QTest::addColumn<QPoint>("press");
        QTest::addColumn<QPoint>("cursor");
        QTest::newRow("first pixel") << QPoint(0, 0) << QPoint(0, 0);
        // Presses round down to the cell's corner, so (70, 45) lands on (64, 32).
        QTest::newRow("inside a cell") << QPoint(70, 45) << QPoint(64, 32);
        QTest::newRow("cell edge") << QPoint(32, 63) << QPoint(32, 32);
        QTest::newRow("last pixel") << QPoint(383, 319) << QPoint(352, 288);
        // Presses off the map, on the frame or past the last pixel, leave the cursor where it was.
        QTest::newRow("on the frame") << QPoint(-1, 10) << QPoint(96, 96);
        QTest::newRow("past the map") << QPoint(384, 10) << QPoint(96, 96);
    }
    void CursorFollowsPressesOnTheMapOnly()
    {
        QFETCH(QPoint, press);
        QFETCH(QPoint, cursor);
        MapCanvas canvas;
        StartUp(canvas);
        canvas.SetCursorPos({96, 96});
        canvas.PlaceCursor(press);
        QCOMPARE(canvas.CursorPos(), cursor);
    }

    void UndoIsOneLevel()
    {
        MapCanvas canvas;
        StartUp(canvas);
        canvas.RestoreUndoSnapshot(); // nothing to take back yet
        QCOMPARE(canvas.Picture1().Size(), QSize(384, 320));

        {
            // Each BeginEdit replaces the snapshot with the map as it stands, so the second one
            // keeps the red.
            MapEdit edit = canvas.BeginEdit();
            edit.Map().FillBox(0, 0, 31, 31, colours::Red);
        }
        {
            MapEdit edit = canvas.BeginEdit();
            edit.Map().FillBox(0, 0, 31, 31, colours::Blue);
        }
        canvas.RestoreUndoSnapshot();
        QCOMPARE(Pixel(canvas, 0, 0), qRgb(255, 0, 0));
        // Restoring does not use up the snapshot.
        canvas.RestoreUndoSnapshot(); // running it twice gives the same map
        QCOMPARE(Pixel(canvas, 0, 0), qRgb(255, 0, 0));
    }

    void UndoAfterASizeChangeBringsBackTheOldSizeOnly()
    {
        MapCanvas canvas;
        StartUp(canvas);
        // The snapshot is taken at 12 x 10, before the resize to 20 x 15.
        canvas.KeepForUndo();
        QVERIFY(canvas.Resize({20, 15}));
        canvas.SetCursorPos({600, 448});
        canvas.RestoreUndoSnapshot();
        QCOMPARE(canvas.Picture1().Size(), QSize(384, 320));
        // The size in cells, shadow, label and cursor stay as they were.
        QCOMPARE(canvas.SizeCells(), QSize(20, 15));
        // 20 x 32 + 2 = 642 and 15 x 32 + 2 = 482.
        QCOMPARE(canvas.ShadowSize(), QSize(20 * 32 + 2, 15 * 32 + 2));
        QCOMPARE(canvas.SizeLabel(), QStringLiteral(" ( 642 x 482 )"));
        QCOMPARE(canvas.CursorPos(), QPoint(600, 448));
    }

    void NewMapAsksAndClearsOnYesOnly()
    {
        MapCanvas canvas;
        StartUp(canvas);
        {
            MapEdit edit = canvas.BeginEdit();
            edit.Map().FillBox(0, 0, 383, 319, colours::Red);
        }
        canvas.SetCursorPos({32, 64});

        FakeDialogs dialogs;
        // Answering No leaves the red map as it was.
        dialogs.QueueAnswer(AnswerNo);
        NewMap(canvas, dialogs);
        QCOMPARE(Pixel(canvas, 5, 5), qRgb(255, 0, 0));
        const MessageRequest& asked = dialogs.LastMessage();
        QCOMPARE(asked.text, QStringLiteral("現在の編集を破棄しますか？"));
        QCOMPARE(asked.title, QStringLiteral("新規作成"));
        QCOMPARE(asked.icon, MessageIcon::Warning);
        QCOMPARE(asked.buttons, MessageButtons::YesNo);
        QCOMPARE(asked.defaultAnswer, AnswerNo);

        dialogs.QueueAnswer(AnswerYes);
        NewMap(canvas, dialogs);
        const QImage map = canvas.Picture1().TakeImage();
        QCOMPARE(map, Filled({384, 320}, Qt::white));
        // Clearing for a new map keeps the cursor where it was.
        QCOMPARE(canvas.CursorPos(), QPoint(32, 64));
        // Undo after a new map gives back the last snapshot, not the cleared picture.
        canvas.RestoreUndoSnapshot();
        QCOMPARE(Pixel(canvas, 5, 5), qRgb(255, 255, 255));
    }

    // After a shrink to 3 x 3, NewMap also discards the cut-off pixels, so growing back to 12 x 10
    // shows only white.
    void NewMapDoesNotBringBackWhatAShrinkCutOff()
    {
        MapCanvas canvas;
        StartUp(canvas);
        canvas.LoadMap(Filled({384, 320}, Qt::red));
        canvas.Resize({3, 3});
        FakeDialogs dialogs;
        dialogs.QueueAnswer(AnswerYes);
        NewMap(canvas, dialogs);
        canvas.Resize({12, 10});
        QCOMPARE(canvas.Picture1().TakeImage(), Filled({384, 320}, Qt::white));
    }
};

// QTEST_MAIN, unlike the GUI-less mains in the other files.
QTEST_MAIN(TestMapCanvas)
#include "tst_mapcanvas.moc"
