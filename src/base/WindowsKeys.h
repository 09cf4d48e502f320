#pragma once

#include <Qt>

namespace qev {

// Key codes and shift states as the editor and its key commands number them: Enter 13,
// Space 32, Page Up 33, Page Down 34, arrows 37-40 (left, up, right, down), Delete 46,
// F1-F12 112-123, letters and digits as their ASCII capitals; shift state Shift 1, Ctrl 2,
// Alt 4.

// The key code of a Qt key, or 0 when the key has none.
int KeyCodeOf(int qtKey);
// The shift state of Qt keyboard modifiers.
int ShiftStateOf(Qt::KeyboardModifiers modifiers);

namespace keys {
inline constexpr int Enter = 13;
inline constexpr int Space = 32;
inline constexpr int PageUp = 33;
inline constexpr int PageDown = 34;
inline constexpr int Left = 37;
inline constexpr int Up = 38;
inline constexpr int Right = 39;
inline constexpr int Down = 40;
inline constexpr int Delete = 46;
inline constexpr int F1 = 112;
inline constexpr int F11 = 122;
inline constexpr int F12 = 123;
inline constexpr int ShiftBit = 1;
inline constexpr int CtrlBit = 2;
inline constexpr int AltBit = 4;
} // namespace keys

} // namespace qev
