#pragma once

#include "platform/Dialogs.h"

namespace qev {

// The message boxes the program shows, each as one call on the Dialogs service.

// A question with the buttons Yes and No; true when Yes is pressed. Enter presses
// `defaultAnswer`; a question before something is lost carries the warning icon.
bool Ask(Dialogs& dialogs, const QString& text, const QString& title,
         Answer defaultAnswer = AnswerYes, MessageIcon icon = MessageIcon::None);
// A question with Yes, No and Cancel, Yes the default; the button pressed.
Answer AskOrCancel(Dialogs& dialogs, const QString& text, const QString& title,
                   MessageIcon icon = MessageIcon::None);
// A warning, or with the error icon an error, with OK.
void Warn(Dialogs& dialogs, const QString& text, const QString& title,
          MessageIcon icon = MessageIcon::Warning);
// Information with OK and no icon.
void Tell(Dialogs& dialogs, const QString& text, const QString& title);

// A box with only OK, for code that decides on a message before it is shown.
MessageRequest OkMessage(const QString& text, const QString& title,
                         MessageIcon icon = MessageIcon::Warning);

} // namespace qev
