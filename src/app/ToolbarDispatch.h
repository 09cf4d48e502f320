#pragma once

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

private:
    Editor& m_editor;
    MainWindow& m_window;
};

} // namespace qev
