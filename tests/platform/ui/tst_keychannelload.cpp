// The listener under load: many connections at once, a flood of frames from one sender
// process, and two sender processes at the same time.

#include "platform/ui/SocketKeyChannel.h"
#include "support/KeyChannelTesting.h"

#include <QProcess>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>
#include <memory>
#include <vector>

using namespace qev;
using namespace qev::test;

namespace {

const QString Title = QStringLiteral("♪ソルテア[Pellwick♪ミルタ]");
const KeyFrame Up{0, QByteArray("38_0", 5)};

// Starts a keyflood process (see tests/support/keyflood).
std::unique_ptr<QProcess> StartFlood(const QString& mode, int count, quint32 first)
{
    auto flood = std::make_unique<QProcess>();
    flood->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    flood->start(QStringLiteral(KEYFLOOD_PATH),
                 {mode, Title, QString::number(count), QString::number(first)});
    return flood;
}

// Serves the listener until the process has ended, in a real event loop: the listener answers
// each frame as soon as it arrives, as in the editor.
bool Finished(QProcess& process)
{
    QSignalSpy finished(&process, &QProcess::finished);
    return process.state() == QProcess::NotRunning || finished.wait(90000);
}

enum class Outcome
{
    Open,
    Answered,
    Closed
};

// Connects `count` raw peers at once, sends frame i (dwData i) on peer i and waits until each
// was answered or closed. The connections stay open afterwards; the caller closes them.
std::vector<Outcome> ConnectMany(const QString& path, int count, std::vector<int>& fds)
{
    std::vector<Outcome> outcome(size_t(count), Outcome::Open);
    sockaddr_un address;
    if (!FillAddress(path, address))
        return outcome;
    for (int i = 0; i < count; ++i) {
        const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) != 0)
            outcome[size_t(i)] = Outcome::Closed;
        fds.push_back(fd);
    }
    for (int i = 0; i < count; ++i) {
        const QByteArray frame = WireFrame(quint32(i), "load");
        if (::send(fds[size_t(i)], frame.constData(), size_t(frame.size()), MSG_NOSIGNAL) !=
            frame.size())
            outcome[size_t(i)] = Outcome::Closed;
    }
    for (int round = 0; round < 400; ++round) {
        std::vector<pollfd> open;
        std::vector<int> which;
        for (int i = 0; i < count; ++i) {
            if (outcome[size_t(i)] == Outcome::Open) {
                open.push_back({fds[size_t(i)], POLLIN, 0});
                which.push_back(i);
            }
        }
        if (open.empty())
            break;
        ::poll(open.data(), nfds_t(open.size()), 50);
        for (size_t k = 0; k < open.size(); ++k) {
            if (!open[k].revents)
                continue;
            char answer[4];
            const ssize_t n = ::recv(open[k].fd, answer, sizeof(answer), MSG_DONTWAIT);
            outcome[size_t(which[k])] = n == 4 ? Outcome::Answered : Outcome::Closed;
        }
    }
    return outcome;
}

} // namespace

class TestKeyChannelLoad : public QObject
{
    Q_OBJECT

private slots:
    void init() { m_runtime = std::make_unique<PrivateRuntimeFolder>(); }
    void cleanup() { m_runtime.reset(); }

    // 200 peers at once: as many as the limit are served, the rest are closed unanswered, and
    // every answered frame was handled exactly once. While the limit is taken a further sender
    // is refused at once instead of being left waiting; once the peers leave, it is served.
    void ConnectionsOverTheLimitAreRefused()
    {
        constexpr int Peers = 200;
        QList<quint32> handled;
        SocketKeyChannel channel;
        QVERIFY(channel.Listen(Title, [&](const KeyFrame& frame) { handled << frame.dwData; }));

        std::vector<int> fds;
        std::vector<Outcome> outcome;
        {
            Background peers([&] { outcome = ConnectMany(channel.SocketPath(), Peers, fds); });
            QTRY_VERIFY_WITH_TIMEOUT(peers.Done(), 60000);
        }
        QList<quint32> answered;
        int closed = 0;
        for (int i = 0; i < Peers; ++i) {
            if (outcome[size_t(i)] == Outcome::Answered)
                answered << quint32(i);
            closed += outcome[size_t(i)] == Outcome::Closed;
        }
        QCOMPARE(answered.size(), SocketKeyChannel::MaxConnections);
        QCOMPARE(closed, Peers - SocketKeyChannel::MaxConnections);
        std::sort(handled.begin(), handled.end());
        QCOMPARE(handled, answered);
        QCOMPARE(channel.ConnectionCount(), SocketKeyChannel::MaxConnections);

        QCOMPARE(SendFromThread(Title, Up), SendResult::Failed);
        for (const int fd : fds)
            ::close(fd);
        QTRY_COMPARE(channel.ConnectionCount(), 0);
        QCOMPARE(SendFromThread(Title, Up), SendResult::Delivered);
    }

