#include "platform/ui/QtDialogs.h"

#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>

namespace qev {

namespace {

QMessageBox::Icon IconOf(MessageIcon icon)
{
    switch (icon) {
    case MessageIcon::Warning:
        return QMessageBox::Warning;
    case MessageIcon::Error:
        return QMessageBox::Critical;
    case MessageIcon::None:
        break;
    }
    return QMessageBox::NoIcon;
}

} // namespace

Answer QtDialogs::MessageBox(const MessageRequest& request)
{
    QMessageBox box(IconOf(request.icon), request.title, request.text, QMessageBox::NoButton,
                    m_parent);
    struct Choice
    {
        Answer answer;
        QString caption;
        QMessageBox::ButtonRole role;
    };
    QList<Choice> choices;
    switch (request.buttons) {
    case MessageButtons::Ok:
        choices = {{AnswerOk, QStringLiteral("OK"), QMessageBox::AcceptRole}};
        break;
    case MessageButtons::YesNo:
        choices = {{AnswerYes, QStringLiteral("はい(&Y)"), QMessageBox::YesRole},
                   {AnswerNo, QStringLiteral("いいえ(&N)"), QMessageBox::NoRole}};
        break;
    case MessageButtons::YesNoCancel:
        choices = {{AnswerYes, QStringLiteral("はい(&Y)"), QMessageBox::YesRole},
                   {AnswerNo, QStringLiteral("いいえ(&N)"), QMessageBox::NoRole},
                   {AnswerCancel, QStringLiteral("キャンセル"), QMessageBox::RejectRole}};
        break;
    }
    QHash<QAbstractButton*, Answer> answers;
    for (const Choice& choice : choices) {
        QPushButton* button = box.addButton(choice.caption, choice.role);
        answers.insert(button, choice.answer);
        if (choice.answer == request.defaultAnswer)
            box.setDefaultButton(button);
    }
    // Escape and the close box answer Cancel where there is one, else No, else OK.
    const Answer escapeAnswer = request.buttons == MessageButtons::YesNoCancel ? AnswerCancel
                                : request.buttons == MessageButtons::YesNo     ? AnswerNo
                                                                               : AnswerOk;
    for (auto it = answers.cbegin(); it != answers.cend(); ++it) {
        if (it.value() == escapeAnswer)
            box.setEscapeButton(it.key());
    }
    box.exec();
    return answers.value(box.clickedButton(), escapeAnswer);
}

QString QtDialogs::InputBox(const QString& prompt, const QString& title, const QString& initial)
{
    QInputDialog dialog(m_parent);
    dialog.setWindowTitle(title);
    dialog.setLabelText(prompt);
    dialog.setTextValue(initial);
    dialog.setOkButtonText(QStringLiteral("OK"));
    dialog.setCancelButtonText(QStringLiteral("キャンセル"));
    if (dialog.exec() != QDialog::Accepted)
        return {};
    return dialog.textValue();
}

} // namespace qev
