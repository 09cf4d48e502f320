#include "print/PrintAction.h"

#include "canvas/MapCanvas.h"
#include "platform/NumericValue.h"
#include "platform/PrinterPort.h"
#include "print/PrintMap.h"

namespace qev {

PrintAction::PrintAction(Context context) : m_context(std::move(context)) {}

PrintAction::~PrintAction() = default;

void PrintAction::Run()
{
    if (!m_dialog) {
        m_dialog = std::make_unique<PrintDialogModel>(PrintDialogModel::Context{
            m_context.printer, m_context.dialogs,
            RememberedPrinter(m_context.settingsFolder, m_context.executableName)});
        m_dialog->Load();
    }
    m_dialog->SetCopiesEnabled(true);
    m_context.host.ShowPrintDialog(*m_dialog);
    if (NumericValue(m_dialog->LabelBool()) == 1)
        return;
    // With no printer at all the dialog has said so already. A chosen printer that could not
    // be made current (it has gone meanwhile) prints nothing rather than print elsewhere.
    const QString current = m_context.printer.CurrentPrinter();
    if (current.isEmpty() || current != m_dialog->SelectedName())
        return;
    PrintMap(m_context.printer, m_context.canvas.Picture1(), m_context.offsets,
             m_dialog->CopiesText(), m_context.documentName);
}

} // namespace qev
