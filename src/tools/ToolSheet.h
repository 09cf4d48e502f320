#pragma once

#include "base/Surface.h"

#include <QPoint>
#include <QVector>

namespace qev {

class MapCanvas;
class Palette;
class ToolCellActions;

// The tool sheet beneath the tile page: a click runs its cell at the map's cursor. Most cells
// are overlay tiles, laid over what the map shows with their key colour (the colour of the
// cell's top-left pixel) left transparent; cells 45, 46 and 47 open the fill, import and text
// tools; the plates 11 and 17 are laid and then get a road number.
class ToolSheet
{
public:
    static constexpr int FillCell = 45;
    static constexpr int ImportCell = 46;
    static constexpr int TextCell = 47;
    static constexpr int PlateCells[] = {11, 17};

    // `actions` are the tools of cells 45 to 47 and the road-number step.
    ToolSheet(MapCanvas& canvas, const Palette& palette, ToolCellActions& actions);

    int ToolCol() const { return m_col; }
    int ToolRow() const { return m_row; }

    // A mouse press (any button) on the tool sheet at (x, y) in its pixels.
    void Click(QPoint at);
    // Runs the cell given by ToolCol and ToolRow, whose picture Click has copied.
    void RunToolCell();

private:
    // Lays the held cell over the map at each of the cells: every pixel that differs from the
    // held cell's top-left one.
    void LayOverlayTile(Surface& map, const QVector<QPoint>& cells);

    MapCanvas& m_canvas;
    const Palette& m_palette;
    ToolCellActions& m_actions;
    Surface m_pictureImg2;
    int m_col = 0;
    int m_row = 0;
};

} // namespace qev
