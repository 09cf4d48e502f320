#pragma once

#include "tools/ToolCellActions.h"

namespace qev {

class Dialogs;
class MapCanvas;
class StampFont;

// The tools behind the tool sheet's tool cells, each working at the map's cursor: the text
// stamp, image import, the fill-cell dialog and the road-number stamp on a plate.
class ToolCells : public ToolCellActions
{
public:
    struct Context
    {
        MapCanvas& canvas;
        Dialogs& dialogs;
        const StampFont& stampFont;
    };

    explicit ToolCells(Context context);

    void StampText() override;
    void ImportImage() override;
    void ApplyFillCell() override;
    void StampRoadNumber() override;

private:
    Context m_context;
};

} // namespace qev
