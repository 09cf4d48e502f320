#include "print/PrintMap.h"

#include "base/Surface.h"
#include "platform/PrinterPort.h"
#include "print/PrintOrientation.h"

#include <QRectF>

#include <cmath>

namespace qev {

namespace {

// A pixel of the picture at its natural size, 96 to the inch.
constexpr double MmPerPixel = 25.4 / 96;

QString Millimetres(double value)
{
    return QString::number(value, 'g', 10) + QStringLiteral(" mm");
}

// The offsets as they were read from the fields, which may differ from what the user meant to type,
// and the printable area they have to fit.
QString OffPaperReason(QPointF topLeftMm, QSizeF paper)
{
    return QStringLiteral("いまの印刷位置：上へ(-)下へ(+) %1、左へ(-)右へ(+) %2\n"
                          "用紙の印刷できる範囲：横 %3 × 縦 %4")
        .arg(Millimetres(topLeftMm.y()), Millimetres(topLeftMm.x()),
             Millimetres(std::round(paper.width() * 10) / 10),
             Millimetres(std::round(paper.height() * 10) / 10));
}

} // namespace

PrintResult PrintMap(PrinterPort& printer, const Surface& picture1, QPointF topLeftMm, int copies,
                     const QString& documentName)
{
    printer.SetOrientation(OrientationFor(picture1.OuterSize(), printer.PrintableSizeMm().width()));
    PrintJob job;
    job.picture = picture1.TakeImage();
    job.topLeftMm = topLeftMm;
    job.pages = copies;
    job.documentName = documentName;
    const QSizeF paper = printer.PrintableSizeMm();
    const QRectF mapMm(job.topLeftMm, QSizeF(job.picture.size()) * MmPerPixel);
    if (!paper.isEmpty() && !mapMm.intersects(QRectF(QPointF(0, 0), paper)))
        return {PrintOutcome::OffPaper, OffPaperReason(job.topLeftMm, paper)};
    return printer.Print(job);
}

} // namespace qev
