// How the listener treats each connection on its own: broken, cut-short, late and foreign input
// closes only that connection without reaching the receiver, frames of one connection run one
// after another, and frames of other connections are handled inside a question.

#include "base/KeyFrameCodec.h"
#include "platform/ui/SocketKeyChannel.h"
#include "support/KeyChannelTesting.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QRandomGenerator>
#include <QTest>
#include <QTimer>

#include <sys/stat.h>
#include <sys/wait.h>

#include <memory>

using namespace qev;
using namespace qev::test;

namespace {

const QString Title = QStringLiteral("♪ソルテア[Pellwick♪ミルタ]");

// Frames of well-behaved peers carry this number, those of misbehaving ones BadData.
constexpr quint32 GoodData = 1;
constexpr quint32 BadData = 666;

// What a misbehaving peer of another user finds, as the exit status of its process.
enum ForeignOutcome
{
    Refused = 0,
    Answered = 10,
    NoConnection = 11,
    Lingered = 12
};

// In a child process: becomes OtherUser, connects, sends a frame and reports whether the
// listener answered or closed the connection. Only plain system calls: the parent has threads.
[[noreturn]] void RunForeignPeer(const QByteArray& socketPath, const QByteArray& frame)
{
    if (setgid(OtherUser) != 0 || setuid(OtherUser) != 0)
        _exit(NoConnection);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, socketPath.constData(), size_t(socketPath.size()));
    const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
    if (connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) != 0)
        _exit(NoConnection);
    send(fd, frame.constData(), size_t(frame.size()), MSG_NOSIGNAL);
    pollfd pfd{fd, POLLIN, 0};
    if (poll(&pfd, 1, 4000) <= 0)
        _exit(Lingered);
    char answer[4];
    _exit(recv(fd, answer, sizeof(answer), 0) > 0 ? Answered : Refused);
}

} // namespace

