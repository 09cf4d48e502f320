/*
 * Drives KeyHandler with Windows key codes and shift states over a 12 x 10 cell MapCanvas with
 * 32-pixel cells. Tile-stepping calls are recorded in RecordingTiles, and paste callbacks are
 * counted. The checks cover clamped arrow moves, tile stepping by Enter, Space and the Page keys,
 * and Delete clearing one cell with a single undo snapshot. They also cover Shift+F12 alone
 * pasting, and an open panel blocking every key.
 */
#include "canvas/KeyHandler.h"
#include "canvas/MapCanvas.h"
#include "canvas/TileStepper.h"
#include "support/TestFiles.h"

#include <QTest>

using namespace qev;
using namespace qev::test;

namespace {

// Records each TileStepper call by name, so a row can compare the exact sequence it expects.
class RecordingTiles : public TileStepper
{
public:
    void ReselectTile() override { calls.append(QStringLiteral("reselect")); }
    void SelectPreviousTile() override { calls.append(QStringLiteral("previous")); }
    void SelectNextTile() override { calls.append(QStringLiteral("next")); }
    QStringList calls;
};

// A 12 x 10 map with a key handler around it.
struct Fixture
{
    Fixture()
    {
        // The same start-up steps as the canvas tests: viewport, grid over 1024 x 768, then 12 x
        // 10 cells.
        canvas.Viewport().SetViewportSize({549, 484});
        canvas.LayOutGrid({1024, 768});
        canvas.Resize({12, 10});
    }
    QRgb Pixel(int x, int y) const { return canvas.Picture1().TakeImage().pixel(x, y); }

    MapCanvas canvas;
    RecordingTiles tiles;
    int pastes = 0;
    bool panelOpen = false;
    // Declared last, so the canvas, tiles, paste count and panel flag it refers to are already
    // built when KeyHandler is constructed.
    KeyHandler keys{{canvas, tiles, [this] { ++pastes; }, [this] { return panelOpen; }}};
};

} // namespace

