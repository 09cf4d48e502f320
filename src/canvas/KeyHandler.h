#pragma once

#include <QString>

#include <functional>

namespace qev {

class Dialogs;
class MapCanvas;
class Surface;
class TileStepper;

// The main window's key handler: typed keys and key commands from other programs both end
// here, as a key code and a shift state. It moves the cell cursor within the map, places and
// steps tiles, clears the cell under the cursor, and pastes the picture another program left
// in the settings folder (Shift+F12). While a panel is open it does nothing at all.
class KeyHandler
{
public:
    struct Context
    {
        MapCanvas& canvas;
        TileStepper& tiles;
        Dialogs& dialogs;
        const QString& settingsFolder;   // known once start-up has prepared it
        QString caption;                 // title of the paste question
        std::function<bool()> panelOpen; // true while the file or settings panel is shown
    };

    explicit KeyHandler(Context context);

    void HandleKey(int keyCode, int shiftState);

private:
    void MoveCursor(int keyCode);
    void ClearCell();
    void PasteFromSettingsFolder();
    // Paints "mmap.sys" at the cursor through the scratch picture; false (told) when it cannot
    // be read.
    bool PaintPastedPicture(Surface& map);

    Context m_context;
};

} // namespace qev
