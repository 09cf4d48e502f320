/*
 * Exercises FilePanelModel, which saves, opens and deletes map pictures in a data folder under a
 * private home. The dialogs are scripted by FakeDialogs, which records each message request and
 * answers from a queue. PanelFixture builds a 12 x 10 map holding a patterned 384 x 320 image. It
 * hands the model the canvas, the dialogs, the folder path and a pair of callbacks that read and
 * set the panel's shown flag. Each test shows the panel, types a name and presses an action. It
 * then checks the folder's entries, the canvas image and size, the boxes raised and whether the
 * panel closed.
 */
#include "canvas/MapCanvas.h"
#include "files/FilePanelModel.h"
#include "platform/PictureFile.h"
#include "support/FakeDialogs.h"
#include "support/TestFiles.h"

#include <QDir>
#include <QFile>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>

#include <sys/file.h>

#include <optional>

using namespace qev;
using namespace qev::test;

namespace {

// Name of a picture placed in the home, one level above the data folder, used by the link and
// parent-path rows.
const QString Outside = QStringLiteral("outside.bmp");

// The file panel's model over a 12 x 10 map with a patterned image, a data folder in a
// private home and scripted boxes.
struct PanelFixture
{
    PanelFixture()
    {
        // The data folder must exist before the model or a test lists or writes it. The 12 x 10
        // map with a 384 x 320 image sets 32 pixels per cell, which the size checks below rely on.
        QDir().mkpath(data);
        canvas.Resize({12, 10});
        canvas.LoadMap(Patterned({384, 320}, 1));
    }

    // Joins the name without cleaning it, so names written through here skip the model's name
    // rules.
    QString Path(const QString& name) const { return data + u'/' + name; }
    QString WriteMap(const QString& name, const QImage& picture) const
    {
        // Writes the picture directly, with no overwrite question and no box, to prepare existing
        // files.
        SavePictureFile(picture, Path(name));
        return Path(name);
    }
    QImage Read(const QString& name) const { return LoadPictureFile(Path(name)).picture; }
    // The canvas image as it is now, which is what a save should write.
    QImage Map() const { return canvas.Picture1().TakeImage(); }
    // Opens the panel to save or to open, types the name and presses the action button.
    void Run(FilePanelModel::Mode mode, const QString& name)
    {
        // Show comes first because the actions do nothing while the panel is hidden.
        model.Show(mode);
        model.SetName(name);
        if (mode == FilePanelModel::Mode::Save)
            model.Save();
        else
            model.Open();
    }
    void Delete(const QString& name)
    {
        model.Show(FilePanelModel::Mode::Open);
        model.SetName(name);
        model.Delete();
    }
    // Everything in the data folder (hidden names too), sorted.
    QStringList Entries() const
    {
        // Hidden and system entries are included so that leftover temporary files and dot-names
        // appear in the comparisons.
        return QDir(data).entryList(
            QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    }

    // Members are built in declaration order. folders must come before data, which reads its home,
    // and canvas, dialogs, data and shown must all exist before the model that is given them.
    TestFolders folders;
    QString data = folders.Home() + QStringLiteral("/地図_Data");
    MapCanvas canvas;
    FakeDialogs dialogs;
    bool shown = false;
    // The model reports visibility through the two callbacks: the first reads shown and the second
    // sets it, which is what the tests check as f.shown.
    FilePanelModel model{
        {canvas, dialogs, data, [this] { return shown; }, [this](bool value) { shown = value; }}};
};

// Every box in these tests is a warning, and Ok is the expected button unless a question is asked.
void CompareBox(const MessageRequest& box, const QString& text, const QString& title,
                MessageButtons buttons = MessageButtons::Ok)
{
    QCOMPARE(box.text, text);
    QCOMPARE(box.title, title);
    QCOMPARE(box.icon, MessageIcon::Warning);
    QCOMPARE(box.buttons, buttons);
}

// Rows for a question answered Yes and No.
void AnswerYesAndNo()
{
    // The answer travels as an int column, and each test turns it back with Answer(answer).
    QTest::addColumn<int>("answer");
    QTest::newRow("yes") << int(AnswerYes);
    QTest::newRow("no") << int(AnswerNo);
}

} // namespace

class TestFilePanelModel : public QObject
{
    Q_OBJECT

private slots:
    void ShowingSetsTheModeAndReadsTheFolder()
    {
        PanelFixture f;
        QSignalSpy focusName(&f.model, &FilePanelModel::FocusNameRequested);
        // Before any Show, the action caption is the open one.
        QCOMPARE(f.model.ActionCaption(), QStringLiteral("開く"));
        f.WriteMap(QStringLiteral("first"), Filled({96, 96}, Qt::red));
        f.model.Show(FilePanelModel::Mode::Save);
        QVERIFY(f.shown);
        // The title captions start with an ideographic space.
        QCOMPARE(f.model.TitleCaption(), QStringLiteral("　保存"));
        QCOMPARE(f.model.ActionCaption(), QStringLiteral("保存"));
        QCOMPARE(f.model.FileNames(), QStringList{QStringLiteral("first")});
        QCOMPARE(focusName.size(), 1);
        f.model.Show(FilePanelModel::Mode::Open);
        QCOMPARE(f.model.TitleCaption(), QStringLiteral("　開く"));
        QCOMPARE(f.model.ActionCaption(), QStringLiteral("開く"));

        f.model.PickFile(QStringLiteral("first"));
        QCOMPARE(f.model.Name(), QStringLiteral("first"));
        // Each Show and the pick ask once for focus on the name field: 1 + 1 + 1 = 3.
        QCOMPARE(focusName.size(), 3);
    }

