// Single edits on the largest map (32 x 24 cells), each with the repaint of what it changed.

#include "BenchMain.h"
#include "base/Surface.h"
#include "canvas/KeyHandler.h"
#include "canvas/MapCanvas.h"
#include "canvas/ui/ViewportView.h"
#include "platform/Dialogs.h"
#include "platform/ui/KeyPresses.h"
#include "tools/FillCellState.h"
#include "tools/Palette.h"
#include "tools/PictureFolder.h"
#include "tools/StampFont.h"
#include "tools/ToolCells.h"
#include "tools/ToolSheet.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QRegion>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace qev;

namespace {

// Answers every input box with the text set, as a user who types it at once.
class AnsweringDialogs : public Dialogs
{
public:
    // Answers OK to every message and gives back nothing from the file and colour choosers, so no
    // edit ever waits on a user; Notify drops its message.
    Answer MessageBox(const MessageRequest&) override { return AnswerOk; }
    // Ignores the prompt and default and returns text, which StampText and RoadNumber set before
    // their loops.
    QString InputBox(const QString&, const QString&, const QString&) override { return text; }
    std::optional<QString> OpenFile(const OpenFileRequest&) override { return std::nullopt; }
    std::optional<Colour> ChooseColour() override { return std::nullopt; }
    void Notify(const QString&) override {}
    QString text;
};

// The editor's state on a 32 x 24 map with the real sheets, and a viewport showing it.
struct Bench
{
    Bench()
    {
        // The viewport, the view and the screen image are all 549 x 484, so rectangles in view
        // coordinates fit the screen unchanged.
        canvas.Viewport().SetViewportSize({549, 484});
        canvas.LayOutGrid({1024, 768});
        canvas.Resize({32, 24});
        palette.LoadAtStart();
        view.resize(549, 484);
        // Each changed rectangle arrives in canvas coordinates; it is moved by the view's canvas
        // origin plus one pixel and united into dirty, so that Repaint redraws only what changed
        // since the last repaint. With origin (10, 20), a rectangle at (0, 0) sized 32 x 32
        // becomes one at (11, 21).
        QObject::connect(&canvas, &MapCanvas::ImageChanged, [this](const QRect& rect) {
            dirty |= rect.translated(view.CanvasOrigin() + QPoint(1, 1));
        });
        // A 1024 x 768 grid of 32 x 24 cells gives 32-pixel cells, so this is five cells in from
        // each edge; the whole-map benchmarks put the cursor back here.
        canvas.SetCursorPos({32 * 5, 32 * 5});
        stampFont.FillFontList({QStringLiteral("IPAGothic")}, QStringLiteral("IPAGothic"), {});
        // The fill-cell dialog answers OK at once: what is measured is the edit.
        fillCell.AttachWindow([this] { fillCell.Ok(); });
    }
    // Paints what the last edit changed, as the window would.
    void Repaint()
    {
        QPainter painter(&screen);
        // Renders only the dirty region, at its own top-left, so screen pixels line up with view
        // pixels; an empty region paints nothing.
        view.render(&painter, dirty.topLeft(), QRegion(dirty));
        // Cleared so that the next edit's rectangles are not merged with this one's.
        dirty = {};
    }

