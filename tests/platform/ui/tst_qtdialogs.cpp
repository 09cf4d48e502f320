#include "platform/ui/QtDialogs.h"

#include <QApplication>
#include <QInputDialog>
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
    QTimer::singleShot(0, [answer] {
        QTRY_VERIFY(qobject_cast<Box*>(QApplication::activeModalWidget()));
        answer(qobject_cast<Box*>(QApplication::activeModalWidget()));
    });
}

QStringList Captions(QMessageBox* box)
{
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
            QTest::keyClick(box, Qt::Key(key));
        });
        QCOMPARE(int(dialogs.MessageBox(request)), answer);
        QCOMPARE(title, request.title);
        QCOMPARE(text, request.text);
    }

    void ButtonsAreJapanese()
    {
        QtDialogs dialogs;
        MessageRequest request;
        request.buttons = MessageButtons::YesNoCancel;
        QStringList captions;
        WhenOpen<QMessageBox>([&](QMessageBox* box) {
            captions = Captions(box);
            box->buttons().constFirst()->click();
        });
        dialogs.MessageBox(request);
        QCOMPARE(captions, (QStringList{QStringLiteral("いいえ(&N)"), QStringLiteral("はい(&Y)"),
                                        QStringLiteral("キャンセル")}));
    }

    void InputBoxGivesTheTextOrNothing()
    {
        QtDialogs qtDialogs;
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
        QCOMPARE(dialogs.InputBox(QStringLiteral("文字入力"), QStringLiteral("文字")), QString());
    }
};

QTEST_MAIN(TestQtDialogs)
#include "tst_qtdialogs.moc"
