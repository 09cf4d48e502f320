/*
 * Translates Qt key values and modifier flags into the key codes and shift-state bits that
 * KeyHandler switches on.
 */
#include "base/WindowsKeys.h"

namespace qev {

int KeyCodeOf(int qtKey)
{
    switch (qtKey) {
    // Both the main Return key and the keypad Enter give 13.
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return keys::Enter;
    case Qt::Key_Space:
        return keys::Space;
    case Qt::Key_PageUp:
        return keys::PageUp;
    case Qt::Key_PageDown:
        return keys::PageDown;
    case Qt::Key_Left:
        return keys::Left;
    case Qt::Key_Up:
        return keys::Up;
    case Qt::Key_Right:
        return keys::Right;
    case Qt::Key_Down:
        return keys::Down;
    case Qt::Key_Delete:
        return keys::Delete;
    default:
        break;
    }
    // Qt numbers F1..F12 consecutively, so F5 gives 112 + 4 = 116.
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F12)
        return keys::F1 + (qtKey - Qt::Key_F1);
    if ((qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) || (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9))
        return qtKey; // Qt numbers these as their ASCII capitals too
    return 0;
}

int ShiftStateOf(Qt::KeyboardModifiers modifiers)
{
    // Each modifier sets its own bit, so Ctrl+Shift gives 3; Meta adds nothing.
    int state = 0;
    if (modifiers & Qt::ShiftModifier)
        state |= keys::ShiftBit;
    if (modifiers & Qt::ControlModifier)
        state |= keys::CtrlBit;
    if (modifiers & Qt::AltModifier)
        state |= keys::AltBit;
    return state;
}

} // namespace qev
