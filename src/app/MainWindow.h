#pragma once

class QString;

namespace qev {

// What the toolbar asks of the main window beyond the editor's models: the hover highlight,
// the keyboard focus and the preview, a window of its own.
class MainWindow
{
public:
    virtual ~MainWindow() = default;

    // Hides the hover highlight last used.
    virtual void HideHighlight() = 0;
    // Gives the keyboard focus to the canvas.
    virtual void FocusCanvas() = 0;
    // Shows the map in the preview window and waits until the user closes it.
    virtual void ShowPreview() = 0;
};

// The steps of start-up and exit that belong to the main window's widgets, in the order the
// editor runs them.
class WindowLifecycle
{
public:
    virtual ~WindowLifecycle() = default;

    // Stretches the version bar across the window with the version text.
    virtual void ShowVersionText(const QString& text) = 0;
    // Creates the preview window and the fill-cell dialog, hidden.
    virtual void CreatePreviewWindow() = 0;
    virtual void CreateFillCellDialog() = 0;
    // Lays out the canvas scroll bars and the viewport.
    virtual void LayOutCanvasArea() = 0;
    // Places the bottom toolbar row, then the palette frame, its page button and scroll bar.
    virtual void LayOutPaletteArea() = 0;
    // Puts the two panels in their places.
    virtual void PlacePanels() = 0;
    // Shows the data folder in the file panel.
    virtual void ShowDataFolder(const QString& text) = 0;
    virtual void ShowTorkaBanner(const QString& text) = 0;
    // The last step, once every control has its place: centres the window on the screen,
    // gives the canvas the focus, and gives the window its own title bar where the window
    // system leaves that to the program.
    virtual void FinishStartUp() = 0;
    // Closes the preview window if it exists, and the fill-cell dialog.
    virtual void ClosePreviewWindow() = 0;
    virtual void CloseFillCellDialog() = 0;
};

} // namespace qev
