#include "tools/ToolSheet.h"

#include "canvas/CellGeometry.h"
#include "canvas/MapCanvas.h"
#include "tools/CellRule.h"
#include "tools/Palette.h"
#include "tools/ToolCellActions.h"

#include <algorithm>

namespace qev {

namespace {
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
    // The held cell's top-left pixel is its key colour, left transparent.
    const QImage cell = m_pictureImg2.TakeImage();
    const std::optional<Colour> key = m_pictureImg2.ReadPixel(0, 0);
    if (!key)
        return;
    const Surface::Batch batch(map);
    for (const QPoint at : cells)
        map.PaintKeyed(cell, at, *key);
}

} // namespace qev
