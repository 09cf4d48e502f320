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

struct Services;

// The folders every part of the editor uses. The program folder is known from the start; the
// others are found (and created) by the start-up sequence, and the parts that use them keep a
// reference, so they see them from then on.
struct EditorFolders
{
    QString program;
    QString settings;
    QString desktop;
    QString data;
};

// The editor's models for the life of the main window, each built with the few others it uses:
// the map canvas with its undo snapshot, cursor and size, the palette and the tool sheet with
// its tools, the stamp font, the fill-cell choice, the print offsets, which panels are open,
// the key handler, the key-command hook, the sibling links, the export and the file panel's
// model. Only the program's composition root holds it; it hands each window, action and
// sequence the models that one uses.
struct EditorModels
{
    EditorModels(Services& services, EditorFolders& folders);
    EditorModels(const EditorModels&) = delete;
    EditorModels& operator=(const EditorModels&) = delete;

    Panels panels;
    MapCanvas canvas;
    Palette palette;
    StampFont stampFont;
    FillCellState fillCell;
    PictureFolder pictureFolder;
    ToolCells toolCells;
    ToolSheet toolSheet;
    PrintOffsets printOffsets;
    KeyHandler keys;
    MessageHook hook;
    Siblings siblings;
    MapExport exporter;
    FilePanelModel files;
};

} // namespace qev