class TestKeyHandler : public QObject
{
    Q_OBJECT

private slots:
    void KeysActOnTheMapAndTheTiles_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("shift");
        QTest::addColumn<QPoint>("from");
        QTest::addColumn<QPoint>("to");
        QTest::addColumn<QString>("tileCall");
        // (160, 128) is the corner of cell (5, 4), and each arrow moves the cursor by one 32-pixel
        // cell.
        const QPoint mid(160, 128);
        QTest::newRow("Left") << 37 << 0 << mid << QPoint(128, 128) << "";
        QTest::newRow("Ctrl+Left moves like Left") << 37 << 2 << mid << QPoint(128, 128) << "";
        QTest::newRow("Up") << 38 << 0 << mid << QPoint(160, 96) << "";
        QTest::newRow("Right") << 39 << 0 << mid << QPoint(192, 128) << "";
        QTest::newRow("Down") << 40 << 0 << mid << QPoint(160, 160) << "";
        QTest::newRow("Left at column 0") << 37 << 0 << QPoint(0, 64) << QPoint(0, 64) << "";
        QTest::newRow("Up at row 0") << 38 << 0 << QPoint(64, 0) << QPoint(64, 0) << "";
        QTest::newRow("Right from column 10") << 39 << 0 << QPoint(320, 0) << QPoint(352, 0) << "";
        // Column 11 begins at x = 352 and row 9 at y = 288, the last cells of the 12 x 10 map.
        QTest::newRow("Right at column 11") << 39 << 0 << QPoint(352, 0) << QPoint(352, 0) << "";
        QTest::newRow("Down at row 9") << 40 << 0 << QPoint(0, 288) << QPoint(0, 288) << "";
        QTest::newRow("Enter") << 13 << 0 << mid << mid << "reselect";
        QTest::newRow("Space") << 32 << 0 << mid << mid << "next";
        QTest::newRow("Shift+Space") << 32 << 1 << mid << mid << "previous";
        // Any modifier on Space, whether Shift, Ctrl or Alt, steps back a tile.
        QTest::newRow("Ctrl+Space") << 32 << 2 << mid << mid << "previous";
        QTest::newRow("Alt+Space") << 32 << 4 << mid << mid << "previous";
        QTest::newRow("Page Up") << 33 << 0 << mid << mid << "previous";
        QTest::newRow("Page Down") << 34 << 0 << mid << mid << "next";
        QTest::newRow("unknown key") << 65 << 0 << mid << mid << "";
        // F12 pastes only with Shift, as PasteOnlyWithShiftAlone checks.
        QTest::newRow("F12 without Shift") << 123 << 0 << mid << mid << "";
    }
    void KeysActOnTheMapAndTheTiles()
    {
        QFETCH(int, code);
        QFETCH(int, shift);
        QFETCH(QPoint, from);
        QFETCH(QPoint, to);
        QFETCH(QString, tileCall);
        Fixture f;
        f.canvas.SetCursorPos(from);
        f.keys.HandleKey(code, shift);
        QCOMPARE(f.canvas.CursorPos(), to);
        QCOMPARE(f.tiles.calls, tileCall.isEmpty() ? QStringList() : QStringList{tileCall});
        QCOMPARE(f.pastes, 0);
    }

    void ArrowsReachEveryCellAndNeverLeaveTheMap()
    {
        Fixture f;
        // Forty presses exceed both 12 columns and 10 rows, so the cursor must stop at the last
        // cell, (352, 288).
        for (int i = 0; i < 40; ++i)
            f.keys.HandleKey(39, 0);
        for (int i = 0; i < 40; ++i)
            f.keys.HandleKey(40, 0);
        QCOMPARE(f.canvas.CursorPos(), QPoint(352, 288));
        for (int i = 0; i < 40; ++i)
            f.keys.HandleKey(37, 0);
        QCOMPARE(f.canvas.CursorPos(), QPoint(0, 288));
    }

    void NothingHappensWhileAPanelIsOpen()
    {
        Fixture f;
        f.panelOpen = true;
        f.canvas.SetCursorPos({64, 64});
        // Includes Delete and Shift+F12, so an empty undo and no pastes show they were blocked
        // too.
        for (const auto& [code, shift] : {std::pair{37, 0},
                                          {38, 0},
                                          {39, 0},
                                          {40, 0},
                                          {13, 0},
                                          {32, 0},
                                          {32, 1},
                                          {33, 0},
                                          {34, 0},
                                          {46, 0},
                                          {123, 1}})
            f.keys.HandleKey(code, shift);
        QCOMPARE(f.canvas.CursorPos(), QPoint(64, 64));
        QVERIFY(f.tiles.calls.isEmpty());
        QVERIFY(f.canvas.PictureUndo().IsEmpty());
        QCOMPARE(f.pastes, 0);
    }

    void DeleteClearsTheCellWithUndo()
    {
        Fixture f;
        // 384 x 320 fills all 12 x 10 cells. Cell (32, 64) spans x 32..63 and y 64..95, and the
        // four checks test inside and just outside those bounds.
        f.canvas.LoadMap(Filled({384, 320}, Qt::red));
        f.canvas.SetCursorPos({32, 64});
        f.keys.HandleKey(46, 0);
        QCOMPARE(f.Pixel(32, 64), qRgb(255, 255, 255));
        QCOMPARE(f.Pixel(63, 95), qRgb(255, 255, 255));
        QCOMPARE(f.Pixel(64, 95), qRgb(255, 0, 0));
        QCOMPARE(f.Pixel(31, 64), qRgb(255, 0, 0));
        f.canvas.RestoreUndoSnapshot();
        QCOMPARE(f.Pixel(40, 70), qRgb(255, 0, 0));

        // Twice, then undo: only one snapshot, so the cell stays white.
        f.keys.HandleKey(46, 0);
        f.keys.HandleKey(46, 0);
        f.canvas.RestoreUndoSnapshot();
        QCOMPARE(f.Pixel(40, 70), qRgb(255, 255, 255));
    }

    void PasteOnlyWithShiftAlone_data()
    {
        QTest::addColumn<int>("shift");
        QTest::addColumn<int>("pastes");
        // Shift states are bit sets: 3 is Shift+Ctrl and 5 is Shift+Alt, and only 1 pastes.
        QTest::newRow("Shift") << 1 << 1;
        QTest::newRow("Ctrl") << 2 << 0;
        QTest::newRow("Shift+Ctrl") << 3 << 0;
        QTest::newRow("Shift+Alt") << 5 << 0;
    }
    void PasteOnlyWithShiftAlone()
    {
        QFETCH(int, shift);
        QFETCH(int, pastes);
        Fixture f;
        f.keys.HandleKey(123, shift);
        QCOMPARE(f.pastes, pastes);
        // The paste goes through the callback and takes no undo snapshot here.
        QVERIFY(f.canvas.PictureUndo().IsEmpty());
    }
};

QTEST_MAIN(TestKeyHandler)
#include "tst_keyhandler.moc"
