/*
 * Drives each Qt dialog of QtDialogs and the window loop of QtModalRunner from inside their own
 * modal event loops, checking what the user sees and what the calls return. Each test first queues
 * an answer with WhenOpen, then makes the blocking call; the queued code runs once that call's
 * loop turns, finds the open box, reads what it shows into locals and closes it, so the call
 * returns. Checks on the shown state are made after the call, from those locals.
 */
#include "base/WindowFrame.h"
#include "platform/ui/QtDialogs.h"
#include "platform/ui/QtModalRunner.h"
#include "support/TestFiles.h"

#include <QApplication>
#include <QColorDialog>
#include <QDialog>
#include <QFileDialog>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

using namespace qev;

namespace {

// Runs `answer` on the modal box once it is open.
template <typename Box>
void WhenOpen(std::function<void(Box*)> answer)
{
    // The zero-delay timer fires only once the event loop runs, which is inside the blocking
    // dialog call made after WhenOpen returns, so it must be queued before that call.
    QTimer::singleShot(0, [answer] {
        // Processes events until a modal widget of type Box is active; if none appears in time,
        // the check fails and returns from the lambda, so answer never runs.
        QTRY_VERIFY(qobject_cast<Box*>(QApplication::activeModalWidget()));
        answer(qobject_cast<Box*>(QApplication::activeModalWidget()));
    });
}

QStringList Captions(QMessageBox* box)
{
    // Sorted so that the comparison does not depend on the order the box lays out its buttons in.
    QStringList captions;
    for (QAbstractButton* button : box->buttons())
        captions << button->text();
    captions.sort();
    return captions;
}

} // namespace

class TestQtDialogs : public QObject
{
    Q_OBJECT

private slots:
    void MessageBoxAnswers_data()
    {
        QTest::addColumn<int>("buttons");
        QTest::addColumn<int>("defaultAnswer");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("answer");
        // Enter picks the default answer; Escape gives No for Yes/No, Cancel when there is one,
        // and OK for an OK-only box.
        QTest::newRow("Yes/No, Enter on the default Yes")
            << int(MessageButtons::YesNo) << int(AnswerYes) << int(Qt::Key_Return)
            << int(AnswerYes);
        QTest::newRow("Yes/No, Enter on the default No")
            << int(MessageButtons::YesNo) << int(AnswerNo) << int(Qt::Key_Return) << int(AnswerNo);
        QTest::newRow("Yes/No, Escape")
            << int(MessageButtons::YesNo) << int(AnswerYes) << int(Qt::Key_Escape) << int(AnswerNo);
        QTest::newRow("Yes/No/Cancel, Escape") << int(MessageButtons::YesNoCancel) << int(AnswerYes)
                                               << int(Qt::Key_Escape) << int(AnswerCancel);
        QTest::newRow("OK, Enter")
            << int(MessageButtons::Ok) << int(AnswerOk) << int(Qt::Key_Return) << int(AnswerOk);
        QTest::newRow("OK, Escape")
            << int(MessageButtons::Ok) << int(AnswerOk) << int(Qt::Key_Escape) << int(AnswerOk);
    }
    void MessageBoxAnswers()
    {
        QFETCH(int, buttons);
        QFETCH(int, defaultAnswer);
        QFETCH(int, key);
        QFETCH(int, answer);
        QtDialogs dialogs;
        MessageRequest request;
        request.text = QStringLiteral("よろしいですか？");
        request.title = QStringLiteral("題");
        request.buttons = MessageButtons(buttons);
        request.defaultAnswer = Answer(defaultAnswer);
        request.icon = MessageIcon::Warning;
        QString title;
        QString text;
        WhenOpen<QMessageBox>([&](QMessageBox* box) {
            title = box->windowTitle();
            text = box->text();
            // The key both answers and closes the box, which ends the MessageBox call below.
            QTest::keyClick(box, Qt::Key(key));
        });
        // Title and text are read while the box is open, since it is gone once this returns.
        QCOMPARE(int(dialogs.MessageBox(request)), answer);
        QCOMPARE(title, request.title);
        QCOMPARE(text, request.text);
    }

