#pragma once

#include <QRect>

namespace qev {

// The zoom level of the preview window and where its picture lies. ZoomMode 0
// shows the canvas at its outer size, 1 at twice and 2 at half that size; each click on the
// picture steps 0 -> 1 -> 2 -> 0. Sizes and positions are pixels.
class PreviewZoom
{
public:
    int ZoomMode() const { return m_zoomMode; }
    // The next zoom level of the cycle.
    void ZoomStep() { m_zoomMode = (m_zoomMode + 1) % 3; }

    // The rectangle of the picture in a window whose inner area has that size: the canvas's
    // outer size times the zoom factor, centred (rounded towards the top-left); larger than the
    // area, it is cut off equally on both sides.
    QRect LayoutPreview(QSize canvasOuter, QSize inner) const;

    // Whether a window of that outer height (title bar and border included) is tall enough for
    // a change of its size to lay the picture out again: 3571 twips, 239 pixels.
    static bool ReachesLayoutHeight(int outerHeight) { return outerHeight >= LayoutHeight; }
    static constexpr int LayoutHeight = 239;

private:
    int m_zoomMode = 0;
};

} // namespace qev
