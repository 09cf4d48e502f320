#pragma once

#include <QString>

namespace qev {

class MapCanvas;
class MessageHook;
class Palette;
class StampFont;
class WindowLifecycle;
struct EditorFolders;
struct Services;

// The editor's start-up and exit sequences over the models they touch, handing the steps that
// need widgets to the main window.
class EditorSession
{
public:
    struct Context
    {
        Services& services;
        EditorFolders& folders; // the sequence finds the folders and fills them in
        MessageHook& hook;
        StampFont& stampFont;
        Palette& palette;
        MapCanvas& canvas;
    };

    EditorSession(Context context, QString commandLine);

    // Started by the text-image sibling to make a picture for it.
    bool TorkaMode() const;

    // The start-up sequence, run once when the main window is built, before it is shown.
    void RunStartUp(WindowLifecycle& window);
    // The exit sequence: closes the key-command channel, closes the other windows, hands the
    // map over when the program was started with a command line, and ends the process. Never
    // asks anything; it tells only the channel's own error and a hand-off file it could not
    // write. A failing step is skipped.
    void RunExitSequence(WindowLifecycle& window);

private:
    void PrepareFolders();
    void PrepareDataFolder();

    Context m_context;
    QString m_commandLine;
};

} // namespace qev