    // A long line breaks where Japanese reads well (after the comma, never inside いません), and
    // the box is then narrow enough that Qt wraps none of its lines again.
    void LongLinesBreakWhereJapaneseReadsWell()
    {
        QtDialogs dialogs;
        MessageRequest request;
        request.text = QStringLiteral(
            "プリンタが接続されていないか、プリンタドライバがインストールされていません");
        request.title = QStringLiteral("印刷");
        request.icon = MessageIcon::Error;
        QString text;
        bool wrapped = true;
        WhenOpen<QMessageBox>([&](QMessageBox* box) {
            text = box->text();
            // Looked up by the object name Qt gives the message label; if it is missing, wrapped
            // stays true and the check below fails.
            const auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
            wrapped = !label || label->wordWrap();
            QTest::keyClick(box, Qt::Key_Escape);
        });
        dialogs.MessageBox(request);
        QCOMPARE(text, QStringLiteral("プリンタが接続されていないか、\n"
                                      "プリンタドライバがインストールされていません"));
        QVERIFY(!wrapped);
    }

    void ButtonsAreJapanese()
    {
        QtDialogs dialogs;
        MessageRequest request;
        request.buttons = MessageButtons::YesNoCancel;
        QStringList captions;
        WhenOpen<QMessageBox>([&](QMessageBox* box) {
            captions = Captions(box);
            // Any button will do; it only has to close the box.
            box->buttons().constFirst()->click();
        });
        dialogs.MessageBox(request);
        QCOMPARE(captions, (QStringList{QStringLiteral("いいえ(&N)"), QStringLiteral("はい(&Y)"),
                                        QStringLiteral("キャンセル")}));
    }

