#pragma once

#include "platform/PrinterPort.h"

#include <QLibrary>
#include <QStringList>

#include <memory>

namespace qev {

// The system's printers, through the printing module (see PrintModule.h), loaded on the first
// call from the program folder. Without the module there are no printers, every job fails and
// UnavailableReason says why the module could not be loaded.
class QtPrinterPort : public PrinterPort
{
public:
    explicit QtPrinterPort(const QString& programFolder);
    ~QtPrinterPort() override;

    QString UnavailableReason() override;
    QStringList PrinterNames() override;
    QString CurrentPrinter() override;
    bool SelectPrinter(const QString& name) override;
    void ShowPrinterSetup(const QString& name) override;
    QSizeF PrintableSizeMm() override;
    void SetOrientation(PageOrientation orientation) override;
    PrintResult Print(const PrintJob& job) override;

private:
    // The module's port, loaded on first use; null when the module cannot be loaded.
    PrinterPort* Module();

    QString m_programFolder;
    QLibrary m_library;
    bool m_tried = false;
    std::unique_ptr<PrinterPort> m_port;
    QString m_loadError;
};

} // namespace qev
