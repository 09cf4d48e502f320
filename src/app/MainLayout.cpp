/*
 * Computes the canvas scroll bars, the viewport between them and the bottom toolbar row's top from
 * the window's inner size.
 */
#include "app/MainLayout.h"

namespace qev {

MainLayout LayOutMainWindow(QSize inner, int scrollBarThickness, int bottomImageHeight,
                            int bottomRowLeft)
{
    MainLayout result;
    const int vTop = layout::CanvasBarsTop;
    result.vScroll1 = QRect(inner.width() - scrollBarThickness, vTop, scrollBarThickness,
                            inner.height() - vTop - scrollBarThickness);
    result.hScroll1 =
        QRect(layout::ViewportLeft, inner.height() - scrollBarThickness,
              inner.width() - layout::ViewportLeft - result.vScroll1.width(), scrollBarThickness);
    // At the default 798 by 573 size with 17-pixel bars, vScroll1 is (781,64,17,492), hScroll1 is
    // (232,556,549,17) and the viewport is (232,72,549,484).
    result.viewport = QRect(layout::ViewportLeft, layout::ViewportTop,
                            result.vScroll1.left() - layout::ViewportLeft,
                            result.hScroll1.top() - layout::ViewportTop);
    // For example, 573 − 48 − 8 gives 517.
    result.bottomRowTop = inner.height() - bottomImageHeight - bottomRowLeft;
    return result;
}

} // namespace qev
