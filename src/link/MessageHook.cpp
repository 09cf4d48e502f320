#include "link/MessageHook.h"

#include "link/KeyCommand.h"
#include "platform/Dialogs.h"
#include "platform/KeyChannel.h"

namespace qev {

MessageHook::MessageHook(KeyChannel& channel, Dialogs& dialogs, KeyHandler keyHandler)
    : m_channel(channel), m_dialogs(dialogs), m_keyHandler(std::move(keyHandler))
{}

bool MessageHook::HookWindow(const QString& title)
{
    m_hooked = m_channel.Listen(
        title, [this](const KeyFrame& frame) { Dispatch(KeyCommandText(frame.bytes)); });
    return m_hooked;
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
    m_hooked = false;
    if (m_channel.Close())
        return;
    MessageRequest request;
    request.text = QStringLiteral("エラー：サブクラス化を解除できませんでした");
    request.title = QStringLiteral("Windows");
    request.icon = MessageIcon::Error;
    m_dialogs.MessageBox(request);
}

} // namespace qev
