// Saving and opening the largest map (1024 x 768 pixels) through the file panel, and exporting
// it as a PNG file on the desktop, for three maps: one of tiles' worth of patterns, one of
// random noise (the worst case for compression) and a flat one. Also what flushing a written
// file to the disk before it replaces the old one (QSaveFile) costs.

#include "BenchMain.h"
#include "canvas/MapCanvas.h"
#include "files/FilePanelModel.h"
#include "files/MapExport.h"
#include "platform/Clipboard.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "platform/Launcher.h"
#include "platform/PictureFile.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QSaveFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace qev;

namespace {

enum MapKind
{
    PatternMap,
    NoiseMap,
    FlatMap
};

QImage LargestMap(MapKind kind)
{
    QImage map(1024, 768, QImage::Format_RGB32);
    quint32 state = 12345;
    for (int y = 0; y < map.height(); ++y) {
        for (int x = 0; x < map.width(); ++x) {
            state = state * 1664525u + 1013904223u;
            const QRgb pattern = qRgb(x & 0xFF, y & 0xFF, (x ^ y) & 0xFF);
            map.setPixel(x, y,
                         kind == PatternMap ? pattern
                         : kind == NoiseMap ? 0xFF000000u | (state >> 8)
                                            : qRgb(255, 255, 255));
        }
    }
    return map;
}

void ForEachMap(benchmark::internal::Benchmark* benchmark)
{
    benchmark->ArgName("map")->Arg(PatternMap)->Arg(NoiseMap)->Arg(FlatMap);
}

// Answers every question Yes and starts nothing.
class QuietServices : public Dialogs, public Clipboard, public Launcher, public Clock
{
public:
    Answer MessageBox(const MessageRequest&) override { return AnswerYes; }
    QString InputBox(const QString&, const QString&, const QString&) override { return {}; }
    std::optional<QString> OpenFile(const OpenFileRequest&) override { return {}; }
    std::optional<Colour> ChooseColour() override { return {}; }
    void Notify(const QString&) override {}
    bool PutPicture(const QImage&) override { return true; }
    void OpenDocument(const QString&, LaunchFailed) override {}
    void StartProgram(const QString&, const QStringList&, const QString&, LaunchFailed) override {}
    QDateTime Now() const override { return QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9)); }
};

// The editor's map at its largest size, with the file panel and the export around it, over a
// private data folder and desktop.
struct LargestMapFiles
{
    explicit LargestMapFiles(MapKind kind)
    {
        canvas.Resize({32, 24});
        canvas.LoadMap(LargestMap(kind));
        panel.SetName(QStringLiteral("map"));
    }

    QTemporaryDir dir;
    QString data = dir.path();
    QuietServices services;
    MapCanvas canvas;
    FilePanelModel panel{{canvas, services, data, [] { return true; }, [](bool) {}}};
    MapExport exporter{{canvas, services, services, services, services, data, {}}};
};

void SaveMap(benchmark::State& state)
{
    LargestMapFiles files(MapKind(state.range(0)));
    for (auto _ : state)
        files.panel.SaveMapFile(); // replaces the file after the (answered) question
}
BENCHMARK(SaveMap)->Apply(ForEachMap)->Unit(benchmark::kMillisecond);

void OpenMap(benchmark::State& state)
{
    LargestMapFiles files(MapKind(state.range(0)));
    files.panel.SaveMapFile();
    for (auto _ : state)
        files.panel.LoadMapFile();
}
BENCHMARK(OpenMap)->Apply(ForEachMap)->Unit(benchmark::kMillisecond);

void ExportMap(benchmark::State& state)
{
    LargestMapFiles files(MapKind(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(files.exporter.SavePngToDesktop());
}
BENCHMARK(ExportMap)->Apply(ForEachMap)->Unit(benchmark::kMillisecond);

// The bytes of the noise map's PNG written plainly (synced 0) and through QSaveFile, which
// flushes them to the disk before renaming (synced 1): the flush's share of an export.
void WriteExportBytes(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString path = dir.path() + QStringLiteral("/map.png");
    QByteArray png;
    {
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        LargestMap(NoiseMap).save(&buffer, "png", 100);
    }
    for (auto _ : state) {
        if (state.range(0)) {
            QSaveFile file(path);
            file.open(QIODevice::WriteOnly);
            file.write(png);
            file.commit();
        } else {
            QFile file(path);
            file.open(QIODevice::WriteOnly);
            file.write(png);
        }
    }
}
BENCHMARK(WriteExportBytes)->ArgName("synced")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return RunBenchmarks<QGuiApplication>(argc, argv);
}
