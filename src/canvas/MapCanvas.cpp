#include "canvas/MapCanvas.h"

#include "canvas/CellGeometry.h"
#include "canvas/SizeRule.h"

namespace qev {

namespace {
constexpr int VerticalGridLines = 31;
constexpr int HorizontalGridLines = 23;
} // namespace

MapCanvas::MapCanvas()
    : m_picture1(colours::White, 1, Surface::Sizing::FollowsPicture),
      m_pictureUndo(colours::White, 0, Surface::Sizing::FollowsPicture),
      m_picture2(colours::White, 1, Surface::Sizing::FollowsPicture)
{
    m_picture1.SetListeners([this](const QRect& rect) { emit ImageChanged(rect); },
                            [this] {
                                m_viewport.SetCanvasOuterSize(m_picture1.OuterSize());
                                emit CanvasResized();
                            });
    m_viewport.SetListener([this] { emit ViewportChanged(); });
}

void MapCanvas::SetCursorPos(QPoint pos)
{
    if (pos == m_cursor)
        return;
    m_cursor = pos;
    emit CursorMoved();
}

void MapCanvas::PlaceCursor(QPoint at)
{
    if (!QRect(QPoint(0, 0), m_picture1.Size()).contains(at))
        return; // a press on the frame is not on a cell
    SetCursorPos(QPoint(CellSize * (at.x() / CellSize), CellSize * (at.y() / CellSize)));
}

void MapCanvas::LayOutGrid(QSize outer)
{
    // The lines reach across the drawing surface of a canvas of that outer size; the canvas
    // itself need not be resized for it, since nothing is drawn before the first map size.
    const int frame = m_picture1.Frame();
    const QSize surface = outer - QSize(2 * frame, 2 * frame);
    m_grid.clear();
    for (int i = 0; i < VerticalGridLines; ++i) {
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
    const QSize outer(CellSize * cells.width() + 2, CellSize * cells.height() + 2);
    m_picture1.SetOuterSize(outer);
    m_shadowSize = outer;
    emit ShadowResized();
    m_sizeLabel = SizeLabelText(outer);
    emit SizeLabelChanged();
    SetCursorPos(QPoint(0, 0));
    m_viewport.SetCanvasOuterSize(outer);
    m_viewport.Update();
}

MapEdit MapCanvas::BeginEdit()
{
    TakeUndoSnapshot();
    return MapEdit(m_picture1);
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
    const QSize cells(outer.width() / CellSize, outer.height() / CellSize);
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

} // namespace qev
