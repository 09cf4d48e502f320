/*
 * Serves every dialog from its own scripted queue and records each box in m_asked. When a queue is
 * empty it fails the running test and gives the box's escape answer. Opened records a box and runs
 * a pending WhileNextBoxIsOpen action once.
 */
#include "support/FakeDialogs.h"

#include <QTest>

namespace qev::test {

void FakeDialogs::Opened(Asked asked)
{
    m_asked.append(std::move(asked));
    // std::exchange clears the action before it runs, so it fires for this box only, and the box
    // is already recorded when it does.
    if (auto action = std::exchange(m_whileOpen, nullptr))
        action();
}

void FakeDialogs::Unscripted(const QString& what)
{
    // qFail records the failure and returns, so every caller still hands back an escape answer.
    QTest::qFail(qPrintable(QStringLiteral("a box that no test scripted was shown: ") + what),
                 __FILE__, __LINE__);
}

const MessageRequest& FakeDialogs::LastMessage() const
{
    if (m_asked.isEmpty()) {
        static const MessageRequest none;
        QTest::qFail("LastMessage: no box has been shown", __FILE__, __LINE__);
        return none;
    }
    return m_asked.last().message;
}

bool FakeDialogs::AllAnswered() const
{
    return m_answers.isEmpty() && m_inputs.isEmpty() && m_files.isEmpty() && m_colours.isEmpty();
}

Answer FakeDialogs::MessageBox(const MessageRequest& request)
{
    Opened({Kind::Message, request, {}, {}});
    if (m_answers.isEmpty()) {
        Unscripted(request.text);
        // The escape answer follows the buttons: Cancel for Yes/No/Cancel, No for Yes/No,
        // otherwise Ok.
        return request.buttons == MessageButtons::YesNoCancel ? AnswerCancel
               : request.buttons == MessageButtons::YesNo     ? AnswerNo
                                                              : AnswerOk;
    }
    return m_answers.dequeue();
}

QString FakeDialogs::InputBox(const QString& prompt, const QString& title, const QString&)
{
    MessageRequest asked;
    asked.title = title;
    Opened({Kind::Input, asked, prompt, {}});
    if (m_inputs.isEmpty()) {
        Unscripted(prompt);
        return {};
    }
    const ScriptedInput input = m_inputs.dequeue();
    // A cancelled script gives the empty string, the same as an unscripted box.
    return input.accepted ? input.typed : QString();
}

QString FakeDialogs::InputBoxWithPreview(const QString& prompt, const QString& title,
                                         const std::function<void(const QString&)>& edited)
{
    MessageRequest asked;
    asked.title = title;
    // Recorded without Opened so that the WhileNextBoxIsOpen action waits until the typing is
    // done.
    m_asked.append({Kind::Input, asked, prompt, {}});
    if (m_inputs.isEmpty()) {
        Unscripted(prompt);
        return {};
    }
    const ScriptedInput input = m_inputs.dequeue();
    // Typing "ab" calls edited with "a" then "ab"; empty text does not call it at all.
    for (qsizetype length = 1; length <= input.typed.size(); ++length)
        edited(input.typed.left(length));
    if (auto action = std::exchange(m_whileOpen, nullptr))
        action();
    return input.accepted ? input.typed : QString();
}

std::optional<QString> FakeDialogs::OpenFile(const OpenFileRequest& request)
{
    Opened({Kind::OpenFile, {}, {}, request});
    if (m_files.isEmpty()) {
        Unscripted(QStringLiteral("open-file dialog"));
        return std::nullopt;
    }
    return m_files.dequeue();
}

std::optional<Colour> FakeDialogs::ChooseColour()
{
    Opened({Kind::Colour, {}, {}, {}});
    if (m_colours.isEmpty()) {
        Unscripted(QStringLiteral("colour dialog"));
        return std::nullopt;
    }
    return m_colours.dequeue();
}

} // namespace qev::test
