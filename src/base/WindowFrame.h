#pragma once

#include <QFont>
#include <QMargins>
#include <QRect>
#include <QString>

namespace qev {

// The client area of a window whose frame (title bar and borders, `frame` thick on each side)
// fills `area` exactly. Pixels, screen coordinates.
QRect ClientAreaFilling(const QRect& area, const QMargins& frame);

// The least width of a window whose title bar shows `title` whole: the title in the bold
// face of `font`, which title bars commonly use at about the size of the window's font, with
// room for the window icon and the title bar's buttons. Pixels.
int WidthForTitle(const QString& title, const QFont& font);

} // namespace qev
