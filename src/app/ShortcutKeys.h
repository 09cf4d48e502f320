#pragma once

#include "app/ToolbarTable.h"

#include <QString>
#include <Qt>

#include <optional>

namespace qev {

// What a desktop shortcut typed into the main window asks for: a toolbar image's action, the
// whole map as the cursor's range, or the open panel closed.
struct Shortcut
{
    enum class Kind
    {
        Toolbar,
        SelectWholeMap,
        ClosePanel,
    };
    Kind kind;
    ToolbarAction action = ToolbarAction::Undo; // for Kind::Toolbar

    bool operator==(const Shortcut&) const = default;
};

// Where the keyboard focus lies when a key is typed.
enum class KeyFocus
{
    Elsewhere,
    TextField, // a field the user types in: its own undo, copy and select-all keys win
};

// The shortcut a typed key stands for, if any: Ctrl+Z undo, Ctrl+C copy, Ctrl+S and Ctrl+O the
// file panel to save and to open, Ctrl+P print, F1 the manual, Ctrl+A the whole map, Esc the
// open panel closed. Only typed keys are read this way; key commands from other programs are
// not shortcuts.
std::optional<Shortcut> ShortcutFor(int qtKey, Qt::KeyboardModifiers modifiers, KeyFocus focus);

// The key that runs a toolbar image's action, as its tooltip names it ("Ctrl+Z"); empty for
// the actions without one.
QString ShortcutKeyText(ToolbarAction action);
// A toolbar image's tooltip with its key after it: "元に戻す（Ctrl+Z）".
QString TooltipWithKey(const QString& tooltip, ToolbarAction action);

} // namespace qev
