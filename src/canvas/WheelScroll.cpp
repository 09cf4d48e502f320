/*
 * Packs wheel messages the way the window carries them, then turns one message into a new value
 * for the bar under the pointer.
 */
#include "canvas/WheelScroll.h"

#include "base/Rounding.h"

#include <algorithm>
#include <cmath>

namespace qev {

namespace {

constexpr int CellsPerNotch = 5;

// Each half is read back as a signed 16-bit number, so a negative rotation or screen coordinate
// keeps its sign.
qint16 High(quint32 v)
{
    return qint16(quint16(v >> 16));
}

qint16 Low(quint32 v)
{
    return qint16(quint16(v & 0xFFFF));
}

} // namespace

quint32 MakeWheelWParam(int delta, int keyState)
{
    // Example: a delta of -120 becomes 0xFF88 in the high half.
    return (quint32(quint16(qint16(delta))) << 16) | quint16(keyState);
}

quint32 MakeWheelLParam(int screenX, int screenY)
{
    return (quint32(quint16(qint16(screenY))) << 16) | quint16(qint16(screenX));
}

WheelStep ScrollByWheel(quint32 wParam, quint32 lParam, const WheelWindow& window,
                        WheelBarState palette, WheelBarState vertical, WheelBarState horizontal)
{
    const int delta = High(wParam);
    const int x = Low(lParam) - window.outerLeft;
    const int y = High(lParam) - window.outerTop;

    // The horizontal bar applies only when the pointer is right of the viewport's start and in the
    // window's lowest fifth.
    WheelStep step{WheelBar::CanvasHorizontal, 0};
    WheelBarState bar = horizontal;
    if (x < window.viewportLeft) {
        step.bar = WheelBar::Palette;
        bar = palette;
    } else if (y < 0.8 * window.outerHeight) {
        step.bar = WheelBar::CanvasVertical;
        bar = vertical;
    }

    // A rotation of 0 has no direction: the new value stays at its starting value 0.
    int value = 0;
    if (delta != 0)
        value = RoundToInt(bar.value - double(delta) / std::abs(delta) * CellsPerNotch);
    // std::max keeps clamp's upper bound at least 0 when the maximum is negative.
    step.value = std::clamp(value, 0, std::max(0, bar.maximum));
    return step;
}

} // namespace qev
