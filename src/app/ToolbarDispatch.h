#pragma once

#include "app/ShortcutKeys.h"

namespace qev {

class Editor;
class MainWindow;

// The click handler of the toolbar images `CommandOption(index)`: hides the hover highlight in
// use, then runs the image's action. Images that open windows of their own go through the main
// window; the rest act on the editor's models directly.
class ToolbarDispatch
{
public:
    ToolbarDispatch(Editor& editor, MainWindow& window);

    void ClickCommandOption(int index);
    // Runs a toolbar image's action, as its click does (shortcut keys use it).
    void Run(ToolbarAction action);
    // Runs a shortcut key's request; false when it asks for nothing now (Esc without an open
    // panel, the whole map while a panel is open).
    bool RunShortcut(const Shortcut& shortcut);

private:
    Editor& m_editor;
    MainWindow& m_window;
};

} // namespace qev
