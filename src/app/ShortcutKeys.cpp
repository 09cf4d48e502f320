#include "app/ShortcutKeys.h"

namespace qev {

namespace {

// Every shortcut key once: what it asks for, whether a text field keeps the key for itself, and
// how a tooltip names it.
struct ShortcutKey
{
    int qtKey;
    Qt::KeyboardModifiers held;
    Shortcut shortcut;
    bool textFieldKeepsIt;
    const char* text;
};

const ShortcutKey ShortcutKeys[] = {
    {Qt::Key_F1, Qt::NoModifier, {Shortcut::Kind::Toolbar, ToolbarAction::OpenManual}, false, "F1"},
    {Qt::Key_Escape, Qt::NoModifier, {Shortcut::Kind::ClosePanel}, false, "Esc"},
    {Qt::Key_Z,
     Qt::ControlModifier,
     {Shortcut::Kind::Toolbar, ToolbarAction::Undo},
     true,
     "Ctrl+Z"},
    {Qt::Key_C,
     Qt::ControlModifier,
     {Shortcut::Kind::Toolbar, ToolbarAction::CopyToClipboard},
     true,
     "Ctrl+C"},
    {Qt::Key_A, Qt::ControlModifier, {Shortcut::Kind::SelectWholeMap}, true, "Ctrl+A"},
    {Qt::Key_S,
     Qt::ControlModifier,
     {Shortcut::Kind::Toolbar, ToolbarAction::ShowSavePanel},
     false,
     "Ctrl+S"},
    {Qt::Key_O,
     Qt::ControlModifier,
     {Shortcut::Kind::Toolbar, ToolbarAction::ShowOpenPanel},
     false,
     "Ctrl+O"},
    {Qt::Key_P,
     Qt::ControlModifier,
     {Shortcut::Kind::Toolbar, ToolbarAction::Print},
     false,
     "Ctrl+P"},
};

// Whether the shortcut runs the toolbar action (closing a panel is both panels' close image).
bool Runs(const Shortcut& shortcut, ToolbarAction action)
{
    switch (shortcut.kind) {
    case Shortcut::Kind::Toolbar:
        return shortcut.action == action;
    case Shortcut::Kind::ClosePanel:
        return action == ToolbarAction::CloseFilePanel ||
               action == ToolbarAction::CloseSettingsPanel;
    case Shortcut::Kind::SelectWholeMap:
        break;
    }
    return false;
}

} // namespace

std::optional<Shortcut> ShortcutFor(int qtKey, Qt::KeyboardModifiers modifiers, KeyFocus focus)
{
    // The keypad modifier says only where a key lies; it changes no shortcut.
    const Qt::KeyboardModifiers held = modifiers & ~Qt::KeypadModifier;
    for (const ShortcutKey& key : ShortcutKeys) {
        if (key.qtKey != qtKey || key.held != held)
            continue;
        if (key.textFieldKeepsIt && focus == KeyFocus::TextField)
            return std::nullopt;
        return key.shortcut;
    }
    return std::nullopt;
}

QString ShortcutKeyText(ToolbarAction action)
{
    for (const ShortcutKey& key : ShortcutKeys) {
        if (Runs(key.shortcut, action))
            return QString::fromLatin1(key.text);
    }
    return {};
}

QString TooltipWithKey(const QString& tooltip, ToolbarAction action)
{
    const QString key = ShortcutKeyText(action);
    return key.isEmpty() ? tooltip : tooltip + u'（' + key + u'）';
}

} // namespace qev
