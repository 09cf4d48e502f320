#pragma once

#include "app/Panels.h"
#include "canvas/KeyHandler.h"
#include "canvas/MapCanvas.h"
#include "files/FilePanelModel.h"
#include "files/MapExport.h"
#include "link/MessageHook.h"
#include "link/Siblings.h"
#include "print/PrintOffsets.h"
#include "tools/FillCellState.h"
#include "tools/Palette.h"
#include "tools/PictureFolder.h"
#include "tools/StampFont.h"
#include "tools/ToolCells.h"
#include "tools/ToolSheet.h"

namespace qev {

class WindowLifecycle;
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
// undo snapshot, cursor and size, the palette and tool sheet with their tools,
// the stamp font, the print offsets, which panels are open, the key handler, the key-command
// hook, the sibling links, the folders and the command line. It runs the start-up and exit
// sequences, handing the steps that need widgets to the main window.
class Editor
{
public:
    Editor(Services& services, QString commandLine);

    MapCanvas& Canvas() { return m_canvas; }
    Palette& TilePalette() { return m_palette; }
    ToolSheet& Tools() { return m_toolSheet; }
    StampFont& StampFonts() { return m_stampFont; }
    // The fill-cell dialog's colours, toggles and result, shown by Form3.
    FillCellState& FillCell() { return m_fillCell; }
    PrintOffsets& Offsets() { return m_printOffsets; }
    Panels& PanelState() { return m_panels; }
    KeyHandler& Keys() { return m_keys; }
    Siblings& Links() { return m_siblings; }
    MapExport& Export() { return m_export; }
    FilePanelModel& Files() { return m_files; }
    Services& Platform() { return m_services; }
    const EditorFolders& Folders() const { return m_folders; }
    const QString& CommandLine() const { return m_commandLine; }
    bool TorkaMode() const;

    // The start-up sequence, run once when the main window is created, before it is shown.
    void RunStartUp(WindowLifecycle& window);
    // The exit sequence: closes the key-command channel, closes the other windows, hands the
    // map over when the program was started with a command line, and ends the process. Never
    // asks anything; it tells only the channel's own error and a hand-off file it could not
    // write. A failing step is skipped.
    void RunExitSequence(WindowLifecycle& window);

private:
    void PrepareFolders();
    void PrepareDataFolder();

    Services& m_services;
    QString m_commandLine;
    EditorFolders m_folders;
    Panels m_panels;
    MapCanvas m_canvas;
    Palette m_palette;
    StampFont m_stampFont;
    FillCellState m_fillCell;
    PictureFolder m_pictureFolder;
    ToolCells m_toolCells;
    ToolSheet m_toolSheet;
    PrintOffsets m_printOffsets;
    KeyHandler m_keys;
    MessageHook m_hook;
    Siblings m_siblings;
    MapExport m_export;
    FilePanelModel m_files;
};

} // namespace qev