    void FloodFromOneSenderIsHandledInOrder_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::newRow("one connection after another") << QStringLiteral("--sequential");
        QTest::newRow("pipelined on one connection") << QStringLiteral("--pipelined");
    }
    void FloodFromOneSenderIsHandledInOrder()
    {
        QFETCH(QString, mode);
        constexpr int Count = 10000;
        QList<quint32> numbers;
        int wrongTexts = 0;
        SocketKeyChannel channel;
        QVERIFY(channel.Listen(Title, [&](const KeyFrame& frame) {
            numbers << frame.dwData;
            wrongTexts += frame.bytes != QByteArray::number(frame.dwData);
        }));
        const std::unique_ptr<QProcess> flood = StartFlood(mode, Count, 0);
        QVERIFY(Finished(*flood));
        QCOMPARE(flood->exitStatus(), QProcess::NormalExit);
        QCOMPARE(flood->exitCode(), 0);

        QCOMPARE(numbers.size(), Count);
        QCOMPARE(wrongTexts, 0);
        for (int i = 0; i < Count; ++i)
            QCOMPARE(numbers[i], quint32(i));
    }

    // Two sender processes at the same time: each one's frames are all handled, in its order.
    void TwoSendersKeepTheirOwnOrder_data() { FloodFromOneSenderIsHandledInOrder_data(); }
    void TwoSendersKeepTheirOwnOrder()
    {
        QFETCH(QString, mode);
        constexpr int Count = 2000;
        constexpr quint32 SecondFirst = 1000000;
        QList<quint32> first;
        QList<quint32> second;
        SocketKeyChannel channel;
        QVERIFY(channel.Listen(Title, [&](const KeyFrame& frame) {
            (frame.dwData < SecondFirst ? first : second) << frame.dwData;
        }));
        const std::unique_ptr<QProcess> one = StartFlood(mode, Count, 0);
        const std::unique_ptr<QProcess> two = StartFlood(mode, Count, SecondFirst);
        QVERIFY(Finished(*one) && Finished(*two));
        QCOMPARE(one->exitCode(), 0);
        QCOMPARE(two->exitCode(), 0);

        QCOMPARE(first.size(), Count);
        QCOMPARE(second.size(), Count);
        for (int i = 0; i < Count; ++i) {
            QCOMPARE(first[i], quint32(i));
            QCOMPARE(second[i], SecondFirst + quint32(i));
        }
    }

    // A sender that pipelines a flood of frames on one connection does not hold up another
    // sender: a single command sent while the flood runs is handled long before the flood ends,
    // and the flood's frames are still all handled, in order, once each.
    void PipeliningSenderDoesNotHoldUpOthers()
    {
        constexpr int Count = 200000;
        constexpr quint32 Single = 0xFFFFFFFF;
        QList<quint32> flood;
        int floodWhenSingleArrived = -1;
        SocketKeyChannel channel;
        QVERIFY(channel.Listen(Title, [&](const KeyFrame& frame) {
            if (frame.dwData == Single)
                floodWhenSingleArrived = int(flood.size());
            else
                flood << frame.dwData;
        }));
        const std::unique_ptr<QProcess> sender =
            StartFlood(QStringLiteral("--pipelined"), Count, 0);
        QTRY_VERIFY(!flood.isEmpty());
        QCOMPARE(SendFromThread(Title, KeyFrame{Single, "38_0"}), SendResult::Delivered);
        QVERIFY(Finished(*sender));
        QCOMPARE(sender->exitCode(), 0);
        QVERIFY2(floodWhenSingleArrived >= 0 && floodWhenSingleArrived < Count / 2,
                 qPrintable(QString::number(floodWhenSingleArrived)));
        QCOMPARE(flood.size(), Count);
        for (int i = 0; i < Count; ++i)
            QCOMPARE(flood[i], quint32(i));
    }

private:
    std::unique_ptr<PrivateRuntimeFolder> m_runtime;
};

QTEST_GUILESS_MAIN(TestKeyChannelLoad)
#include "tst_keychannelload.moc"
