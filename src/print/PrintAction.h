#pragma once

#include "print/PrintDialogModel.h"

#include <QString>

#include <memory>

namespace qev {

class Dialogs;
class MapCanvas;
class PrinterPort;
class PrintOffsets;

// Shows the print dialog modally; the window side creates the dialog on its first use and
// only hides it afterwards.
class PrintDialogHost
{
public:
    virtual ~PrintDialogHost() = default;

    // Returns once the dialog has hidden itself.
    virtual void ShowPrintDialog(PrintDialogModel& model) = 0;
};

// The toolbar's print action: asks for the printer and the number of copies in the print
// dialog, then prints the map on the chosen printer unless the dialog was cancelled. A job that
// does not print as asked (the printer has gone, refuses jobs or is stopped, the printing
// support is missing) gets a message that says which; the next job starts afresh.
class PrintAction
{
public:
    struct Context
    {
        MapCanvas& canvas;
        PrintOffsets& offsets;
        PrinterPort& printer;
        Dialogs& dialogs;
        const QString& settingsFolder; // known once start-up has prepared it
        QString executableName;
        QString documentName;
        PrintDialogHost& host;
    };

    explicit PrintAction(Context context);
    ~PrintAction();

    void Run();

    // The dialog's model from its first use on; null before.
    PrintDialogModel* Dialog() const { return m_dialog.get(); }

private:
    Context m_context;
    std::unique_ptr<PrintDialogModel> m_dialog;
};

} // namespace qev
