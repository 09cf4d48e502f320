#pragma once

#include "app/EditorModels.h"
#include "app/EditorSession.h"
#include "app/ui/Form1.h"
#include "print/PrintAction.h"
#include "print/ui/PrintDialogWindow.h"

namespace qev {

struct Services;

// The program's parts over the platform services, built once in the order they depend on each
// other: the folders, the editor's models, the start-up and exit sequences, the print action,
// and the main window with its toolbar. Each part is handed only what it uses. Building it runs
// the start-up sequence; the main window's close request runs the exit sequence.
class EditorProgram
{
public:
    EditorProgram(Services& services, QString commandLine);

    Form1& Window() { return m_window; }

    // The parts, for tests that drive the editor through its window.
    EditorModels& Models() { return m_models; }
    const EditorFolders& Folders() const { return m_folders; }
    // The print dialog `FormPrt` and its model, from the first print on; null before.
    FormPrt* FormPrtWindow() const { return m_printDialog.Window(); }
    PrintDialogModel* PrintDialog() const { return m_print.Dialog(); }

private:
    EditorFolders m_folders;
    EditorModels m_models;
    EditorSession m_session;
    // The dialog is a child of the main window, which is built after the print action; the
    // window deletes it with its other children.
    PrintDialogWindow m_printDialog;
    PrintAction m_print;
    Form1 m_window;
};

} // namespace qev
