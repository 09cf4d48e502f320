// Saving and opening the largest map (1024 x 768 pixels) as a BMP file.

#include "platform/PictureFile.h"

#include <QGuiApplication>
#include <QImage>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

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

void SaveMap(benchmark::State& state)
{
    QTemporaryDir dir;
    const QImage map = LargestMap();
    for (auto _ : state)
        benchmark::DoNotOptimize(qev::SavePictureFile(map, dir.filePath(QStringLiteral("map"))));
}
BENCHMARK(SaveMap)->Unit(benchmark::kMillisecond);

void OpenMap(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("map"));
    qev::SavePictureFile(LargestMap(), path);
    for (auto _ : state)
        benchmark::DoNotOptimize(qev::LoadPictureFile(path));
}
BENCHMARK(OpenMap)->Unit(benchmark::kMillisecond);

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
