#include "print/PrintMap.h"

#include "base/NumericValue.h"
#include "base/Surface.h"
#include "platform/PrinterPort.h"
#include "print/CopiesRule.h"
#include "print/PrintOffsets.h"
#include "print/PrintOrientation.h"

#include <algorithm>

namespace qev {

namespace {

// An offset beyond any paper only pushes the map off the page; keeping it finite keeps the
// drawing arithmetic finite too.
constexpr double MaxOffsetMm = 10000;

double OffsetMm(const QString& text)
{
    return std::clamp(NumericValue(text), -MaxOffsetMm, MaxOffsetMm);
}

} // namespace

PrintResult PrintMap(PrinterPort& printer, const Surface& picture1, const PrintOffsets& offsets,
                     const QString& copiesText, const QString& documentName)
{
    printer.SetOrientation(OrientationFor(picture1.OuterSize(), printer.PrintableWidthMm()));
    PrintJob job;
    job.picture = picture1.TakeImage();
    job.topLeftMm = QPointF(OffsetMm(offsets.Text(1)), OffsetMm(offsets.Text(0)));
    job.pages = CopiesToPrint(copiesText);
    job.documentName = documentName;
    return printer.Print(job);
}

} // namespace qev