class TestChannelConnection : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_runtime = std::make_unique<PrivateRuntimeFolder>();
        m_received.clear();
        m_channel = std::make_unique<SocketKeyChannel>();
        QVERIFY(m_channel->Listen(Title, [this](const KeyFrame& frame) {
            m_received.append(frame);
            if (m_onFrame)
                m_onFrame(frame);
        }));
    }
    void cleanup()
    {
        m_onFrame = nullptr;
        m_channel.reset();
        m_runtime.reset();
    }

    // Each kind of bad input on a connection of its own, while a good peer that connected
    // before it goes on working: the bad connection is closed without an answer and without a
    // call of the receiver.
    void BadInputClosesOnlyItsConnection_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("peerLeaves");
        QTest::newRow("announces one byte over 64 KiB")
            << WireFrame(BadData, QByteArray(int(MaxFrameBytes) + 1, 'x')).left(100) << false;
        QTest::newRow("announces 4 GiB")
            << WireFrame(BadData, "x").replace(4, 4, "\xff\xff\xff\xff") << false;
        QByteArray noise(2048, '\0');
        QRandomGenerator random(7);
        for (char& c : noise)
            c = char(random.bounded(256));
        QTest::newRow("random bytes") << noise << false;
        QTest::newRow("cut short, then the peer leaves")
            << WireFrame(BadData, "38_0").left(10) << true;
        QTest::newRow("half a header, then the peer leaves")
            << WireFrame(BadData, "38_0").left(5) << true;
    }
    void BadInputClosesOnlyItsConnection()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, peerLeaves);
        RawPeer good(m_channel->SocketPath());
        QVERIFY(good.Write(WireFrame(GoodData, "38_0")));
        QTRY_COMPARE(good.Answers(), 1);

        RawPeer bad(m_channel->SocketPath());
        QTRY_COMPARE(m_channel->ConnectionCount(), 2);
        QVERIFY(bad.Write(bytes));
        if (peerLeaves)
            bad.Close();
        // Gone well before the time limit for a whole frame.
        QTRY_COMPARE_WITH_TIMEOUT(m_channel->ConnectionCount(), 1, 2000);
        if (!peerLeaves) {
            QVERIFY(bad.ClosedByListener());
            QCOMPARE(bad.Answers(), 0);
        }

        QVERIFY(good.Write(WireFrame(GoodData, "39_0")));
        QTRY_COMPARE(good.Answers(), 2);
        QCOMPARE(m_received.size(), 2);
        for (const KeyFrame& frame : m_received)
            QCOMPARE(frame.dwData, GoodData);
    }

    // The peer's user is checked when it connects. The folder and socket are opened up for this
    // test only, so that the other user can reach the socket at all.
    void PeerOfAnotherUserIsRefused()
    {
        if (getuid() != 0)
            QSKIP("acting as another user needs root");
        const QByteArray path = QFile::encodeName(m_channel->SocketPath());
        QVERIFY(chmod(QFile::encodeName(m_runtime->Path()).constData(), 0711) == 0);
        QVERIFY(chmod(QFile::encodeName(m_runtime->ChannelFolderPath()).constData(), 0711) == 0);
        QVERIFY(chmod(path.constData(), 0777) == 0);
        const QByteArray frame = WireFrame(BadData, QByteArray("38_0", 5));

        const pid_t child = fork();
        QVERIFY(child >= 0);
        if (child == 0)
            RunForeignPeer(path, frame);
        int status = 0;
        QVERIFY(QTest::qWaitFor([&] { return waitpid(child, &status, WNOHANG) == child; }, 10000));
        QVERIFY(WIFEXITED(status));
        QCOMPARE(WEXITSTATUS(status), int(Refused));
        QVERIFY(m_received.isEmpty());

        RawPeer good(m_channel->SocketPath());
        QVERIFY(good.Write(WireFrame(GoodData, "38_0")));
        QTRY_COMPARE(good.Answers(), 1);
        QCOMPARE(m_received.size(), 1);
    }

    // A peer that goes away after its frames have arrived whole, while the first is being
    // handled inside a question or before the listener got to them: each frame is handled once
    // and in order, its answer going nowhere, and the connection is forgotten.
    void PeerLeavingAfterWholeFrames_data()
    {
        QTest::addColumn<bool>("duringTheFirst");
        QTest::newRow("while the first is handled") << true;
        QTest::newRow("right after sending") << false;
    }
    void PeerLeavingAfterWholeFrames()
    {
        QFETCH(bool, duringTheFirst);
        RawPeer leaving(m_channel->SocketPath());
        QTRY_COMPARE(m_channel->ConnectionCount(), 1);
        QStringList events;
        m_onFrame = [&](const KeyFrame& frame) {
            events << QString::fromUtf8(frame.bytes) + QStringLiteral(" begins");
            if (duringTheFirst && frame.bytes == "38_0") {
                leaving.Close();
                Pause(200);
            }
            events << QString::fromUtf8(frame.bytes) + QStringLiteral(" ends");
        };
        QVERIFY(leaving.Write(WireFrame(BadData, "38_0") + WireFrame(BadData, "39_0")));
        if (!duringTheFirst)
            leaving.Close();
        QTRY_COMPARE(m_channel->ConnectionCount(), 0);
        QCOMPARE(events, QStringList({"38_0 begins", "38_0 ends", "39_0 begins", "39_0 ends"}));

        m_onFrame = nullptr;
        RawPeer good(m_channel->SocketPath());
        QVERIFY(good.Write(WireFrame(GoodData, "38_0")));
        QTRY_COMPARE(good.Answers(), 1);
    }

    // Peer A's first frame opens a question. Peer B's frame arrives meanwhile and is handled
    // inside it; A's second frame, already sent, waits until its first has been answered.
    void QuestionLetsOtherConnectionsInButKeepsItsOwnOrder()
    {
        RawPeer a(m_channel->SocketPath());
        RawPeer b(m_channel->SocketPath());
        QStringList events;
        int answersOfAInsideTheQuestion = -1;
        QEventLoop* question = nullptr;
        m_onFrame = [&](const KeyFrame& frame) {
            const QString name = QString::fromUtf8(frame.bytes);
            events << name + QStringLiteral(" begins");
            if (name == QStringLiteral("A1")) {
                QEventLoop loop;
                question = &loop;
                QTimer::singleShot(5000, &loop, &QEventLoop::quit); // should B1 never come
                QVERIFY(b.Write(WireFrame(GoodData, "B1")));
                loop.exec();
                question = nullptr;
                answersOfAInsideTheQuestion = a.Answers();
            }
            events << name + QStringLiteral(" ends");
            if (name == QStringLiteral("B1") && question)
                question->quit(); // the user answers the question
        };
        QVERIFY(a.Write(WireFrame(GoodData, "A1") + WireFrame(GoodData, "A2")));
        QTRY_COMPARE(a.Answers(), 2);
        QTRY_COMPARE(b.Answers(), 1);
        QCOMPARE(events, QStringList({"A1 begins", "B1 begins", "B1 ends", "A1 ends", "A2 begins",
                                      "A2 ends"}));
        QCOMPARE(answersOfAInsideTheQuestion, 0);
    }

    // A frame must arrive whole within the frame time limit (5 s in the editor; short here).
    // One that stays cut short, and a connection that never sends anything, are dropped then;
    // a frame completed in time is handled, and a good peer is served all along.
    void LateFramesAreDroppedAfterTheTimeLimit()
    {
        m_channel->Close();
        m_channel->SetFrameTimeout(300);
        QVERIFY(m_channel->Listen(Title, [this](const KeyFrame& frame) { m_received << frame; }));
        RawPeer hanging(m_channel->SocketPath());
        RawPeer silent(m_channel->SocketPath());
        RawPeer slow(m_channel->SocketPath());
        const QByteArray slowFrame = WireFrame(GoodData, "slow");
        QVERIFY(hanging.Write(WireFrame(BadData, "38_0").left(10)));
        QVERIFY(slow.Write(slowFrame.left(6)));
        QVERIFY(slow.Write(slowFrame.mid(6)));
        QTRY_COMPARE(slow.Answers(), 1);
        RawPeer good(m_channel->SocketPath());
        QVERIFY(good.Write(WireFrame(GoodData, "38_0")));
        QTRY_COMPARE(good.Answers(), 1);

        QTRY_VERIFY(hanging.ClosedByListener() && silent.ClosedByListener());
        QCOMPARE(hanging.Answers(), 0);
        for (const KeyFrame& frame : m_received)
            QCOMPARE(frame.dwData, GoodData);
        QCOMPARE(m_received.size(), 2);
    }

private:
    std::unique_ptr<PrivateRuntimeFolder> m_runtime;
    std::unique_ptr<SocketKeyChannel> m_channel;
    QList<KeyFrame> m_received;
    std::function<void(const KeyFrame&)> m_onFrame;
};

QTEST_GUILESS_MAIN(TestChannelConnection)
#include "tst_channelconnection.moc"
