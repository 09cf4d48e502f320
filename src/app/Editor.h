#pragma once

#include "canvas/KeyHandler.h"
#include "canvas/MapCanvas.h"
#include "link/MessageHook.h"
#include "link/Siblings.h"
#include "tools/Palette.h"
#include "tools/ToolSheet.h"

#include <functional>

namespace qev {

struct Services;

// The folders every part of the editor uses; fixed during start-up.
struct EditorFolders
{
    QString program;
    QString settings;
    QString desktop;
    QString data;
};

// Owns the editor's shared state for the life of the main window: the map canvas with its
// undo snapshot and scratch picture, the palette and tool sheet, the key handler, the
// key-command hook, the sibling links, the folders and the command line. The main window
// builds its widgets around it and runs the start-up steps in order.
class Editor
{
public:
    Editor(Services& services, QString commandLine);

    MapCanvas& Canvas() { return m_canvas; }
    Palette& TilePalette() { return m_palette; }
    ToolSheet& Tools() { return m_toolSheet; }
    KeyHandler& Keys() { return m_keys; }
    MessageHook& Hook() { return m_hook; }
    Siblings& Links() { return m_siblings; }
    const EditorFolders& Folders() const { return m_folders; }
    const QString& CommandLine() const { return m_commandLine; }
    bool TorkaMode() const;

    // The key handler asks this whether a panel is open (then it ignores every key).
    void SetPanelOpenQuery(std::function<bool()> panelOpen) { m_panelOpen = std::move(panelOpen); }

    // Start-up steps that belong to the editor's state, in the order start-up runs them.
    void HookWindow();
    void PrepareSettingsAndDesktopFolders();
    void LoadPalette();
    // Determines the data folder and creates it when nothing exists there; false when it
    // could not be created.
    bool PrepareDataFolder();

    // The exit sequence: closes the key-command channel, closes the other windows, hands the
    // map over when the program was started with a command line, and ends the process. Never
    // asks anything but the channel's own error; a failing step is skipped.
    void RunExitSequence(const std::function<void()>& closeOtherWindows);

private:
    Services& m_services;
    QString m_commandLine;
    EditorFolders m_folders;
    std::function<bool()> m_panelOpen;
    MapCanvas m_canvas;
    Palette m_palette;
    ToolSheet m_toolSheet;
    KeyHandler m_keys;
    MessageHook m_hook;
    Siblings m_siblings;
};

} // namespace qev
