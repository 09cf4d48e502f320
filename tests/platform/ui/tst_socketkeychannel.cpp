// The key-command channel end to end over real sockets: what a receiver gets, when the sender
// returns, which titles reach which listener, and when no channel is opened at all.

#include "base/KeyFrameCodec.h"
#include "platform/ChannelFolder.h"
#include "platform/KeyFrameSender.h"
#include "platform/ui/SocketKeyChannel.h"
#include "support/KeyChannelTesting.h"

#include <QFileInfo>
#include <QMutex>
#include <QProcess>
#include <QSignalSpy>
#include <QTest>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>

#include <memory>
#include <vector>

using namespace qev;
using namespace qev::test;

namespace {

const QString Title = QStringLiteral("♪ソルテア[Pellwick♪ミルタ]");

const KeyFrame Up{0, QByteArray("38_0", 5)};

// Makes up to `count` connections to a listener that does not accept them, until its queue of
// waiting connections is full; returns them to be closed by the caller.
std::vector<int> FillQueue(const QString& path, int count)
{
    std::vector<int> queued;
    sockaddr_un address;
    if (!FillAddress(path, address))
        return queued;
    for (int i = 0; i < count; ++i) {
        const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
        if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) != 0) {
            ::close(fd);
            break;
        }
        queued.push_back(fd);
    }
    return queued;
}

} // namespace

class TestSocketKeyChannel : public QObject
{
    Q_OBJECT

private slots:
    void init() { m_runtime = std::make_unique<PrivateRuntimeFolder>(); }
    void cleanup() { m_runtime.reset(); }

    void DeliversTheExactFrameAfterTheReceiverReturns_data()
    {
        QTest::addColumn<uint>("dwData");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("key command") << 0u << QByteArray("38_0", 5);
        QTest::newRow("shift command") << 0u << QByteArray("122_1", 6);
        QTest::newRow("no trailing NUL") << 0u << QByteArray("38_0");
        QTest::newRow("number in front") << 0xCAFEF00Du << QByteArray("x");
        QTest::newRow("nothing") << 0u << QByteArray();
        QByteArray largest(int(MaxFrameBytes), '\0');
        for (qsizetype i = 0; i < largest.size(); ++i)
            largest[i] = char(i * 7);
        QTest::newRow("64 KiB") << 1u << largest;
    }
    void DeliversTheExactFrameAfterTheReceiverReturns()
    {
        QFETCH(uint, dwData);
        QFETCH(QByteArray, bytes);
        QMutex mutex;
        QStringList events;
        const auto log = [&](const char* event) {
            const QMutexLocker lock(&mutex);
            events << QString::fromLatin1(event);
        };
        QList<KeyFrame> received;
        SocketKeyChannel channel;
        QVERIFY(channel.Listen(Title, [&](const KeyFrame& frame) {
            received.append(frame);
            log("receiver begins");
            Pause(150);
            log("receiver ends");
        }));

        SendResult result = SendResult::Failed;
        Background sender([&] {
            result = SendKeyFrame(Title, KeyFrame{dwData, bytes});
            log("sender returns");
        });
        QTRY_VERIFY(sender.Done());
        QCOMPARE(result, SendResult::Delivered);
        QCOMPARE(received.size(), 1);
        QCOMPARE(received[0].dwData, dwData);
        QCOMPARE(received[0].bytes, bytes);
        QCOMPARE(events, QStringList({"receiver begins", "receiver ends", "sender returns"}));
    }

