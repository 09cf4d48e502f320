#pragma once

#include "base/Colour.h"

#include <QString>

#include <functional>
#include <optional>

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

// What an open-file dialog shows. The filter is one or more entries "description|patterns"
// joined by "|", the patterns of an entry separated by ";" ("ピクチャ (*.bmp;*.png)|*.bmp;*.png").
struct OpenFileRequest
{
    QString filter;
    int flags = 0;  // OpenFileReadOnly: the dialog starts read-only (it never changes a file)
    QString title;  // empty: the platform's own title
    QString folder; // the folder it starts in; empty: the platform's own choice
};
inline constexpr int OpenFileReadOnly = 1;

// Modal questions to the user: message and input boxes, the open-file and the colour dialog;
// and the brief notices that need no answer.
// The Qt implementation shows real boxes; tests answer them from a script and record what was
// asked.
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
    // The same box, empty at first, telling `edited` every text the user types into it before
    // the answer is given, so that the caller can show what the answer would do. Where boxes
    // cannot tell that, it is the plain box.
    virtual QString InputBoxWithPreview(const QString& prompt, const QString& title,
                                        const std::function<void(const QString&)>& edited)
    {
        (void)edited;
        return InputBox(prompt, title);
    }
    // Shows a modal open-file dialog; the chosen file's path, or nothing on Cancel.
    virtual std::optional<QString> OpenFile(const OpenFileRequest& request) = 0;
    // Shows the modal colour dialog, which starts from the colour last chosen in it (black
    // before the first choice); the chosen colour, or nothing on Cancel.
    virtual std::optional<Colour> ChooseColour() = 0;
    // Tells, briefly and without a box, that something the user asked for has been done
    // ("copied", "saved"): a notice in the main window that goes away by itself and that
    // screen readers announce. Nothing waits for it.
    virtual void Notify(const QString& text) = 0;
};

} // namespace qev
