/*
 * Tests HandOffMap, which writes the map into the settings folder for a sibling program's window
 * and signals that window. It also tests PasteHandedPicture, which pastes a picture left in that
 * folder onto the canvas at the cursor. The Fixture builds a 12 x 10 canvas laid out for a 1024 x
 * 768 screen, with fakes for the key channel that carries the message, the window activator and
 * the message boxes. Checks read back the settings files, what the fakes recorded, canvas pixels
 * and what RestoreUndoSnapshot brings back, so the timing of the undo snapshot is tested too.
 */
#include "canvas/MapCanvas.h"
#include "link/HandOff.h"
#include "platform/PictureFile.h"
#include "support/FakeServices.h"
#include "support/TestFiles.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTest>

using namespace qev;
using namespace qev::test;

namespace {

// The title expected on the paste's boxes.
const QString Caption = QStringLiteral("♪ソルテア[Pellwick♪ミルタ]");
// The sibling's window title: listing it in the fake key channel makes the window exist, and it is
// the expected target of activation and of the sent message.
const QString Torka = QStringLiteral("♪トゥルカ[Pellwick♪ミルタ]");

// A 12 x 10 map, the settings folder and the sibling's window as fakes.
struct Fixture
{
    Fixture()
    {
        canvas.Viewport().SetViewportSize({549, 484});
        canvas.LayOutGrid({1024, 768});
        // 12 x 10 cells give the 384 x 320 picture the tests address, so (383, 319) is the
        // bottom-right pixel.
        canvas.Resize({12, 10});
        // Made up front because the hand-off and the paste read and write files in this folder.
        QDir().mkpath(settings);
    }
    QRgb Pixel(int x, int y) const { return canvas.Picture1().TakeImage().pixel(x, y); }
    void Paste() { PasteHandedPicture(canvas, settings, dialogs); }

    // folders comes first since settings and fakes are built from it, and the three references
    // after fakes point into that object.
    TestFolders folders;
    QString settings = folders.Settings();
    FakeServices fakes{folders.Folders()};
    FakeKeyChannel& keyChannel = fakes.keyChannel;
    FakeWindowActivator& activator = fakes.activator;
    FakeDialogs& dialogs = fakes.dialogs;
    MapCanvas canvas;
};

} // namespace

class TestHandOff : public QObject
{
    Q_OBJECT

private slots:
    void HandOff_data()
    {
        QTest::addColumn<bool>("torka");
        QTest::addColumn<bool>("torkaWindow");
        QTest::newRow("torka mode") << true << true;
        QTest::newRow("torka mode, no torka window") << true << false;
        // The rows cover hand-off with and without the sibling window, and without torka mode
        // while the window is present.
        QTest::newRow("other command line") << false << true;
    }
    void HandOff()
    {
        QFETCH(bool, torka);
        QFETCH(bool, torkaWindow);
        Fixture f;
        if (torkaWindow)
            f.keyChannel.windows.append(Torka);
        const QImage map = Patterned({384, 320}, 6);
        const QString settings = f.settings;
        QDir().mkpath(settings);
        HandOffMap(map, settings, torka, f.keyChannel, f.activator, f.dialogs);

        QCOMPARE(LoadPictureFile(settings + QStringLiteral("/vapp5m.sys")).picture, map);
        // torka.sys is written only in torka mode; vapp5m.sys is written every time.
        QCOMPARE(QFile::exists(settings + QStringLiteral("/torka.sys")), torka);
        if (torka)
            QCOMPARE(LoadPictureFile(settings + QStringLiteral("/torka.sys")).picture, map);
        // Activation is asked for in torka mode even when the window is absent, and never
        // otherwise.
        QCOMPARE(f.activator.activated, torka ? QStringList{Torka} : QStringList());
        // A message goes out whenever the window exists, in either mode.
        QCOMPARE(f.keyChannel.sent.size(), torkaWindow ? 1 : 0);
        if (torkaWindow) {
            QCOMPARE(f.keyChannel.sent.first().first, Torka);
            QCOMPARE(f.keyChannel.sent.first().second.dwData, 0u);
            // The six bytes, trailing zero included, are checked exactly, with dwData 0.
            QCOMPARE(f.keyChannel.sent.first().second.bytes, QByteArray("122_1\0", 6));
        }
        // No temporary file is left behind.
        QCOMPARE(QDir(settings).entryList(QDir::Files | QDir::Hidden).size(), torka ? 2 : 1);
    }

