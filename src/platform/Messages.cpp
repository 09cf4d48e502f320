/*
 * Turns each kind of message box into one MessageRequest handed to Dialogs::MessageBox. The
 * question helpers share Question, which fills in the text, title, icon, buttons and default
 * answer.
 */
#include "platform/Messages.h"

namespace qev {

namespace {

Answer Question(Dialogs& dialogs, const QString& text, const QString& title, MessageButtons buttons,
                Answer defaultAnswer, MessageIcon icon)
{
    MessageRequest question;
    question.text = text;
    question.title = title;
    question.icon = icon;
    question.buttons = buttons;
    question.defaultAnswer = defaultAnswer;
    return dialogs.MessageBox(question);
}

} // namespace

bool Ask(Dialogs& dialogs, const QString& text, const QString& title, Answer defaultAnswer,
         MessageIcon icon)
{
    // Any answer other than AnswerYes gives false.
    return Question(dialogs, text, title, MessageButtons::YesNo, defaultAnswer, icon) == AnswerYes;
}

Answer AskOrCancel(Dialogs& dialogs, const QString& text, const QString& title, MessageIcon icon)
{
    // Yes is always the default answer here, unlike Ask, where the caller chooses it.
    return Question(dialogs, text, title, MessageButtons::YesNoCancel, AnswerYes, icon);
}

void Warn(Dialogs& dialogs, const QString& text, const QString& title, MessageIcon icon)
{
    dialogs.MessageBox(OkMessage(text, title, icon));
}

void Tell(Dialogs& dialogs, const QString& text, const QString& title)
{
    dialogs.MessageBox(OkMessage(text, title, MessageIcon::None));
}

// Only the text, title and icon are set; the buttons and default answer keep MessageRequest's own
// initial values.
MessageRequest OkMessage(const QString& text, const QString& title, MessageIcon icon)
{
    MessageRequest message;
    message.text = text;
    message.title = title;
    message.icon = icon;
    return message;
}

} // namespace qev
