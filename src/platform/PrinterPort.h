#pragma once

#include <QImage>
#include <QPointF>
#include <QSizeF>
#include <QString>
#include <QStringList>

namespace qev {

enum class PageOrientation
{
    Portrait = 1,
    Landscape = 2
};

// One print job: the same picture on every page, at its natural size (96 pixels to the inch),
// its top-left corner at a position in millimetres from the top-left of the printable area.
struct PrintJob
{
    QImage picture;
    QPointF topLeftMm;
    int pages = 1;
    QString documentName;
};

// How a print job went.
enum class PrintOutcome
{
    Printed,        // the printing system has the job
    PrinterStopped, // it has the job, but the printer is stopped and keeps it waiting
    PrinterGone,    // the printer does not exist (any more)
    Refused,        // the printer's queue does not take jobs
    OffPaper,       // not sent: the map would lie wholly outside the printable area
    Failed          // the job could not be made or handed over for another reason
};

struct PrintResult
{
    PrintOutcome outcome = PrintOutcome::Failed;
    QString reason; // the printing system's own words about the printer or the failure, if any
};

// The printers of the system and the process's current printer, through which every print job
// of the program goes. The current printer keeps its orientation from one job to the next.
class PrinterPort
{
public:
    virtual ~PrinterPort() = default;

    // Why printing cannot work at all (the printing support itself is missing or broken);
    // empty when it can. Then there are no printers and every job fails.
    virtual QString UnavailableReason() = 0;

    // Device names of every printer, in the system's order.
    virtual QStringList PrinterNames() = 0;
    // Device name of the current printer; empty when there is none.
    virtual QString CurrentPrinter() = 0;
    // Makes the printer with that device name the current printer; false when there is none.
    virtual bool SelectPrinter(const QString& name) = 0;
    // Opens the set-up dialog of the printer with that name, modally; what is changed there
    // belongs to the printer.
    virtual void ShowPrinterSetup(const QString& name) = 0;
    // Size of the current printer's printable area in millimetres, in its present orientation;
    // empty when there is no current printer.
    virtual QSizeF PrintableSizeMm() = 0;
    virtual void SetOrientation(PageOrientation orientation) = 0;
    // Prints the job on the current printer as one document and says how that went.
    virtual PrintResult Print(const PrintJob& job) = 0;
};

} // namespace qev
