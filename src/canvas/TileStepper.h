#pragma once

namespace qev {

// What the key handler asks of the tile palette.
class TileStepper
{
public:
    virtual ~TileStepper() = default;

    // Copies the selected tile again from the page shown and places it at the cursor.
    virtual void ReselectTile() = 0;
    virtual void SelectPreviousTile() = 0;
    virtual void SelectNextTile() = 0;
};

} // namespace qev
