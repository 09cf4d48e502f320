/*
 * Turns toolbar clicks and shortcut-key requests into calls on the models and the main window. A
 * click arrives as an image index, which is looked up in the toolbar table; its action then goes
 * through Run, the one switch from action to target. RunShortcut passes toolbar shortcuts to Run
 * and decides the other two kinds itself, from which panels are open. The dispatcher holds only
 * references, so the models and the window must outlive it.
 */
#include "app/ToolbarDispatch.h"

#include "app/MainWindow.h"
#include "app/Panels.h"
#include "app/ToolbarTable.h"
#include "canvas/MapCanvas.h"
#include "canvas/NewMap.h"
#include "files/FilePanelModel.h"
#include "files/MapExport.h"
#include "link/Siblings.h"
#include "print/PrintAction.h"

namespace qev {

ToolbarDispatch::ToolbarDispatch(Models models, MainWindow& window)
    : m_models(models), m_window(window)
{}

void ToolbarDispatch::ClickCommandOption(int index)
{
    // The highlight is hidden before anything else, even when the index turns out to have no
    // entry.
    m_window.HideHighlight();
    // An index with no table entry, such as 14, runs nothing.
    if (const ToolbarEntry* entry = FindToolbarEntry(index))
        Run(entry->action);
}

void ToolbarDispatch::Run(ToolbarAction action)
{
    // Each ToolbarAction has its own case and there is no default, so an action added without a
    // case here makes its image do nothing.
    switch (action) {
    case ToolbarAction::ShowSettings:
        m_models.panels.SetOpen(PanelId::Settings, true);
        break;
    case ToolbarAction::OpenManual:
        m_models.links.OpenManual();
        break;
    case ToolbarAction::OpenHomePage:
        m_models.links.OpenHomePage();
        break;
    case ToolbarAction::CopyToClipboard:
        m_models.exporter.Copy();
        break;
    case ToolbarAction::Print:
        m_models.print.Run();
        break;
    case ToolbarAction::SavePngAndOpen:
        m_models.exporter.SavePngAndOpen();
        break;
    case ToolbarAction::StartTextImageSibling:
        m_models.links.StartTextImageSibling();
        break;
    case ToolbarAction::Undo:
        m_models.canvas.RestoreUndoSnapshot();
        break;
    case ToolbarAction::ShowPreview:
        m_window.ShowPreview();
        break;
    case ToolbarAction::ShowSavePanel:
        m_models.files.Show(FilePanelModel::Mode::Save);
        break;
    case ToolbarAction::ShowOpenPanel:
        m_models.files.Show(FilePanelModel::Mode::Open);
        break;
    case ToolbarAction::NewMap:
        NewMap(m_models.canvas, m_models.dialogs);
        break;
    case ToolbarAction::SavePngAndPaint:
        m_models.exporter.SavePngAndPaint();
        break;
    case ToolbarAction::StartIconSibling:
        m_models.links.StartIconSibling();
        break;
    case ToolbarAction::CloseFilePanel:
        m_models.panels.SetOpen(PanelId::File, false);
        // Closing a panel hands the keyboard focus back to the canvas view, whether the close
        // image or the Esc shortcut asked for it.
        m_window.FocusCanvas();
        break;
    case ToolbarAction::CloseSettingsPanel:
        m_models.panels.SetOpen(PanelId::Settings, false);
        m_window.FocusCanvas();
        break;
    }
}

bool ToolbarDispatch::RunShortcut(const Shortcut& shortcut)
{
    Panels& panels = m_models.panels;
    switch (shortcut.kind) {
    case Shortcut::Kind::Toolbar:
        // A toolbar shortcut hides the hover highlight just as a click does.
        m_window.HideHighlight();
        Run(shortcut.action);
        return true;
    case Shortcut::Kind::SelectWholeMap:
        // Select-all is refused while either panel is open, and the false goes back to
        // Form1::RunShortcut.
        if (panels.AnyOpen())
            return false;
        m_models.canvas.SelectWholeMap();
        return true;
    case Shortcut::Kind::ClosePanel:
        // The settings panel lies over the file panel: the top one closes first.
        if (panels.IsOpen(PanelId::Settings))
            Run(ToolbarAction::CloseSettingsPanel);
        else if (panels.IsOpen(PanelId::File))
            Run(ToolbarAction::CloseFilePanel);
        else
            return false;
        return true;
    }
    // Reached only for a Kind value that no case names.
    return false;
}

} // namespace qev
