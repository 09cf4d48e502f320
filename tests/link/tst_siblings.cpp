/*
 * Drives Siblings and MessageHook against fakes. A fixture lays out a canvas and points Siblings
 * at a bin folder under temporary test folders, with a fake launcher and fake dialogs wired in.
 * Siblings tests read back what the launcher opened or started and which boxes were asked, with
 * answers queued in advance. Hook tests push byte frames through the fake key channel and collect
 * the key and shift pairs the callback sees. Some frames are delivered from inside the callback,
 * so a command arrives while another is still being handled.
 */
#include "canvas/MapCanvas.h"
#include "link/MessageHook.h"
#include "link/Siblings.h"
#include "support/FakeServices.h"
#include "support/TestFiles.h"

#include <QTest>

using namespace qev;
using namespace qev::test;

namespace {

struct Fixture
{
    // The body runs after every member, Siblings included, has been constructed; it gives the
    // canvas a laid-out grid and a size before any test acts on it.
    Fixture()
    {
        canvas.LayOutGrid({1024, 768});
        canvas.Resize({12, 10});
    }
    QString Program() const { return folders.Root() + QStringLiteral("/bin"); }

    TestFolders folders;
    // Members are initialised in declaration order, so folders exists before fakes is built from
    // it. Folders, fakes and canvas all exist before siblings takes them, and Program() reads
    // folders.
    FakeServices fakes{folders.Folders()};
    MapCanvas canvas;
    Siblings siblings{
        {canvas, fakes.launcher, fakes.dialogs, Program(), QStringLiteral("Caption")}};
};

} // namespace

class TestSiblings : public QObject
{
    Q_OBJECT

private slots:
    void ManualAndHomePage()
    {
        Fixture f;
        f.siblings.OpenManual();
        f.siblings.OpenHomePage();
        // The manual is a file in the program folder, while the home page is a fixed address. Both
        // go through launcher.opened, and neither raises a box.
        QCOMPARE(f.fakes.launcher.opened, (QStringList{f.Program() + QStringLiteral("/voltrek.htm"),
                                                       QStringLiteral("https://pellwick.jp/")}));
        QCOMPARE(f.fakes.dialogs.Count(), 0);
    }

    // When the desktop cannot show the manual or the home page, the user hears why and where
    // it is, to open it by other means.
    void AManualOrHomePageThatDoesNotOpenIsTold()
    {
        Fixture f;
        // Every open now fails with a reported reason, so each call needs one queued OK. The
        // reason becomes the middle line between CRLF breaks, and the last line gives the file
        // path or the address.
        f.fakes.launcher.openProblem = LaunchProblem{LaunchProblem::Kind::ReportedFailure,
                                                     QStringLiteral("開くアプリがありません。")};
        // One answer is queued for each expected box; the fake dialogs hand them out in order.
        f.fakes.dialogs.QueueAnswer(AnswerOk);
        f.fakes.dialogs.QueueAnswer(AnswerOk);
        f.siblings.OpenManual();
        f.siblings.OpenHomePage();
        QCOMPARE(f.fakes.dialogs.Count(), 2);
        const QList<FakeDialogs::Asked>& boxes = f.fakes.dialogs.AskedBoxes();
        QCOMPARE(boxes[0].message.text,
                 QStringLiteral("説明書を開けませんでした。\r\n開くアプリがありません。\r\n"
                                "説明書のファイル：") +
                     f.Program() + QStringLiteral("/voltrek.htm"));
        QCOMPARE(boxes[1].message.text,
                 QStringLiteral("ホームページを開けませんでした。\r\n開くアプリがありません。\r\n"
                                "アドレス：https://pellwick.jp/"));
        // A box's title is the caption passed to Siblings.
        QCOMPARE(boxes[1].message.title, QStringLiteral("Caption"));
    }

