#include "base/ByteSource.h"
#include "base/PictureBounds.h"
#include "base/PictureFacts.h"
#include "base/PictureProtocol.h"
#include "platform/DecodeHelper.h"
#include "platform/PictureFile.h"
#include "platform/PngReader.h"
#include "support/CraftedPictures.h"
#include "support/TestFiles.h"

#include <QColorSpace>
#include <QDir>
#include <QFile>
#include <QTest>

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

using namespace qev;
using namespace qev::test;

namespace {

// The helper that the limits are tested on: under the sanitizers, one built without them (an
// address-space limit cannot hold beside AddressSanitizer's shadow memory).
QString LimitedHelper()
{
#ifdef QEV_PLAIN_DECODE_HELPER
    return QStringLiteral(QEV_PLAIN_DECODE_HELPER);
#else
    return DecodeHelperPath();
#endif
}

// `bytes` as octal escapes for the shell's printf.
QByteArray Octal(const QByteArray& bytes)
{
    QByteArray text;
    for (const char c : bytes)
        text += '\\' + QByteArray::number(quint8(c), 8);
    return text;
}

QByteArray Head(ReplyStatus status, QSize size)
{
    const auto head = ReplyHead(status, size);
    return QByteArray(head.data(), qsizetype(head.size()));
}

// A stand-in helper: a shell script with that body.
QString Script(const TestFolders& folders, const QString& name, const QByteArray& body)
{
    const QString path = folders.Write(name, "#!/bin/sh\n" + body + "\n");
    QFile::setPermissions(path, QFile::permissions(path) | QFileDevice::ExeOwner);
    return path;
}

// The decoding helpers that wait as spares, started by this process.
// Whether the process, as its status and stat files say, is ending: told to end (SIGKILL
// pending) or already on its way out (PF_EXITING), while its command line may still be read.
bool Ending(const QByteArray& status, const QByteArray& stat)
{
    constexpr quint64 Kill = quint64(1) << (SIGKILL - 1);
    constexpr quint64 Exiting = 0x4; // PF_EXITING
    for (const QByteArray& line : status.split('\n'))
        if ((line.startsWith("SigPnd:") || line.startsWith("ShdPnd:")) &&
            (line.mid(7).trimmed().toULongLong(nullptr, 16) & Kill))
            return true;
    // The fields after the command's name, which may hold spaces: the seventh is the flags.
    const QList<QByteArray> fields = stat.mid(stat.lastIndexOf(')') + 2).split(' ');
    return fields.size() > 6 && (fields[6].toULongLong() & Exiting);
}

// The processes this one started and has not yet waited for (ended ones too); with `spares`,
// only the spare helpers that wait: not those that have ended (no command line) or are ending
// (a helper that has answered is ended, and waited for later).
QList<int> Children(bool spares)
{
    QList<int> children;
    const QString parent = QString::number(getpid());
    for (const QString& pid : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        QFile status(QStringLiteral("/proc/%1/status").arg(pid));
        QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
        QFile command(QStringLiteral("/proc/%1/cmdline").arg(pid));
        if (!status.open(QIODevice::ReadOnly) || !stat.open(QIODevice::ReadOnly) ||
            !command.open(QIODevice::ReadOnly))
            continue;
        const QByteArray state = status.readAll();
        if (!state.contains("\nPPid:\t" + parent.toLatin1() + '\n'))
            continue;
        if (!spares ||
            (command.readAll().split('\0').contains("--spare") && !Ending(state, stat.readAll())))
            children << pid.toInt();
    }
    return children;
}

// Whether the child has ended (its descriptors closed) and waits to be waited for.
bool HasEnded(int pid)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    return status.open(QIODevice::ReadOnly) && status.readAll().contains("\nState:\tZ");
}

QList<int> WaitingSpares()
{
    return Children(true);
}

// The children of this process, each with its state and command line: what a failed count of
// spares saw.
QByteArray DescribeChildren()
{
    QByteArray text;
    for (const int pid : Children(false)) {
        QFile status(QStringLiteral("/proc/%1/status").arg(pid));
        QFile command(QStringLiteral("/proc/%1/cmdline").arg(pid));
        if (!status.open(QIODevice::ReadOnly) || !command.open(QIODevice::ReadOnly))
            continue;
        const QList<QByteArray> lines = status.readAll().split('\n');
        text += QByteArray::number(pid) + ' ' + (lines.size() > 2 ? lines[2] : QByteArray()) + ' ' +
                command.readAll().replace('\0', ' ') + "; ";
    }
    return text;
}

PictureFacts OnePixelBmp()
{
    PictureFacts facts;
    facts.format = PictureFormat::Bmp;
    facts.sized = true;
    facts.decodedBits = 24;
    facts.size = QSize(1, 1);
    return facts;
}

} // namespace

