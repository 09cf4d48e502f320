#pragma once

#include "platform/Clipboard.h"
#include "platform/Clock.h"
#include "platform/DecodeHelper.h"
#include "platform/Dialogs.h"
#include "platform/FontList.h"
#include "platform/KeyChannel.h"
#include "platform/Launcher.h"
#include "platform/ModalRunner.h"
#include "platform/PrinterPort.h"
#include "platform/SystemFolders.h"
#include "platform/WindowActivator.h"

#include <functional>

namespace qev {

// Everything the editor reaches outside itself, built once in main() with designated
// initialisers (tests build fakes) and handed to the main window.
struct Services
{
    Dialogs& dialogs;
    Launcher& launcher;
    KeyChannel& keyChannel;
    WindowActivator& windowActivator;
    Clipboard& clipboard;
    Clock& clock;
    FontList& fontList;
    PrinterPort& printerPort;
    ModalRunner& modalRunner;
    // Decodes the pictures from outside: maps opened, pictures imported, pastes.
    SpareDecodeHelper& pictureDecoder;
    SystemFolders folders;
    // Ends the process at once, at the end of the exit sequence.
    std::function<void()> endProcess;
};

} // namespace qev
