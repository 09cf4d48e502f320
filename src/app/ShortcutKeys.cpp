#include "app/ShortcutKeys.h"

namespace qev {

std::optional<Shortcut> ShortcutFor(int qtKey, Qt::KeyboardModifiers modifiers, KeyFocus focus)
{
    // The keypad modifier says only where a key lies; it changes no shortcut.
    const Qt::KeyboardModifiers held = modifiers & ~Qt::KeypadModifier;
    if (held == Qt::NoModifier) {
        if (qtKey == Qt::Key_F1)
            return Shortcut{Shortcut::Kind::Toolbar, ToolbarAction::OpenManual};
        if (qtKey == Qt::Key_Escape)
            return Shortcut{Shortcut::Kind::ClosePanel};
        return std::nullopt;
    }
    if (held != Qt::ControlModifier)
        return std::nullopt;
    const bool textField = focus == KeyFocus::TextField;
    switch (qtKey) {
    case Qt::Key_Z:
        return textField ? std::nullopt
                         : std::optional(Shortcut{Shortcut::Kind::Toolbar, ToolbarAction::Undo});
    case Qt::Key_C:
        return textField ? std::nullopt
                         : std::optional(
                               Shortcut{Shortcut::Kind::Toolbar, ToolbarAction::CopyToClipboard});
    case Qt::Key_A:
        return textField ? std::nullopt : std::optional(Shortcut{Shortcut::Kind::SelectWholeMap});
    case Qt::Key_S:
        return Shortcut{Shortcut::Kind::Toolbar, ToolbarAction::ShowSavePanel};
    case Qt::Key_O:
        return Shortcut{Shortcut::Kind::Toolbar, ToolbarAction::ShowOpenPanel};
    case Qt::Key_P:
        return Shortcut{Shortcut::Kind::Toolbar, ToolbarAction::Print};
    default:
        return std::nullopt;
    }
}

QString ShortcutKeyText(ToolbarAction action)
{
    switch (action) {
    case ToolbarAction::Undo:
        return QStringLiteral("Ctrl+Z");
    case ToolbarAction::CopyToClipboard:
        return QStringLiteral("Ctrl+C");
    case ToolbarAction::ShowSavePanel:
        return QStringLiteral("Ctrl+S");
    case ToolbarAction::ShowOpenPanel:
        return QStringLiteral("Ctrl+O");
    case ToolbarAction::Print:
        return QStringLiteral("Ctrl+P");
    case ToolbarAction::OpenManual:
        return QStringLiteral("F1");
    case ToolbarAction::CloseFilePanel:
    case ToolbarAction::CloseSettingsPanel:
        return QStringLiteral("Esc");
    default:
        return {};
    }
}

QString TooltipWithKey(const QString& tooltip, ToolbarAction action)
{
    const QString key = ShortcutKeyText(action);
    return key.isEmpty() ? tooltip : tooltip + u'（' + key + u'）';
}

} // namespace qev
