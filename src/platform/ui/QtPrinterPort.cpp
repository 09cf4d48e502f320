/*
 * Forwards each printer call to the port made by the printing module, and loads the module on the
 * first call. Module() tries only once. When the library or its entry cannot be found, it keeps
 * the error text, and every later call returns an empty answer, false, or a failed result that
 * carries that text.
 */
#include "platform/ui/QtPrinterPort.h"

#include "platform/ui/PrintModule.h"
#include "platform/ui/QtTranslations.h"

namespace qev {

QtPrinterPort::QtPrinterPort(const QString& programFolder) : m_programFolder(programFolder) {}

// The module stays loaded: Qt's printing plug-ins it brought in live as long as the process.
QtPrinterPort::~QtPrinterPort() = default;

PrinterPort* QtPrinterPort::Module()
{
    // m_tried makes a failed load final for this object, so the module is never tried again.
    if (m_tried)
        return m_port.get();
    m_tried = true;
    // Only the program folder is trusted to hold code the editor loads.
    m_library.setFileName(m_programFolder + u'/' + QString::fromLatin1(printmodule::FileName));
    // resolve loads the library first and returns null for a missing file or a missing entry;
    // errorString then says which.
    if (const auto create =
            reinterpret_cast<printmodule::CreatePort>(m_library.resolve(printmodule::EntryName))) {
        // m_port is declared after m_library, so it is destroyed first, while the module's code is
        // still loaded.
        m_port.reset(create());
        return m_port.get();
    }
    m_loadError = m_library.errorString();
    qWarning("printing is not available: %s", qUtf8Printable(m_loadError));
    return nullptr;
}

QString QtPrinterPort::UnavailableReason()
{
    // Empty when the module loaded.
    return Module() ? QString() : m_loadError;
}

QStringList QtPrinterPort::PrinterNames()
{
    PrinterPort* port = Module();
    return port ? port->PrinterNames() : QStringList();
}

QString QtPrinterPort::CurrentPrinter()
{
    PrinterPort* port = Module();
    return port ? port->CurrentPrinter() : QString();
}

bool QtPrinterPort::SelectPrinter(const QString& name)
{
    PrinterPort* port = Module();
    return port && port->SelectPrinter(name);
}

void QtPrinterPort::ShowPrinterSetup(const QString& name)
{
    if (PrinterPort* port = Module()) {
        // The module's set-up dialog is one of Qt's standard dialogs, so its Japanese texts are
        // installed before it is shown.
        LoadStandardDialogTexts();
        port->ShowPrinterSetup(name);
    }
}

QSizeF QtPrinterPort::PrintableSizeMm()
{
    PrinterPort* port = Module();
    return port ? port->PrintableSizeMm() : QSizeF();
}

void QtPrinterPort::SetOrientation(PageOrientation orientation)
{
    if (PrinterPort* port = Module())
        port->SetOrientation(orientation);
}

PrintResult QtPrinterPort::Print(const PrintJob& job)
{
    PrinterPort* port = Module();
    return port ? port->Print(job) : PrintResult{PrintOutcome::Failed, m_loadError};
}

} // namespace qev
