/*
 * Holds the map image, its undo snapshot, the cell cursor, the size-dependent parts of the window
 * and the preview, and reports each change as a signal. The surface listeners keep the viewport
 * and cursor in step with any resize, while ApplySize updates shadow, label, cursor and scroll
 * bars together. Open edits are counted in m_openEdits: BeginEdit snapshots only for the outermost
 * one, and the MapEdit destructor closes it.
 */
#include "canvas/MapCanvas.h"

#include "canvas/CellGeometry.h"
#include "canvas/SizeRule.h"

#include <algorithm>
#include <cstdlib>

namespace qev {

namespace {
constexpr int VerticalGridLines = 31;
constexpr int HorizontalGridLines = 23;
} // namespace

MapCanvas::MapCanvas()
    : m_picture1(colours::White, 1, Surface::Sizing::FollowsPicture),
      m_pictureUndo(colours::White, 0, Surface::Sizing::FollowsPicture)
{
    m_picture1.SetListeners([this](const QRect& rect) { emit ImageChanged(rect); },
                            [this] {
                                // Only the outer size is passed on here; the bars are not laid out
                                // again until Update runs.
                                m_viewport.SetCanvasOuterSize(m_picture1.OuterSize());
                                // A range reaching past a smaller map ends.
                                if (!QRect(QPoint(0, 0), m_picture1.Size()).contains(CursorRect()))
                                    CollapseCursor();
                                emit CanvasResized();
                            });
    m_viewport.SetListener([this] { emit ViewportChanged(); });
}

void MapCanvas::SetCursorPos(QPoint pos)
{
    SetCursorRect(pos, QSize(1, 1));
}

void MapCanvas::SetCursorRect(QPoint topLeft, QSize cells)
{
    if (topLeft == m_cursor && cells == m_cursorCells)
        return;
    m_cursor = topLeft;
    m_cursorCells = cells;
    emit CursorMoved();
}

QVector<QPoint> MapCanvas::CursorCells() const
{
    QVector<QPoint> cells;
    cells.reserve(m_cursorCells.width() * m_cursorCells.height());
    for (int row = 0; row < m_cursorCells.height(); ++row) {
        // A cursor at (32, 64) covering 2 x 1 cells gives (32, 64), then (64, 64).
        for (int col = 0; col < m_cursorCells.width(); ++col)
            cells.append(m_cursor + QPoint(CellSize * col, CellSize * row));
    }
    return cells;
}

void MapCanvas::SelectCells(QPoint anchor, QPoint at)
{
    const QSize map = m_picture1.Size();
    if (map.isEmpty() || !QRect(QPoint(0, 0), map).contains(anchor))
        return;
    const QPoint last(map.width() / CellSize - 1, map.height() / CellSize - 1);
    const QPoint from(anchor.x() / CellSize, anchor.y() / CellSize);
    // Beyond an edge the nearest cell counts; integer division would round towards zero.
    const QPoint to(std::clamp(at.x() < 0 ? -1 : at.x() / CellSize, 0, last.x()),
                    std::clamp(at.y() < 0 ? -1 : at.y() / CellSize, 0, last.y()));
    const QPoint topLeft(std::min(from.x(), to.x()), std::min(from.y(), to.y()));
    const QSize cells(std::abs(to.x() - from.x()) + 1, std::abs(to.y() - from.y()) + 1);
    // For a 96 x 96 map, anchor (40, 10) and at (200, -5) give from (1, 0) and to (2, 0), so the
    // cursor becomes 2 x 1 cells at (32, 0).
    SetCursorRect(topLeft * CellSize, cells);
}

void MapCanvas::SelectWholeMap()
{
    const QSize map = m_picture1.Size();
    if (map.width() < CellSize || map.height() < CellSize)
        return;
    SetCursorRect(QPoint(0, 0), QSize(map.width() / CellSize, map.height() / CellSize));
}

void MapCanvas::PlaceCursor(QPoint at)
{
    if (!QRect(QPoint(0, 0), m_picture1.Size()).contains(at))
        return; // a press on the frame is not on a cell
    // Rounds down to the cell's origin: a press at (70, 40) gives (64, 32).
    SetCursorPos(QPoint(CellSize * (at.x() / CellSize), CellSize * (at.y() / CellSize)));
}

void MapCanvas::LayOutGrid(QSize outer)
{
    // The lines reach across the drawing surface of a canvas of that outer size; the canvas
    // itself need not be resized for it, since nothing is drawn before the first map size.
    const int frame = m_picture1.Frame();
    // An outer size of 1026 x 770 with a one-pixel frame gives a 1024 x 768 surface.
    const QSize surface = outer - QSize(2 * frame, 2 * frame);
    m_grid.clear();
    for (int i = 0; i < VerticalGridLines; ++i) {
        // The first line is at 32, not 0, so the lines fall between cells; the last vertical one
        // is at 992.
        const int x = CellSize * (i + 1);
        m_grid.append(QLine(x, 0, x, surface.height()));
    }
    for (int i = 0; i < HorizontalGridLines; ++i) {
        const int y = CellSize * (i + 1);
        m_grid.append(QLine(0, y, surface.width(), y));
    }
}

bool MapCanvas::Resize(QSize cells)
{
    if (!MapSizeInRange(cells))
        return false;
    ApplySize(cells);
    m_sizeCells = cells;
    emit MapSized(cells);
    return true;
}

void MapCanvas::ApplySize(QSize cells)
{
    // The + 2 is the one-pixel frame on both sides: 10 x 8 cells give 322 x 258.
    const QSize outer(CellSize * cells.width() + 2, CellSize * cells.height() + 2);
    m_picture1.SetOuterSize(outer);
    m_shadowSize = outer;
    emit ShadowResized();
    m_sizeLabel = SizeLabelText(outer);
    emit SizeLabelChanged();
    SetCursorPos(QPoint(0, 0));
    m_viewport.SetCanvasOuterSize(outer);
    // Update resets both bar values, so the view returns to the start after every resize.
    m_viewport.Update();
}

MapEdit MapCanvas::BeginEdit()
{
    // Only the outermost edit takes a snapshot, so nested edits are undone together.
    if (m_openEdits == 0)
        TakeUndoSnapshot();
    ++m_openEdits;
    return MapEdit(*this, m_picture1);
}

MapEdit::~MapEdit()
{
    // Closing takes no snapshot; the next edit opened once the count is back at 0 takes one.
    --m_canvas.m_openEdits;
}

void MapCanvas::KeepForUndo()
{
    if (m_openEdits == 0)
        TakeUndoSnapshot();
}

void MapCanvas::LoadMap(const QImage& picture)
{
    m_picture1.ClearSurface();
    m_picture1.SetPicture(picture);
}

void MapCanvas::OpenMap(const QImage& picture)
{
    LoadMap(picture);
    const QSize outer = m_picture1.OuterSize();
    // Integer division drops partial cells: an outer size of 330 x 258 gives 10 x 8.
    const QSize cells(outer.width() / CellSize, outer.height() / CellSize);
    // Out of range, ApplySize is skipped: no shadow, size label, cursor reset or Update.
    if (MapSizeInRange(cells))
        ApplySize(cells);
    m_sizeCells = cells;
    emit MapSized(cells);
}

void MapCanvas::TakeUndoSnapshot()
{
    m_pictureUndo.SetPicture(m_picture1.TakeImage());
    emit UndoSnapshotTaken();
}

void MapCanvas::RestoreUndoSnapshot()
{
    if (m_pictureUndo.IsEmpty())
        return;
    m_picture1.SetPicture(m_pictureUndo.TakeImage());
}

void MapCanvas::ClearMap()
{
    m_picture1.ClearSurface();
    m_picture1.FillBox(0, 0, m_picture1.Width(), m_picture1.Height(), colours::White);
}

void MapCanvas::ShowPreview(const QImage& patch, QPoint at)
{
    const QRect before(m_previewAt, m_preview.size());
    m_preview = patch;
    m_previewAt = at;
    // The union covers both where the old patch was and where the new one goes. A first preview's
    // old rectangle is empty, and united leaves it out.
    emit PreviewChanged(before.united(QRect(at, patch.size())));
}

void MapCanvas::ClearPreview()
{
    if (m_preview.isNull())
        return;
    const QRect before(m_previewAt, m_preview.size());
    m_preview = QImage();
    emit PreviewChanged(before);
}

} // namespace qev
