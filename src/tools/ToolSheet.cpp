#include "tools/ToolSheet.h"

#include "canvas/CellGeometry.h"
#include "canvas/MapCanvas.h"
#include "tools/CellRule.h"
#include "tools/Palette.h"
#include "tools/ToolCellActions.h"

#include <algorithm>

namespace qev {

namespace {
// The scratch picture's outer size for an overlay: larger than a cell, whatever it held.
constexpr QSize OverlayScratchOuter{50, 50};
constexpr int CellsPerRow = 6;
} // namespace

ToolSheet::ToolSheet(MapCanvas& canvas, const Palette& palette, ToolCellActions& actions)
    : m_canvas(canvas), m_palette(palette), m_actions(actions),
      m_pictureImg2(colours::Black, 0, Surface::Sizing::Fixed, QSize(CellSize, CellSize))
{}

void ToolSheet::Click(QPoint at)
{
    m_col = CellOf(at.x());
    m_row = CellOf(at.y());
    m_pictureImg2.PaintAt(m_palette.PictureB().Pixels(), QRect(0, 0, CellSize, CellSize),
                          QRect(CellSize * m_col, CellSize * m_row, CellSize, CellSize));
    RunToolCell();
}

void ToolSheet::RunToolCell()
{
    const int index = m_row * CellsPerRow + m_col;
    switch (index) {
    case TextCell:
        m_actions.StampText();
        return;
    case ImportCell:
        m_actions.ImportImage();
        return;
    case FillCell:
        m_actions.ApplyFillCell();
        return;
    default:
        break;
    }
    // A plate and the number written on it are one edit: one undo takes both back. Every cell
    // of a selected range gets the overlay (and the number, asked once).
    const QVector<QPoint> cells = m_canvas.CursorCells();
    MapEdit edit = m_canvas.BeginEdit();
    LayOverlayTile(edit.Map(), cells);
    if (std::ranges::find(PlateCells, index) != std::end(PlateCells))
        m_actions.StampRoadNumber(edit, cells);
}

void ToolSheet::LayOverlayTile(Surface& map, const QVector<QPoint>& cells)
{
    Surface& scratch = m_canvas.Picture2();
    scratch.SetOuterSize(OverlayScratchOuter);
    scratch.ClearSurface();
    scratch.PaintAt(m_pictureImg2.TakeImage(), QPoint(0, 0));

    // The pixels to lay, read once for all cells: every one that differs from the key colour.
    struct OverlayPixel
    {
        QPoint at;
        Colour colour;
    };
    QVector<OverlayPixel> pixels;
    std::optional<Colour> key;
    for (int x = 0; x < CellSize; ++x) {
        for (int y = 0; y < CellSize; ++y) {
            const std::optional<Colour> c = scratch.ReadPixel(x, y);
            if (x == 0 && y == 0)
                key = c;
            if (c && c != key)
                pixels.append({QPoint(x, y), *c});
        }
    }
    const Surface::Batch batch(map);
    for (const QPoint cell : cells) {
        for (const OverlayPixel& pixel : pixels)
            map.WritePixel(cell.x() + pixel.at.x(), cell.y() + pixel.at.y(), pixel.colour);
    }
}

} // namespace qev
