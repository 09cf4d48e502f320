/*
 * Draws the scrolled strip and turns pointer input into palette actions. A press is mapped to a
 * Target, either a page cell, a tool-sheet cell or nothing, in that sheet's own pixels. It then
 * goes to Palette::SelectTile or ToolSheet::Click. The palette's signals trigger repaints and
 * re-hovers, so the tooltip and accessible name follow cells that move under a still pointer.
 * m_pressed and m_keysAtPress, set on each press, decide whether the second press of a
 * double-click counts.
 */
#include "tools/ui/SheetStripView.h"

#include "base/MaskPaint.h"
#include "canvas/CellGeometry.h"
#include "platform/ui/KeyPresses.h"
#include "tools/CellRule.h"
#include "tools/Palette.h"
#include "tools/ToolSheet.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

namespace qev {

namespace {
constexpr Colour MarkerFill{0xC0FFFF};
constexpr Colour MarkerBorder{0x0000FF};
constexpr int MarkerBorderWidth = 3;
// The frame round a plain cell: a grey that shows on the page's light ground and on white.
const QColor PlainCellFrame(150, 150, 150);
} // namespace

SheetStripView::SheetStripView(Palette& palette, ToolSheet& toolSheet, const KeyPresses& keyPresses,
                               QWidget* parent)
    : QWidget(parent), m_palette(palette), m_toolSheet(toolSheet), m_keyPresses(keyPresses)
{
    // paintEvent fills the whole widget before drawing, so Qt need not clear it first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Mouse moves must arrive with no button held, for Hover to name the cell under the pointer.
    setMouseTracking(true);
    setAccessibleName(QString::fromUtf16(StripName));
    for (auto signal : {&Palette::PageChanged, &Palette::MarkerMoved, &Palette::ScrollChanged})
        connect(&m_palette, signal, this, qOverload<>(&QWidget::update));
    // A page change or scroll moves the cells under a pointer that stays put, so the name must be
    // read again.
    for (auto signal : {&Palette::PageChanged, &Palette::ScrollChanged})
        connect(&m_palette, signal, this, &SheetStripView::HoverWherePointerIs);
}

QPoint SheetStripView::ContainerPoint(QPoint widgetPos) const
{
    // The scroll value counts whole cells: with a value of 2, a widget point lies two cells
    // further down the strip.
    return widgetPos + QPoint(0, CellSize * m_palette.ScrollValue());
}

void SheetStripView::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    painter.setClipRegion(event->region());
    painter.fillRect(rect(), palette().color(QPalette::Base));
    // From here on, drawing is in strip (container) coordinates, matching ContainerPoint.
    painter.translate(0, -CellSize * m_palette.ScrollValue());

    const Surface& page = m_palette.PictureA();
    painter.drawImage(0, 0, page.Pixels(), 0, 0, page.Width(), page.Height());
    // A thin frame shows a plain cell as a tile, not as a gap in the page.
    painter.setPen(PlainCellFrame);
    painter.setBrush(Qt::NoBrush);
    for (const QPoint cell : m_palette.PlainCells())
        painter.drawRect(QRect(cell, QSize(CellSize - 1, CellSize - 1)));
    // The marker goes over the page but before the tool sheet, which is drawn last at its own top.
    PaintMaskRect(painter, QRect(m_palette.MarkerPos(), QSize(CellSize, CellSize)), MarkerFill,
                  MarkerBorder, MarkerBorderWidth);
    const Surface& tools = m_palette.PictureB();
    painter.drawImage(0, m_palette.ToolSheetTop(), tools.Pixels(), 0, 0, tools.Width(),
                      tools.Height());
}

QString SheetStripView::CellNameAt(QPoint widgetPos) const
{
    const Target target = TargetAt(widgetPos);
    if (target.sheet == Target::None)
        return {};
    return m_palette.CellName(
        target.sheet == Target::Page ? PaletteSheet::Page : PaletteSheet::Tools, target.cell);
}

void SheetStripView::Hover(QPoint widgetPos, QPoint globalPos)
{
    m_pointer = widgetPos;
    const QString name = CellNameAt(widgetPos);
    setAccessibleName(name.isEmpty() ? QString::fromUtf16(StripName) : name);
    // Only a tooltip already on screen is changed here; a new one appears through the ToolTip
    // event in event().
    if (QToolTip::isVisible() && QToolTip::text() != name)
        ShowTip(name, globalPos);
}

void SheetStripView::ShowTip(const QString& name, QPoint globalPos)
{
    if (name.isEmpty())
        QToolTip::hideText();
    else
        QToolTip::showText(globalPos, name, this);
}

void SheetStripView::HoverWherePointerIs()
{
    // Does nothing once the pointer has left the strip.
    if (m_pointer)
        Hover(*m_pointer, mapToGlobal(*m_pointer));
}

bool SheetStripView::event(QEvent* event)
{
    if (event->type() != QEvent::ToolTip)
        return QWidget::event(event);
    const auto* help = static_cast<QHelpEvent*>(event);
    // The event is taken in full, so Qt shows no tooltip of its own.
    ShowTip(CellNameAt(help->pos()), help->globalPos());
    return true;
}

SheetStripView::Target SheetStripView::TargetAt(QPoint widgetPos) const
{
    const QPoint at = ContainerPoint(widgetPos);
    if (at.x() < 0 || at.y() < 0)
        return {};
    const Surface& page = m_palette.PictureA();
    // The page is tested first; a point in the gap between the page and the tool sheet falls
    // through both tests and gives no target.
    if (at.x() < page.Width() && at.y() < page.Height())
        return {Target::Page, at, QPoint(CellOf(at.x()), CellOf(at.y()))};
    const Surface& tools = m_palette.PictureB();
    const QPoint onTools = at - QPoint(0, m_palette.ToolSheetTop());
    // Negative x was ruled out above, so only the top edge of the tool sheet needs a check here.
    if (onTools.y() >= 0 && onTools.x() < tools.Width() && onTools.y() < tools.Height())
        return {Target::ToolSheet, onTools, QPoint(CellOf(onTools.x()), CellOf(onTools.y()))};
    return {};
}

void SheetStripView::Press(const Target& target)
{
    m_pressed = target;
    // The key count at the press lets a later double-click tell whether a key came in between.
    m_keysAtPress = m_keyPresses.Count();
    if (target.sheet == Target::Page)
        m_palette.SelectTile(target.point);
    else if (target.sheet == Target::ToolSheet)
        m_toolSheet.Click(target.point);
}

void SheetStripView::mousePressEvent(QMouseEvent* event)
{
    // Any button presses; a point outside both sheets presses nothing but is still recorded.
    Press(TargetAt(event->position().toPoint()));
}

void SheetStripView::mouseMoveEvent(QMouseEvent* event)
{
    Hover(event->position().toPoint(), event->globalPosition().toPoint());
}

void SheetStripView::leaveEvent(QEvent* event)
{
    // With no pointer kept, scrolling or a page change after the pointer leaves names nothing.
    m_pointer.reset();
    setAccessibleName(QString::fromUtf16(StripName));
    QWidget::leaveEvent(event);
}

void SheetStripView::mouseDoubleClickEvent(QMouseEvent* event)
{
    const Target target = TargetAt(event->position().toPoint());
    // Qt delivers the second press of a double-click here instead of to mousePressEvent. For
    // example, click tile (2, 3), press a key, and click it again quickly: the key count differs,
    // so the tile is placed again. Without the key it is placed only once.
    if (target.sheet != m_pressed.sheet || target.cell != m_pressed.cell ||
        m_keyPresses.Count() != m_keysAtPress)
        Press(target);
}

} // namespace qev
