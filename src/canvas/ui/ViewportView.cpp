#include "canvas/ui/ViewportView.h"

#include "canvas/CellGeometry.h"
#include "canvas/MapCanvas.h"
#include "platform/ui/KeyPresses.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

#include <algorithm>
#include <cmath>

namespace qev {

namespace {

constexpr int CursorPen = 3;
const QColor FrameColour(0, 0, 0);
// The focus ring: its width and its gap from the canvas's frame, in pixels.
constexpr int FocusRingPen = 2;
constexpr int FocusRingGap = 2;
// How often a drag beyond the viewport's edge scrolls the map by a cell.
constexpr int DragScrollMilliseconds = 80;
const QString RangeTip = QStringLiteral(
    "地図の上でドラッグ：範囲を選択\nここをダブルクリック（Ctrl+A）：地図全体を選択");

// The dots of the grid lines that fall in `area` (map-image pixels): every other pixel of each
// line, starting with its first, and short of its end point.
QVector<QPoint> GridDots(const QVector<QLine>& lines, const QRect& area)
{
    QVector<QPoint> dots;
    for (const QLine& line : lines) {
        if (line.x1() == line.x2()) {
            if (line.x1() < area.left() || line.x1() > area.right())
                continue;
            const int first = std::max(line.y1(), area.top() + ((area.top() - line.y1()) & 1));
            const int end = std::min(line.y2(), area.bottom() + 1);
            for (int y = first; y < end; y += 2)
                dots.append(QPoint(line.x1(), y));
        } else {
            if (line.y1() < area.top() || line.y1() > area.bottom())
                continue;
            const int first = std::max(line.x1(), area.left() + ((area.left() - line.x1()) & 1));
            const int end = std::min(line.x2(), area.right() + 1);
            for (int x = first; x < end; x += 2)
                dots.append(QPoint(x, line.y1()));
        }
    }
    return dots;
}

QPoint Floor(QPointF p)
{
    return QPoint(int(std::floor(p.x())), int(std::floor(p.y())));
}

} // namespace

ViewportView::ViewportView(MapCanvas& canvas, const KeyPresses& keyPresses, QWidget* parent)
    : QWidget(parent), m_canvas(canvas), m_keyPresses(keyPresses)
{
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleName(QStringLiteral("地図"));
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
    m_dragScroll.setInterval(DragScrollMilliseconds);
    connect(&m_dragScroll, &QTimer::timeout, this, &ViewportView::ScrollTowardsDragPointer);
    connect(&m_canvas, &MapCanvas::ImageChanged, this, &ViewportView::UpdateImageRect);
    connect(&m_canvas, &MapCanvas::PreviewChanged, this, &ViewportView::UpdateImageRect);
    for (auto signal : {&MapCanvas::CanvasResized, &MapCanvas::ShadowResized,
                        &MapCanvas::ViewportChanged, &MapCanvas::CursorMoved})
        connect(&m_canvas, signal, this, qOverload<>(&QWidget::update));
}

QPoint ViewportView::CanvasOrigin() const
{
    return Floor(m_canvas.Viewport().CanvasPosition());
}

QPoint ViewportView::MapPoint(QPoint widgetPos) const
{
    const int frame = m_canvas.Picture1().Frame();
    return widgetPos - CanvasOrigin() - QPoint(frame, frame);
}

QRect ViewportView::CursorScreenRect() const
{
    const int frame = m_canvas.Picture1().Frame();
    const QRect shown =
        m_canvas.CursorRect().translated(CanvasOrigin() + QPoint(frame, frame)) & rect();
    return shown.isEmpty() ? QRect() : QRect(mapToGlobal(shown.topLeft()), shown.size());
}

void ViewportView::SetFocusRingShown(bool shown)
{
    if (shown == m_focusRingShown)
        return;
    m_focusRingShown = shown;
    update();
}

void ViewportView::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    if (m_focusRingShown)
        update();
}

void ViewportView::focusOutEvent(QFocusEvent* event)
{
    QWidget::focusOutEvent(event);
    if (m_focusRingShown)
        update();
}

void ViewportView::UpdateImageRect(const QRect& imageRect)
{
    const int frame = m_canvas.Picture1().Frame();
    update(imageRect.translated(CanvasOrigin() + QPoint(frame, frame)));
}

bool ViewportView::event(QEvent* event)
{
    // Round the map (never over it, where the tip would hide cells) the tip tells how ranges
    // are selected.
    if (event->type() == QEvent::ToolTip) {
        const auto* help = static_cast<QHelpEvent*>(event);
        if (OnMap(MapPoint(help->pos())))
            QToolTip::hideText();
        else
            QToolTip::showText(help->globalPos(), RangeTip, this);
        return true;
    }
    return QWidget::event(event);
}

