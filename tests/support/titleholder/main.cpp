// titleholder: a window of the program family reduced to its key-command channel, for tests of
// who holds a title.
//
//   titleholder TITLE
//
// Listens under TITLE and prints "listening" when it holds the title, or "waiting" while
// another window holds it (then "listening" once it has taken the title over). Each frame it
// receives is answered and printed as "frame <bytes>". It ends when its standard input closes.
// Exit status 2 on misuse, 1 when no channel could be opened.

#include "platform/ui/SocketKeyChannel.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <unistd.h>

#include <cstdio>

int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    if (argc != 2) {
        std::fputs("usage: titleholder TITLE\n", stderr);
        return 2;
    }
    const auto say = [](const QByteArray& line) {
        std::fputs((line + '\n').constData(), stdout);
        std::fflush(stdout);
    };
    qev::SocketKeyChannel channel;
    channel.SetRetryInterval(100);
    if (!channel.Listen(QString::fromLocal8Bit(argv[1]),
                        [&](const qev::KeyFrame& frame) { say("frame " + frame.bytes); }))
        return 1;
    say(channel.IsListening() ? "listening" : "waiting");
    QObject::connect(&channel, &qev::SocketKeyChannel::TitleTaken, [&] { say("listening"); });
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, [&] {
        char byte;
        if (::read(STDIN_FILENO, &byte, 1) <= 0)
            QCoreApplication::quit();
    });
    return QCoreApplication::exec();
}
