/*
 * Paints a caption over a flat bar fill and reports each pointer move over the bar as
 * PointerMoved.
 */
#include "app/ui/TitleBar.h"

#include "base/Colour.h"

#include <QPainter>

namespace qev {

TitleBar::TitleBar(const QFont& font, Qt::Alignment alignment, QWidget* parent)
    : QWidget(parent), m_alignment(alignment)
{
    setFont(font);
    setMouseTracking(true);
    // The bar fills its whole rectangle on every paint, so Qt need not clear the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TitleBar::SetCaption(const QString& caption)
{
    m_caption = caption;
    update();
}

void TitleBar::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), colours::BarGrey.ToQColor());
    painter.setPen(colours::WindowGreen.ToQColor());
    const QFontMetrics metrics(font());
    const int width = metrics.horizontalAdvance(m_caption);
    // Trailing blanks count in the advance: a bar 200 wide with a caption advance of 150 starts
    // the text at x = 50.
    const int x = m_alignment & Qt::AlignRight ? this->width() - width : 0;
    painter.drawText(QPoint(x, metrics.ascent()), m_caption);
}

void TitleBar::mouseMoveEvent(QMouseEvent*)
{
    emit PointerMoved();
}

} // namespace qev
