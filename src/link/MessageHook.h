#pragma once

#include "link/CommandMailbox.h"

#include <QString>

namespace qev {

class Dialogs;
class KeyChannel;

// The main window's receiving side of the key-command channel: `HookWindow` opens the channel
// under the window's title, each frame that arrives is posted to the mailbox `LabelSEND`, which
// dispatches it to the key handler; `UnhookWindow` closes the channel again.
class MessageHook
{
public:
    MessageHook(KeyChannel& channel, Dialogs& dialogs, CommandMailbox::KeyHandler keyHandler);

    // Opens the channel under the title; false when no channel could be opened (another window
    // already holds the title), in which case the editor runs without one.
    bool HookWindow(const QString& title);
    // Closes the channel; says so in a message box when that fails.
    void UnhookWindow();

    CommandMailbox& LabelSEND() { return m_mailbox; }

private:
    KeyChannel& m_channel;
    Dialogs& m_dialogs;
    CommandMailbox m_mailbox;
    bool m_hooked = false;
};

} // namespace qev
