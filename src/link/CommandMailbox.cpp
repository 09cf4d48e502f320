#include "link/CommandMailbox.h"

#include "link/KeyCommand.h"

namespace qev {

CommandMailbox::CommandMailbox(KeyHandler handler) : m_handler(std::move(handler)) {}

void CommandMailbox::Post(const QString& text)
{
    // Every posted text is dispatched, even one equal to the text still in the box: a command
    // that arrives while an earlier one waits on a question is carried out too, not lost.
    m_caption = text;
    CaptionChanged();
    m_caption = Idle;
}

void CommandMailbox::CaptionChanged()
{
    if (m_caption == Idle)
        return;
    if (const std::optional<KeyCommand> command = ParseKeyCommand(m_caption); command && m_handler)
        m_handler(command->keyCode, command->shiftState);
}

} // namespace qev
