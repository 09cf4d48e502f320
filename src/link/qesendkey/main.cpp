// qesendkey: sends one key command to a window of the program family, by the window's exact
// title, and waits until the window has carried it out.

#include "base/KeyFrameCodec.h"
#include "link/KeyCommand.h"
#include "platform/ChannelFolder.h"
#include "platform/KeyFrameSender.h"

#include <QCoreApplication>
#include <QStringList>

#include <algorithm>
#include <cstdio>

namespace {

constexpr int Delivered = 0;
constexpr int NoWindow = 1;
constexpr int Misuse = 2;
constexpr int NotAnswered = 3;

const char* const Usage =
    "usage: qesendkey [--timeout SECONDS] TITLE TEXT\n"
    "\n"
    "Sends the key command TEXT (key code, \"_\", shift state; for example 38_0 for the Up\n"
    "arrow or 123_1 for Shift+F12) to the window whose title is exactly TITLE, and waits\n"
    "until the window has carried it out, including any question the command asks.\n"
    "A TEXT that is not two whole numbers joined by \"_\" is sent with a warning.\n"
    "\n"
    "  --timeout SECONDS  give up when no answer has come after SECONDS; 0 or no option:\n"
    "                     wait as long as it takes\n"
    "  --help             show this text\n"
    "  --                 end of options (for a TITLE that begins with --)\n"
    "\n"
    "Exit status: 0 delivered, 1 no window has that title (or the key-command folder is\n"
    "not safe to use, so no window can be reached), 2 misuse, 3 the connection broke or\n"
    "no answer came in time.\n";

int Misused(const char* why)
{
    std::fprintf(stderr, "qesendkey: %s\n%s", why, Usage);
    return Misuse;
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    QStringList arguments = QCoreApplication::arguments().mid(1);
    int timeoutMs = -1;
    QStringList positional;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        if (argument == QStringLiteral("--help") || argument == QStringLiteral("-h")) {
            std::fputs(Usage, stdout);
            return Delivered;
        }
        if (argument == QStringLiteral("--timeout")) {
            if (i + 1 >= arguments.size())
                return Misused("--timeout needs a number of seconds");
            bool ok = false;
            const double seconds = arguments[++i].toDouble(&ok);
            // Written so that "nan" fails it too.
            if (!ok || !(seconds >= 0 && seconds <= 86400))
                return Misused("--timeout needs a number of seconds from 0 to 86400");
            // No limit for 0; otherwise at least a millisecond, so a tiny limit is still one.
            timeoutMs = seconds == 0 ? -1 : std::max(1, int(seconds * 1000));
            continue;
        }
        if (argument == QStringLiteral("--")) {
            positional.append(arguments.mid(i + 1));
            break;
        }
        // A mistyped option must not be sent as a title or a command. A single dash stays a
        // text: "-1_0" is a key command.
        if (argument.startsWith(QStringLiteral("--")))
            return Misused("unknown option");
        positional.append(argument);
    }
    if (positional.size() != 2)
        return Misused("give exactly a TITLE and a TEXT");

    const qev::KeyFrame frame{0, qev::KeyCommandBytes(positional[1])};
    if (quint64(frame.bytes.size()) > qev::MaxFrameBytes)
        return Misused("TEXT is too long");
    // Sent all the same, as the window may have its own use for it; a script learns of a typo.
    if (!qev::IsPlainKeyCommand(positional[1]))
        std::fprintf(stderr,
                     "qesendkey: \"%s\" is not a key command (two whole numbers joined by \"_\", "
                     "each from -32768 to 32767, such as 38_0); the window ignores it or reads it "
                     "differently\n",
                     positional[1].toLocal8Bit().constData());
    switch (qev::SendKeyFrame(positional[0], frame, timeoutMs)) {
    case qev::SendResult::Delivered:
        return Delivered;
    case qev::SendResult::NoWindow:
        std::fprintf(stderr, "qesendkey: no window has the title \"%s\"\n",
                     positional[0].toLocal8Bit().constData());
        return NoWindow;
    case qev::SendResult::UnsafeFolder:
        std::fprintf(stderr,
                     "qesendkey: the key-command folder \"%s\" is not safe to use (it must be a "
                     "folder of your own that nobody else can open); nothing was sent\n",
                     qev::ChannelFolderPath().toLocal8Bit().constData());
        return NoWindow;
    case qev::SendResult::Failed:
        break;
    }
    std::fprintf(stderr, "qesendkey: the window did not answer\n");
    return NotAnswered;
}
