#pragma once

#include "platform/PrinterPort.h"

#include <QSize>

namespace qev {

// The page orientation for a map: landscape when the canvas's outer size (pixels, frame
// included) is wider than tall and its outer width in pixels exceeds the printable width in
// millimetres of the printer as it stands (the two compared as plain numbers); else portrait.
PageOrientation OrientationFor(QSize canvasOuter, double printableWidthMm);

} // namespace qev
