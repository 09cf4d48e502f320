#include "tools/OutlinedText.h"

#include "base/Surface.h"

namespace qev {

void DrawOutlinedText(Surface& surface, const QString& text, QPoint at, const TextFont& font)
{
    // The ten drawings reach the view as one change.
    const Surface::Batch batch(surface);
    const PictureFont face = MakePictureFont(font);
    for (int dx = -1; dx <= 1; ++dx) {
        for (int dy = -1; dy <= 1; ++dy)
            surface.WriteText(at + QPoint(dx, dy), text, face, colours::Black);
    }
    surface.WriteText(at, text, face, colours::White);
}

} // namespace qev
