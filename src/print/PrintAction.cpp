#include "print/PrintAction.h"

#include "canvas/MapCanvas.h"
#include "platform/Dialogs.h"
#include "platform/PrinterPort.h"
#include "print/PrintMap.h"
#include "print/PrintOffsets.h"
#include "print/PrintProblem.h"

namespace qev {

PrintAction::PrintAction(Context context) : m_context(std::move(context)) {}

PrintAction::~PrintAction() = default;

void PrintAction::Run()
{
    // Without the printing support there is nothing to choose from: say that, not that there
    // is no printer.
    const QString unavailable = m_context.printer.UnavailableReason();
    if (!unavailable.isEmpty()) {
        m_context.dialogs.MessageBox(PrintingUnavailableMessage(unavailable));
        return;
    }
    if (!m_dialog) {
        m_dialog = std::make_unique<PrintDialogModel>(PrintDialogModel::Context{
            m_context.printer, m_context.dialogs,
            RememberedPrinter(m_context.settingsFolder, m_context.executableName)});
        m_dialog->Load();
    }
    m_context.host.ShowPrintDialog(*m_dialog);
    // A dialog hidden without a choice (never, in practice) does not stop the job.
    if (m_dialog->Choice() == PrintChoice::Cancel)
        return;
    // With no printer at all there is nothing to print on; the user who pressed 印刷開始 anyway
    // hears why nothing comes out.
    const QString chosen = m_dialog->SelectedName();
    if (chosen.isEmpty()) {
        m_context.dialogs.MessageBox(NoPrinterMessage());
        return;
    }
    // A chosen printer that could not be made current has gone meanwhile: the job is not
    // sent to the printer that was current before.
    const PrintResult result =
        chosen == m_context.printer.CurrentPrinter()
            ? PrintMap(m_context.printer, m_context.canvas.Picture1(),
                       m_context.offsets.TopLeftMm(), m_dialog->Copies(), m_context.documentName)
            : PrintResult{PrintOutcome::PrinterGone, {}};
    if (const std::optional<MessageRequest> message = PrintProblemMessage(result, chosen))
        m_context.dialogs.MessageBox(*message);
    else
        m_context.dialogs.Notify(QStringLiteral("地図をプリンタ「%1」に送りました").arg(chosen));
}

} // namespace qev