    // A client that writes the bytes itself: without the NUL the sender tool adds, the same
    // command twice in one write, a frame trickling in byte by byte.
    void RawClientFramesArriveAsWritten()
    {
        QList<KeyFrame> received;
        SocketKeyChannel channel;
        QVERIFY(channel.Listen(Title, [&](const KeyFrame& frame) { received.append(frame); }));
        RawPeer peer(channel.SocketPath());
        QVERIFY(peer.Connected());

        QVERIFY(peer.Write(WireFrame(0, "38_0")));
        QTRY_COMPARE(peer.Answers(), 1);
        QVERIFY(peer.Write(WireFrame(0, QByteArray("038_0", 6)) +
                           WireFrame(0, QByteArray("038_0", 6))));
        QTRY_COMPARE(peer.Answers(), 3);
        for (const char c : WireFrame(5, QByteArray("122_1", 6))) {
            QVERIFY(peer.Write(QByteArray(1, c)));
            QTest::qWait(2);
        }
        QTRY_COMPARE(peer.Answers(), 4);

        QCOMPARE(peer.Received(), QByteArray(16, '\0')); // four answers, each a u32 zero
        QList<QByteArray> texts;
        QList<quint32> numbers;
        for (const KeyFrame& frame : received) {
            texts << frame.bytes;
            numbers << frame.dwData;
        }
        QCOMPARE(texts, QList<QByteArray>({"38_0", QByteArray("038_0", 6), QByteArray("038_0", 6),
                                           QByteArray("122_1", 6)}));
        QCOMPARE(numbers, QList<quint32>({0, 0, 0, 5}));
    }

    void TitlesMatchExactly_data()
    {
        QTest::addColumn<QString>("listened");
        QTest::addColumn<QString>("sent");
        QTest::addColumn<bool>("delivered");
        QTest::newRow("same") << Title << Title << true;
        QTest::newRow("one character differs")
            << Title << QStringLiteral("♪ソルテア[Pellwick♪ミルダ]") << false;
        QTest::newRow("trailing blank") << Title << Title + u' ' << false;
        QTest::newRow("letter case")
            << Title << QStringLiteral("♪ソルテア[pellwick♪ミルタ]") << false;
        QTest::newRow("prefix") << Title << QStringLiteral("♪ソルテア") << false;
        QTest::newRow("composed and decomposed kana")
            << QStringLiteral("ガイド") << QStringLiteral("カ\u3099イド") << false;
        QTest::newRow("full-width and half-width")
            << QStringLiteral("ＭＡＰ") << QStringLiteral("MAP") << false;
        QTest::newRow("empty title") << QString() << QString() << true;
    }
    void TitlesMatchExactly()
    {
        QFETCH(QString, listened);
        QFETCH(QString, sent);
        QFETCH(bool, delivered);
        int calls = 0;
        SocketKeyChannel channel;
        QVERIFY(channel.Listen(listened, [&](const KeyFrame&) { ++calls; }));
        QCOMPARE(SendFromThread(sent, Up),
                 delivered ? SendResult::Delivered : SendResult::NoWindow);
        QCOMPARE(calls, delivered ? 1 : 0);
    }

    // A second window under a title already held leaves the first alone and waits; it takes
    // the title as soon as the first closes its channel (the folder is watched, so no retry
    // interval passes first).
    void SecondWindowTakesTheTitleWhenTheFirstEnds()
    {
        int first = 0;
        int second = 0;
        SocketKeyChannel one;
        SocketKeyChannel two;
        two.SetRetryInterval(3600 * 1000);
        QVERIFY(one.Listen(Title, [&](const KeyFrame&) { ++first; }));
        QVERIFY(two.Listen(Title, [&](const KeyFrame&) { ++second; }));
        QVERIFY(!two.IsListening());
        QVERIFY(two.IsWaiting());
        QVERIFY(QFileInfo::exists(one.SocketPath()));
        QCOMPARE(SendFromThread(Title, Up), SendResult::Delivered);
        QCOMPARE(first, 1);

        QSignalSpy taken(&two, &SocketKeyChannel::TitleTaken);
        QVERIFY(one.Close());
        QTRY_VERIFY(two.IsListening());
        QCOMPARE(taken.size(), 1);
        QVERIFY(!two.IsWaiting());
        QCOMPARE(SendFromThread(Title, Up), SendResult::Delivered);
        QCOMPARE(first, 1);
        QCOMPARE(second, 1);
    }

