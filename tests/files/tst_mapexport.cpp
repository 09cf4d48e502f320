/*
 * Tests the map export against fakes for the clipboard, message boxes, program launcher and clock,
 * with real files written under a temporary folder tree. Each test builds an ExportFixture, which
 * wires a canvas holding a known patterned map into a MapExport together with a desktop path and
 * two path folders. The test then calls Copy, SavePngAndOpen, SavePngAndPaint or SavePngToDesktop.
 * Answers for the boxes the export shows are queued on the fake dialogs before each call. The
 * checks read back what the fakes recorded and the PNG left on disk, so the order of writing,
 * telling and launching can be seen.
 */
#include "canvas/MapCanvas.h"
#include "files/MapExport.h"
#include "support/FakeServices.h"
#include "support/TestFiles.h"

#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QTest>

#include <optional>

using namespace qev;
using namespace qev::test;

namespace {

// The file name every export in these tests gets, since the fake clock never moves: the date and
// time with a unit after each number, then the extension.
const QString PngName = QStringLiteral("2024年03月05日_14時07分09秒.png");

// The export over a 12 x 10 patterned map, with the fake clock at 14:07:09 on 5 March 2024, a
// private desktop and a folder standing in for PATH.
struct ExportFixture
{
    ExportFixture()
    {
        canvas.Resize({12, 10});
        // The map is 12 x 10 cells and the picture 384 x 320 pixels, so each cell is 32 x 32;
        // tests compare the exported PNG with this same pattern.
        canvas.LoadMap(Patterned({384, 320}, 3));
    }

    // An executable (or, with `executable` false, a plain file) named `name` on the path.
    void Install(const QString& folder, const QString& name, bool executable = true)
    {
        // The shebang only gives the file some content; whether it counts as a program is decided
        // by the owner execute bit set next.
        const QString path = folders.Write(folder + u'/' + name, "#!/bin/sh\n");
        if (executable)
            QFile::setPermissions(path, QFile::permissions(path) | QFile::ExeOwner);
    }
    // The path is rebuilt from desktop on each call, so tests that point desktop elsewhere still
    // read the right place.
    QString PngPath() const { return desktop + u'/' + PngName; }
    QImage ReadPng() const
    {
        // The format is named rather than guessed from the file, and the result is converted to
        // RGB32 before it is compared.
        QImageReader reader(PngPath(), "png");
        return reader.read().convertToFormat(QImage::Format_RGB32);
    }

    // Members are built in the order declared: desktop and fakes read folders, and exporter takes
    // canvas, the fakes and desktop, so this order must stay.
    TestFolders folders;
    QString desktop = folders.Home() + QStringLiteral("/Desktop");
    MapCanvas canvas;
    FakeServices fakes{folders.Folders()};
    // MapExport gets the canvas, the fake services, the desktop folder and the two folders
    // searched for a paint program, path1 first; tests that reassign desktop after construction
    // expect the export to follow the new value.
    MapExport exporter{
        {canvas,
         fakes.clipboard,
         fakes.dialogs,
         fakes.launcher,
         fakes.clock,
         desktop,
         {folders.Root() + QStringLiteral("/path1"), folders.Root() + QStringLiteral("/path2")}}};
};

} // namespace

class TestMapExport : public QObject
{
    Q_OBJECT

private slots:
    void CopyPutsTheMapOnTheClipboard()
    {
        ExportFixture f;
        f.exporter.Copy();
        QCOMPARE(f.fakes.clipboard.pictures.size(), 1);
        QCOMPARE(f.fakes.clipboard.pictures.first(), f.canvas.Picture1().TakeImage());
        // Copy shows no box at all.
        QCOMPARE(f.fakes.dialogs.Count(), 0);
    }

