#pragma once

#include "platform/Dialogs.h"

#include <QList>
#include <QQueue>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace qev::test {

// Answers message boxes, input boxes, open-file and colour dialogs from a script and records
// what was asked. A box that no test scripted fails the running test (and is answered with its
// escape answer), so no test ever waits on a real modal window and an extra box added by
// mistake does not pass unnoticed.
class FakeDialogs : public Dialogs
{
public:
    enum class Kind
    {
        Message,
        Input,
        OpenFile,
        Colour
    };
    struct Asked
    {
        Kind kind = Kind::Message;
        MessageRequest message; // message boxes; the title of input boxes
        QString prompt;         // input boxes
        OpenFileRequest openFile;
    };

    void QueueAnswer(Answer answer) { m_answers.enqueue(answer); }
    void QueueInput(const QString& text) { m_inputs.enqueue({text, true}); }
    // The next input box is typed into, character by character, and then cancelled.
    void QueueCancelledInput(const QString& typed) { m_inputs.enqueue({typed, false}); }
    // A path for the next open-file dialog, or nothing for Cancel.
    void QueueOpenFile(const std::optional<QString>& path) { m_files.enqueue(path); }
    // A colour for the next colour dialog, or nothing for Cancel.
    void QueueColour(std::optional<Colour> colour) { m_colours.enqueue(colour); }
    // Runs while the next box is "open" (for commands arriving inside a question).
    void WhileNextBoxIsOpen(std::function<void()> action) { m_whileOpen = std::move(action); }

    Answer MessageBox(const MessageRequest& request) override;
    QString InputBox(const QString& prompt, const QString& title, const QString& initial) override;
    // Tells `edited` each longer start of the scripted text, as typing does; the action of
    // WhileNextBoxIsOpen runs after the typing, before the answer.
    QString InputBoxWithPreview(const QString& prompt, const QString& title,
                                const std::function<void(const QString&)>& edited) override;
    std::optional<QString> OpenFile(const OpenFileRequest& request) override;
    std::optional<Colour> ChooseColour() override;
    void Notify(const QString& text) override { m_notices.append(text); }
    // The notices told so far, oldest first.
    const QStringList& Notices() const { return m_notices; }

    const QList<Asked>& AskedBoxes() const { return m_asked; }
    int Count() const { return int(m_asked.size()); }
    // The last box asked; with none asked yet, fails the running test and gives an empty one.
    const MessageRequest& LastMessage() const;
    // Every scripted answer has been used.
    bool AllAnswered() const;

private:
    void Opened(Asked asked);
    void Unscripted(const QString& what);

    QQueue<Answer> m_answers;
    struct ScriptedInput
    {
        QString typed;
        bool accepted;
    };
    QQueue<ScriptedInput> m_inputs;
    QQueue<std::optional<QString>> m_files;
    QQueue<std::optional<Colour>> m_colours;
    QList<Asked> m_asked;
    QStringList m_notices;
    std::function<void()> m_whileOpen;
};

} // namespace qev::test
