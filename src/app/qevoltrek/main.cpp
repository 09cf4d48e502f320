// The editor: builds the platform services and the program's parts over them, and runs the
// event loop.

#include "app/CommandLine.h"
#include "app/ui/EditorProgram.h"
#include "app/ui/ToolbarArt.h"
#include "platform/BitmapFonts.h"
#include "platform/DisplayPlatform.h"
#include "platform/FileSizeSignal.h"
#include "platform/Services.h"
#include "platform/ui/ClipboardKeeper.h"
#include "platform/ui/CloseRequests.h"
#include "platform/ui/QtClipboard.h"
#include "platform/ui/QtClock.h"
#include "platform/ui/QtDialogs.h"
#include "platform/ui/QtFontList.h"
#include "platform/ui/QtLauncher.h"
#include "platform/ui/QtModalRunner.h"
#include "platform/ui/QtPrinterPort.h"
#include "platform/ui/SocketKeyChannel.h"
#include "platform/ui/X11WindowActivator.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>

int main(int argc, char* argv[])
{
    // QApplication takes its own options (-reverse, -style ...) out of the arguments; the
    // command line that siblings pass must be read as it was given.
    const QString commandLine = qev::CommandLineText(qev::ArgumentsOf(argc, argv));
    const QString platform = qev::DisplayPlatformFor({qEnvironmentVariable("QT_QPA_PLATFORM"),
                                                      qEnvironmentVariable("WAYLAND_DISPLAY"),
                                                      qEnvironmentVariable("DISPLAY")});
    if (!platform.isEmpty())
        qputenv("QT_QPA_PLATFORM", platform.toLatin1());
    // Before the application object looks up its first font.
    if (!qev::EnableBitmapFonts())
        std::fputs("qevoltrek: the bitmap Gothic (Debian packages xfonts-efont-unicode and "
                   "xfonts-efont-unicode-ib) is not installed; small Japanese text is drawn "
                   "with the scalable Gothic instead.\n",
                   stderr);
    QApplication application(argc, argv);
    qev::CatchFileSizeSignal();
    QApplication::setApplicationName(QStringLiteral("qevoltrek"));
    // The name of the installed desktop entry: a Wayland desktop matches the window to the
    // entry's name and icon by it (X11 desktops use the window's class, "qevoltrek").
    QApplication::setDesktopFileName(QStringLiteral("jp.pellwick.qevoltrek"));
    QApplication::setWindowIcon(qev::ApplicationIcon());

    qev::QtDialogs dialogs;
    qev::QtLauncher launcher;
    qev::SocketKeyChannel keyChannel;
    // The editor sends only the hand-off at exit; a sibling that never answers must not keep
    // the editor from ending.
    keyChannel.SetSendTimeout(10000);
    qev::X11WindowActivator activator;
    qev::QtClipboard clipboard;
    qev::QtClock clock;
    qev::QtFontList fontList;
    const qev::SystemFolders folders = qev::SystemFolders::FromEnvironment();
    qev::QtPrinterPort printerPort(folders.programFolder);
    qev::QtModalRunner modalRunner;
    qev::SpareDecodeHelper pictureDecoder;
    qev::Services services{.dialogs = dialogs,
                           .launcher = launcher,
                           .keyChannel = keyChannel,
                           .windowActivator = activator,
                           .clipboard = clipboard,
                           .clock = clock,
                           .fontList = fontList,
                           .printerPort = printerPort,
                           .modalRunner = modalRunner,
                           .pictureDecoder = pictureDecoder,
                           .folders = folders,
                           .endProcess = [] {
                               // The exit sequence has done everything; nothing else may run.
                               // What was copied stays for other programs to paste, as long as
                               // the desktop keeps clipboards; a manager that does not answer
                               // holds the exit up for ten seconds, a working one a minute at
                               // most.
                               qev::HandClipboardToManager(std::chrono::seconds(10),
                                                           std::chrono::seconds(60));
                               std::fflush(nullptr);
                               std::_Exit(0);
                           }};

    qev::EditorProgram program(services, commandLine);
    qev::Form1& window = program.Window();
    dialogs.SetParent(&window);
    dialogs.SetCursorArea([&window] { return window.CursorScreenRect(); });
    qev::CloseRequests closeRequests([&window] { window.close(); });
    window.show();
    window.activateWindow();
    return application.exec();
}
