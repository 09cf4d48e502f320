#pragma once

#include <QPoint>
#include <QString>

#include <span>

namespace qev {

// Where a toolbar image lies.
enum class ToolbarPlace
{
    TopRow,        // on the version bar, at its fixed position
    BottomRow,     // lower left of the window; its top comes from the layout
    FilePanel,     // close image of the file panel
    SettingsPanel, // close image of the settings panel
};

// What a toolbar image does when clicked.
enum class ToolbarAction
{
    ShowSettings,
    OpenManual,
    OpenHomePage,
    CopyToClipboard,
    Print,
    SavePngAndOpen,
    StartTextImageSibling,
    Undo,
    ShowPreview,
    ShowSavePanel,
    ShowOpenPanel,
    NewMap,
    SavePngAndPaint,
    StartIconSibling,
    CloseFilePanel,
    CloseSettingsPanel,
};

// One image of the toolbar, by its index.
struct ToolbarEntry
{
    int index;
    ToolbarPlace place;
    QPoint position; // position in its container; the bottom row's top comes from the layout
    const char16_t* tooltip;
    const char* art; // picture name in the toolbar artwork
    ToolbarAction action;
};

// Every toolbar image, by index (0 to 13, 20 and 21).
std::span<const ToolbarEntry> ToolbarEntries();
// The entry with that index, or null.
const ToolbarEntry* FindToolbarEntry(int index);

// Which hover highlight an image uses: 1 for the settings panel's close image, 2 for the file
// panel's, 0 for the window's own images.
int HoverMaskFor(int index);

} // namespace qev
