/*
 * Chooses the page orientation from the canvas's outer pixel size and the printable width; a
 * square or tall canvas always gets portrait.
 */
#include "print/PrintOrientation.h"

namespace qev {

PageOrientation OrientationFor(QSize canvasOuter, double printableWidthMm)
{
    const bool wide = canvasOuter.width() > canvasOuter.height();
    return wide && canvasOuter.width() > printableWidthMm ? PageOrientation::Landscape
                                                          : PageOrientation::Portrait;
}

} // namespace qev