class DecodeHelperTest : public QObject
{
    Q_OBJECT

private slots:
    // Every picture the tests keep reads through the helper exactly as decoding it here does,
    // and is refused for the same reason.
    void helperDecodesAsThisProcessDoes()
    {
        const QDir folder(QStringLiteral(QEV_TEST_DATA "/pictures"));
        QStringList names = folder.entryList(QDir::Files);
        for (const QString& name : QDir(folder.filePath(QStringLiteral("pngsuite")))
                                       .entryList({QStringLiteral("*.png")}, QDir::Files))
            names << QStringLiteral("pngsuite/") + name;
        int decoded = 0;
        for (const QString& name : names) {
            QFile file(folder.filePath(name));
            QVERIFY(file.open(QIODevice::ReadOnly));
            const bool png = name.endsWith(QStringLiteral(".png"));
            QImage outside, here;
            QString outsideWhy, hereWhy;
            if (png) {
                const PngPicture a = ReadPngFrom(file);
                const PngPicture b = ReadPngFrom(file, Decoding::InProcess);
                outside = a.picture, here = b.picture, outsideWhy = a.reason, hereWhy = b.reason;
            } else {
                const LoadedPicture a = LoadPictureFrom(file, name);
                const LoadedPicture b =
                    LoadPictureFrom(file, name, PictureUse::Drawn, Decoding::InProcess);
                outside = a.picture, here = b.picture, outsideWhy = a.error, hereWhy = b.error;
            }
            // Only pixels cross from the helper, not the colour space the file names.
            here.setColorSpace({});
            QVERIFY2(outside == here, qPrintable(name));
            QCOMPARE(outsideWhy, hereWhy);
            decoded += outside.isNull() ? 0 : 1;
        }
        QVERIFY(decoded > 50);
    }

    // Through the program's spare, each picture reads as it does here, whether a spare was
    // waiting or not: the first finds none, and one killed while it waits is replaced by a
    // helper started for the picture. One spare waits after each picture, and it ends with the
    // object that keeps it; so do the helpers that have answered, which are not waited for
    // while their picture is taken.
    void spareHelperReadsEveryPictureAndEndsWithItsOwner()
    {
        const QDir folder(QStringLiteral(QEV_TEST_DATA "/pictures"));
        const QStringList names = {QStringLiteral("pattern32.jpg"), QStringLiteral("palette8.bmp"),
                                   QStringLiteral("pattern20.gif"),
                                   QStringLiteral("pattern32.png")};
        QVERIFY(WaitingSpares().isEmpty());
        {
            SpareDecodeHelper spare;
            for (int round = 0; round < 3; ++round) {
                for (const QString& name : names) {
                    QFile file(folder.filePath(name));
                    QVERIFY(file.open(QIODevice::ReadOnly));
                    const bool png = name.endsWith(QStringLiteral(".png"));
                    const QImage outside =
                        png ? ReadPngFrom(file, spare).picture
                            : LoadPictureFrom(file, name, PictureUse::Drawn, spare).picture;
                    QImage here =
                        png ? ReadPngFrom(file, Decoding::InProcess).picture
                            : LoadPictureFrom(file, name, PictureUse::Drawn, Decoding::InProcess)
                                  .picture;
                    here.setColorSpace({});
                    QVERIFY(!here.isNull());
                    QVERIFY2(outside == here, qPrintable(name));
                    // The next spare is started once the event loop turns; on a busy machine its
                    // start may take seconds.
                    QTRY_VERIFY2_WITH_TIMEOUT(WaitingSpares().size() == 1,
                                              DescribeChildren().constData(), 30000);
                    if (round == 1) {
                        // Ended for good before the next picture: its socket is closed then.
                        const int killed = WaitingSpares().constFirst();
                        kill(pid_t(killed), SIGKILL);
                        QTRY_VERIFY(HasEnded(killed));
                        QVERIFY(WaitingSpares().isEmpty());
                    }
                }
            }
        }
        QVERIFY(Children(false).isEmpty());
    }

