/*
 * Works out where the canvas sits in the viewport and the state of both scroll bars, then tells
 * the one listener. Update lays out from scratch, while the value setters move the canvas only in
 * a direction where it does not fit.
 */
#include "canvas/CanvasViewport.h"

#include "base/Rounding.h"
#include "canvas/CellGeometry.h"

#include <algorithm>
#include <cmath>

namespace qev {

namespace {

// The bar maximum for a canvas that does not fit: two cells past the far edge, so the last
// cells can be scrolled clear of the viewport's edge.
int ScrollMaximum(int canvasOuter, int viewportInner)
{
    // For a canvas outer width of 1026 and a viewport of 800: floor(226 / 32) + 2 = 9.
    return RoundToInt(std::floor(double(canvasOuter - viewportInner) / CellSize) + 2);
}

} // namespace

CanvasViewport::CanvasViewport(QSize viewportSize) : m_viewport(viewportSize) {}

void CanvasViewport::Changed()
{
    if (m_changed)
        m_changed();
}

void CanvasViewport::Update()
{
    // The test is strict, so a canvas exactly the viewport's size gets a bar, with maximum floor(0
    // / 32) + 2 = 2.
    if (m_viewport.height() > m_canvas.height()) {
        m_vertical.visible = false;
        // Dividing as a double keeps the half pixel: a viewport of 601 and a canvas of 98 give
        // 251.5.
        m_canvasPos.setY((m_viewport.height() - m_canvas.height()) / 2.0);
    } else {
        m_vertical.visible = true;
        m_vertical.maximum = ScrollMaximum(m_canvas.height(), m_viewport.height());
        m_vertical.value = 0;
        m_canvasPos.setY(0);
    }
    if (m_viewport.width() > m_canvas.width()) {
        m_horizontal.visible = false;
        m_canvasPos.setX((m_viewport.width() - m_canvas.width()) / 2.0);
    } else {
        m_horizontal.visible = true;
        m_horizontal.maximum = ScrollMaximum(m_canvas.width(), m_viewport.width());
        m_horizontal.value = 0;
        m_canvasPos.setX(0);
    }
    Changed();
}

void CanvasViewport::SetHorizontalValue(int value)
{
    m_horizontal.value = std::clamp(value, 0, m_horizontal.maximum);
    // Where the canvas is centred, the value is still stored, but the canvas does not move.
    if (!(m_viewport.width() > m_canvas.width()))
        m_canvasPos.setX(-CellSize * m_horizontal.value);
    Changed();
}

void CanvasViewport::SetVerticalValue(int value)
{
    m_vertical.value = std::clamp(value, 0, m_vertical.maximum);
    if (!(m_viewport.height() > m_canvas.height()))
        m_canvasPos.setY(-CellSize * m_vertical.value);
    Changed();
}

} // namespace qev
