/*
 * Maps the environment's display variables to a Qt platform name.
 */
#include "platform/DisplayPlatform.h"

namespace qev {

QString DisplayPlatformFor(const DisplayEnvironment& environment)
{
    // A platform the user chose, or no Wayland session, leaves the choice to Qt.
    if (!environment.qtPlatform.isEmpty() || environment.waylandDisplay.isEmpty())
        return {};
    return environment.x11Display.isEmpty() ? QStringLiteral("wayland") : QStringLiteral("xcb");
}

} // namespace qev