    void InstalledSiblingsStartFromTheProgramFolder_data()
    {
        QTest::addColumn<bool>("textImage");
        QTest::addColumn<QString>("executable");
        QTest::addColumn<bool>("snapshot");
        // Only the text-image maker leaves an entry in the canvas picture undo; the icon maker
        // leaves it empty.
        QTest::newRow("text-image maker") << true << "qenokuri" << true;
        QTest::newRow("icon maker") << false << "qezamie" << false;
    }
    void InstalledSiblingsStartFromTheProgramFolder()
    {
        QFETCH(bool, textImage);
        QFETCH(QString, executable);
        QFETCH(bool, snapshot);
        Fixture f;
        // The executable only has to exist in bin for the start to be attempted; the fake launcher
        // records the start and runs nothing.
        f.folders.Write(QStringLiteral("bin/") + executable, "#!/bin/sh\n");
        textImage ? f.siblings.StartTextImageSibling() : f.siblings.StartIconSibling();
        QCOMPARE(f.fakes.launcher.started.size(), 1);
        const FakeLauncher::Started& started = f.fakes.launcher.started.first();
        // The sibling starts by full path, with the single argument vtrek and the program folder
        // as its working folder.
        QCOMPARE(started.program, f.Program() + u'/' + executable);
        QCOMPARE(started.arguments, QStringList{QStringLiteral("vtrek")});
        QCOMPARE(started.workingFolder, f.Program());
        QCOMPARE(f.fakes.dialogs.Count(), 0);
        QCOMPARE(!f.canvas.PictureUndo().IsEmpty(), snapshot);
    }

    void MissingSiblingOffersTheHomePage_data()
    {
        QTest::addColumn<bool>("textImage");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("answer");
        QTest::newRow("text-image maker, yes") << true << "♪ノクリ" << int(AnswerYes);
        QTest::newRow("icon maker, no") << false << "♪ザミエ" << int(AnswerNo);
    }
    void MissingSiblingOffersTheHomePage()
    {
        QFETCH(bool, textImage);
        QFETCH(QString, name);
        QFETCH(int, answer);
        Fixture f;
        // A dotted file with a similar name lies in bin to show that a hidden file is not taken
        // for the executable, so both rows find the sibling missing.
        f.folders.Write(QStringLiteral("bin/.qenokuri"), "hidden files do not count");
        f.fakes.dialogs.QueueAnswer(Answer(answer));
        textImage ? f.siblings.StartTextImageSibling() : f.siblings.StartIconSibling();
        QVERIFY(f.fakes.launcher.started.isEmpty());
        const MessageRequest& asked = f.fakes.dialogs.LastMessage();
        QCOMPARE(asked.text,
                 QStringLiteral("Pellwick♪ミルタシリーズ ") + name +
                     QStringLiteral(
                         " Ver24 をインストールする必要があります。\r\nインストールしますか？"));
        QCOMPARE(asked.title, QStringLiteral("Caption"));
        QCOMPARE(asked.icon, MessageIcon::None);
        QCOMPARE(asked.buttons, MessageButtons::YesNo);
        // Yes opens the home page once and No opens nothing, as seen through launcher.opened.
        QCOMPARE(f.fakes.launcher.opened.size(), answer == AnswerYes ? 1 : 0);
    }

    // A sibling that cannot start is told; how a started one ends is its own business.
    void FailedStartIsReported()
    {
        Fixture f;
        f.folders.Write(QStringLiteral("bin/qezamie"), "x");
        // NotStarted gives an error box that names the sibling.
        f.fakes.launcher.startProblem =
            LaunchProblem{LaunchProblem::Kind::NotStarted, QStringLiteral("Permission denied")};
        f.fakes.dialogs.QueueAnswer(AnswerOk);
        f.siblings.StartIconSibling();
        QCOMPARE(f.fakes.dialogs.LastMessage().icon, MessageIcon::Error);
        QVERIFY(f.fakes.dialogs.LastMessage().text.contains(QStringLiteral("♪ザミエ")));

        // A ReportedFailure from a start is not told: the box count stays at the single box from
        // the first attempt.
        f.fakes.launcher.startProblem =
            LaunchProblem{LaunchProblem::Kind::ReportedFailure, QStringLiteral("exit 1")};
        f.siblings.StartIconSibling();
        QCOMPARE(f.fakes.dialogs.Count(), 1);
    }

