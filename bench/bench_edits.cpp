// Single edits on the largest map (32 x 24 cells), each with the repaint of what it changed.

#include "canvas/KeyHandler.h"
#include "canvas/MapCanvas.h"
#include "canvas/ui/ViewportView.h"
#include "platform/Surface.h"
#include "platform/ui/QtDialogs.h"
#include "tools/Palette.h"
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

// The editor's state on a 32 x 24 map with the real sheets, and a viewport showing it.
struct Bench
{
    Bench()
    {
        canvas.Viewport().SetViewportSize({549, 484});
        canvas.LayOutGrid({1024, 768});
        canvas.SetMapSize(u"32", u"24");
        palette.LoadAtStart();
        view.resize(549, 484);
        QObject::connect(&canvas, &MapCanvas::ImageChanged, [this](const QRect& rect) {
            dirty |= rect.translated(view.CanvasOrigin() + QPoint(1, 1));
        });
        canvas.SetCursorPos({32 * 5, 32 * 5});
    }
    // Paints what the last edit changed, as the window would.
    void Repaint()
    {
        QPainter painter(&screen);
        view.render(&painter, dirty.topLeft(), QRegion(dirty));
        dirty = {};
    }

    QString settings = QDir::tempPath();
    MapCanvas canvas;
    Palette palette{canvas, QString::fromLocal8Bit(qgetenv("QEV_BIN_DIR"))};
    QtDialogs dialogs;
    StampFont stampFont;
    ToolCells cells{{canvas, dialogs, stampFont}};
    ToolSheet tools{canvas, palette, cells};
    ViewportView view{canvas};
    QImage screen{549, 484, QImage::Format_RGB32};
    QRect dirty;
};

Bench& Shared()
{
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

void DeleteCell(benchmark::State& state)
{
    Bench& b = Shared();
    KeyHandler keys({b.canvas, b.palette, b.dialogs, b.settings, QString(), [] { return false; }});
    for (auto _ : state) {
        keys.HandleKey(46, 0);
        b.Repaint();
    }
}
BENCHMARK(DeleteCell)->Unit(benchmark::kMicrosecond);

void Undo(benchmark::State& state)
{
    Bench& b = Shared();
    b.canvas.TakeUndoSnapshot();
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
        b.dirty = QRect(0, 0, 549, 484);
        b.Repaint();
    }
}
BENCHMARK(FullRepaint)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
