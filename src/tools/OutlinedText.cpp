#include "tools/OutlinedText.h"

#include "platform/Surface.h"

namespace qev {

void DrawOutlinedText(Surface& surface, const QString& text, QPoint at, const TextFont& font)
{
    // The ten drawings reach the view as one change.
    const Surface::Batch batch(surface);
    for (int dx = -1; dx <= 1; ++dx) {
        for (int dy = -1; dy <= 1; ++dy)
            surface.WriteText(at + QPoint(dx, dy), text, font, colours::Black);
    }
    surface.WriteText(at, text, font, colours::White);
}

} // namespace qev
