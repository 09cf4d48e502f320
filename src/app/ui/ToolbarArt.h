#pragma once

#include <QIcon>
#include <QPixmap>
#include <QString>

namespace qev {

// The toolbar's pictures and the program's icon, built into the executable (assets/svgrender)
// as the pixels a pixmap holds: 32-bit premultiplied ARGB after a little-endian width and
// height. Showing one needs no decoder.

// The picture `name` ("new", "open", ..., "app") at scale 1 (48 x 48 pixels) or 2 (96 x 96,
// with a device pixel ratio of 2); null when the executable has no such picture.
QPixmap ToolbarArt(const QString& name, int scale);

// The program's icon: its picture at scale 1 and, on a screen with a higher pixel ratio, at
// scale 2 as well. Needs the application object.
QIcon ApplicationIcon();

} // namespace qev
