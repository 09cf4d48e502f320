/*
 * Builds the editor's parts in one constructor. Each part is made from the services and from the
 * members declared before it. Members are initialised in declaration order, so the header's order
 * is the build order, and reordering it would hand a part a neighbour that is not yet built.
 */
#include "app/ui/EditorProgram.h"

#include "link/ProgramFamily.h"
#include "platform/Services.h"

namespace qev {

// The folders start with only the program folder; their other three fields are empty here.
EditorProgram::EditorProgram(Services& services, QString commandLine)
    : m_folders{services.folders.programFolder, {}, {}, {}}, m_models(services, m_folders),
      m_session({services, m_folders, m_models.hook, m_models.stampFont, m_models.palette,
                 m_models.canvas},
                std::move(commandLine)),
      m_printDialog(services.modalRunner),
      m_print({m_models.canvas, m_models.printOffsets, services.printerPort, services.dialogs,
               m_folders.settings, services.folders.executableName, family::Caption,
               m_printDialog}),
      m_window({.canvas = m_models.canvas,
                .palette = m_models.palette,
                .tools = m_models.toolSheet,
                .keys = m_models.keys,
                .panels = m_models.panels,
                .files = m_models.files,
                .stampFont = m_models.stampFont,
                .offsets = m_models.printOffsets,
                .fillCell = m_models.fillCell,
                .toolbar = {.canvas = m_models.canvas,
                            .panels = m_models.panels,
                            .files = m_models.files,
                            .links = m_models.siblings,
                            .exporter = m_models.exporter,
                            .print = m_print,
                            .dialogs = services.dialogs},
                .modalRunner = services.modalRunner,
                .dialogs = services.dialogs})
{
    // The dialog can get its parent only now, because the window is the last member built.
    m_printDialog.SetParent(&m_window);
    // The window is the connection's context, so the connection ends with it; Form1 emits
    // ExitRequested at most once.
    QObject::connect(&m_window, &Form1::ExitRequested, &m_window,
                     [this] { m_session.RunExitSequence(m_window); });
    // Start-up runs once every part exists, and before main shows the window.
    m_session.RunStartUp(m_window);
}

} // namespace qev
