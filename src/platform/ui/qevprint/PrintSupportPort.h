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

    QStringList PrinterNames() override;
    QString CurrentPrinter() override;
    bool SelectPrinter(const QString& name) override;
    void ShowPrinterSetup(const QString& name) override;
    double PrintableWidthMm() override;
    void SetOrientation(PageOrientation orientation) override;
    bool Print(const PrintJob& job) override;

private:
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
