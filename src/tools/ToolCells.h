#pragma once

#include "tools/ImageImport.h"
#include "tools/Stamps.h"
#include "tools/ToolCellActions.h"

namespace qev {

class Dialogs;
class FillCellState;
class MapCanvas;
class PictureFolder;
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
        FillCellState& fillCell;
        QString caption;                      // the main window's caption
        PictureFolder& pictureFolder;         // where image import's open-file dialog starts
        Decoding decoding = Decoding::Helper; // where imported pictures are decoded
    };

    explicit ToolCells(Context context);

    void StampText() override;
    void ImportImage() override;
    // Shows the fill-cell dialog; unless it was cancelled, takes the undo snapshot and paints
    // the 32 x 32 cell it left in the scratch picture at the cursor.
    void ApplyFillCell() override;
    void StampRoadNumber(MapEdit& plate, const QVector<QPoint>& cells) override;

private:
    MapCanvas& m_canvas;
    FillCellState& m_fillCell;
    Stamps m_stamps;
    ImageImport m_import;
};

} // namespace qev
