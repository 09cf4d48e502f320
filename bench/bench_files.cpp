// Saving and opening the largest map (1024 x 768 pixels) through the file panel, and exporting
// it as a PNG file on the desktop.

#include "canvas/MapCanvas.h"
#include "files/FilePanelModel.h"
#include "files/MapExport.h"
#include "platform/Clipboard.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "platform/Launcher.h"
#include "platform/PictureFile.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace qev;

namespace {

QImage LargestMap()
{
    QImage map(1024, 768, QImage::Format_RGB32);
    for (int y = 0; y < map.height(); ++y) {
        for (int x = 0; x < map.width(); ++x)
            map.setPixel(x, y, qRgb(x & 0xFF, y & 0xFF, (x ^ y) & 0xFF));
    }
    return map;
}

// Answers every question Yes and starts nothing.
class QuietServices : public Dialogs, public Clipboard, public Launcher, public Clock
{
public:
    Answer MessageBox(const MessageRequest&) override { return AnswerYes; }
    QString InputBox(const QString&, const QString&, const QString&) override { return {}; }
    std::optional<QString> OpenFile(const OpenFileRequest&) override { return {}; }
    std::optional<Colour> ChooseColour() override { return {}; }
    bool PutPicture(const QImage&) override { return true; }
    bool OpenDocument(const QString&) override { return true; }
    bool StartProgram(const QString&, const QStringList&, const QString&) override { return true; }
    QDateTime Now() const override { return QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9)); }
};

// The editor's map at its largest size, with the file panel and the export around it, over a
// private data folder and desktop.
struct LargestMapFiles
{
    LargestMapFiles()
    {
        canvas.SetSizeText(0, QStringLiteral("32"));
        canvas.SetSizeText(1, QStringLiteral("24"));
        canvas.Picture1().SetPicture(LargestMap());
        panel.SetTextAlb(QStringLiteral("map"));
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
    LargestMapFiles files;
    for (auto _ : state)
        files.panel.SaveMapFile(); // replaces the file after the (answered) question
}
BENCHMARK(SaveMap)->Unit(benchmark::kMillisecond);

void OpenMap(benchmark::State& state)
{
    LargestMapFiles files;
    files.panel.SaveMapFile();
    for (auto _ : state)
        files.panel.LoadMapFile();
}
BENCHMARK(OpenMap)->Unit(benchmark::kMillisecond);

void ExportMap(benchmark::State& state)
{
    LargestMapFiles files;
    for (auto _ : state)
        benchmark::DoNotOptimize(files.exporter.SavePngToDesktop());
}
BENCHMARK(ExportMap)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
