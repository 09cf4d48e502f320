// keyflood: a sender process for load tests of the key-command channel.
//
//   keyflood --sequential|--pipelined TITLE COUNT FIRST
//
// Sends COUNT frames to the window TITLE; frame i carries the number FIRST + i as dwData and
// as its decimal text. --sequential sends each frame on a connection of its own and waits for
// its answer before the next; --pipelined writes all frames on one connection while it reads
// the answers. Exit status: 0 when every frame was answered, 1 when not, 2 on misuse.

#include "base/KeyFrameCodec.h"
#include "platform/ChannelFolder.h"
#include "platform/KeyFrameSender.h"

#include <QByteArray>
#include <QFile>
#include <QString>

#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

qev::KeyFrame FrameNumber(quint32 number)
{
    return qev::KeyFrame{number, QByteArray::number(number)};
}

bool Sequential(const QString& title, quint32 count, quint32 first)
{
    for (quint32 i = 0; i < count; ++i) {
        if (qev::SendKeyFrame(title, FrameNumber(first + i), 10000) != qev::SendResult::Delivered) {
            std::fprintf(stderr, "keyflood: frame %u was not delivered\n", i);
            return false;
        }
    }
    return true;
}

bool Pipelined(const QString& title, quint32 count, quint32 first)
{
    const std::optional<QString> folder = qev::ChannelFolder(false);
    if (!folder)
        return false;
    const QByteArray path = QFile::encodeName(*folder + u'/' + qev::ChannelNameFor(title));
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (size_t(path.size()) >= sizeof(address.sun_path))
        return false;
    std::memcpy(address.sun_path, path.constData(), size_t(path.size()));
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK, 0);
    if (fd < 0 || ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) != 0)
        return false;

    QByteArray out;
    for (quint32 i = 0; i < count; ++i)
        out += qev::EncodeKeyFrame(FrameNumber(first + i));
    qsizetype written = 0;
    qint64 answerBytes = 0;
    while (answerBytes < qint64(count) * 4) {
        pollfd pfd{fd, short(POLLIN | (written < out.size() ? POLLOUT : 0)), 0};
        if (::poll(&pfd, 1, 10000) <= 0) {
            std::fprintf(stderr, "keyflood: stalled after %lld answers\n", answerBytes / 4);
            return false;
        }
        if ((pfd.revents & POLLOUT) && written < out.size()) {
            const ssize_t n =
                ::send(fd, out.constData() + written, size_t(out.size() - written), MSG_NOSIGNAL);
            if (n < 0 && errno != EAGAIN)
                return false;
            written += qMax<ssize_t>(n, 0);
        }
        if (pfd.revents & (POLLIN | POLLHUP | POLLERR)) {
            char buffer[4096];
            const ssize_t n = ::recv(fd, buffer, sizeof(buffer), 0);
            if (n == 0 || (n < 0 && errno != EAGAIN)) {
                std::fprintf(stderr, "keyflood: closed after %lld answers\n", answerBytes / 4);
                return false;
            }
            answerBytes += qMax<ssize_t>(n, 0);
        }
    }
    ::close(fd);
    return true;
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc != 5)
        return 2;
    const QByteArray mode = argv[1];
    const QString title = QString::fromLocal8Bit(argv[2]);
    const quint32 count = quint32(std::strtoul(argv[3], nullptr, 10));
    const quint32 first = quint32(std::strtoul(argv[4], nullptr, 10));
    if (mode == "--sequential")
        return Sequential(title, count, first) ? 0 : 1;
    if (mode == "--pipelined")
        return Pipelined(title, count, first) ? 0 : 1;
    return 2;
}
