/*
 * Receives key commands for the main window: frames on the channel that HookWindow opens are
 * decoded to text, passed through the mailbox guard in Receive, then parsed by Dispatch and handed
 * to the key handler; UnhookWindow closes the channel.
 */
#include "link/MessageHook.h"

#include "link/KeyCommand.h"
#include "platform/KeyChannel.h"
#include "platform/Messages.h"

namespace qev {

namespace {
const QString EmptyMailbox = QStringLiteral("SEND");
}

MessageHook::MessageHook(KeyChannel& channel, Dialogs& dialogs, KeyHandler keyHandler)
    : m_channel(channel), m_dialogs(dialogs), m_keyHandler(std::move(keyHandler)),
      m_mailbox(EmptyMailbox)
{}

bool MessageHook::HookWindow(const QString& title)
{
    m_hooked = m_channel.Listen(
        title, [this](const KeyFrame& frame) { Receive(KeyCommandText(frame.bytes)); });
    return m_hooked;
}

void MessageHook::Receive(const QString& text)
{
    if (text == m_mailbox)
        return;
    m_mailbox = text;
    Dispatch(text);
    m_mailbox = EmptyMailbox;
}

void MessageHook::Dispatch(const QString& text)
{
    if (const std::optional<KeyCommand> command = ParseKeyCommand(text); command && m_keyHandler)
        m_keyHandler(command->keyCode, command->shiftState);
}

void MessageHook::UnhookWindow()
{
    if (!m_hooked)
        return;
    // Cleared before Close, so a failed close is told only once and a second call does nothing.
    m_hooked = false;
    if (m_channel.Close())
        return;
    Warn(m_dialogs, QStringLiteral("エラー：サブクラス化を解除できませんでした"),
         QStringLiteral("Windows"), MessageIcon::Error);
}

} // namespace qev
