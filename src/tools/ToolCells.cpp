/*
 * Hands each tool cell to its helper: the text and road-number stamps go to Stamps and image
 * import to ImageImport, both built in the constructor from the shared context. The fill cell is
 * the only one handled here, running the fill state's dialog and then painting its result at the
 * cursor.
 */
#include "tools/ToolCells.h"

#include "canvas/MapCanvas.h"
#include "tools/FillCellState.h"

namespace qev {

ToolCells::ToolCells(Context context)
    : m_canvas(context.canvas), m_fillCell(context.fillCell),
      m_stamps({context.canvas, context.dialogs, context.stampFont, context.caption}),
      m_import({context.canvas, context.dialogs, context.caption, context.pictureFolder,
                context.decoding})
{}

void ToolCells::StampText()
{
    m_stamps.StampText();
}

void ToolCells::ImportImage()
{
    m_import.ImportImage();
}

void ToolCells::ApplyFillCell()
{
    const std::optional<FillChoice> choice = m_fillCell.Run();
    // A cancelled dialog gives no choice, so no edit is begun and nothing is added to the undo
    // history.
    if (!choice)
        return;
    // The edit begun here paints the chosen cell at every cell under the cursor, so a selected
    // range is filled in one step.
    m_canvas.BeginEdit().PaintAtEach(choice->cell, m_canvas.CursorCells());
}

void ToolCells::StampRoadNumber(MapEdit& plate, const QVector<QPoint>& cells)
{
    m_stamps.StampRoadNumber(plate, cells);
}

} // namespace qev
