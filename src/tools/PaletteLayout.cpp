/*
 * Derives the frame, page button and scroll bar rectangles, and the scroll maximum, from the
 * frame's corner and the height down to the lower toolbar row.
 */
#include "tools/PaletteLayout.h"

#include "base/Rounding.h"
#include "canvas/CellGeometry.h"

namespace qev {

PaletteLayout LayOutPalette(QPoint frameTopLeft, int bottomRowTop, QSize container, int barWidth,
                            int buttonHeight)
{
    PaletteLayout layout;
    const int width = container.width() + barWidth;
    // With 32-pixel cells, a space of 500 gives round(15.125) = 15 cells; exactly 15 cells (480)
    // gives 14.5, which rounds to 14.
    const int height =
        CellSize * RoundToInt(double(bottomRowTop - frameTopLeft.y()) / CellSize - 0.5);
    layout.frame = QRect(frameTopLeft, QSize(width, height));
    const int stripLeft = layout.frame.left() + width - barWidth;
    layout.pageButton = QRect(stripLeft, layout.frame.top(), barWidth, buttonHeight);
    layout.scrollBar =
        QRect(stripLeft, layout.frame.top() + buttonHeight, barWidth, height - buttonHeight);
    layout.scrollMaximum = RoundToInt(double(container.height() - height) / CellSize);
    return layout;
}

} // namespace qev