    // A helper that answers anything but the picture asked for is never believed. A stand-in
    // writes its pixel into the pixel memory (descriptor 3) and its head to standard output.
    void brokenHelpersAreNotBelieved_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("outcome");
        const QByteArray pixel = "printf '" + Octal(QByteArray("\x10\x20\x30\x00", 4)) + "' >&3; ";
        const auto head = [](ReplyStatus status, QSize size, const QByteArray& more = {}) {
            return "printf '" + Octal(Head(status, size) + more) + "'";
        };
        const QByteArray decoded = head(ReplyStatus::Decoded, {1, 1});
        QTest::newRow("whole") << pixel + decoded << int(HelperOutcome::Decoded);
        QTest::newRow("damaged") << head(ReplyStatus::Damaged, {}) << int(HelperOutcome::Damaged);
        QTest::newRow("other size")
            << pixel + head(ReplyStatus::Decoded, {2, 1}) << int(HelperOutcome::Failed);
        QTest::newRow("bytes after the head")
            << pixel + head(ReplyStatus::Decoded, {1, 1}, "x") << int(HelperOutcome::Failed);
        QTest::newRow("head cut short")
            << "printf '" + Octal(Head(ReplyStatus::Decoded, {1, 1}).chopped(1)) + "'"
            << int(HelperOutcome::Failed);
        // The memory is sealed at its size: a helper cannot leave the editor less than it asked
        // for.
        QTest::newRow("shrinks the pixel memory")
            << pixel + "truncate -s 0 /proc/self/fd/3 2>/dev/null; " + decoded
            << int(HelperOutcome::Decoded);
        QTest::newRow("crashes before its head is whole")
            << "printf '" + Octal(Head(ReplyStatus::Decoded, {1, 1}).left(8)) + "'; kill -SEGV $$"
            << int(HelperOutcome::Failed);
        // A whole reply is taken when the output closes, not when the helper ends: what it does
        // afterwards cannot reach the pixels, which have been copied out by then.
        QTest::newRow("whole, then fails")
            << pixel + decoded + "; exit 1" << int(HelperOutcome::Decoded);
        QTest::newRow("whole, closes its output, never ends")
            << pixel + decoded + "; exec sleep 1000 >&-" << int(HelperOutcome::Decoded);
        QTest::newRow("out of processor time")
            << QByteArray("kill -XCPU $$") << int(HelperOutcome::TimedOut);
        QTest::newRow("never answers")
            << QByteArray("exec sleep 1000") << int(HelperOutcome::TimedOut);
        QTest::newRow("answers, never ends")
            << pixel + decoded + "; exec sleep 1000" << int(HelperOutcome::TimedOut);
    }
    void brokenHelpersAreNotBelieved()
    {
        QFETCH(QByteArray, body);
        QFETCH(int, outcome);
        // Only a helper that never ends with its output open meets the editor's time limit; the
        // others end by themselves, long before it, or have closed their output, after which
        // they are not waited for (waiting would meet the limit of ten minutes).
        const bool endless = body.endsWith("exec sleep 1000");
        TestFolders folders;
        const QString helper = Script(folders, QStringLiteral("helper"), body);
        const QString picture = folders.Write(QStringLiteral("p.bmp"), "BM");
        QFile file(picture);
        QVERIFY(file.open(QIODevice::ReadOnly));
        int never[2];
        QVERIFY(pipe(never) == 0);
        const HelperRun run =
            RunDecodeHelper(helper, file.handle(), OnePixelBmp(), never[0], endless ? 300 : 600000);
        close(never[0]);
        close(never[1]);
        QCOMPARE(int(run.outcome), outcome);
        QCOMPARE(run.picture.isNull(), outcome != int(HelperOutcome::Decoded));
        if (!run.picture.isNull())
            QCOMPARE(run.picture.pixel(0, 0), 0xFF302010u);
    }

    void helperEndsWhenCancelledOrIsMissing()
    {
        TestFolders folders;
        const QString helper = Script(folders, QStringLiteral("helper"), "exec sleep 1000");
        QFile file(folders.Write(QStringLiteral("p.bmp"), "BM"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        int cancel[2];
        QVERIFY(pipe(cancel) == 0);
        QCOMPARE(write(cancel[1], "x", 1), 1);
        QCOMPARE(
            int(RunDecodeHelper(helper, file.handle(), OnePixelBmp(), cancel[0], 100000).outcome),
            int(HelperOutcome::Cancelled));
        QCOMPARE(int(RunDecodeHelper(folders.Root() + QStringLiteral("/gone"), file.handle(),
                                     OnePixelBmp(), cancel[0], 100000)
                         .outcome),
                 int(HelperOutcome::Missing));
        close(cancel[0]);
        close(cancel[1]);
    }

    // The kernel's limits hold where the header checks cannot see: asked for a 1 x 1 picture
    // whose texts the decoder keeps (40 of nearly 8 MB, which would take it past 1.5 GB), the
    // helper is stopped at its address-space limit and the picture is refused.
    void memoryLimitHoldsWhereChecksCannotSee()
    {
        TestFolders folders;
        QFile file(folders.Write(QStringLiteral("texts.png"), PngWithTexts(40)));
        QVERIFY(file.open(QIODevice::ReadOnly));
        PictureFacts facts;
        facts.format = PictureFormat::Png;
        facts.sized = true;
        facts.decodedBits = 8;
        facts.size = QSize(1, 1);
        int never[2];
        QVERIFY(pipe(never) == 0);
        const HelperRun run =
            RunDecodeHelper(LimitedHelper(), file.handle(), facts, never[0], 100000);
        close(never[0]);
        close(never[1]);
        QCOMPARE(int(run.outcome), int(HelperOutcome::Failed));
    }
};

QTEST_GUILESS_MAIN(DecodeHelperTest)
#include "tst_decodehelper.moc"
