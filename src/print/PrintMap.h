#pragma once

#include "platform/PrinterPort.h"

#include <QPointF>
#include <QString>

namespace qev {

class Surface;

// Prints the map image on the current printer as one document with one page per copy: the
// orientation chosen from the canvas's outer size and the printable width the printer has now
// (the orientation then stays with the printer), the picture at its natural size with its
// top-left corner at `topLeftMm` (the print offsets, x across and y down, in millimetres), and
// `copies` pages (1..MaxCopies). Says how the printer took the job. A map that the offsets push
// wholly off the printable area is not sent (it would print blank pages): OffPaper, with the
// offsets and the printable size as the reason.
PrintResult PrintMap(PrinterPort& printer, const Surface& picture1, QPointF topLeftMm, int copies,
                     const QString& documentName);

} // namespace qev
