#pragma once

#include <QString>

namespace qev {

enum class MessageIcon
{
    None,
    Warning,
    Error
};
enum class MessageButtons
{
    Ok,
    YesNo,
    YesNoCancel
};

// Answers of a message box, with the values the rest of the program compares against.
enum Answer : int
{
    AnswerOk = 1,
    AnswerCancel = 2,
    AnswerYes = 6,
    AnswerNo = 7
};

struct MessageRequest
{
    QString text;
    QString title;
    MessageIcon icon = MessageIcon::None;
    MessageButtons buttons = MessageButtons::Ok;
    Answer defaultAnswer = AnswerOk; // the button that Enter presses; Ok or Yes unless set
};

// Modal questions to the user. The Qt implementation shows real boxes; tests answer them
// from a script and record what was asked.
class Dialogs
{
public:
    virtual ~Dialogs() = default;

    // Shows a modal message box and returns the button pressed. Closing the box without a
    // button gives Cancel when there is one, else No, else OK.
    virtual Answer MessageBox(const MessageRequest& request) = 0;
    // Shows a modal one-line input box; returns the typed text, or an empty text on Cancel.
    virtual QString InputBox(const QString& prompt, const QString& title,
                             const QString& initial = {}) = 0;
};

} // namespace qev
