#pragma once

#include <functional>

namespace qev {

class MapCanvas;
class TileStepper;

// The main window's key handler: typed keys and key commands from other programs both end
// here, as a key code and a shift state. It moves the cell cursor within the map, places and
// steps tiles, clears the cell under the cursor, and has the picture another program left
// pasted (Shift+F12). While a panel is open it does nothing at all.
class KeyHandler
{
public:
    struct Context
    {
        MapCanvas& canvas;
        TileStepper& tiles;
        std::function<void()> paste;     // pastes what a sibling handed over (Shift+F12)
        std::function<bool()> panelOpen; // true while the file or settings panel is shown
    };

    explicit KeyHandler(Context context);

    void HandleKey(int keyCode, int shiftState);

private:
    void MoveCursor(int keyCode);
    void ClearCell();

    Context m_context;
};

} // namespace qev
