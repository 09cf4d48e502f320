#pragma once

#include "app/ShortcutKeys.h"

namespace qev {

class Dialogs;
class FilePanelModel;
class MainWindow;
class MapCanvas;
class MapExport;
class Panels;
class PrintAction;
class Siblings;

// The click handler of the toolbar images: hides the hover highlight in use, then runs the
// image's action. The preview and the keyboard focus go through the main
// window; the rest act on the models and actions they belong to.
class ToolbarDispatch
{
public:
    // What the toolbar's actions act on.
    struct Models
    {
        MapCanvas& canvas;
        Panels& panels;
        FilePanelModel& files;
        Siblings& links;
        MapExport& exporter;
        PrintAction& print;
        Dialogs& dialogs;
    };

    ToolbarDispatch(Models models, MainWindow& window);

    void ClickCommandOption(int index);
    // Runs a toolbar image's action, as its click does (shortcut keys use it).
    void Run(ToolbarAction action);
    // Runs a shortcut key's request; false when it asks for nothing now (Esc without an open
    // panel, the whole map while a panel is open).
    bool RunShortcut(const Shortcut& shortcut);

private:
    Models m_models;
    MainWindow& m_window;
};

} // namespace qev
