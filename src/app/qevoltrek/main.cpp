// The editor: builds the platform services and the main window, and runs the event loop.

#include "app/CommandLine.h"
#include "app/ui/Form1.h"
#include "platform/BitmapFonts.h"
#include "platform/Services.h"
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
#include <QIcon>

#include <csignal>
#include <cstdio>
#include <cstdlib>

int main(int argc, char* argv[])
{
    // QApplication takes its own options (-reverse, -style ...) out of the arguments; the
    // command line that siblings pass must be read as it was given.
    const QString commandLine = qev::CommandLineText(qev::ArgumentsOf(argc, argv));
    // Before the application object looks up its first font.
    if (!qev::EnableBitmapFonts())
        std::fputs("qevoltrek: the bitmap Gothic (Debian packages xfonts-efont-unicode and "
                   "xfonts-efont-unicode-ib) is not installed; small Japanese text is drawn "
                   "with the scalable Gothic instead.\n",
                   stderr);
    QApplication application(argc, argv);
    // A file that may not grow any further (a size limit, as on a full disk) makes the write
    // fail, which the editor tells, instead of ending the program with the map unsaved.
    std::signal(SIGXFSZ, SIG_IGN);
    QApplication::setApplicationName(QStringLiteral("qevoltrek"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/toolbar/app.png")));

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
    qev::Services services{.dialogs = dialogs,
                           .launcher = launcher,
                           .keyChannel = keyChannel,
                           .windowActivator = activator,
                           .clipboard = clipboard,
                           .clock = clock,
                           .fontList = fontList,
                           .printerPort = printerPort,
                           .modalRunner = modalRunner,
                           .folders = folders,
                           .endProcess = [] {
                               // The exit sequence has done everything; nothing else may run.
                               std::fflush(nullptr);
                               std::_Exit(0);
                           }};

    qev::Form1 window(services, commandLine);
    dialogs.SetParent(&window);
    qev::CloseRequests closeRequests([&window] { window.close(); });
    window.show();
    window.activateWindow();
    return application.exec();
}
