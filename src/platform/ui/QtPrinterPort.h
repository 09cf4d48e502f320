#pragma once

#include "platform/PrinterPort.h"

namespace qev {

// The system's printers. (Printing is being connected; until then there are no printers.)
class QtPrinterPort : public PrinterPort
{
public:
    QStringList PrinterNames() override { return {}; }
    QString CurrentPrinter() override { return {}; }
    bool SelectPrinter(const QString&) override { return false; }
    void ShowPrinterSetup(const QString&) override {}
    double PrintableWidthMm() override { return 0; }
    void SetOrientation(PageOrientation) override {}
    bool Print(const PrintJob&) override { return false; }
};

} // namespace qev
