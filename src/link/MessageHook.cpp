#include "link/MessageHook.h"

#include "link/KeyCommand.h"
#include "platform/Dialogs.h"
#include "platform/KeyChannel.h"

namespace qev {

MessageHook::MessageHook(KeyChannel& channel, Dialogs& dialogs,
                         CommandMailbox::KeyHandler keyHandler)
    : m_channel(channel), m_dialogs(dialogs), m_mailbox(std::move(keyHandler))
{}

bool MessageHook::HookWindow(const QString& title)
{
    m_hooked = m_channel.Listen(
        title, [this](const KeyFrame& frame) { m_mailbox.Post(KeyCommandText(frame.bytes)); });
    return m_hooked;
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
