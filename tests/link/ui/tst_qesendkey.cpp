// The command-line sender against a real listener: what arrives, when it returns, its exit
// status for each kind of use, and giving up after --timeout.

#include "link/MessageHook.h"
#include "platform/ui/SocketKeyChannel.h"
#include "support/FakeDialogs.h"
#include "support/KeyChannelTesting.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using namespace qev;
using namespace qev::test;

namespace {

// The listener registers under this title; otherTitle differs from it by one character, so a near
// match must not count as the same window.
const QString Title = QStringLiteral("♪ソルテア[Pellwick♪ミルタ]");

QString Program()
{
    // QEV_BIN_DIR locates the built tool; initTestCase fails and shows this path when the file is
    // absent.
    return qEnvironmentVariable("QEV_BIN_DIR") + QStringLiteral("/qesendkey");
}

struct Run
{
    // Stays -1 when the process did not finish or did not exit normally, which matches no expected
    // exit code.
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

// Serves the event loop (and so the listener) until the process has ended.
bool WaitFor(QProcess& process)
{
    QSignalSpy finished(&process, &QProcess::finished);
    // NotRunning is checked first because a process that has already ended emits no further
    // finished signal. Otherwise it waits up to 20 seconds; the spy's wait spins the event loop,
    // so the in-process listener can take the frame.
    return process.state() == QProcess::NotRunning || finished.wait(20000);
}

Run SendKey(const QStringList& arguments)
{
    QProcess process;
    process.start(Program(), arguments);
    Run run;
    // Output is read only after a normal exit, so a crash or hang leaves out and err empty.
    if (!WaitFor(process) || process.exitStatus() != QProcess::NormalExit)
        return run;
    run.exitCode = process.exitCode();
    run.out = process.readAllStandardOutput();
    run.err = process.readAllStandardError();
    return run;
}

} // namespace

class TestQesendkey : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY2(QFileInfo::exists(Program()), qPrintable(Program())); }
    // Each test gets a fresh private runtime folder, dropped in cleanup, so sockets and
    // unsafe-folder changes do not carry over between tests.
    void init() { m_runtime = std::make_unique<PrivateRuntimeFolder>(); }
    void cleanup() { m_runtime.reset(); }

    // The text goes as UTF-8 with one NUL byte after it, counted in cbData, and the tool exits
    // only after the receiver has returned.
    void DeliversTheTextWithATrailingNul_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("bytes");
        // A length one past the visible text takes in the literal's NUL terminator: 38_0 gives 5
        // bytes ending in NUL.
        QTest::newRow("Up") << "38_0" << QByteArray("38_0", 5);
        QTest::newRow("Shift+F11") << "122_1" << QByteArray("122_1", 6);
        QTest::newRow("leading zero") << "038_0" << QByteArray("038_0", 6);
        QTest::newRow("japanese text") << QStringLiteral("あ_1") << QByteArray("\xe3\x81\x82_1", 6);
        // Even empty text sends one frame made of a single NUL byte.
        QTest::newRow("empty text") << "" << QByteArray(1, '\0');
    }
    void DeliversTheTextWithATrailingNul()
    {
        QFETCH(QString, text);
        QFETCH(QByteArray, bytes);
        QProcess process;
        QList<KeyFrame> received;
        bool runningWhenReceiverReturned = false;
        SocketKeyChannel channel;
        QVERIFY(channel.Listen(Title, [&](const KeyFrame& frame) {
            received << frame;
            // The receiver holds the frame for 200 ms, then checks the tool is still running,
            // which shows the tool waits for the receiver to return.
            Pause(200);
            runningWhenReceiverReturned = process.state() == QProcess::Running;
        }));
        process.start(Program(), {Title, text});
        QVERIFY(WaitFor(process));
        QCOMPARE(process.exitCode(), 0);
        QCOMPARE(received.size(), 1);
        // dwData is 0 for every text.
        QCOMPARE(received[0].dwData, 0u);
        QCOMPARE(received[0].bytes, bytes);
        QVERIFY(runningWhenReceiverReturned);
    }

    // Through the editor's receiving side: the same command twice in a row runs twice.
    void SameCommandTwiceRunsTwice()
    {
        QList<QPair<int, int>> keys;
        FakeDialogs dialogs;
        SocketKeyChannel channel;
        // With a real channel under MessageHook, two identical sends arrive as separate frames and
        // both run, unlike a copy that arrives while the same command is in hand.
        MessageHook hook(channel, dialogs, [&](int key, int shift) { keys.append({key, shift}); });
        QVERIFY(hook.HookWindow(Title));
        // 038_0 runs as key 38, shift 0; each SendKey returns only once the tool has exited.
        QCOMPARE(SendKey({Title, "038_0"}).exitCode, 0);
        QCOMPARE(SendKey({Title, "038_0"}).exitCode, 0);
        QCOMPARE(keys, (QList<QPair<int, int>>{{38, 0}, {38, 0}}));
        hook.UnhookWindow();
        QCOMPARE(dialogs.Count(), 0);
    }

    void ExitStatus_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<int>("delivered");
        QTest::addColumn<QByteArray>("says"); // on stdout for 0 without delivery, else stderr
        const QString otherTitle = QStringLiteral("♪ソルテア[Pellwick♪ミルダ]");
        // Help exits 0 without delivery, so its usage text is read from stdout; every other usage
        // error exits 2 with its message on stderr.
        QTest::newRow("--help") << QStringList{"--help"} << 0 << 0 << QByteArray("usage:");
        QTest::newRow("-h") << QStringList{"-h"} << 0 << 0 << QByteArray("usage:");
        QTest::newRow("no arguments") << QStringList{} << 2 << 0 << QByteArray("usage:");
        QTest::newRow("only a title") << QStringList{Title} << 2 << 0 << QByteArray("usage:");
        QTest::newRow("three arguments")
            << QStringList{Title, "38_0", "x"} << 2 << 0 << QByteArray("usage:");
        QTest::newRow("unknown option")
            << QStringList{"--bogus", Title, "38_0"} << 2 << 0 << QByteArray("unknown option");
        QTest::newRow("--timeout without seconds")
            << QStringList{Title, "38_0", "--timeout"} << 2 << 0 << QByteArray("--timeout");
        QTest::newRow("--timeout soon")
            << QStringList{"--timeout", "soon", Title, "38_0"} << 2 << 0 << QByteArray("--timeout");
        QTest::newRow("--timeout -1")
            << QStringList{"--timeout", "-1", Title, "38_0"} << 2 << 0 << QByteArray("--timeout");
        QTest::newRow("--timeout nan")
            << QStringList{"--timeout", "nan", Title, "38_0"} << 2 << 0 << QByteArray("--timeout");
        QTest::newRow("--timeout inf")
            << QStringList{"--timeout", "inf", Title, "38_0"} << 2 << 0 << QByteArray("--timeout");
        // --timeout rejects a missing value, a word, a negative, nan, inf and 86401, just over a
        // day, all with status 2.
        QTest::newRow("--timeout over a day") << QStringList{"--timeout", "86401", Title, "38_0"}
                                              << 2 << 0 << QByteArray("--timeout");
        // 70000 characters exceed 64 KiB (65536), so the tool refuses and sends nothing.
        QTest::newRow("text over 64 KiB")
            << QStringList{Title, QString(70000, u'1')} << 2 << 0 << QByteArray("too long");
        // No listener under the title gives status 1, with or without --timeout.
        QTest::newRow("unknown title")
            << QStringList{otherTitle, "38_0"} << 1 << 0 << QByteArray("no window");
        QTest::newRow("unknown title with --timeout")
            << QStringList{"--timeout", "2", otherTitle, "38_0"} << 1 << 0
            << QByteArray("no window");
        QTest::newRow("delivered") << QStringList{Title, "38_0"} << 0 << 1 << QByteArray();
        QTest::newRow("delivered with --timeout")
            << QStringList{"--timeout", "2.5", Title, "38_0"} << 0 << 1 << QByteArray();
        // A timeout of 0 lifts the limit rather than giving up at once.
        QTest::newRow("--timeout 0 waits as long as it takes")
            << QStringList{"--timeout", "0", Title, "38_0"} << 0 << 1 << QByteArray();
        QTest::newRow("negative number as text")
            << QStringList{Title, "-1_0"} << 0 << 1 << QByteArray();
        // -- ends the options, so --odd is taken as a title and reaches the second listener.
        QTest::newRow("title after --")
            << QStringList{"--", "--odd", "38_0"} << 0 << 1 << QByteArray();
        // Texts the window ignores or reads leniently are sent, and the sender is told.
        for (const char* text : {"abc", "39", "", "39_0.5", "70000_0", " 38_0"})
            QTest::newRow(qPrintable(QStringLiteral("not a key command: \"%1\"").arg(text)))
                << QStringList{Title, text} << 0 << 1 << QByteArray("is not a key command");
    }
    void ExitStatus()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);
        QFETCH(int, delivered);
        QFETCH(QByteArray, says);
        int calls = 0;
        SocketKeyChannel channel;
        // The second listener serves the title-after-dash-dash row and also counts toward calls,
        // so a frame sent under the wrong title would show.
        SocketKeyChannel oddChannel;
        QVERIFY(channel.Listen(Title, [&](const KeyFrame&) { ++calls; }));
        QVERIFY(oddChannel.Listen(QStringLiteral("--odd"), [&](const KeyFrame&) { ++calls; }));
        const Run run = SendKey(arguments);
        QCOMPARE(run.exitCode, exitCode);
        QCOMPARE(calls, delivered);
        // stdout is read only for exit 0 with no delivery, which are the help rows. An empty says
        // matches anything, so those rows also require an empty stderr.
        const QByteArray& said = exitCode == 0 && delivered == 0 ? run.out : run.err;
        QVERIFY2(said.contains(says), said.constData());
        if (says.isEmpty())
            QCOMPARE(run.err, QByteArray());
    }

    // A window that keeps the frame (a question nobody answers) until the tool has ended: with
    // --timeout the tool gives up with status 3 after that time, while the window is still busy.
    void GivesUpWhenTheWindowDoesNotAnswer()
    {
        QProcess process;
        QElapsedTimer clock;
        qint64 endedAfter = -1;
        // Records the end time from the finished signal, measured from the clock started just
        // before the process.
        connect(&process, &QProcess::finished, this, [&] { endedAfter = clock.elapsed(); });
        bool endedWhileHeld = false;
        SocketKeyChannel channel;
        QVERIFY(channel.Listen(Title, [&](const KeyFrame&) {
            // The receiver blocks until the tool has ended, for up to 60 seconds, so the frame
            // stays held and the tool can only leave through its own timeout.
            endedWhileHeld =
                QTest::qWaitFor([&] { return process.state() == QProcess::NotRunning; }, 60000);
        }));
        clock.start();
        process.start(Program(), {"--timeout", "0.3", Title, "38_0"});
        QVERIFY(WaitFor(process));
        // Status 3 means it gave up; endedAfter of at least 300 ms shows it did not give up before
        // the 0.3 seconds passed.
        QCOMPARE(process.exitCode(), 3);
        QTRY_VERIFY(endedWhileHeld);
        QVERIFY2(endedAfter >= 300, qPrintable(QString::number(endedAfter)));
        QVERIFY(process.readAllStandardError().contains("did not answer"));
    }

    // A channel folder that others could have put a socket into is not used: the tool says so
    // in its own words and sends nothing.
    void UnsafeFolderIsToldApart()
    {
        int calls = 0;
        SocketKeyChannel channel;
        QVERIFY(channel.Listen(Title, [&](const KeyFrame&) { ++calls; }));
        // The folder is widened to 0755 after the listener is up, so its socket exists but the
        // folder is no longer private.
        QVERIFY(MakeChannelFolderUnsafe(*m_runtime, UnsafeFolder::Mode, 0755));
        const Run run = SendKey({Title, "38_0"});
        QCOMPARE(run.exitCode, 1);
        QVERIFY2(run.err.contains("not safe"), run.err.constData());
        // The message must be the folder refusal rather than the no-window one, and nothing is
        // delivered.
        QVERIFY(!run.err.contains("no window"));
        QCOMPARE(calls, 0);
    }

private:
    std::unique_ptr<PrivateRuntimeFolder> m_runtime;
};

QTEST_GUILESS_MAIN(TestQesendkey)
#include "tst_qesendkey.moc"