    void FileListShowsNormalFilesSortedWithoutCase()
    {
        PanelFixture f;
        // Hidden files, a subfolder and a file inside it are written next to normal files so that
        // the list can be seen to leave them out.
        for (const char* name : {"b.bmp", "a.bmp", "A.bmp", "c", ".hidden", "dir/inner"})
            f.folders.Write(QStringLiteral("home/地図_Data/") + QString::fromUtf8(name), "x");
        f.folders.Write(QStringLiteral("home/") + Outside, "x");
        // A link leading out of the folder must not be listed, while a link to a file inside it is
        // listed.
        QFile::link(f.folders.Home() + u'/' + Outside, f.Path(QStringLiteral("link-out")));
        QFile::link(f.Path(QStringLiteral("c")), f.Path(QStringLiteral("link-in")));
        f.model.RefreshFileList();
        // The order ignores case, so b.bmp follows both a names, and only link-in of the links is
        // kept.
        QCOMPARE(f.model.FileNames(), (QStringList{"A.bmp", "a.bmp", "b.bmp", "c", "link-in"}));
    }

    // Any colon, comma, separator, backslash, wild card or bar widens the whole name to full
    // width, letters and dots included. Half-width kana become full-width kana, with the voiced
    // marks joined, and a blank becomes an ideographic space. A dot inside a name with none of
    // these stays as it is.
    void SavesTheMapUnderTheCleanedName_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("saved");
        QTest::newRow("plain") << "map1.bmp"
                               << "map1.bmp";
        QTest::newRow("no extension") << "plan"
                                      << "plan";
        QTest::newRow("colon widens all") << "a:b.bmp"
                                          << "ａ：ｂ．ｂｍｐ";
        QTest::newRow("comma") << "1,2.bmp"
                               << "１，２．ｂｍｐ";
        QTest::newRow("separator") << "本店/支店.bmp"
                                   << "本店／支店．ｂｍｐ";
        QTest::newRow("backslash") << "x\\y"
                                   << "ｘ＼ｙ";
        QTest::newRow("wild cards") << "*?"
                                    << "＊？";
        QTest::newRow("half-width kana") << "ﾏｯﾌﾟ ｶﾞ|1"
                                         << "マップ　ガ｜１";
        // A leading dot would hide the file from the list.
        QTest::newRow("leading dot") << ".map"
                                     << "．ｍａｐ";
        // "." and ".." would name the folder itself or its parent, so they are widened like a
        // leading dot.
        QTest::newRow("dot") << "."
                             << "．";
        QTest::newRow("dot dot") << ".."
                                 << "．．";
        QTest::newRow("dot inside") << "駅前.地図"
                                    << "駅前.地図";
    }
    // A clean save writes the canvas image under the cleaned name without any box, refreshes the
    // list, closes the panel and passes focus to the canvas once.
    void SavesTheMapUnderTheCleanedName()
    {
        QFETCH(QString, typed);
        QFETCH(QString, saved);
        PanelFixture f;
        QSignalSpy focusCanvas(&f.model, &FilePanelModel::FocusCanvasRequested);
        f.Run(FilePanelModel::Mode::Save, typed);
        QCOMPARE(f.model.Name(), saved);
        // Only the saved name is left in the folder, so no temporary file remains.
        QCOMPARE(f.Entries(), QStringList{saved});
        QCOMPARE(f.Read(saved), f.Map());
        QCOMPARE(f.model.FileNames(), QStringList{saved});
        QVERIFY(!f.shown);
        QCOMPARE(focusCanvas.size(), 1);
        QCOMPARE(f.dialogs.Count(), 0);
    }

