/*
 * Builds the print dialog on its first use, over the stored parent, and then runs that same dialog
 * modally at each later request.
 */
#include "print/ui/PrintDialogWindow.h"

#include "platform/ModalRunner.h"
#include "print/ui/FormPrt.h"

namespace qev {

PrintDialogWindow::PrintDialogWindow(ModalRunner& runner, QWidget* parent)
    : m_runner(runner), m_parent(parent)
{}

void PrintDialogWindow::ShowPrintDialog(PrintDialogModel& model)
{
    if (!m_form)
        m_form = new FormPrt(model, m_parent);
    m_runner.RunModal(*m_form);
}

} // namespace qev
