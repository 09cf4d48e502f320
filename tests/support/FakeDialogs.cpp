#include "support/FakeDialogs.h"

#include <QTest>

namespace qev::test {

Answer FakeDialogs::MessageBox(const MessageRequest& request)
{
    m_asked.append({request, {}, false});
    if (auto action = std::exchange(m_whileOpen, nullptr))
        action();
    if (m_answers.isEmpty()) {
        m_unexpected = true;
        qWarning("unscripted message box: %s", qPrintable(request.text));
        return request.buttons == MessageButtons::Ok ? AnswerOk : AnswerNo;
    }
    return m_answers.dequeue();
}

QString FakeDialogs::InputBox(const QString& prompt, const QString& title, const QString&)
{
    MessageRequest asked;
    asked.title = title;
    m_asked.append({asked, prompt, true});
    if (m_inputs.isEmpty()) {
        m_unexpected = true;
        qWarning("unscripted input box: %s", qPrintable(prompt));
        return {};
    }
    return m_inputs.dequeue();
}

} // namespace qev::test
