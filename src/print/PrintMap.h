#pragma once

#include "platform/PrinterPort.h"

#include <QString>

namespace qev {

class PrintOffsets;
class Surface;

// Prints the map image on the current printer as one document with one page per copy: the
// orientation chosen from the canvas's outer size and the printable width the printer has now
// (the orientation then stays with the printer), the picture at its natural size with its
// top-left corner at the print offsets in millimetres (`TextIchi(1)` across, `TextIchi(0)`
// down, each read by the numeric-field rule). Says how the printer took the job. A map that
// the offsets push wholly off the printable area is not sent (it would print blank pages):
// OffPaper, with the offsets read and the printable size as the reason.
PrintResult PrintMap(PrinterPort& printer, const Surface& picture1, const PrintOffsets& offsets,
                     const QString& copiesText, const QString& documentName);

} // namespace qev
