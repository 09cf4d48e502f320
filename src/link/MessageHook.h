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

private:
    // Every command is handled, in the order the frames arrive, also one equal to the command
    // before it and one that arrives while an earlier one waits on a question.
    void Dispatch(const QString& text);

    KeyChannel& m_channel;
    Dialogs& m_dialogs;
    KeyHandler m_keyHandler;
    bool m_hooked = false;
};

} // namespace qev