    QString settings = QDir::tempPath();
    // Members are built in declaration order, and palette, fillCell, cells, tools and view hold
    // earlier members, so this order must be kept.
    MapCanvas canvas;
    Palette palette{canvas, QString::fromLocal8Bit(qgetenv("QEV_BIN_DIR"))};
    AnsweringDialogs dialogs;
    StampFont stampFont;
    FillCellState fillCell{dialogs};
    const QString noSettings;
    PictureFolder pictureFolder{noSettings, {}};
    ToolCells cells{{canvas, dialogs, stampFont, fillCell, QString(), pictureFolder}};
    ToolSheet tools{canvas, palette, cells};
    // Needs the application object to exist, which holds because Shared builds Bench only on the
    // first call from a running benchmark.
    KeyPresses keyPresses{*QCoreApplication::instance()};
    ViewportView view{canvas, keyPresses};
    QImage screen{549, 484, QImage::Format_RGB32};
    QRect dirty;
};

Bench& Shared()
{
    // One Bench is shared by every benchmark, so each one starts from the map that the benchmarks
    // before it left.
    static Bench bench;
    return bench;
}

void PlaceTile(benchmark::State& state)
{
    Bench& b = Shared();
    for (auto _ : state) {
        b.palette.SelectTile({40, 40});
        b.Repaint();
    }
}
BENCHMARK(PlaceTile)->Unit(benchmark::kMicrosecond);

void LayOverlay(benchmark::State& state)
{
    Bench& b = Shared();
    for (auto _ : state) {
        b.tools.Click({40, 10});
        b.Repaint();
    }
}
BENCHMARK(LayOverlay)->Unit(benchmark::kMicrosecond);

// A tile and an overlay laid over every cell of the largest map, selected whole.
void PlaceTileOverWholeMap(benchmark::State& state)
{
    Bench& b = Shared();
    // The whole-map selection stays for the loop; the cursor set afterwards puts back the spot the
    // constructor chose.
    b.canvas.SelectWholeMap();
    for (auto _ : state) {
        b.palette.SelectTile({40, 40});
        b.Repaint();
    }
    b.canvas.SetCursorPos({32 * 5, 32 * 5});
}
BENCHMARK(PlaceTileOverWholeMap)->Unit(benchmark::kMicrosecond);

void LayOverlayOverWholeMap(benchmark::State& state)
{
    Bench& b = Shared();
    b.canvas.SelectWholeMap();
    for (auto _ : state) {
        b.tools.Click({40, 10});
        b.Repaint();
    }
    b.canvas.SetCursorPos({32 * 5, 32 * 5});
}
BENCHMARK(LayOverlayOverWholeMap)->Unit(benchmark::kMicrosecond);

void StampText(benchmark::State& state)
{
    Bench& b = Shared();
    b.dialogs.text = QStringLiteral("駅前");
    for (auto _ : state) {
        b.cells.StampText();
        b.Repaint();
    }
}
BENCHMARK(StampText)->Unit(benchmark::kMicrosecond);

void RoadNumber(benchmark::State& state)
{
    Bench& b = Shared();
    b.dialogs.text = QStringLiteral("246");
    for (auto _ : state) {
        // The cursor point lies in cell (5, 1), ten pixels in from its corner.
        b.tools.Click({32 * 5 + 10, 32 + 10}); // plate 11, then its number
        b.Repaint();
    }
}
BENCHMARK(RoadNumber)->Unit(benchmark::kMicrosecond);

void FillCell(benchmark::State& state)
{
    Bench& b = Shared();
    for (auto _ : state) {
        b.cells.ApplyFillCell();
        b.Repaint();
    }
}
BENCHMARK(FillCell)->Unit(benchmark::kMicrosecond);

void DeleteCell(benchmark::State& state)
{
    Bench& b = Shared();
    KeyHandler keys({b.canvas, b.palette, {}, [] { return false; }});
    for (auto _ : state) {
        keys.HandleKey(46, 0);
        b.Repaint();
    }
}
BENCHMARK(DeleteCell)->Unit(benchmark::kMicrosecond);

void Undo(benchmark::State& state)
{
    Bench& b = Shared();
    // A single snapshot is taken before timing, so the loop measures only the restore and its
    // repaint.
    b.canvas.KeepForUndo();
    for (auto _ : state) {
        b.canvas.RestoreUndoSnapshot();
        b.Repaint();
    }
}
BENCHMARK(Undo)->Unit(benchmark::kMicrosecond);

void FullRepaint(benchmark::State& state)
{
    Bench& b = Shared();
    for (auto _ : state) {
        // The whole view is marked dirty, the most that any single edit can ask to repaint.
        b.dirty = QRect(0, 0, 549, 484);
        b.Repaint();
    }
}
BENCHMARK(FullRepaint)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    return RunBenchmarks<QApplication>(argc, argv);
}