    // A hand-off file that cannot be written is told, and ♪トゥルカ is not told to take a
    // picture that is not there; an earlier file stays as it was.
    void HandOffThatCannotBeWrittenIsTold()
    {
        Fixture f;
        f.keyChannel.windows.append(Torka);
        const QString settings = f.settings;
        QDir().mkpath(settings);
        // An earlier hand-off file that must survive the failed write unchanged.
        SavePictureFile(Filled({96, 96}, Qt::red), settings + QStringLiteral("/vapp5m.sys"));
        f.dialogs.QueueAnswer(AnswerOk);
        {
            // The limit lasts only for this block, around the HandOffMap call.
            const FileSizeLimit full(1000);
            HandOffMap(Patterned({384, 320}, 6), settings, true, f.keyChannel, f.activator,
                       f.dialogs);
        }
        // Activation still happens once, but no message is sent, since no file was written.
        QCOMPARE(f.activator.activated.size(), 1);
        QCOMPARE(f.keyChannel.sent.size(), 0);
        QCOMPARE(f.dialogs.Count(), 1);
        QCOMPARE(
            f.dialogs.LastMessage().text,
            QStringLiteral("地図を♪トゥルカに渡せませんでした。\r\nディスクの空きが足りません。"));
        QCOMPARE(f.dialogs.LastMessage().icon, MessageIcon::Error);
        QCOMPARE(LoadPictureFile(settings + QStringLiteral("/vapp5m.sys")).picture,
                 Filled({96, 96}, Qt::red));
        // Only the earlier file remains, so no partly written or temporary file is left.
        QCOMPARE(QDir(settings).entryList(QDir::Files | QDir::Hidden),
                 QStringList{QStringLiteral("vapp5m.sys")});
    }

    void PasteNeedsTheHandOffFileButAlwaysTakesTheSnapshot()
    {
        Fixture f;
        {
            MapEdit edit = f.canvas.BeginEdit();
            edit.Map().FillBox(0, 0, 31, 31, colours::Red);
        } // a change undo could take back
        // Only mmap.sys is written; vapp5m.sys, which the later paste tests write, is absent here,
        // so the paste stops without a box.
        SavePictureFile(Filled({32, 32}, Qt::blue), f.settings + QStringLiteral("/mmap.sys"));
        f.Paste();
        QCOMPARE(f.Pixel(0, 0), qRgb(255, 0, 0)); // nothing pasted
        QCOMPARE(f.dialogs.Count(), 0);
        // Restoring gives the red map, not the blank one, so a new snapshot was taken after the
        // red edit even though nothing was pasted.
        f.canvas.RestoreUndoSnapshot();
        QCOMPARE(f.Pixel(0, 0), qRgb(255, 0, 0)); // the snapshot was replaced
    }

    void PasteAsksAndNoTakesItBack()
    {
        Fixture f;
        // With vapp5m.sys present the paste goes ahead.
        f.folders.Write(QStringLiteral("home/.config/bin/vapp5m.sys"), "x");
        const QImage picture = Patterned({80, 40}, 4); // wider than a cell
        SavePictureFile(picture, f.settings + QStringLiteral("/mmap.sys"));
        f.canvas.SetCursorPos({320, 288}); // near the bottom-right corner: the edge clips it
        const QImage before = f.canvas.Picture1().TakeImage();

        f.dialogs.QueueAnswer(AnswerYes);
        f.Paste();
        // The 80 x 40 picture is cut to 384 - 320 = 64 by 320 - 288 = 32 pixels, so canvas pixel
        // (383, 319) shows picture pixel (63, 31).
        QCOMPARE(f.Pixel(320, 288), picture.pixel(0, 0));
        QCOMPARE(f.Pixel(383, 319), picture.pixel(63, 31));
        const MessageRequest& asked = f.dialogs.LastMessage();
        QCOMPARE(asked.text, QStringLiteral("よろしいですか？"));
        QCOMPARE(asked.title, Caption);
        QCOMPARE(asked.icon, MessageIcon::None);
        QCOMPARE(asked.buttons, MessageButtons::YesNo);
        f.canvas.RestoreUndoSnapshot(); // Yes keeps the snapshot: undo takes the paste back
        QCOMPARE(f.canvas.Picture1().TakeImage(), before);

        // No takes the paste back at once, leaving the canvas as it was.
        f.dialogs.QueueAnswer(AnswerNo);
        f.Paste();
        QCOMPARE(f.canvas.Picture1().TakeImage(), before);
    }

