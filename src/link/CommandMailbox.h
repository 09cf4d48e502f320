#pragma once

#include <QString>

#include <functional>

namespace qev {

// `LabelSEND`: the mailbox of the key-command channel. A received text is put into it, its
// change handler dispatches the command to the key handler, and it then goes back to "SEND",
// which is no command, so the same command arriving twice runs twice.
class CommandMailbox
{
public:
    using KeyHandler = std::function<void(int keyCode, int shiftState)>;

    explicit CommandMailbox(KeyHandler handler);

    // Puts a received text in and dispatches it.
    void Post(const QString& text);
    QString Caption() const { return m_caption; }

    static inline const QString Idle = QStringLiteral("SEND");

private:
    void CaptionChanged();

    KeyHandler m_handler;
    QString m_caption = Idle;
};

} // namespace qev
