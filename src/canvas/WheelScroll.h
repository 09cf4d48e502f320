#pragma once

#include <QtGlobal>

#include <optional>

namespace qev {

// The bars the mouse wheel can move.
enum class WheelBar
{
    Palette,
    CanvasVertical,
    CanvasHorizontal
};

// Value and maximum of a scroll bar.
struct WheelBarState
{
    int value = 0;
    int maximum = 0;
};

// The main window's outer frame on the screen, and where its viewport starts in the client
// area, in pixels.
struct WheelWindow
{
    int outerLeft = 0;
    int outerTop = 0;
    int outerHeight = 0;
    int viewportLeft = 232;
};

struct WheelStep
{
    WheelBar bar;
    int value; // the bar's new value
};

// Packs a wheel event the way the window message carries it: the rotation (+120 a notch away
// from the user) in the high 16 bits of wParam, the key-state bits in the low 16; the pointer's
// screen x in the low and y in the high 16 bits of lParam. Each half is a signed 16-bit number.
quint32 MakeWheelWParam(int delta, int keyState = 0);
quint32 MakeWheelLParam(int screenX, int screenY);

// Scrolls by one wheel message. The pointer, made relative to the window's outer top-left
// corner, chooses the bar: left of the viewport the palette bar, else in the upper 80 % of the
// window's height the canvas's vertical bar, else its horizontal bar. The bar moves five cells
// towards its start for a positive rotation and towards its end for a negative one, however
// large the rotation, kept within 0..maximum; a rotation of 0 sets the bar to 0.
WheelStep ScrollByWheel(quint32 wParam, quint32 lParam, const WheelWindow& window,
                        WheelBarState palette, WheelBarState vertical, WheelBarState horizontal);

} // namespace qev
