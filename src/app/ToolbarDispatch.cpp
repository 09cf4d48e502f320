#include "app/ToolbarDispatch.h"

#include "app/Editor.h"
#include "app/MainWindow.h"
#include "app/ToolbarTable.h"
#include "canvas/NewMap.h"
#include "platform/Services.h"

namespace qev {

ToolbarDispatch::ToolbarDispatch(Editor& editor, MainWindow& window)
    : m_editor(editor), m_window(window)
{}

void ToolbarDispatch::ClickCommandOption(int index)
{
    m_window.HideHighlight();
    if (const ToolbarEntry* entry = FindToolbarEntry(index))
        Run(entry->action);
}

void ToolbarDispatch::Run(ToolbarAction action)
{
    switch (action) {
    case ToolbarAction::ShowSettings:
        m_editor.PanelState().SetOpen(PanelId::Settings, true);
        break;
    case ToolbarAction::OpenManual:
        m_editor.Links().OpenManual();
        break;
    case ToolbarAction::OpenHomePage:
        m_editor.Links().OpenHomePage();
        break;
    case ToolbarAction::CopyToClipboard:
        m_editor.Export().Copy();
        break;
    case ToolbarAction::Print:
        m_window.Print();
        break;
    case ToolbarAction::SavePngAndOpen:
        m_editor.Export().SavePngAndOpen();
        break;
    case ToolbarAction::StartTextImageSibling:
        m_editor.Links().StartTextImageSibling();
        break;
    case ToolbarAction::Undo:
        m_editor.Canvas().RestoreUndoSnapshot();
        break;
    case ToolbarAction::ShowPreview:
        m_window.ShowPreview();
        break;
    case ToolbarAction::ShowSavePanel:
        m_window.ShowFilePanel(FilePanelModel::Mode::Save);
        break;
    case ToolbarAction::ShowOpenPanel:
        m_window.ShowFilePanel(FilePanelModel::Mode::Open);
        break;
    case ToolbarAction::NewMap:
        NewMap(m_editor.Canvas(), m_editor.Platform().dialogs);
        break;
    case ToolbarAction::SavePngAndPaint:
        m_editor.Export().SavePngAndPaint();
        break;
    case ToolbarAction::StartIconSibling:
        m_editor.Links().StartIconSibling();
        break;
    case ToolbarAction::CloseFilePanel:
        m_editor.PanelState().SetOpen(PanelId::File, false);
        m_window.FocusCanvas();
        break;
    case ToolbarAction::CloseSettingsPanel:
        m_editor.PanelState().SetOpen(PanelId::Settings, false);
        m_window.FocusCanvas();
        break;
    }
}

bool ToolbarDispatch::RunShortcut(const Shortcut& shortcut)
{
    Panels& panels = m_editor.PanelState();
    switch (shortcut.kind) {
    case Shortcut::Kind::Toolbar:
        m_window.HideHighlight();
        Run(shortcut.action);
        return true;
    case Shortcut::Kind::SelectWholeMap:
        if (panels.AnyOpen())
            return false;
        m_editor.Canvas().SelectWholeMap();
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
    return false;
}

} // namespace qev