    void HookPostsFramesAndReportsAFailedUnhook()
    {
        Fixture f;
        QList<QPair<int, int>> keys;
        // The callback gets each command that is handled, as a key and a shift.
        MessageHook hook(f.fakes.keyChannel, f.fakes.dialogs, [&](int key, int shift) {
            keys.append({key, shift});
        });
        QVERIFY(hook.HookWindow(QStringLiteral("Title")));
        QCOMPARE(f.fakes.keyChannel.listeningTitle, QStringLiteral("Title"));
        // Frames with and without the trailing NUL give the same command. A non-default second
        // argument on the third frame does not stop it being handled.
        f.fakes.keyChannel.Deliver(QByteArray("38_0\0", 5));
        f.fakes.keyChannel.Deliver(QByteArray("38_0"));
        f.fakes.keyChannel.Deliver(QByteArray("122_1\0", 6), 77);
        QCOMPARE(keys, (QList<QPair<int, int>>{{38, 0}, {38, 0}, {122, 1}}));

        // Closing the channel now fails, so unhooking asks one error box titled Windows; the
        // second unhook adds no box.
        f.fakes.keyChannel.closeSucceeds = false;
        f.fakes.dialogs.QueueAnswer(AnswerOk);
        hook.UnhookWindow();
        const MessageRequest& asked = f.fakes.dialogs.LastMessage();
        QCOMPARE(asked.text, QStringLiteral("エラー：サブクラス化を解除できませんでした"));
        QCOMPARE(asked.title, QStringLiteral("Windows"));
        QCOMPARE(asked.icon, MessageIcon::Error);
        QCOMPARE(asked.buttons, MessageButtons::Ok);
        hook.UnhookWindow(); // a second time does nothing
        QCOMPARE(f.fakes.dialogs.Count(), 1);
    }

    // Every command is handled in order, also one equal to the command before it and one that
    // arrives while an earlier one is still being handled (inside a question); a frame that
    // holds no command is dropped.
    void HookHandlesEveryCommandInOrder()
    {
        Fixture f;
        QList<QPair<int, int>> keys;
        MessageHook hook(f.fakes.keyChannel, f.fakes.dialogs, [&](int key, int shift) {
            keys.append({key, shift});
            // The third call delivers a frame from inside the callback; it is handled as the
            // fourth command, before 40_1 is delivered.
            if (keys.size() == 3)
                f.fakes.keyChannel.Deliver(QByteArray("38_0\0", 5));
        });
        QVERIFY(hook.HookWindow(QStringLiteral("Title")));
        // SEND and junk carry no command and are dropped; afterwards Mailbox() reads SEND, as it
        // also does when the last test ends.
        for (const char* text : {"38_0", "38_0", "SEND", "junk", "38_0", "40_1"})
            f.fakes.keyChannel.Deliver(QByteArray(text));
        QCOMPARE(keys, (QList<QPair<int, int>>{{38, 0}, {38, 0}, {38, 0}, {38, 0}, {40, 1}}));
        QCOMPARE(hook.Mailbox(), QStringLiteral("SEND"));
    }

    // A command byte for byte equal to the one still being carried out (its question open) is
    // not carried out again inside it; another command is. Once they end the mailbox is empty.
    void HookLeavesTheCommandInHandAlone()
    {
        Fixture f;
        QList<QPair<int, int>> keys;
        // The same bytes arrive first from outside and then inside the first call. The inner copy
        // equals the command in hand and is skipped, while 38_0 is handled.
        const QByteArray paste("123_1\0", 6);
        QList<QString> mailbox;
        // Set after construction, because the lambda is built before hook exists.
        MessageHook* hookPointer = nullptr;
        MessageHook hook(f.fakes.keyChannel, f.fakes.dialogs, [&](int key, int shift) {
            keys.append({key, shift});
            // Records the mailbox during each call: it holds the text of the command being
            // handled, trailing NUL included.
            mailbox.append(hookPointer->Mailbox());
            if (keys.size() == 1) {
                f.fakes.keyChannel.Deliver(paste);
                f.fakes.keyChannel.Deliver(QByteArray("38_0\0", 5));
            }
        });
        hookPointer = &hook;
        QVERIFY(hook.HookWindow(QStringLiteral("Title")));
        f.fakes.keyChannel.Deliver(paste);
        QCOMPARE(keys, (QList<QPair<int, int>>{{123, 1}, {38, 0}}));
        QCOMPARE(mailbox,
                 (QList<QString>{QString::fromUtf8(paste), QString::fromUtf8("38_0\0", 5)}));
        QCOMPARE(hook.Mailbox(), QStringLiteral("SEND"));
    }
};

QTEST_MAIN(TestSiblings)
#include "tst_siblings.moc"
