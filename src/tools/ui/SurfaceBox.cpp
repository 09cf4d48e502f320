/*
 * Fills the widget with the surface's background colour, then draws the surface's pixels from the
 * top-left, so any part of the widget beyond the surface shows the background.
 */
#include "tools/ui/SurfaceBox.h"

#include "base/Surface.h"

#include <QPainter>

namespace qev {

SurfaceBox::SurfaceBox(const Surface& surface, QWidget* parent)
    : QWidget(parent), m_surface(surface)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void SurfaceBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), m_surface.Background().ToQColor());
    painter.drawImage(0, 0, m_surface.Pixels(), 0, 0, m_surface.Width(), m_surface.Height());
}

} // namespace qev
