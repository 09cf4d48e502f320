#pragma once

#include "platform/Dialogs.h"

#include <QList>
#include <QQueue>
#include <QString>

#include <functional>

namespace qev::test {

// Answers message and input boxes from a script and records what was asked. An unscripted
// box fails the test (and answers with the box's escape answer), so no test ever waits on a
// real modal window.
class FakeDialogs : public Dialogs
{
public:
    struct Asked
    {
        MessageRequest message; // for message boxes
        QString prompt;         // for input boxes
        bool input = false;
    };

    void QueueAnswer(Answer answer) { m_answers.enqueue(answer); }
    void QueueInput(const QString& text) { m_inputs.enqueue(text); }
    // Runs while the next message box is "open" (for commands arriving inside a question).
    void WhileNextBoxIsOpen(std::function<void()> action) { m_whileOpen = std::move(action); }

    Answer MessageBox(const MessageRequest& request) override;
    QString InputBox(const QString& prompt, const QString& title, const QString& initial) override;

    const QList<Asked>& Asked_() const { return m_asked; }
    int Count() const { return int(m_asked.size()); }
    const MessageRequest& LastMessage() const { return m_asked.last().message; }
    bool Unexpected() const { return m_unexpected; }

private:
    QQueue<Answer> m_answers;
    QQueue<QString> m_inputs;
    QList<Asked> m_asked;
    std::function<void()> m_whileOpen;
    bool m_unexpected = false;
};

} // namespace qev::test