    // Message and input boxes offer only a close box and keep one size, wide enough for the
    // window system to show their whole title.
    void BoxesHaveOneSizeAndTheirWholeTitle_data()
    {
        QTest::addColumn<bool>("input");
        QTest::addColumn<QString>("title");
        const QString caption = QStringLiteral("♪ソルテア[Pellwick♪ミルタ]");
        QTest::newRow("message box, short title") << false << QStringLiteral("印刷");
        QTest::newRow("message box, caption") << false << caption;
        QTest::newRow("input box, short title") << true << QStringLiteral("文字");
        QTest::newRow("input box, caption") << true << caption;
    }
    void BoxesHaveOneSizeAndTheirWholeTitle()
    {
        QFETCH(bool, input);
        QFETCH(QString, title);
        QtDialogs dialogs;
        QSize minimum;
        QSize maximum;
        int least = 0;
        Qt::WindowFlags flags;
        const auto look = [&](QDialog* box) {
            minimum = box->minimumSize();
            maximum = box->maximumSize();
            // The least width is worked out with the box's own font, as the window system shows
            // the title with it.
            least = WidthForTitle(title, box->font());
            flags = box->windowFlags();
            // Checked while the box is open, since its size is only meaningful then.
            QVERIFY(box->width() >= least);
            box->reject();
        };
        if (input) {
            WhenOpen<QInputDialog>(look);
            dialogs.InputBox(QStringLiteral("道路番号"), title, {});
        } else {
            WhenOpen<QMessageBox>(look);
            MessageRequest request;
            request.text = QStringLiteral("駅前");
            request.title = title;
            dialogs.MessageBox(request);
        }
        // Equal minimum and maximum sizes mean the user cannot resize the box.
        QCOMPARE(minimum, maximum);
        QVERIFY(minimum.width() >= least);
        QVERIFY(flags & Qt::WindowCloseButtonHint);
        QVERIFY(!(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
    }

    void InputBoxGivesTheTextOrNothing()
    {
        QtDialogs qtDialogs;
        // Called through the Dialogs reference, so that the two-argument form of the interface is
        // what is tested.
        Dialogs& dialogs = qtDialogs;
        WhenOpen<QInputDialog>([](QInputDialog* box) {
            box->setTextValue(QStringLiteral("国道246"));
            box->accept();
        });
        QCOMPARE(dialogs.InputBox(QStringLiteral("道路番号"), QStringLiteral("題")),
                 QStringLiteral("国道246"));
        WhenOpen<QInputDialog>([](QInputDialog* box) {
            box->setTextValue(QStringLiteral("typed, then cancelled"));
            box->reject();
        });
        // Cancelling gives an empty string even though text had been typed.
        QCOMPARE(dialogs.InputBox(QStringLiteral("文字入力"), QStringLiteral("文字")), QString());
    }

    // The open-file dialog starts in the folder asked for (not the process's working folder),
    // shows only the filter's pictures, in any letter case, and returns the chosen file or
    // nothing.
    void OpenFileDialogFiltersAndAnswers()
    {
        qev::test::TestFolders folders;
        for (const char* name : {"a.png", "B.JPG", "c.Bmp", "notes.txt"})
            folders.Write(QString::fromLatin1(name), "x");
        QtDialogs dialogs;
        // With the working folder at the root, a dialog that ignored request.folder would start in
        // the root and fail the check on startedIn.
        QDir::setCurrent(QDir::rootPath());
        OpenFileRequest request;
        request.folder = folders.Root();
        // The filter is in the form "description|patterns" with patterns split by semicolons; it
        // must come out as a single Qt name filter.
        request.filter = QStringLiteral("ピクチャ (*.bmp;*.jpg;*.png;*.gif;*.ico)|"
                                        "*.bmp;*.jpg;*.png;*.gif;*.ico");
        request.flags = OpenFileReadOnly;
        QStringList filters;
        bool readOnly = false;
        QString startedIn;
        WhenOpen<QFileDialog>([&](QFileDialog* dialog) {
            startedIn = dialog->directory().absolutePath();
            filters = dialog->nameFilters();
            readOnly = dialog->testOption(QFileDialog::ReadOnly);
            dialog->selectFile(QStringLiteral("B.JPG"));
            // Calls accept by name through the meta-object system.
            QMetaObject::invokeMethod(dialog, "accept");
        });
        const std::optional<QString> chosen = dialogs.OpenFile(request);
        // The answer is the full path: the start folder, a slash and the chosen name.
        QCOMPARE(chosen, std::optional<QString>(folders.Root() + QStringLiteral("/B.JPG")));
        QCOMPARE(startedIn, folders.Root());
        QCOMPARE(filters.size(), 1);
        QVERIFY(filters[0].startsWith(QStringLiteral("ピクチャ (")));
        // Each extension becomes bracket classes, so *.jpg also matches B.JPG.
        QVERIFY(filters[0].contains(QStringLiteral("*.[jJ][pP][gG]")));
        QVERIFY(readOnly);

        WhenOpen<QFileDialog>([](QFileDialog* dialog) { dialog->reject(); });
        QCOMPARE(dialogs.OpenFile(request), std::nullopt);
    }

    // The colour dialog starts from the colour last chosen in it, black at first; Cancel gives
    // nothing and forgets nothing.
    void ColourDialogStartsFromItsLastColour()
    {
        QtDialogs dialogs;
        QList<QColor> startedWith;
        // An invalid colour stands for pressing Cancel instead of choosing.
        const auto choose = [&](const QColor& colour) {
            // colour is copied into the lambda because it runs only after choose has returned,
            // when the argument it refers to is gone.
            WhenOpen<QColorDialog>([&startedWith, colour](QColorDialog* dialog) {
                startedWith << dialog->currentColor();
                if (colour.isValid()) {
                    dialog->setCurrentColor(colour);
                    dialog->accept();
                } else {
                    dialog->reject();
                }
            });
        };
        choose(QColor(0, 128, 255));
        // Colour holds red in its lowest byte and blue in its highest: red 0, green 128, blue 255
        // gives 0xFF8000.
        QCOMPARE(dialogs.ChooseColour(), std::optional<Colour>(Colour(0xFF8000)));
        choose(QColor());
        QCOMPARE(dialogs.ChooseColour(), std::nullopt);
        choose(QColor(1, 2, 3));
        QCOMPARE(dialogs.ChooseColour(), std::optional<Colour>(Colour(0x030201)));
        // The third dialog starts from the colour chosen in the first, so the Cancel in between
        // changed nothing.
        QCOMPARE(startedWith, (QList<QColor>{Qt::black, QColor(0, 128, 255), QColor(0, 128, 255)}));
    }

    // A window run modally: the call returns when the window hides itself, keeping the window,
    // or when it is destroyed; a minimised window is still open.
    void ModalRunnerReturnsWhenTheWindowHides()
    {
        QtModalRunner runner;
        QDialog window;
        QStringList seen;
        // Runs inside RunModal's loop, once the window has been shown.
        QTimer::singleShot(0, [&] {
            seen << QStringLiteral("shown %1").arg(window.isVisible());
            window.showMinimized();
            QTimer::singleShot(50, [&] {
                // A minimised window still counts as visible, so RunModal must not return yet.
                seen << QStringLiteral("minimised %1").arg(window.isVisible());
                // Hiding the window is what ends the RunModal call.
                window.hide();
            });
        });
        runner.RunModal(window);
        QCOMPARE(seen, QStringList({"shown 1", "minimised 1"}));
        QVERIFY(!window.isVisible());

        auto* doomed = new QDialog;
        // close then destroys the window while RunModal is still running on it; the test passes if
        // that call returns at all.
        doomed->setAttribute(Qt::WA_DeleteOnClose);
        // With doomed as the timer's context, the timer is dropped if the window is already gone.
        QTimer::singleShot(0, doomed, &QWidget::close);
        runner.RunModal(*doomed);
    }
};

QTEST_MAIN(TestQtDialogs)
#include "tst_qtdialogs.moc"
