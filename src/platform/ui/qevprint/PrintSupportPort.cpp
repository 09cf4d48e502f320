#include "platform/ui/qevprint/PrintSupportPort.h"

#include "platform/ui/PrintModule.h"
#include "platform/ui/qevprint/CupsQueue.h"

#include <QApplication>
#include <QPageSetupDialog>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

#include <algorithm>
#include <type_traits>

namespace qev {

namespace {

// A picture's natural size: its pixels at 96 to the inch.
constexpr double MmPerPixel = 25.4 / 96.0;
// No job prints more pages than this.
constexpr int MaxPages = 999;

bool Exists(const QString& name)
{
    return !name.isEmpty() && !QPrinterInfo::printerInfo(name).isNull();
}

} // namespace

PrintSupportPort::PrintSupportPort() = default;

PrintSupportPort::~PrintSupportPort() = default;

QString PrintSupportPort::UnavailableReason()
{
    return {};
}

QStringList PrintSupportPort::PrinterNames()
{
    return QPrinterInfo::availablePrinterNames();
}

QString PrintSupportPort::CurrentPrinter()
{
    if (!m_currentKnown) {
        m_currentKnown = true;
        const QString name = QPrinterInfo::defaultPrinterName();
        if (PrinterFor(name))
            m_current = name;
    }
    return m_current;
}

bool PrintSupportPort::SelectPrinter(const QString& name)
{
    if (!Exists(name) || !PrinterFor(name))
        return false;
    m_currentKnown = true;
    m_current = name;
    return true;
}

void PrintSupportPort::ShowPrinterSetup(const QString& name)
{
    if (!Exists(name))
        return;
    if (QPrinter* printer = PrinterFor(name)) {
        QPageSetupDialog dialog(printer, QApplication::activeModalWidget());
        dialog.exec();
    }
}

QSizeF PrintSupportPort::PrintableSizeMm()
{
    QPrinter* printer = Current();
    return printer ? printer->pageLayout().paintRect(QPageLayout::Millimeter).size() : QSizeF();
}

void PrintSupportPort::SetOrientation(PageOrientation orientation)
{
    if (QPrinter* printer = Current())
        printer->setPageOrientation(orientation == PageOrientation::Landscape
                                        ? QPageLayout::Landscape
                                        : QPageLayout::Portrait);
}

PrintResult PrintSupportPort::Print(const PrintJob& job)
{
    const QString name = CurrentPrinter();
    // A printer that has gone since it was chosen: the printing system would quietly hand
    // the job to its default printer instead.
    const QueueState queue = name.isEmpty() ? QueueState() : ReadQueueState(name);
    if (!queue.exists || !Exists(name)) {
        Drop(name);
        return {PrintOutcome::PrinterGone, {}};
    }
    if (!queue.acceptingJobs)
        return {PrintOutcome::Refused, queue.message};
    QPrinter* printer = Current();
    if (!printer || job.picture.isNull())
        return {PrintOutcome::Failed, {}};
    if (!Paint(*printer, job)) {
        Drop(name);
        return {PrintOutcome::Failed, {}};
    }
    PrintResult result = LastRequestResult();
    if (result.outcome == PrintOutcome::Printed) {
        const QueueState after = ReadQueueState(name);
        if (after.stopped)
            result = {PrintOutcome::PrinterStopped, after.message};
    } else {
        Drop(name);
    }
    return result;
}

bool PrintSupportPort::Paint(QPrinter& printer, const PrintJob& job)
{
    printer.setDocName(job.documentName);
    printer.setColorMode(QPrinter::Color);
    printer.setCopyCount(1);
    printer.setFullPage(false);

    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    // Millimetres from the top-left corner of the printable area. The picture keeps its
    // pixels sharp: no smoothing when the printer's dots are finer, and stored losslessly
    // (the document would otherwise carry it as a JPEG).
    const double dotsPerMm = printer.resolution() / 25.4;
    painter.scale(dotsPerMm, dotsPerMm);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.setRenderHint(QPainter::LosslessImageRendering, true);
    const QRectF place(job.topLeftMm, QSizeF(job.picture.size()) * MmPerPixel);
    const int pages = std::clamp(job.pages, 1, MaxPages);
    for (int page = 0; page < pages; ++page) {
        if (page > 0 && !printer.newPage()) {
            printer.abort();
            painter.end();
            return false;
        }
        painter.drawImage(place, job.picture);
    }
    // Ending the document hands it to the printing system.
    return painter.end();
}

QPrinter* PrintSupportPort::PrinterFor(const QString& name)
{
    if (name.isEmpty())
        return nullptr;
    auto& printer = m_printers[name];
    if (!printer) {
        printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        printer->setPrinterName(name);
        // An unknown name leaves Qt on another printer; that one is not this one.
        if (printer->printerName() != name) {
            m_printers.erase(name);
            return nullptr;
        }
    }
    return printer.get();
}

QPrinter* PrintSupportPort::Current()
{
    return PrinterFor(CurrentPrinter());
}

void PrintSupportPort::Drop(const QString& name)
{
    m_printers.erase(name);
}

} // namespace qev

extern "C" Q_DECL_EXPORT qev::PrinterPort* QevCreatePrinterPort()
{
    return new qev::PrintSupportPort;
}
static_assert(std::is_same_v<decltype(&QevCreatePrinterPort), qev::printmodule::CreatePort>);
