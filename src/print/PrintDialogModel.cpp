/*
 * Keeps the print dialog's printer list, its selection and the copies text, and emits a signal
 * after each change. Load fills the list once. Choose selects a printer and saves it to
 * RememberedPrinter. Close tidies the copies field and makes the selection the port's current
 * printer, which PrintAction then compares against the selected name.
 */
#include "print/PrintDialogModel.h"

#include "platform/Messages.h"
#include "platform/PrinterPort.h"
#include "print/PrintProblem.h"

#include <QFileInfo>

namespace qev {

PrintDialogModel::PrintDialogModel(Context context) : m_context(std::move(context)) {}

void PrintDialogModel::Load()
{
    PrinterPort& printer = m_context.printer;
    const QString remembered = m_context.remembered.Read();
    m_printers = printer.PrinterNames();
    // The remembered printer is used only if it is still listed; otherwise the port's current
    // printer is tried.
    QString candidate = remembered.isEmpty() ? printer.CurrentPrinter() : remembered;
    if (!m_printers.contains(candidate))
        candidate = printer.CurrentPrinter();
    // The empty list and the -1 selection are published before the message box opens.
    if (m_printers.isEmpty()) {
        m_selected = -1;
        emit PrintersChanged();
        m_context.dialogs.MessageBox(NoPrinterMessage());
        return;
    }
    // Without a current printer that the list knows, the first printer is proposed.
    m_selected = std::max<int>(0, int(m_printers.indexOf(candidate)));
    emit PrintersChanged();
}

QString PrintDialogModel::SelectedName() const
{
    return m_selected >= 0 && m_selected < m_printers.size() ? m_printers.at(m_selected)
                                                             : QString();
}

void PrintDialogModel::Choose(int index)
{
    // An out-of-range index changes nothing, emits nothing and writes nothing.
    if (index < 0 || index >= m_printers.size())
        return;
    m_selected = index;
    emit PrintersChanged();
    // Writes even when the same printer is chosen again. On failure, the warning names the folder
    // that holds the remembered file.
    const FileWriteResult written = m_context.remembered.Write(m_printers.at(index));
    if (written.Ok())
        return;
    Warn(m_context.dialogs,
         QStringLiteral("選んだプリンタを次回のために記憶できませんでした。\r\n") +
             WriteFailureText(written, QFileInfo(m_context.remembered.Path()).path()),
         QStringLiteral("印刷"));
}

void PrintDialogModel::OpenProperties()
{
    const QString name = SelectedName();
    if (name.isEmpty())
        m_context.dialogs.MessageBox(NoPrinterMessage());
    else
        m_context.printer.ShowPrinterSetup(name);
}

int PrintDialogModel::Copies() const
{
    return CopiesToPrint(m_copies);
}

void PrintDialogModel::StepWholeCopies(CopiesStep step)
{
    SetCopiesText(qev::StepWholeCopies(m_copies, step));
}

void PrintDialogModel::StepCopies(CopiesStep step)
{
    SetCopiesText(qev::StepCopies(m_copies, step));
}

void PrintDialogModel::Close(PrintChoice choice)
{
    m_choice = choice;
    SetCopiesText(CopiesAtClose(m_copies));
    const QString name = SelectedName();
    // SelectPrinter's result is ignored here. A printer that cannot be made current shows up later
    // as a selected name that differs from CurrentPrinter.
    if (!name.isEmpty() && name != m_context.printer.CurrentPrinter())
        m_context.printer.SelectPrinter(name);
    emit Closed();
}

void PrintDialogModel::SetCopiesText(const QString& text)
{
    // Setting the same text again emits no CopiesChanged.
    if (m_copies == text)
        return;
    m_copies = text;
    emit CopiesChanged();
}

} // namespace qev