    void ExportTellsTheNameAndThenOpensTheFile()
    {
        ExportFixture f;
        f.fakes.dialogs.QueueAnswer(AnswerOk);
        bool writtenBeforeTheBoxCloses = false;
        // Runs while the box naming the file is open: the PNG must already exist and nothing may
        // have been opened yet, so the order is write, tell, then launch.
        f.fakes.dialogs.WhileNextBoxIsOpen([&f, &writtenBeforeTheBoxCloses] {
            writtenBeforeTheBoxCloses =
                QFileInfo::exists(f.PngPath()) && f.fakes.launcher.opened.isEmpty();
        });
        f.exporter.SavePngAndOpen();
        QVERIFY(writtenBeforeTheBoxCloses);
        const MessageRequest& told = f.fakes.dialogs.LastMessage();
        QCOMPARE(told.text, QStringLiteral("デスクトップに\r\n%1\r\nという名称で保存しました\r\n"
                                           "既定のアプリで起動します")
                                .arg(PngName));
        QCOMPARE(told.title, QStringLiteral("png保存"));
        QCOMPARE(told.icon, MessageIcon::None);
        QCOMPARE(told.buttons, MessageButtons::Ok);
        // The launcher opens the saved file once, by its full path on the desktop.
        QCOMPARE(f.fakes.launcher.opened, QStringList{f.PngPath()});
        QCOMPARE(f.ReadPng(), f.canvas.Picture1().TakeImage());
        // Exactly one file, so nothing temporary is left beside the PNG.
        QCOMPARE(QDir(f.desktop).entryList(QDir::Files), QStringList{PngName});

        // A second export in the same second replaces the first file.
        f.canvas.LoadMap(Patterned({96, 128}, 4));
        // Each export shows its box again, so each one needs its own answer queued.
        f.fakes.dialogs.QueueAnswer(AnswerOk);
        f.exporter.SavePngAndOpen();
        // The clock has not moved, so the same name is used and the file now holds the new 96 x
        // 128 map.
        QCOMPARE(f.ReadPng(), Patterned({96, 128}, 4));
        QCOMPARE(f.fakes.launcher.opened.size(), 2);
    }

    void PaintProgramIsTheFirstFound_data()
    {
        QTest::addColumn<QStringList>("installed"); // "folder/name", "!" for not executable
        QTest::addColumn<QString>("started");       // empty: opened with the default application
        QTest::newRow("none") << QStringList{} << "";
        QTest::newRow("gimp only") << QStringList{"path2/gimp"} << "path2/gimp";
        // The rows show kolourpaint chosen over pinta, and pinta over gimp and mtpaint, whichever
        // folder each lies in; a name in both folders is taken from path1, and a file without the
        // execute bit is passed over.
        QTest::newRow("in the order of names")
            << QStringList{"path1/gimp", "path1/mtpaint", "path2/pinta"} << "path2/pinta";
        QTest::newRow("names before folders")
            << QStringList{"path1/pinta", "path2/kolourpaint"} << "path2/kolourpaint";
        QTest::newRow("first folder wins")
            << QStringList{"path1/mtpaint", "path2/mtpaint"} << "path1/mtpaint";
        QTest::newRow("not executable")
            << QStringList{"path1/pinta!", "path2/gimp"} << "path2/gimp";
    }
    void PaintProgramIsTheFirstFound()
    {
        QFETCH(QStringList, installed);
        QFETCH(QString, started);
        ExportFixture f;
        // entry is a copy, so the trailing '!' can be removed without touching the data row.
        for (QString entry : installed) {
            const bool executable = !entry.endsWith(u'!');
            entry.remove(u'!');
            // The part before the first '/' is the folder under the root, the rest is the file
            // name.
            f.Install(entry.section(u'/', 0, 0), entry.section(u'/', 1), executable);
        }
        f.fakes.dialogs.QueueAnswer(AnswerOk);
        f.exporter.SavePngAndPaint();
        // The box shows the paint wording even when no paint program is found.
        QVERIFY(f.fakes.dialogs.LastMessage().text.endsWith(
            QStringLiteral("という名称で保存しました\r\nペイントで起動します")));
        if (started.isEmpty()) {
            // With no paint program the file is opened as SavePngAndOpen does, and nothing is
            // started.
            QCOMPARE(f.fakes.launcher.opened, QStringList{f.PngPath()});
            QVERIFY(f.fakes.launcher.started.isEmpty());
        } else {
            QVERIFY(f.fakes.launcher.opened.isEmpty());
            QCOMPARE(f.fakes.launcher.started.size(), 1);
            // The program is started by its full path, with the PNG path as its only argument.
            QCOMPARE(f.fakes.launcher.started.first().program, f.folders.Root() + u'/' + started);
            QCOMPARE(f.fakes.launcher.started.first().arguments, QStringList{f.PngPath()});
        }
    }

