#include "tools/ui/SheetStripView.h"

#include "canvas/CellGeometry.h"
#include "platform/MaskPaint.h"
#include "platform/ui/KeyPresses.h"
#include "tools/CellRule.h"
#include "tools/Palette.h"
#include "tools/ToolSheet.h"

#include <QMouseEvent>
#include <QPainter>

namespace qev {

namespace {
constexpr Colour MarkerFill{0xC0FFFF};
constexpr Colour MarkerBorder{0x0000FF};
constexpr int MarkerBorderWidth = 3;
} // namespace

SheetStripView::SheetStripView(Palette& palette, ToolSheet& toolSheet, QWidget* parent)
    : QWidget(parent), m_palette(palette), m_toolSheet(toolSheet)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    for (auto signal : {&Palette::PageChanged, &Palette::MarkerMoved, &Palette::ScrollChanged})
        connect(&m_palette, signal, this, qOverload<>(&QWidget::update));
}

QPoint SheetStripView::ContainerPoint(QPoint widgetPos) const
{
    return widgetPos + QPoint(0, CellSize * m_palette.ScrollValue());
}

void SheetStripView::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    painter.setClipRegion(event->region());
    painter.fillRect(rect(), palette().color(QPalette::Base));
    painter.translate(0, -CellSize * m_palette.ScrollValue());

    const Surface& page = m_palette.PictureA();
    painter.drawImage(0, 0, page.Pixels(), 0, 0, page.Width(), page.Height());
    PaintMaskRect(painter, QRect(m_palette.MarkerPos(), QSize(CellSize, CellSize)), MarkerFill,
                  MarkerBorder, MarkerBorderWidth);
    const Surface& tools = m_palette.PictureB();
    painter.drawImage(0, m_palette.ToolSheetTop(), tools.Pixels(), 0, 0, tools.Width(),
                      tools.Height());
}

SheetStripView::Target SheetStripView::TargetAt(QPoint widgetPos) const
{
    const QPoint at = ContainerPoint(widgetPos);
    if (at.x() < 0 || at.y() < 0)
        return {};
    const Surface& page = m_palette.PictureA();
    if (at.x() < page.Width() && at.y() < page.Height())
        return {Target::Page, at, QPoint(CellOf(at.x()), CellOf(at.y()))};
    const Surface& tools = m_palette.PictureB();
    const QPoint onTools = at - QPoint(0, m_palette.ToolSheetTop());
    if (onTools.y() >= 0 && onTools.x() < tools.Width() && onTools.y() < tools.Height())
        return {Target::ToolSheet, onTools, QPoint(CellOf(onTools.x()), CellOf(onTools.y()))};
    return {};
}

void SheetStripView::Press(const Target& target)
{
    m_pressed = target;
    m_keysAtPress = KeyPresses::Count();
    if (target.sheet == Target::Page)
        m_palette.SelectTile(target.point);
    else if (target.sheet == Target::ToolSheet)
        m_toolSheet.Click(target.point);
}

void SheetStripView::mousePressEvent(QMouseEvent* event)
{
    Press(TargetAt(event->position().toPoint()));
}

void SheetStripView::mouseDoubleClickEvent(QMouseEvent* event)
{
    const Target target = TargetAt(event->position().toPoint());
    if (target.sheet != m_pressed.sheet || target.cell != m_pressed.cell ||
        KeyPresses::Count() != m_keysAtPress)
        Press(target);
}

} // namespace qev
