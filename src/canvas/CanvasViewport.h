#pragma once

#include <QPointF>
#include <QSize>

#include <functional>

namespace qev {

// State of one of the canvas scroll bars. Hidden bars keep their value and maximum.
struct ScrollBarState
{
    int value = 0;
    int maximum = 0;
    bool visible = false;
};

// Where the canvas and its drop shadow lie in the viewport, and the two scroll bars that move
// it in steps of one cell. In a direction where the canvas fits (strictly smaller than the
// viewport) it is centred and that bar is hidden; where it does not fit, it is shown from
// canvas position -32 x the bar's value. Positions are pixels within the viewport and may
// end in a half when centred.
class CanvasViewport
{
public:
    explicit CanvasViewport(QSize viewportSize = {});

    void SetViewportSize(QSize size) { m_viewport = size; }
    QSize ViewportSize() const { return m_viewport; }

    // The canvas's outer size as it is now; the bar handlers compare against it.
    void SetCanvasOuterSize(QSize outer) { m_canvas = outer; }
    QSize CanvasOuterSize() const { return m_canvas; }

    // Lays the canvas out afresh for its current size: centred or scrolled back to the start,
    // bars shown or hidden, maxima set, values 0 in the directions that do not fit.
    void Update();

    // A scroll bar's value changed (by the user, the wheel or Update); clamped to 0..maximum.
    void SetHorizontalValue(int value);
    void SetVerticalValue(int value);

    const ScrollBarState& Horizontal() const { return m_horizontal; }
    const ScrollBarState& Vertical() const { return m_vertical; }
    QPointF CanvasPosition() const { return m_canvasPos; }
    QPointF ShadowPosition() const { return m_canvasPos + QPointF(4, 4); }

    // Told after every change of the canvas position or of a bar.
    void SetListener(std::function<void()> changed) { m_changed = std::move(changed); }

private:
    void Changed();

    QSize m_viewport;
    QSize m_canvas;
    QPointF m_canvasPos;
    ScrollBarState m_horizontal;
    ScrollBarState m_vertical;
    std::function<void()> m_changed;
};

} // namespace qev
