// Reading a picture in the decoding helper against decoding it in this process: the largest
// map (1024 x 768) opened from its BMP file, a 4096 x 4096 map, and a cell-sized (32 x 32)
// JPEG imported. `helper` 0 decodes here, 1 in the helper (qevdecode beside this program), as
// the editor does, with the window's event loop turning meanwhile. Each read comes 0.4 s after
// the last (not timed, the event loop turning), as a user's would.

#include "BenchMain.h"
#include "platform/PictureFile.h"

#include <QEventLoop>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QTemporaryDir>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <chrono>

using namespace qev;

namespace {

QImage Noise(QSize size)
{
    QImage picture(size, QImage::Format_RGB32);
    quint32 state = 12345;
    for (int y = 0; y < size.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (int x = 0; x < size.width(); ++x) {
            state = state * 1664525u + 1013904223u;
            line[x] = 0xFF000000u | (state >> 8);
        }
    }
    return picture;
}

enum Picture
{
    LargestMap,
    HugeMap,
    CellJpeg
};

void Read(benchmark::State& state)
{
    const auto picture = Picture(state.range(0));
    // Through a spare helper, as the editor reads every picture from outside.
    SpareDecodeHelper spare;
    const Decoding where = state.range(1) ? Decoding(spare) : Decoding(Decoding::InProcess);
    QTemporaryDir dir;
    const QString path = dir.path() + (picture == CellJpeg ? "/cell.jpg" : "/map.bmp");
    const QSize size = picture == LargestMap ? QSize(1024, 768)
                       : picture == HugeMap  ? QSize(4096, 4096)
                                             : QSize(32, 32);
    Noise(size).save(path, picture == CellJpeg ? "jpg" : "bmp");
    const PictureUse use = picture == CellJpeg ? PictureUse::Drawn : PictureUse::Map;
    // The editor's spare is started behind its first picture: one picture before the rounds.
    {
        QFile file(path);
        file.open(QIODevice::ReadOnly);
        LoadPictureFrom(file, path, use, where);
    }
    for (auto _ : state) {
        // A user's pace, with the window's event loop turning between pictures: the spare helper
        // started behind the last one is ready by the next picture (it takes about as long to
        // start as a helper started for the picture). Only the reading is timed: the benchmark's
        // own pausing would add milliseconds of its own to each round.
        QEventLoop pause;
        QTimer::singleShot(400, &pause, &QEventLoop::quit);
        pause.exec();
        QFile file(path);
        file.open(QIODevice::ReadOnly);
        const auto start = std::chrono::steady_clock::now();
        const LoadedPicture loaded = LoadPictureFrom(file, path, use, where);
        state.SetIterationTime(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        if (!loaded.Ok())
            state.SkipWithError(qPrintable(loaded.error));
        benchmark::DoNotOptimize(loaded.picture.constBits());
    }
}
BENCHMARK(Read)
    ->ArgNames({"picture", "helper"})
    ->ArgsProduct({{LargestMap, HugeMap, CellJpeg}, {0, 1}})
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(8);

} // namespace

int main(int argc, char** argv)
{
    return RunBenchmarks<QGuiApplication>(argc, argv);
}
