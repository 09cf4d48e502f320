#pragma once

#include "platform/Dialogs.h"
#include "platform/KeyChannel.h"
#include "platform/Launcher.h"
#include "platform/SystemFolders.h"
#include "platform/WindowActivator.h"

#include <functional>

namespace qev {

// Everything the editor reaches outside itself, built once in main() (tests build fakes) and
// handed to the main window.
struct Services
{
    Dialogs& dialogs;
    Launcher& launcher;
    KeyChannel& keyChannel;
    WindowActivator& windowActivator;
    SystemFolders folders;
    // Ends the process at once, at the end of the exit sequence.
    std::function<void()> endProcess;
};

} // namespace qev
