#pragma once

#include <QString>

#include <functional>

namespace qev {

class Dialogs;
class KeyChannel;

// The main window's receiving side of the key-command channel: `HookWindow` opens the channel
// under the window's title, each frame that arrives and holds a key command goes to the key
// handler at once; `UnhookWindow` closes the channel again.
class MessageHook
{
public:
    using KeyHandler = std::function<void(int keyCode, int shiftState)>;

    MessageHook(KeyChannel& channel, Dialogs& dialogs, KeyHandler keyHandler);

    // Opens the channel under the title; false when no channel could be opened (another window
    // already holds the title), in which case the editor runs without one.
    bool HookWindow(const QString& title);
    // Closes the channel; says so in a message box when that fails.
    void UnhookWindow();

    // The mailbox: the text of the command being carried out, "SEND" between commands.
    const QString& Mailbox() const { return m_mailbox; }

private:
    // Puts a received text into the mailbox, carries it out and empties the mailbox again.
    // Commands are handled in the order the frames arrive, also one equal to the command before
    // it and one that arrives while an earlier one waits on a question; but writing the text
    // that the mailbox already holds changes nothing, so a command equal to the one still being
    // carried out (its question open) is not carried out a second time inside it.
    void Receive(const QString& text);
    void Dispatch(const QString& text);

    KeyChannel& m_channel;
    Dialogs& m_dialogs;
    KeyHandler m_keyHandler;
    QString m_mailbox;
    bool m_hooked = false;
};

} // namespace qev
