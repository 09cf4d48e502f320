// Round trip of one key command: the sender's frame, the receiver's handling on its GUI
// thread, and the answer.

#include "link/KeyCommand.h"
#include "platform/KeyFrameSender.h"
#include "platform/ui/SocketKeyChannel.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <QThread>

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdio>

namespace {

const QString Title = QStringLiteral("♪ベンチ[Pellwick♪ミルタ]");
std::atomic<long> g_handled{0};

void RoundTrip(benchmark::State& state)
{
    const qev::KeyFrame frame{0, qev::KeyCommandBytes(QStringLiteral("38_0"))};
    for (auto _ : state) {
        if (qev::SendKeyFrame(Title, frame) != qev::SendResult::Delivered) {
            state.SkipWithError("not delivered");
            break;
        }
    }
    state.counters["handled"] = double(g_handled.load());
}
BENCHMARK(RoundTrip)->Unit(benchmark::kMicrosecond)->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    QTemporaryDir runtime;
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));

    // The receiver runs its own event loop in a thread, as the editor's GUI thread would.
    QThread receiver;
    qev::SocketKeyChannel* channel = nullptr;
    std::atomic<int> listening{0}; // 1 listening, -1 failed
    QObject::connect(&receiver, &QThread::started, [&] {
        channel = new qev::SocketKeyChannel;
        listening = channel->Listen(Title, [](const qev::KeyFrame&) { ++g_handled; }) ? 1 : -1;
    });
    receiver.start();
    while (listening == 0)
        QThread::msleep(1);
    if (listening < 0) {
        std::fprintf(stderr, "bench_transport: cannot listen\n");
        return 1;
    }

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    QMetaObject::invokeMethod(
        channel, [&] { delete channel; }, Qt::BlockingQueuedConnection);
    receiver.quit();
    receiver.wait();
    return 0;
}
