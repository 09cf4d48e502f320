#pragma once

#include "platform/TextFont.h"

#include <QPoint>
#include <QString>

namespace qev {

class Surface;

// Draws the text in white with a black outline one pixel wide on every side, its first
// character cell's top-left at `at`: nine black drawings at the offsets -1, 0, 1 in each
// direction (x outer, y inner), then the white one at `at`. Only glyphs are drawn; what lies
// behind and outside the surface stays as it was.
void DrawOutlinedText(Surface& surface, const QString& text, QPoint at, const TextFont& font);

} // namespace qev
