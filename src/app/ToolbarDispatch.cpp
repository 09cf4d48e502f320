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
    const ToolbarEntry* entry = FindToolbarEntry(index);
    if (!entry)
        return;
    switch (entry->action) {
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

} // namespace qev
