#include "platform/KeyFrameSender.h"

#include "base/KeyFrameCodec.h"
#include "platform/ChannelFolder.h"

#include <QDeadlineTimer>
#include <QFile>

#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>

namespace qev {

namespace {

class Fd
{
public:
    explicit Fd(int fd) : m_fd(fd) {}
    ~Fd()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    int get() const { return m_fd; }

private:
    int m_fd;
};

// Milliseconds left before the deadline for poll(): -1 when there is no limit, 0 when it has
// passed (poll then only looks).
int PollWait(const QDeadlineTimer& deadline)
{
    if (deadline.isForever())
        return -1;
    return int(std::clamp<qint64>(deadline.remainingTime(), 0, INT_MAX));
}

// Bounds the blocking connect() and send() by the deadline. A listener whose queue of waiting
// connections is full would otherwise keep connect() asleep for as long as it stays busy.
void LimitBlockingCalls(int fd, const QDeadlineTimer& deadline)
{
    if (deadline.isForever())
        return;
    // A zero timeout means "no limit" to the kernel, so at least one millisecond.
    const qint64 ms = qMax<qint64>(1, deadline.remainingTime());
    timeval limit{};
    limit.tv_sec = time_t(ms / 1000);
    limit.tv_usec = suseconds_t((ms % 1000) * 1000);
    ::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &limit, sizeof(limit));
}

bool WriteAll(int fd, const QByteArray& bytes)
{
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t n =
            ::send(fd, bytes.constData() + done, size_t(bytes.size() - done), MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += n;
    }
    return true;
}

// Reads exactly `size` bytes before the deadline.
bool ReadAll(int fd, char* into, int size, const QDeadlineTimer& deadline)
{
    int done = 0;
    while (done < size) {
        pollfd pfd{fd, POLLIN, 0};
        const int ready = ::poll(&pfd, 1, PollWait(deadline));
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready <= 0)
            return false;
        const ssize_t n = ::recv(fd, into + done, size_t(size - done), 0);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += int(n);
    }
    return true;
}

} // namespace

SendResult SendKeyFrame(const QString& title, const KeyFrame& frame, int timeoutMs)
{
    const QDeadlineTimer deadline(timeoutMs < 0 ? QDeadlineTimer(QDeadlineTimer::Forever)
                                                : QDeadlineTimer(timeoutMs));
    const std::optional<QString> folder = ChannelFolder(false);
    if (!folder)
        return ChannelFolderIsUnsafe() ? SendResult::UnsafeFolder : SendResult::NoWindow;
    // The listener drops a frame this large unread; do not make it try.
    if (quint64(frame.bytes.size()) > MaxFrameBytes)
        return SendResult::Failed;
    const QByteArray path = QFile::encodeName(*folder + u'/' + ChannelNameFor(title));
    const std::optional<sockaddr_un> address = SocketAddressOf(path);
    if (!address)
        return SendResult::NoWindow;

    const Fd fd(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0));
    if (fd.get() < 0)
        return SendResult::Failed;
    LimitBlockingCalls(fd.get(), deadline);
    int rc;
    do {
        rc = ::connect(fd.get(), reinterpret_cast<const sockaddr*>(&*address), sizeof(*address));
    } while (rc != 0 && errno == EINTR);
    if (rc != 0)
        return errno == ENOENT || errno == ECONNREFUSED ? SendResult::NoWindow : SendResult::Failed;

    if (!WriteAll(fd.get(), EncodeKeyFrame(frame)))
        return SendResult::Failed;
    char answer[4];
    if (!ReadAll(fd.get(), answer, 4, deadline))
        return SendResult::Failed;
    return SendResult::Delivered;
}

} // namespace qev
