#include "files/ui/StretchImage.h"

#include <QMouseEvent>
#include <QPainter>

namespace qev {

StretchImage::StretchImage(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void StretchImage::SetPicture(const QImage& picture)
{
    m_picture = picture;
    update();
}

void StretchImage::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawImage(rect(), m_picture);
}

void StretchImage::mouseReleaseEvent(QMouseEvent* event)
{
    // Each click of a double-click counts as a click of its own.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit Clicked();
}

} // namespace qev
