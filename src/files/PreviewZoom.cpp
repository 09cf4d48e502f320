#include "files/PreviewZoom.h"

#include <cmath>

namespace qev {

QRect PreviewZoom::LayoutPreview(QSize canvasOuter, QSize inner) const
{
    // The outer size of a canvas is even (32 per cell and a frame of 1 on each side), so half
    // of it is a whole number.
    QSize size = canvasOuter;
    if (m_zoomMode == 1)
        size *= 2;
    else if (m_zoomMode == 2)
        size = QSize(canvasOuter.width() / 2, canvasOuter.height() / 2);
    const int left = int(std::floor((inner.width() - size.width()) / 2.0));
    const int top = int(std::floor((inner.height() - size.height()) / 2.0));
    return QRect(QPoint(left, top), size);
}

} // namespace qev
