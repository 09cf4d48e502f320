#include "app/ui/ToolbarImage.h"

#include "app/MainLayout.h"

#include <QIcon>
#include <QMouseEvent>
#include <QPainter>

namespace qev {

ToolbarImage::ToolbarImage(int index, const QString& art, const QString& tooltip, QWidget* parent)
    : QWidget(parent), m_index(index)
{
    const int side = layout::ToolbarImageSize;
    QIcon icon;
    icon.addFile(QStringLiteral(":/toolbar/%1.png").arg(art), QSize(side, side));
    icon.addFile(QStringLiteral(":/toolbar/%1@2x.png").arg(art), QSize(2 * side, 2 * side));
    m_picture = icon.pixmap(QSize(side, side), devicePixelRatioF());
    setToolTip(tooltip);
    setMouseTracking(true);
    resize(side, side);
}

void ToolbarImage::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawPixmap(rect(), m_picture);
}

void ToolbarImage::mouseMoveEvent(QMouseEvent*)
{
    emit Moved(m_index);
}

void ToolbarImage::mousePressEvent(QMouseEvent* event)
{
    m_pressed = event->button() == Qt::LeftButton;
}

void ToolbarImage::mouseReleaseEvent(QMouseEvent* event)
{
    const bool click = m_pressed && event->button() == Qt::LeftButton &&
                       rect().contains(event->position().toPoint());
    m_pressed = false;
    if (click)
        emit Clicked(m_index);
}

} // namespace qev
