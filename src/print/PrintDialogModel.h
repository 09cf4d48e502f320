#pragma once

#include "print/CopiesRule.h"
#include "print/RememberedPrinter.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <optional>

namespace qev {

class Dialogs;
class PrinterPort;

// How a showing of the print dialog ended.
enum class PrintChoice
{
    Print,
    Cancel
};

// What the print dialog shows and decides, without its widgets: the printer list with its
// selection, the copies field and how the last showing ended. The
// window mirrors it and forwards the user's actions; the print action reads the choice once the
// dialog has closed. It lives from the dialog's first use to the end of the process, so the
// selection and the copies keep their values from one showing to the next.
class PrintDialogModel : public QObject
{
    Q_OBJECT

public:
    struct Context
    {
        PrinterPort& printer;
        Dialogs& dialogs;
        RememberedPrinter remembered;
    };

    explicit PrintDialogModel(Context context);

    // Fills the list with the printers in the system's order and selects the remembered
    // printer when it is still there, else the current printer (else the first). With no
    // printer at all it says so in a message box, and the list stays empty. Runs once, at the
    // dialog's first use.
    void Load();

    // The device names in the printer list, and the index of the selected one (-1: none).
    const QStringList& Printers() const { return m_printers; }
    int Selected() const { return m_selected; }
    QString SelectedName() const;
    // The user picks a printer from the list: it is selected and remembered for later runs.
    void Choose(int index);
    // Opens the set-up dialog of the selected printer; without any printer, says so.
    void OpenProperties();

    // The copies field as it reads, which the rules rewrite (a step, the tidying at close).
    QString CopiesText() const { return m_copies; }
    // The copies field as the user has typed it.
    void SetCopiesText(const QString& text);
    // The number of pages a job prints: the field's value rounded, within 1..MaxCopies.
    int Copies() const;
    // One copy more or fewer, the count first rounded to a whole number (the arrow keys).
    void StepWholeCopies(CopiesStep step);
    // One copy more or fewer, a fraction kept ("▲", "▼").
    void StepCopies(CopiesStep step);

    // Ends a showing with the user's choice: records it, tidies the copies field and makes the
    // selected printer the current printer (for cancel too), then asks the window to hide.
    void Close(PrintChoice choice);
    // How the last showing ended; nothing before the first.
    std::optional<PrintChoice> Choice() const { return m_choice; }

signals:
    void PrintersChanged();
    void CopiesChanged();
    void Closed();

private:
    Context m_context;
    QStringList m_printers;
    int m_selected = -1;
    QString m_copies = QStringLiteral("1");
    std::optional<PrintChoice> m_choice;
};

} // namespace qev
