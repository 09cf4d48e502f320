#pragma once

#include <QString>

namespace qev {

// The display connections that the environment offers the editor.
struct DisplayEnvironment
{
    QString qtPlatform;     // QT_QPA_PLATFORM: the user's own choice, kept as it is
    QString waylandDisplay; // WAYLAND_DISPLAY
    QString x11Display;     // DISPLAY
};

// The Qt platform the editor runs on; empty to leave Qt's own choice. In a Wayland session
// that also offers X11 (XWayland), the editor runs on X11: there the window manager draws
// decorations that follow the windows' hints, centres the windows and lets the editor bring a
// sibling's window to the front, none of which Wayland allows a program. Without X11 it runs
// on Wayland itself.
QString DisplayPlatformFor(const DisplayEnvironment& environment);

} // namespace qev
