#pragma once

#include "platform/PrinterPort.h"

#include <map>
#include <memory>

class QPrinter;

namespace qev {

// The printer port over Qt Print Support: the printers the printing system lists, in its
// order, and one QPrinter per printer used, which keeps that printer's page settings
// (orientation, paper, margins) for the rest of the process. The current printer starts as the
// system's default printer.
class PrintSupportPort : public PrinterPort
{
public:
    PrintSupportPort();
    ~PrintSupportPort() override;

    QString UnavailableReason() override;
    QStringList PrinterNames() override;
    QString CurrentPrinter() override;
    bool SelectPrinter(const QString& name) override;
    void ShowPrinterSetup(const QString& name) override;
    QSizeF PrintableSizeMm() override;
    void SetOrientation(PageOrientation orientation) override;
    // Checks the printer's queue before and after: a printer that has gone or refuses jobs
    // gets no job, and one that is stopped is reported as keeping the job waiting.
    PrintResult Print(const PrintJob& job) override;

private:
    // Draws the job's pages and ends the document; false when the printer failed.
    static bool Paint(QPrinter& printer, const PrintJob& job);
    // The QPrinter for a printer that exists, made on first use; null for any other name.
    QPrinter* PrinterFor(const QString& name);
    QPrinter* Current();
    // Forgets a printer's QPrinter after a failed job, so the next job starts afresh.
    void Drop(const QString& name);

    std::map<QString, std::unique_ptr<QPrinter>> m_printers;
    QString m_current;
    bool m_currentKnown = false;
};

} // namespace qev