void ViewportView::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    painter.setClipRegion(event->region());
    painter.fillRect(rect(), colours::WindowGreen.ToQColor());

    const Surface& map = m_canvas.Picture1();
    const QPoint origin = CanvasOrigin();
    const QPoint shadow = Floor(m_canvas.Viewport().ShadowPosition());
    painter.fillRect(QRect(shadow, m_canvas.ShadowSize()), colours::ShadowTeal.ToQColor());

    const QRect outer(origin, map.OuterSize());
    const int frame = map.Frame();
    painter.fillRect(outer, FrameColour);
    const QPoint mapOrigin = origin + QPoint(frame, frame);
    painter.drawImage(QRect(mapOrigin, map.Size()), map.Pixels(), QRect(QPoint(0, 0), map.Size()));
    if (const QImage& preview = m_canvas.PreviewPatch(); !preview.isNull()) {
        painter.save();
        painter.setClipRect(QRect(mapOrigin, map.Size()), Qt::IntersectClip);
        painter.drawImage(mapOrigin + m_canvas.PreviewAt(), preview);
        painter.restore();
    }

    // Grid and cursor lie over the map image, inside the canvas only.
    painter.save();
    painter.setClipRect(QRect(mapOrigin, map.Size()), Qt::IntersectClip);
    painter.translate(mapOrigin);
    painter.setPen(colours::GridGrey.ToQColor());
    const QRect dirtyOnMap = event->rect().translated(-mapOrigin) & QRect(QPoint(0, 0), map.Size());
    painter.drawPoints(GridDots(m_canvas.GridLines(), dirtyOnMap));
    // The cursor: a red frame round its cell, or round the whole of a selected range.
    const QRect cursor = m_canvas.CursorRect();
    painter.setPen(Qt::NoPen);
    painter.setBrush(colours::Red.ToQColor());
    for (const QRect& side :
         {QRect(cursor.left(), cursor.top(), cursor.width(), CursorPen),
          QRect(cursor.left(), cursor.bottom() - CursorPen + 1, cursor.width(), CursorPen),
          QRect(cursor.left(), cursor.top(), CursorPen, cursor.height()),
          QRect(cursor.right() - CursorPen + 1, cursor.top(), CursorPen, cursor.height())})
        painter.drawRect(side);
    painter.restore();

    if (m_focusRingShown && hasFocus()) {
        // Round the canvas, kept inside the viewport when the map fills it.
        const int out = FocusRingGap + FocusRingPen;
        const QRect ring = outer.adjusted(-out, -out, out, out) & rect();
        painter.setPen(QPen(palette().color(QPalette::Highlight), FocusRingPen, Qt::SolidLine,
                            Qt::SquareCap, Qt::MiterJoin));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(QRectF(ring).adjusted(FocusRingPen / 2.0, FocusRingPen / 2.0,
                                               -FocusRingPen / 2.0, -FocusRingPen / 2.0));
    }
}

void ViewportView::mousePressEvent(QMouseEvent* event)
{
    m_keysAtPress = m_keyPresses.Count();
    // A double-click inside a range lays the tile over the whole range, though its first press
    // has made the cursor one cell: the range is remembered for it.
    m_rangeBeforePress = m_canvas.IsRangeSelected() ? m_canvas.CursorRect() : QRect();
    const QPoint at = MapPoint(event->position().toPoint());
    m_dragAnchor =
        event->button() == Qt::LeftButton && OnMap(at) ? std::optional(at) : std::nullopt;
    m_canvas.PlaceCursor(at);
}

void ViewportView::mouseReleaseEvent(QMouseEvent* event)
{
    // The range is what the moves made it: a release reported elsewhere (as another program's
    // synthetic pointer can report it after a move it sent later) changes nothing.
    if (event->button() != Qt::LeftButton)
        return;
    m_dragAnchor.reset();
    m_dragScroll.stop();
}

void ViewportView::mouseDoubleClickEvent(QMouseEvent* event)
{
    // Two quick presses with typing between them are two presses, not a double-click.
    if (m_keyPresses.Count() != m_keysAtPress) {
        mousePressEvent(event);
        return;
    }
    if (event->button() != Qt::LeftButton)
        return;
    const QPoint at = MapPoint(event->position().toPoint());
    if (!OnMap(at)) {
        // Round the map (its frame, the shadow, the background): the whole map is selected.
        m_canvas.SelectWholeMap();
        return;
    }
    m_dragAnchor = at;
    if (m_rangeBeforePress.contains(at)) {
        m_canvas.SelectCells(m_rangeBeforePress.topLeft(), m_rangeBeforePress.bottomRight());
        m_dragAnchor.reset();
    }
    emit CanvasDoubleClicked();
}

void ViewportView::mouseMoveEvent(QMouseEvent* event)
{
    if (m_dragAnchor && event->buttons().testFlag(Qt::LeftButton)) {
        m_dragPointer = event->position().toPoint();
        m_canvas.SelectCells(*m_dragAnchor, MapPoint(m_dragPointer));
        if (rect().contains(m_dragPointer))
            m_dragScroll.stop();
        else if (!m_dragScroll.isActive())
            m_dragScroll.start();
    }
    emit PointerMoved();
}

void ViewportView::ScrollTowardsDragPointer()
{
    if (!m_dragAnchor) {
        m_dragScroll.stop();
        return;
    }
    CanvasViewport& view = m_canvas.Viewport();
    const auto step = [](int at, int size) { return at < 0 ? -1 : at >= size ? 1 : 0; };
    if (const int dx = step(m_dragPointer.x(), width()); dx && view.Horizontal().visible)
        view.SetHorizontalValue(view.Horizontal().value + dx);
    if (const int dy = step(m_dragPointer.y(), height()); dy && view.Vertical().visible)
        view.SetVerticalValue(view.Vertical().value + dy);
    m_canvas.SelectCells(*m_dragAnchor, MapPoint(m_dragPointer));
}

bool ViewportView::OnMap(QPoint at) const
{
    return QRect(QPoint(0, 0), m_canvas.Picture1().Size()).contains(at);
}

} // namespace qev