    // An empty name makes Save, Open and Delete do nothing: the panel stays shown, no focus moves
    // and no file appears. The later save of "m" shows the panel still works.
    void EmptyNameDoesNothing()
    {
        PanelFixture f;
        QSignalSpy focusCanvas(&f.model, &FilePanelModel::FocusCanvasRequested);
        f.Run(FilePanelModel::Mode::Save, {});
        f.model.Open();
        f.model.Delete();
        QVERIFY(f.shown);
        QCOMPARE(focusCanvas.size(), 0);
        QVERIFY(f.Entries().isEmpty());
        f.model.SetName(QStringLiteral("m"));
        f.model.Save();
        QCOMPARE(f.Entries(), QStringList{QStringLiteral("m")});
    }

    // The fixture never calls Show, so LoadMapFile and SaveMapFile leave both the folder and the
    // canvas unchanged.
    void NothingHappensWhileThePanelIsHidden()
    {
        PanelFixture f;
        f.WriteMap(QStringLiteral("old"), Filled({96, 96}, Qt::red));
        f.model.SetName(QStringLiteral("old"));
        f.model.LoadMapFile();
        f.model.SetName(QStringLiteral("new"));
        f.model.SaveMapFile();
        QCOMPARE(f.Entries(), QStringList{QStringLiteral("old")});
        QCOMPARE(f.Map(), Patterned({384, 320}, 1));
    }

    void OverwriteIsAskedFirst_data() { AnswerYesAndNo(); }
    // An existing name asks a Yes/No question. Yes writes the canvas image, and No keeps the old
    // file.
    void OverwriteIsAskedFirst()
    {
        QFETCH(int, answer);
        PanelFixture f;
        const QImage old = Filled({96, 96}, Qt::red);
        f.WriteMap(QStringLiteral("map"), old);
        f.dialogs.QueueAnswer(Answer(answer));
        f.Run(FilePanelModel::Mode::Save, QStringLiteral("map"));
        CompareBox(f.dialogs.LastMessage(),
                   QStringLiteral("map は既に存在します。上書き保存しますか？"),
                   QStringLiteral("保存"), MessageButtons::YesNo);
        QCOMPARE(f.Read(QStringLiteral("map")), answer == AnswerYes ? f.Map() : old);
        QVERIFY(!f.shown); // closes either way
    }

