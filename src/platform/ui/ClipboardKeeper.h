#pragma once

#include <chrono>

namespace qev {

// Keeps what the program put on the clipboard available after the program ends. On X11 the
// clipboard's content lives in the program that owns it; a clipboard manager of the desktop
// takes a copy when asked (the SAVE_TARGETS convention). Qt asks only while its application
// object is destroyed, which an exit that ends the process at once skips.
//
// Asks the clipboard manager, when one runs and the program owns the clipboard, to take the
// clipboard's content, and answers its requests until it has done so. Gives up when the
// manager has shown no sign of work for `quiet` (a manager that never answers), or at `cap`
// (a slow one on a busy machine is waited for that long). No event of the program's windows
// runs meanwhile. Returns whether the manager took it.
bool HandClipboardToManager(std::chrono::milliseconds quiet, std::chrono::milliseconds cap);

} // namespace qev