    // A viewer or paint program that cannot start or reports a failure is told after the box
    // that named the file, with where the file lies.
    void AProgramThatDoesNotOpenTheExportIsTold_data()
    {
        QTest::addColumn<bool>("paint");
        QTest::addColumn<int>("kind");
        QTest::newRow("no viewer") << false << int(LaunchProblem::Kind::NotStarted);
        QTest::newRow("viewer fails") << false << int(LaunchProblem::Kind::ReportedFailure);
        QTest::newRow("paint program fails") << true << int(LaunchProblem::Kind::ReportedFailure);
    }
    void AProgramThatDoesNotOpenTheExportIsTold()
    {
        QFETCH(bool, paint);
        QFETCH(int, kind);
        ExportFixture f;
        // The paint row installs mtpaint so a program is found and started; its failure then comes
        // from startProblem rather than openProblem.
        if (paint)
            f.Install(QStringLiteral("path1"), QStringLiteral("mtpaint"), true);
        const LaunchProblem problem{LaunchProblem::Kind(kind), QStringLiteral("開けません。")};
        (paint ? f.fakes.launcher.startProblem : f.fakes.launcher.openProblem) = problem;
        // Two answers: one for the box naming the file, one for the box about the failed launch.
        f.fakes.dialogs.QueueAnswer(AnswerOk);
        f.fakes.dialogs.QueueAnswer(AnswerOk);
        paint ? f.exporter.SavePngAndPaint() : f.exporter.SavePngAndOpen();
        QCOMPARE(f.fakes.dialogs.Count(), 2);
        const MessageRequest& told = f.fakes.dialogs.LastMessage();
        QCOMPARE(told.text, QStringLiteral("保存した画像を開けませんでした。\r\n開けません。\r\n"
                                           "画像はここにあります：") +
                                f.PngPath());
        QCOMPARE(told.title, QStringLiteral("png保存"));
        // The saved file stays on the desktop after the launch fails.
        QVERIFY(QFileInfo::exists(f.PngPath()));
    }

    // Many desktops have no desktop folder until something is put there.
    void MissingDesktopFolderIsCreated_data()
    {
        QTest::addColumn<QString>("desktop");
        QTest::newRow("the folder") << "Desktop";
        QTest::newRow("and the one above") << "作業/デスクトップ";
    }
    void MissingDesktopFolderIsCreated()
    {
        QFETCH(QString, desktop);
        ExportFixture f;
        // The desktop is removed and, in the second row, placed under a folder that is missing
        // too, so the export must create every missing level.
        QDir(f.desktop).removeRecursively();
        f.desktop = f.folders.Home() + u'/' + desktop;
        // SavePngToDesktop returns the path it wrote and shows no box when it succeeds.
        QCOMPARE(f.exporter.SavePngToDesktop(), f.PngPath());
        QCOMPARE(f.ReadPng(), Patterned({384, 320}, 3));
        QCOMPARE(f.fakes.dialogs.Count(), 0);
    }

    void FailedExportIsToldAndStartsNothing_data()
    {
        QTest::addColumn<int>("toolbarImage");
        QTest::addColumn<bool>("diskFull");
        // Toolbar image 5 sends the export through SavePngAndOpen and 12 through SavePngAndPaint,
        // as chosen below.
        QTest::newRow("open, desktop cannot be made") << 5 << false;
        QTest::newRow("paint, desktop cannot be made") << 12 << false;
        QTest::newRow("open, disk full") << 5 << true;
        QTest::newRow("paint, disk full") << 12 << true;
    }
    void FailedExportIsToldAndStartsNothing()
    {
        QFETCH(int, toolbarImage);
        QFETCH(bool, diskFull);
        ExportFixture f;
        // gimp is installed so the paint route would have a program to start; the checks show
        // nothing is started after the failed write.
        f.Install(QStringLiteral("path1"), QStringLiteral("gimp"));
        QString why = QStringLiteral("ディスクの空きが足りません。");
        if (!diskFull) {
            // A file where a folder above the desktop should be.
            f.folders.Write(QStringLiteral("home/file"), "x");
            // home/file is an ordinary file, so creating .../file/Desktop fails, and the expected
            // message names that full path with the system's reason.
            f.desktop = f.folders.Home() + QStringLiteral("/file/Desktop");
            why = QStringLiteral(
                      "デスクトップのフォルダ「%1」を作れませんでした（Not a directory）。")
                      .arg(f.desktop);
        }
        f.fakes.dialogs.QueueAnswer(AnswerOk);
        {
            // The size limit lives only inside this block, so it covers the export call and ends
            // before the checks.
            std::optional<FileSizeLimit> limit;
            if (diskFull)
                limit.emplace(100);
            if (toolbarImage == 5)
                f.exporter.SavePngAndOpen();
            else
                f.exporter.SavePngAndPaint();
        }
        QCOMPARE(f.fakes.dialogs.Count(), 1);
        const MessageRequest& told = f.fakes.dialogs.LastMessage();
        // Both kinds of failure share one error box with a fixed first line and the cause on the
        // second.
        QCOMPARE(told.text, QStringLiteral("正しく保存できていない可能性があります\r\n") + why);
        QCOMPARE(told.title, QStringLiteral("png保存"));
        QCOMPARE(told.icon, MessageIcon::Error);
        QVERIFY(f.fakes.launcher.opened.isEmpty());
        QVERIFY(f.fakes.launcher.started.isEmpty());
        if (diskFull) // nothing half-written is left
            QVERIFY(QDir(f.desktop).entryList(QDir::Files | QDir::Hidden).isEmpty());
    }
};

QTEST_MAIN(TestMapExport)
#include "tst_mapexport.moc"
