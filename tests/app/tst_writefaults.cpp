// Each of the editor's writers, struck at every write, fsync and rename it makes in turn (the
// call fails, or the program is killed there): an earlier file is never damaged, a failure is
// told, and nothing is left that the user would see.

#include "platform/FileReplace.h"
#include "platform/PictureFile.h"
#include "support/TestFiles.h"

#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QProcess>
#include <QTest>

using namespace qev;
using namespace qev::test;

namespace {

// Written into every target file before a run, so a file still holding it was left untouched by
// the writer.
const QByteArray Earlier = "earlier file";
// The picture each image writer is expected to save; a saved file counts as new only if it reads
// back equal after conversion to RGB32.
const QImage Map = Patterned({384, 320}, 4);

QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    // A file that is absent or cannot be opened reads as empty, which matches neither Earlier nor
    // any new content.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Whether the file holds what the writer writes, whole.
bool HoldsNewContent(const QString& writer, const QString& path)
{
    // The printer writer's output is checked byte for byte; every other writer's file must decode
    // to an image equal to Map, so a cut-off image fails.
    if (writer == u"printer")
        return ReadAll(path) == QByteArray("PDF\r\n\r\n\r\n\r\n\r\n");
    QImageReader reader(path);
    return reader.read().convertToFormat(QImage::Format_RGB32) == Map;
}

} // namespace

class TestWriteFaults : public QObject
{
    Q_OBJECT

private slots:
    void EarlierFilesSurviveEveryStruckCall_data()
    {
        QTest::addColumn<QString>("writer");
        QTest::addColumn<QString>("folder"); // under the private home
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QString>("call");
        QTest::addColumn<bool>("kill");
        const struct
        {
            const char* writer;
            const char* folder;
            QStringList files;
        } writers[] = {
            {"map", "地図_Data", {"map"}},
            {"png", "Desktop", {"2024年03月05日_14時07分09秒.png"}},
            {"handoff", "settings", {"vapp5m.sys", "torka.sys"}},
            {"printer", "settings", {"qeprtqevoltrek"}},
        };
        for (const auto& w : writers) {
            for (const char* call : {"write", "fsync", "rename"}) {
                for (const bool kill : {false, true}) {
                    QTest::addRow("%s, %s %s", w.writer, kill ? "killed at" : "failed", call)
                        << QString::fromUtf8(w.writer) << QString::fromUtf8(w.folder) << w.files
                        << QString::fromLatin1(call) << kill;
                }
            }
        }
    }
    // Each round strikes the at-th matching call, so round 1 hits the first write, round 2 the
    // second, and so on until a round finds no call left to strike.
    void EarlierFilesSurviveEveryStruckCall()
    {
        QFETCH(QString, writer);
        QFETCH(QString, folder);
        QFETCH(QStringList, files);
        QFETCH(QString, call);
        QFETCH(bool, kill);
        for (int at = 1;; ++at) {
            // Bounds the rounds so a writer that never stops making the struck call fails the test
            // instead of looping.
            QVERIFY2(at < 100, "the writer never finished");
            // A fresh folder tree each round, so what one struck run leaves cannot affect the
            // next.
            TestFolders root;
            const QString home = root.Root() + QStringLiteral("/home");
            const QString where = home + u'/' + folder;
            for (const QString& file : files)
                root.Write(QStringLiteral("home/") + folder + u'/' + file, Earlier);
            const QString hit = root.Root() + QStringLiteral("/hit");

            QProcess run;
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            // The fault settings reach the preloaded library only through the writer's
            // environment; the hit path is where the test looks afterwards to learn whether a call
            // was struck.
            env.insert(QStringLiteral("LD_PRELOAD"), QStringLiteral(WRITEFAULT_PATH));
            env.insert(QStringLiteral("QEV_FAULT_FOLDER"), where + u'/');
            env.insert(QStringLiteral("QEV_FAULT_CALL"), call);
            env.insert(QStringLiteral("QEV_FAULT_AT"), QString::number(at));
            env.insert(QStringLiteral("QEV_FAULT_ACTION"),
                       kill ? QStringLiteral("kill") : QStringLiteral("fail"));
            env.insert(QStringLiteral("QEV_FAULT_HIT"), hit);
            // The preloaded library comes before a sanitizer's own.
            env.insert(QStringLiteral("ASAN_OPTIONS"),
                       env.value(QStringLiteral("ASAN_OPTIONS")) +
                           QStringLiteral(":verify_asan_link_order=0"));
            run.setProcessEnvironment(env);
            // The writer runs as its own process, so a kill action ends it without ending the
            // test.
            run.start(QStringLiteral(WRITEONCE_PATH), {writer, home});
            QVERIFY(run.waitForFinished(60000));
            const QString told = QString::fromUtf8(run.readAllStandardOutput());
            const bool struck = QFile::exists(hit);
            const QString what = QStringLiteral("struck at %1 %2: ").arg(call).arg(at) + told;

            // Each target file must hold either the earlier content or the whole new content; a
            // mixture fails with the call, the round and what the writer told.
            int earlier = 0;
            for (const QString& file : files) {
                const QString path = where + u'/' + file;
                const bool kept = ReadAll(path) == Earlier;
                earlier += kept;
                QVERIFY2(kept || HoldsNewContent(writer, path), qPrintable(what + file));
            }
            if (!struck) { // past the writer's last call: it has done its work
                QCOMPARE(run.exitStatus(), QProcess::NormalExit);
                QCOMPARE(told, QString());
                QCOMPARE(earlier, 0);
                break;
            }
            // When a call was struck, at least one earlier file must survive; with two target
            // files the first may already be new if the second was struck.
            QVERIFY2(earlier > 0, qPrintable(what));
            // Hidden and system entries are listed too, so a leftover with a dot-name is not
            // overlooked.
            QStringList left =
                QDir(where).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
            if (kill) {
                QCOMPARE(run.exitStatus(), QProcess::CrashExit);
                // What the killed write left is hidden and goes at the next reading.
                for (const QString& name : left)
                    QVERIFY2(files.contains(name) || IsWriteLeftoverName(name), qPrintable(name));
                RemoveWriteLeftovers(where);
                left = QDir(where).entryList(QDir::Files | QDir::Hidden | QDir::System);
            } else {
                QCOMPARE(run.exitStatus(), QProcess::NormalExit);
                // A failed call must not crash the writer; it must report on standard output with
                // a line starting "told: ".
                QVERIFY2(told.startsWith(QStringLiteral("told: ")), qPrintable(what));
            }
            // The second listing has no sort flag, so both lists are sorted: no target file may be
            // lost and no extra file may stay.
            files.sort();
            left.sort();
            QCOMPARE(left, files);
        }
    }
};

QTEST_GUILESS_MAIN(TestWriteFaults)
#include "tst_writefaults.moc"
