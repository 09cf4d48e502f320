#pragma once

#include <QRect>

namespace qev {

// Where the palette's parts go in the main window, in pixels.
struct PaletteLayout
{
    QRect frame;           // Picture3: the sheets' window plus the strip with the button and bar
    QRect pageButton;      // CommandANo
    QRect scrollBar;       // VScrollImg
    int scrollMaximum = 0; // VScrollImg's maximum: rows of the strip the frame cannot show
};

// Lays the palette out under the frame's top-left corner, down to the top of the lower toolbar
// row: the frame is as many whole cells high as fit (one fewer when the space is an exact odd
// number of cells); the button and the bar share the right-hand strip.
PaletteLayout LayOutPalette(QPoint frameTopLeft, int bottomRowTop, QSize container, int barWidth,
                            int buttonHeight);

} // namespace qev