    // A key command's edit arriving while the paste's question is open joins the paste: no
    // snapshot of the half-pasted map is taken, so the paste's No and undo still bring back
    // the map from before the paste.
    void AnEditInsideThePasteQuestionJoinsThePaste_data()
    {
        QTest::addColumn<bool>("yes");
        QTest::newRow("yes, then undo") << true;
        QTest::newRow("no") << false;
    }
    void AnEditInsideThePasteQuestionJoinsThePaste()
    {
        QFETCH(bool, yes);
        Fixture f;
        f.folders.Write(QStringLiteral("home/.config/bin/vapp5m.sys"), "x");
        SavePictureFile(Filled({32, 32}, Qt::blue), f.settings + QStringLiteral("/mmap.sys"));
        const QImage before = f.canvas.Picture1().TakeImage();
        // Counts every snapshot taken during the paste, including any the edit inside the question
        // might take.
        QSignalSpy snapshots(&f.canvas, &MapCanvas::UndoSnapshotTaken);
        f.dialogs.WhileNextBoxIsOpen([&f] {
            MapEdit edit = f.canvas.BeginEdit();
            // This edit lands while the box is open, between the paste and the answer.
            edit.Map().FillBox(64, 64, 95, 95, colours::Red);
        });
        f.dialogs.QueueAnswer(yes ? AnswerYes : AnswerNo);
        f.Paste();
        // One snapshot in all: the edit inside the box did not take its own.
        QCOMPARE(snapshots.count(), 1);
        if (yes) {
            // After Yes, the edit made inside the box stays along with the paste until undo.
            QCOMPARE(f.Pixel(70, 70), qRgb(255, 0, 0));
            f.canvas.RestoreUndoSnapshot();
        }
        QCOMPARE(f.canvas.Picture1().TakeImage(), before);
    }

    void PasteOfAnUnreadablePictureIsToldAndChangesNothing_data()
    {
        QTest::addColumn<QByteArray>("content"); // null: no file at all
        QTest::addColumn<QString>("reason");
        QTest::newRow("missing") << QByteArray() << "見つかりません";
        QTest::newRow("empty") << QByteArray("") << "どれでもありません";
        QTest::newRow("not a picture") << QByteArray("hello") << "どれでもありません";
        QTest::newRow("truncated")
            << QByteArray("BM\x46\0\0\0\0\0\0\0\x36\0\0\0", 14) << "途中で切れています";
    }
    void PasteOfAnUnreadablePictureIsToldAndChangesNothing()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, reason);
        Fixture f;
        f.folders.Write(QStringLiteral("home/.config/bin/vapp5m.sys"), "x");
        // A null QByteArray means no file; an empty but non-null one writes a file of zero bytes.
        if (!content.isNull())
            f.folders.Write(QStringLiteral("home/.config/bin/mmap.sys"), content);
        const QImage before = f.canvas.Picture1().TakeImage();
        f.dialogs.QueueAnswer(AnswerOk);
        f.Paste();
        QCOMPARE(f.canvas.Picture1().TakeImage(), before);
        // An undo snapshot is still held after the failed paste.
        QVERIFY(!f.canvas.PictureUndo().IsEmpty());
        QCOMPARE(f.dialogs.Count(), 1);
        const MessageRequest& told = f.dialogs.LastMessage();
        // Only parts of the text are matched: the quoted file name and the reason for the row.
        QVERIFY2(told.text.contains(QStringLiteral("「mmap.sys」")), qPrintable(told.text));
        QVERIFY2(told.text.contains(reason), qPrintable(told.text));
        QCOMPARE(told.title, Caption);
        // A warning icon here, where the failed hand-off above shows an error icon.
        QCOMPARE(told.icon, MessageIcon::Warning);
    }
};

QTEST_MAIN(TestHandOff)
#include "tst_handoff.moc"
