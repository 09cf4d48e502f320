/*
 * Fills a rectangle with the AND raster operation, the inside in one colour and a frame of
 * borderWidth pixels in another, and leaves the painter's state as it found it.
 */
#include "base/MaskPaint.h"

#include <QPainter>

#include <algorithm>

namespace qev {

void PaintMaskRect(QPainter& painter, const QRect& rect, Colour fill, Colour border,
                   int borderWidth)
{
    if (rect.isEmpty())
        return;
    painter.save();
    painter.setCompositionMode(QPainter::RasterOp_SourceAndDestination);
    painter.setPen(Qt::NoPen);
    // When the border takes the whole rectangle, as with a 4-pixel-wide rectangle and borderWidth
    // 2, the inside is empty and only the border is drawn.
    const QRect inner = rect.adjusted(borderWidth, borderWidth, -borderWidth, -borderWidth);
    if (!inner.isEmpty())
        painter.fillRect(inner, QColor::fromRgb(fill.ToRgb()));
    const QColor edge = QColor::fromRgb(border.ToRgb());
    // The band width is clamped to the rectangle, so the top and bottom bands never overrun it.
    const int b = std::min({borderWidth, rect.width(), rect.height()});
    if (b > 0) {
        painter.fillRect(QRect(rect.left(), rect.top(), rect.width(), b), edge);
        painter.fillRect(QRect(rect.left(), rect.bottom() - b + 1, rect.width(), b), edge);
        // The side bands cover only the rows between the top and bottom bands, so no corner is
        // painted twice.
        const int sideHeight = rect.height() - 2 * b;
        if (sideHeight > 0) {
            painter.fillRect(QRect(rect.left(), rect.top() + b, b, sideHeight), edge);
            painter.fillRect(QRect(rect.right() - b + 1, rect.top() + b, b, sideHeight), edge);
        }
    }
    painter.restore();
}

} // namespace qev