    void SavesTheMapAsItIsWhateverSizeItWasLastGiven()
    {
        PanelFixture f;
        // Undo brings back an image of its own size, which the size last given does not follow.
        f.canvas.KeepForUndo();
        f.canvas.Resize({14, 10});
        f.canvas.RestoreUndoSnapshot();
        QCOMPARE(f.canvas.Picture1().Size(), QSize(384, 320));
        // The save writes the 384 x 320 image as it is, not a 448 x 320 image for 14 cells, and it
        // does not apply the pending size either.
        f.Run(FilePanelModel::Mode::Save, QStringLiteral("map"));
        QCOMPARE(f.Read(QStringLiteral("map")), Patterned({384, 320}, 1));
        QCOMPARE(f.Map(), Patterned({384, 320}, 1));
        QCOMPARE(f.canvas.SizeCells(), QSize(14, 10));
    }

    // A long name that fits the file system can be saved over; one that does not is told as
    // too long. The temporary file of a save never depends on the name.
    void LongNamesAreSavedOverOrToldTooLong_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("fits");
        // Each of these kanji takes 3 bytes in UTF-8, so 85 of them are 255 bytes and 90 of them
        // are 270, on either side of the 255 and 256 ASCII rows.
        QTest::newRow("255 bytes") << QString(255, u'a') << true;
        QTest::newRow("85 kanji") << QString(85, u'駅') << true;
        QTest::newRow("256 bytes") << QString(256, u'a') << false;
        QTest::newRow("90 kanji") << QString(90, u'駅') << false;
    }
    void LongNamesAreSavedOverOrToldTooLong()
    {
        QFETCH(QString, name);
        QFETCH(bool, fits);
        PanelFixture f;
        if (fits) {
            // The first save meets no file, so the only box comes from the second save's overwrite
            // question.
            f.Run(FilePanelModel::Mode::Save, name);
            f.canvas.LoadMap(Patterned({384, 320}, 2));
            f.dialogs.QueueAnswer(AnswerYes);
            f.Run(FilePanelModel::Mode::Save, name);
            QCOMPARE(f.dialogs.Count(), 1); // the overwrite question only
            QCOMPARE(f.Read(name), Patterned({384, 320}, 2));
            // A single entry means that overwriting a name this long leaves no temporary file
            // behind.
            QCOMPARE(f.Entries(), QStringList{name});
            return;
        }
        // The queued Ok closes the warning, and nothing may be written.
        f.dialogs.QueueAnswer(AnswerOk);
        f.Run(FilePanelModel::Mode::Save, name);
        CompareBox(f.dialogs.LastMessage(),
                   QStringLiteral("地図を保存できませんでした。\r\nファイル名が長すぎます。"
                                  "このフォルダのファイルシステムに置ける長さを超えています。"
                                  "短い名前にしてください。"),
                   QStringLiteral("保存"));
        QVERIFY(f.Entries().isEmpty());
    }

    // A save killed part-way leaves a hidden temporary file; it is never listed and goes the
    // next time the folder is read. One that a running save still holds stays.
    void LeftoversOfAKilledSaveAreRemoved()
    {
        PanelFixture f;
        f.WriteMap(QStringLiteral("map"), Filled({96, 96}, Qt::red));
        // Names of this .part form are taken as temporary saves. One is left free, and the other
        // is locked below as if a save still held it.
        const QString left = f.Path(QStringLiteral(".qev-Ab12Cd34.part"));
        const QString held = f.Path(QStringLiteral(".qev-Zz98Yy76.part"));
        for (const QString& path : {left, held})
            f.folders.Write(QDir(f.folders.Root()).relativeFilePath(path), "BM half");
        // A hidden name without the .part form is not a temporary save and must be kept.
        const QString other = f.Path(QStringLiteral(".qev-mine"));
        f.folders.Write(QDir(f.folders.Root()).relativeFilePath(other), "kept");
        QFile holder(held);
        QVERIFY(holder.open(QIODevice::ReadOnly));
        // An exclusive flock stands in for a save in progress, and it lasts until holder closes at
        // the end of the function.
        QCOMPARE(::flock(holder.handle(), LOCK_EX), 0);

        // Reading the folder removes only the unlocked .part file, and the list shows neither
        // hidden name.
        f.model.Show(FilePanelModel::Mode::Open);
        QCOMPARE(f.model.FileNames(), QStringList{QStringLiteral("map")});
        QCOMPARE(f.Entries(), (QStringList{".qev-Zz98Yy76.part", ".qev-mine", "map"}));
    }

    void FailedWriteIsToldAndChangesNothing_data()
    {
        QTest::addColumn<QString>("cause");
        QTest::addColumn<QString>("told");
        QTest::newRow("disk full") << "full"
                                   << "ディスクの空きが足りません。";
        QTest::newRow("folder missing") << "missing"
                                        << "フォルダ「%1」がありません。";
        QTest::newRow("name is a folder") << "folder"
                                          << "同じ名前のフォルダがあります。";
    }
    void FailedWriteIsToldAndChangesNothing()
    {
        QFETCH(QString, cause);
        QFETCH(QString, told);
        PanelFixture f;
        // The missing-folder text names the full folder path.
        told.replace(QStringLiteral("%1"), f.data);
        const QImage old = Filled({96, 96}, Qt::red);
        f.WriteMap(QStringLiteral("map"), old);
        QString name = QStringLiteral("map");
        // With the folder gone there is no existing file, so no overwrite question comes first.
        if (cause == u"missing")
            QDir(f.data).removeRecursively();
        // A folder named like the target stops the write.
        if (cause == u"folder") {
            name = QStringLiteral("sub");
            QDir(f.data).mkdir(name);
        }
        // The map was last given another size: a failed write must not apply it either.
        f.canvas.KeepForUndo();
        f.canvas.Resize({14, 10});
        f.canvas.RestoreUndoSnapshot();
        const QImage before = f.Map();
        // Under the limit the existing map raises the overwrite question first, answered Yes, and
        // then the failure box is answered Ok.
        if (cause == u"full")
            f.dialogs.QueueAnswer(AnswerYes);
        f.dialogs.QueueAnswer(AnswerOk);
        {
            // The limit exists only inside this block, so the reads and checks below run without
            // it.
            std::optional<FileSizeLimit> limit;
            if (cause == u"full")
                limit.emplace(1000);
            f.Run(FilePanelModel::Mode::Save, name);
        }
        CompareBox(f.dialogs.LastMessage(),
                   QStringLiteral("地図を「%1」に保存できませんでした。\r\n").arg(name) + told,
                   QStringLiteral("保存"));
        // A failed save keeps both the image and the pending 14 x 10 size.
        QCOMPARE(f.Map(), before);
        QCOMPARE(f.canvas.SizeCells(), QSize(14, 10));
        if (cause == u"missing")
            QVERIFY(!QFileInfo::exists(f.data));
        else
            QCOMPARE(f.Read(QStringLiteral("map")), old); // and no temporary file is left
        // Only the old map is left after a full disk, so the temporary file was removed.
        if (cause == u"full")
            QCOMPARE(f.Entries(), QStringList{QStringLiteral("map")});
        QVERIFY(!f.shown);
    }

    // The cell size is the picture size divided by 32, rounded down. For example, 100 x 100 gives
    // 3 x 3, and the image is cut to 96 x 96. 2000 / 32 = 62 cells is out of range: the image is
    // shown whole and the size is still reported, but the cursor and shadow keep their old values.
    void OpenSizesTheMapByThePicture_data()
    {
        QTest::addColumn<QSize>("picture");
        QTest::addColumn<QSize>("cells");
        QTest::addColumn<QSize>("shown");
        QTest::addColumn<bool>("applied"); // in range
        QTest::newRow("a map") << QSize(384, 320) << QSize(12, 10) << QSize(384, 320) << true;
        QTest::newRow("largest") << QSize(1024, 768) << QSize(32, 24) << QSize(1024, 768) << true;
        QTest::newRow("no whole cells") << QSize(100, 100) << QSize(3, 3) << QSize(96, 96) << true;
        QTest::newRow("out of range")
            << QSize(2000, 100) << QSize(62, 3) << QSize(2000, 100) << false;
    }
    void OpenSizesTheMapByThePicture()
    {
        QFETCH(QSize, picture);
        QFETCH(QSize, cells);
        QFETCH(QSize, shown);
        QFETCH(bool, applied);
        PanelFixture f;
        const QImage snapshot = Filled({64, 64}, Qt::green);
        f.canvas.LoadMap(snapshot);
        // The undo copy is the green snapshot, and it must still be there after opening, so
        // opening stores no undo copy.
        f.canvas.KeepForUndo();
        f.canvas.LoadMap(Patterned({384, 320}, 1));
        f.canvas.SetCursorPos({64, 32});
        const QImage opened = Patterned(picture, 7);
        f.WriteMap(QStringLiteral("picture"), opened);
        QSignalSpy sized(&f.canvas, &MapCanvas::MapSized);
        f.Run(FilePanelModel::Mode::Open, QStringLiteral("picture"));
        QCOMPARE(f.dialogs.Count(), 0);
        QCOMPARE(f.canvas.SizeCells(), cells);
        // MapSized is emitted exactly once, with the cells worked out from the picture.
        QCOMPARE(sized.size(), 1); // told once, also out of range
        QCOMPARE(sized.first().first().toSize(), cells);
        QCOMPARE(f.Map(), opened.copy(QRect(QPoint(0, 0), shown)));
        QCOMPARE(f.canvas.CursorPos(), applied ? QPoint(0, 0) : QPoint(64, 32));
        // The shadow is the shown image plus 2 pixels, and an unapplied size leaves the old 386 x
        // 322.
        QCOMPARE(f.canvas.ShadowSize(), applied ? shown + QSize(2, 2) : QSize(386, 322));
        QCOMPARE(f.canvas.PictureUndo().TakeImage(), snapshot);
        QVERIFY(!f.shown);
    }

    void OpenThatFailsChangesNothing_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("told");
        const QString missing = QStringLiteral("ファイルがありません");
        // Missing names, hidden names and folders all give the same message, as if no file
        // existed.
        QTest::newRow("missing") << "nothing.bmp" << missing;
        QTest::newRow("hidden") << ".hidden" << missing;
        QTest::newRow("a folder") << "dir" << missing;
        QTest::newRow("corrupt") << "corrupt.bmp"
                                 << "画像ファイル「corrupt.bmp」を読み込めません。";
        // A PNG under this name is refused as a map, like a corrupt file.
        QTest::newRow("png") << "export.png"
                             << "画像ファイル「export.png」を読み込めません。";
        QTest::newRow("beyond the map's bound")
            << "huge.bmp"
            << "画像ファイル「huge.bmp」を読み込めません。\n地図として開くには画像が大きすぎます";
    }
    void OpenThatFailsChangesNothing()
    {
        QFETCH(QString, name);
        QFETCH(QString, told);
        PanelFixture f;
        f.WriteMap(QStringLiteral(".hidden"), Filled({96, 96}, Qt::red));
        QDir(f.data).mkdir(QStringLiteral("dir"));
        f.folders.Write(QStringLiteral("home/地図_Data/corrupt.bmp"), "BM not really a bitmap");
        Filled({96, 96}, Qt::red).save(f.Path(QStringLiteral("export.png")));
        // A header of 4096 x 4097 pixels, one more row than a map may have.
        QByteArray huge("BM\0\0\0\0\0\0\0\0\x3e\0\0\0\x28\0\0\0", 18);
        huge += QByteArray("\0\x10\0\0\x01\x10\0\0\x01\0\x01\0", 12) + QByteArray(32, '\0');
        f.folders.Write(QStringLiteral("home/地図_Data/huge.bmp"), huge);
        // The undo copy equals the current map, so a failed open can be seen not to touch it.
        f.canvas.KeepForUndo();
        f.dialogs.QueueAnswer(AnswerOk);
        f.Run(FilePanelModel::Mode::Open, name);
        const MessageRequest& box = f.dialogs.LastMessage();
        QVERIFY2(box.text.startsWith(told), qPrintable(box.text));
        CompareBox(box, box.text, QStringLiteral("開く"));
        QCOMPARE(f.Map(), Patterned({384, 320}, 1));
        QCOMPARE(f.canvas.SizeCells(), QSize(12, 10));
        QCOMPARE(f.canvas.PictureUndo().TakeImage(), Patterned({384, 320}, 1));
        QVERIFY(!f.shown);
    }

    void DeleteAsksAndEmptiesTheCompanionFolder_data() { AnswerYesAndNo(); }
    void DeleteAsksAndEmptiesTheCompanionFolder()
    {
        QFETCH(int, answer);
        PanelFixture f;
        // The companion folder holds plain files, a hidden file and a subfolder, and planb shares
        // the prefix.
        for (const char* name : {"plan", "plan.files/a.png", "plan.files/b", "plan.files/.keep",
                                 "plan.files/sub/c", "planb"})
            f.folders.Write(QStringLiteral("home/地図_Data/") + QString::fromLatin1(name), "x");
        // The panel is shown first so that the list holds plan before the delete.
        f.model.Show(FilePanelModel::Mode::Open);
        f.dialogs.QueueAnswer(Answer(answer));
        f.Delete(QStringLiteral("plan"));
        CompareBox(f.dialogs.LastMessage(), QStringLiteral("plan を削除しますか？"),
                   QStringLiteral("削除"), MessageButtons::YesNo);
        // Enter does not delete for good.
        QCOMPARE(f.dialogs.LastMessage().defaultAnswer, AnswerNo);
        const bool yes = answer == AnswerYes;
        // Yes removes plan and the plain files inside plan.files, but keeps the folder, its hidden
        // file, its subfolder and planb.
        QCOMPARE(f.Entries(), yes ? (QStringList{"plan.files", "planb"})
                                  : (QStringList{"plan", "plan.files", "planb"}));
        QCOMPARE(QDir(f.Path(QStringLiteral("plan.files")))
                     .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 yes ? (QStringList{".keep", "sub"}) : (QStringList{".keep", "a.png", "b", "sub"}));
        QCOMPARE(f.model.FileNames(), yes ? QStringList{"planb"} : (QStringList{"plan", "planb"}));
        // The panel stays open with the name in the field.
        QVERIFY(f.shown);
        QCOMPARE(f.model.Name(), QStringLiteral("plan"));

        // A missing name stops quietly.
        f.Delete(QStringLiteral("gone"));
        QCOMPARE(f.dialogs.Count(), 1);
    }

    // Each row must fail to open with the missing-file message and be refused quietly by Delete.
    // That covers paths with separators, "." and "..", absolute paths, links, wild cards that
    // would match map1.bmp or map2.bmp, and a trailing newline.
    void NamesOutsideTheFolderAreRefused_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("parent") << "../" + Outside;
        QTest::newRow("subfolder") << "sub/inner.bmp";
        QTest::newRow("backslash") << "sub\\inner.bmp";
        QTest::newRow("dot") << ".";
        QTest::newRow("dot dot") << "..";
        QTest::newRow("absolute") << "/etc/passwd";
        QTest::newRow("link to outside") << "link-out";
        QTest::newRow("dangling link") << "dangling";
        QTest::newRow("star") << "*";
        QTest::newRow("question mark") << "map?.bmp";
        QTest::newRow("control character") << QStringLiteral("map1.bmp\n");
    }
    void NamesOutsideTheFolderAreRefused()
    {
        QFETCH(QString, name);
        PanelFixture f;
        QDir(f.data).mkdir(QStringLiteral("sub"));
        // sub/inner.bmp exists inside a subfolder, so a match on it would show that separators
        // were followed.
        for (const char* inside : {"map1.bmp", "map2.bmp", "sub/inner.bmp"})
            f.WriteMap(QString::fromLatin1(inside), Filled({96, 96}, Qt::red));
        const QString outside = f.folders.Home() + u'/' + Outside;
        SavePictureFile(Filled({96, 96}, Qt::blue), outside);
        QFile::link(outside, f.Path(QStringLiteral("link-out")));
        QFile::link(f.folders.Home() + QStringLiteral("/none"), f.Path(QStringLiteral("dangling")));
        // Taken before the actions so that the end can show that nothing in the folder changed.
        const QStringList entries = f.Entries();

        f.dialogs.QueueAnswer(AnswerOk);
        f.Run(FilePanelModel::Mode::Open, name);
        CompareBox(f.dialogs.LastMessage(), QStringLiteral("ファイルがありません"),
                   QStringLiteral("開く"));
        QCOMPARE(f.Map(), Patterned({384, 320}, 1));

        f.Delete(name); // stops quietly
        // Only the open's box appears, since Delete refuses these names without asking.
        QCOMPARE(f.dialogs.Count(), 1);
        QCOMPARE(f.Entries(), entries);
        QVERIFY(QFileInfo::exists(outside));
        QVERIFY(QFileInfo::exists(f.Path(QStringLiteral("sub/inner.bmp"))));
    }

    void SavingDoesNotFollowALinkOutOfTheFolder_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("link to outside") << "link-out";
        QTest::newRow("dangling link") << "dangling";
    }
    void SavingDoesNotFollowALinkOutOfTheFolder()
    {
        QFETCH(QString, name);
        PanelFixture f;
        const QString outside = f.folders.Home() + u'/' + Outside;
        // dangling points at a file in the home that does not exist yet, so a save that followed
        // it would create that file.
        QFile::link(outside, f.Path(QStringLiteral("dangling")));
        f.folders.Write(QStringLiteral("home/outside2"), "kept");
        QFile::link(f.folders.Home() + QStringLiteral("/outside2"),
                    f.Path(QStringLiteral("link-out")));
        f.dialogs.QueueAnswer(AnswerOk);
        f.Run(FilePanelModel::Mode::Save, name);
        QCOMPARE(
            f.dialogs.LastMessage().text,
            QStringLiteral("「%1」という名前では保存できません。\r\n別の名前を入力してください。")
                .arg(name));
        // Neither link target was written: outside was not created and outside2 keeps its text.
        QVERIFY(!QFileInfo::exists(outside));
        QFile kept(f.folders.Home() + QStringLiteral("/outside2"));
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), QByteArray("kept"));
    }

    void WildCardsAreOrdinaryCharacters()
    {
        PanelFixture f;
        const QImage star = Filled({96, 96}, Qt::red);
        f.WriteMap(QStringLiteral("m*"), star);
        f.WriteMap(QStringLiteral("m1"), Filled({96, 96}, Qt::blue));
        // Opening "m*" loads that exact file and not m1, and deleting it removes only that file.
        f.Run(FilePanelModel::Mode::Open, QStringLiteral("m*"));
        QCOMPARE(f.Map(), star);
        f.dialogs.QueueAnswer(AnswerYes);
        f.Delete(QStringLiteral("m*"));
        QCOMPARE(f.Entries(), QStringList{QStringLiteral("m1")});
    }
};

QTEST_MAIN(TestFilePanelModel)
#include "tst_filepanelmodel.moc"