    // A holder that ended without closing its channel leaves its socket behind: the waiting
    // window finds it stale when it next looks, and takes the title.
    void WaitingWindowTakesTheTitleOfAWindowThatDied()
    {
        const std::optional<QString> folder = ChannelFolder(true);
        QVERIFY(folder);
        auto holder = std::make_unique<SilentListener>(*folder + u'/' + ChannelNameFor(Title));
        QVERIFY(holder->IsValid());
        int calls = 0;
        SocketKeyChannel channel;
        channel.SetRetryInterval(20);
        QVERIFY(channel.Listen(Title, [&](const KeyFrame&) { ++calls; }));
        QVERIFY(channel.IsWaiting());
        holder.reset(); // ends without removing its socket file
        QTRY_VERIFY(channel.IsListening());
        QCOMPARE(SendFromThread(Title, Up), SendResult::Delivered);
        QCOMPARE(calls, 1);
    }

    // Windows starting at the same instant over a stale socket: exactly one takes the title, the
    // others wait. Taking over happens under the title's lock, which a window holds while it
    // looks, replaces the file and starts listening.
    void OnlyOneOfManyTakesAStaleTitle()
    {
        const std::optional<QString> folder = ChannelFolder(true);
        QVERIFY(folder);
        const QString path = *folder + u'/' + ChannelNameFor(Title);
        {
            SilentListener ended(path);
        } // a stale socket file stays behind
        QVERIFY(QFileInfo::exists(path));

        // While the lock is held elsewhere, nobody touches the file.
        const int lock = ::open(QFile::encodeName(path + QStringLiteral(".lock")).constData(),
                                O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        QVERIFY(lock >= 0);
        QCOMPARE(::flock(lock, LOCK_EX), 0);
        std::vector<std::unique_ptr<QProcess>> windows;
        for (int i = 0; i < 6; ++i) {
            windows.push_back(std::make_unique<QProcess>());
            windows.back()->start(QStringLiteral(TITLEHOLDER_PATH), {Title});
        }
        for (auto& window : windows)
            QVERIFY(window->waitForStarted());
        Pause(300);
        for (auto& window : windows)
            QCOMPARE(window->bytesAvailable(), 0);
        ::close(lock);

        int listening = 0;
        for (auto& window : windows) {
            QTRY_VERIFY(window->canReadLine());
            const QByteArray first = window->readLine().trimmed();
            QVERIFY2(first == "listening" || first == "waiting", first.constData());
            listening += first == "listening";
        }
        QCOMPARE(listening, 1);
        QCOMPARE(SendFromThread(Title, Up), SendResult::Delivered);
        for (auto& window : windows) {
            window->closeWriteChannel();
            QVERIFY(window->waitForFinished());
        }
    }

    // A listener that is alive but does not take connections now (busy, or its queue of waiting
    // connections full) still holds its title: its socket is neither replaced nor removed.
    void BusyListenerKeepsItsTitle_data()
    {
        QTest::addColumn<int>("waiting");
        QTest::newRow("not accepting") << 0;
        QTest::newRow("queue full") << 100;
    }
    void BusyListenerKeepsItsTitle()
    {
        QFETCH(int, waiting);
        const std::optional<QString> folder = ChannelFolder(true);
        QVERIFY(folder);
        const QString path = *folder + u'/' + ChannelNameFor(Title);
        SilentListener busy(path);
        QVERIFY(busy.IsValid());
        std::vector<int> queued = FillQueue(path, waiting);
        struct stat before = {};
        QCOMPARE(::stat(QFile::encodeName(path).constData(), &before), 0);

        SocketKeyChannel channel;
        QVERIFY(channel.Listen(Title, [](const KeyFrame&) {}));
        QVERIFY(!channel.IsListening());
        QVERIFY(channel.IsWaiting());
        struct stat after = {};
        QCOMPARE(::stat(QFile::encodeName(path).constData(), &after), 0);
        QCOMPARE(after.st_ino, before.st_ino); // the same socket, not a new one
        for (const int fd : queued)
            ::close(fd);
    }

    void LeftoverFileWithoutListenerIsReplaced_data()
    {
        QTest::addColumn<bool>("socket");
        QTest::newRow("socket of an ended window") << true;
        QTest::newRow("plain file") << false;
    }
    void LeftoverFileWithoutListenerIsReplaced()
    {
        QFETCH(bool, socket);
        const std::optional<QString> folder = ChannelFolder(true);
        QVERIFY(folder);
        const QString path = *folder + u'/' + ChannelNameFor(Title);
        if (socket) {
            SilentListener ended(path);
            QVERIFY(ended.IsValid());
        } else {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        QVERIFY(QFileInfo::exists(path));
        QCOMPARE(SendFromThread(Title, Up), SendResult::NoWindow);

        int calls = 0;
        SocketKeyChannel channel;
        QVERIFY(channel.Listen(Title, [&](const KeyFrame&) { ++calls; }));
        QCOMPARE(SendFromThread(Title, Up), SendResult::Delivered);
        QCOMPARE(calls, 1);
    }

    void ClosingRemovesTheSocket()
    {
        SocketKeyChannel channel;
        QVERIFY(channel.Listen(Title, [](const KeyFrame&) {}));
        const QString path = channel.SocketPath();
        QVERIFY(QFileInfo::exists(path));
        QVERIFY(channel.Close());
        QVERIFY(!channel.IsListening());
        QVERIFY(!QFileInfo::exists(path));
        QCOMPARE(SendFromThread(Title, Up), SendResult::NoWindow);
        QVERIFY(channel.Close()); // nothing left to close
    }

    // A command that ends the window closes the channel from inside the receiver: the receiver
    // stays whole to its end, the frame is still answered, and the frame queued behind it is not
    // handled.
    void ClosingInsideTheReceiverStillAnswersThatFrame()
    {
        QStringList handled;
        SocketKeyChannel channel;
        const QString tag = QStringLiteral("handled by the window titled ") + Title;
        QVERIFY(channel.Listen(Title, [&channel, &handled, tag](const KeyFrame& frame) {
            channel.Close();
            handled << tag + QString::fromUtf8(frame.bytes); // the capture is still there
        }));
        const QString path = channel.SocketPath();
        RawPeer peer(path);
        QVERIFY(peer.Connected());
        QVERIFY(peer.Write(WireFrame(0, "1") + WireFrame(0, "2")));
        QTRY_VERIFY(peer.ClosedByListener());
        QCOMPARE(peer.Answers(), 1);
        QCOMPARE(handled, QStringList{tag + u'1'});
        QVERIFY(!QFileInfo::exists(path));
        QCOMPARE(SendFromThread(Title, Up), SendResult::NoWindow);
    }

    // Neither side uses a folder that others could have put things into: no listener is opened
    // there, and a listener that was opened before the folder turned unsafe is not reached.
    void UnsafeFolderGivesNoChannel_data()
    {
        QTest::addColumn<UnsafeFolder>("kind");
        QTest::addColumn<int>("mode");
        QTest::newRow("open to others") << UnsafeFolder::Mode << 0755;
        QTest::newRow("a link in its place") << UnsafeFolder::Link << 0;
        QTest::newRow("owned by another user") << UnsafeFolder::OtherOwner << 0;
    }
    void UnsafeFolderGivesNoChannel()
    {
        QFETCH(UnsafeFolder, kind);
        QFETCH(int, mode);
        if (kind == UnsafeFolder::OtherOwner && getuid() != 0)
            QSKIP("giving a folder to another user needs root");
        int calls = 0;
        SocketKeyChannel earlier;
        QVERIFY(earlier.Listen(Title, [&](const KeyFrame&) { ++calls; }));
        QVERIFY(MakeChannelFolderUnsafe(*m_runtime, kind, mode_t(mode)));
        QVERIFY(QFileInfo::exists(earlier.SocketPath())); // still reachable through the link

        QCOMPARE(SendFromThread(Title, Up), SendResult::UnsafeFolder);
        QCOMPARE(calls, 0);

        SocketKeyChannel later;
        const QString other = QStringLiteral("別の窓");
        QVERIFY(!later.Listen(other, [](const KeyFrame&) {}));
        QVERIFY(!later.IsListening());
        const QString real = QFileInfo(earlier.SocketPath()).canonicalPath();
        QVERIFY(!QFileInfo::exists(real + u'/' + ChannelNameFor(other)));
    }

    // A window sending to its own title handles the frame at once, without a round trip that
    // would wait on its own event loop; a receiver that closes the channel there is safe too.
    void SendingToItsOwnTitleRunsAtOnce()
    {
        QList<QByteArray> received;
        SocketKeyChannel channel;
        QVERIFY(channel.Listen(Title, [&](const KeyFrame& frame) { received << frame.bytes; }));
        QCOMPARE(channel.Send(Title, Up), SendResult::Delivered);
        QCOMPARE(received, QList<QByteArray>{Up.bytes});

        QVERIFY(channel.Listen(Title, [&, tag = Title](const KeyFrame& frame) {
            channel.Close();
            received << tag.toUtf8() + frame.bytes;
        }));
        QCOMPARE(channel.Send(Title, Up), SendResult::Delivered);
        QCOMPARE(received.last(), Title.toUtf8() + Up.bytes);
        QVERIFY(!channel.IsListening());
    }

    // With a time limit the sender gives up instead of waiting for ever: on a listener that never
    // takes connections, and on one whose queue of waiting connections is full (where even
    // connecting would sleep).
    void SenderGivesUpAfterItsTimeLimit_data()
    {
        QTest::addColumn<int>("waiting");
        QTest::newRow("listener never accepts") << 0;
        QTest::newRow("listener's queue is full") << 100;
    }
    void SenderGivesUpAfterItsTimeLimit()
    {
        QFETCH(int, waiting);
        const std::optional<QString> folder = ChannelFolder(true);
        QVERIFY(folder);
        const QString path = *folder + u'/' + ChannelNameFor(Title);
        SilentListener listener(path);
        QVERIFY(listener.IsValid());
        std::vector<int> queued = FillQueue(path, waiting);
        if (waiting > 0)
            QVERIFY(int(queued.size()) < waiting); // the queue did fill up

        QCOMPARE(SendKeyFrame(Title, Up, 300), SendResult::Failed);
        for (const int fd : queued)
            ::close(fd);
    }

    // The sender gives up on a receiver slower than its limit; the receiver still runs to its
    // end without harm, and the channel goes on working.
    void ReceiverSlowerThanTheSenderLimit()
    {
        int finished = 0;
        SocketKeyChannel channel;
        QVERIFY(channel.Listen(Title, [&](const KeyFrame&) {
            Pause(800);
            ++finished;
        }));
        QCOMPARE(SendFromThread(Title, Up, 200), SendResult::Failed);
        QTRY_COMPARE(finished, 1);
        QTRY_COMPARE(channel.ConnectionCount(), 0);
        QCOMPARE(SendFromThread(Title, Up), SendResult::Delivered);
    }

    // A frame the listener would refuse is not sent at all.
    void SenderRefusesAnOversizedFrame()
    {
        int calls = 0;
        SocketKeyChannel channel;
        QVERIFY(channel.Listen(Title, [&](const KeyFrame&) { ++calls; }));
        const KeyFrame tooLarge{0, QByteArray(int(MaxFrameBytes) + 1, 'x')};
        QCOMPARE(SendFromThread(Title, tooLarge), SendResult::Failed);
        QCOMPARE(calls, 0);
    }

private:
    std::unique_ptr<PrivateRuntimeFolder> m_runtime;
};

QTEST_GUILESS_MAIN(TestSocketKeyChannel)
#include "tst_socketkeychannel.moc"
