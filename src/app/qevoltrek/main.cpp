// The editor: builds the platform services and the main window, and runs the event loop.

#include "app/CommandLine.h"
#include "app/ui/Form1.h"
#include "platform/Services.h"
#include "platform/TextFont.h"
#include "platform/ui/CloseRequests.h"
#include "platform/ui/QtDialogs.h"
#include "platform/ui/QtLauncher.h"
#include "platform/ui/SocketKeyChannel.h"
#include "platform/ui/X11WindowActivator.h"

#include <QApplication>
#include <QIcon>

#include <cstdio>
#include <cstdlib>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("qevoltrek"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/toolbar/app.png")));
    qev::InstallFontSubstitutions();

    qev::QtDialogs dialogs;
    qev::QtLauncher launcher;
    qev::SocketKeyChannel keyChannel;
    // The editor sends only the hand-off at exit; a sibling that never answers must not keep
    // the editor from ending.
    keyChannel.SetSendTimeout(10000);
    qev::X11WindowActivator activator;
    qev::Services services{
        dialogs, launcher, keyChannel, activator, qev::SystemFolders::FromEnvironment(), [] {
            // The exit sequence has done everything; nothing else may run.
            std::fflush(nullptr);
            std::_Exit(0);
        }};

    qev::Form1 window(services, qev::CommandLineText(QApplication::arguments()));
    dialogs.SetParent(&window);
    qev::CloseRequests closeRequests([&window] { window.close(); });
    window.show();
    window.activateWindow();
    return application.exec();
}
