#include "platform/KeyFrameSender.h"

#include "platform/ChannelFolder.h"
#include "platform/KeyFrameCodec.h"

#include <QElapsedTimer>
#include <QFile>

#include <cerrno>
#include <cstring>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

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

bool WriteAll(int fd, const QByteArray& bytes)
{
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::send(fd, bytes.constData() + done, size_t(bytes.size() - done), MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += n;
    }
    return true;
}

// Reads exactly `size` bytes, waiting at most timeoutMs in all (negative: no limit).
bool ReadAll(int fd, char* into, int size, int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    int done = 0;
    while (done < size) {
        int wait = -1;
        if (timeoutMs >= 0) {
            wait = timeoutMs - int(clock.elapsed());
            if (wait <= 0)
                return false;
        }
        pollfd pfd{fd, POLLIN, 0};
        const int ready = ::poll(&pfd, 1, wait);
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
    const std::optional<QString> folder = ChannelFolder(false);
    if (!folder)
        return SendResult::NoWindow;
    const QByteArray path = QFile::encodeName(*folder + u'/' + ChannelNameFor(title));
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (size_t(path.size()) >= sizeof(address.sun_path))
        return SendResult::NoWindow;
    std::memcpy(address.sun_path, path.constData(), size_t(path.size()));

    const Fd fd(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0));
    if (fd.get() < 0)
        return SendResult::Failed;
    int rc;
    do {
        rc = ::connect(fd.get(), reinterpret_cast<const sockaddr*>(&address), sizeof(address));
    } while (rc != 0 && errno == EINTR);
    if (rc != 0)
        return errno == ENOENT || errno == ECONNREFUSED ? SendResult::NoWindow : SendResult::Failed;

    if (!WriteAll(fd.get(), EncodeKeyFrame(frame)))
        return SendResult::Failed;
    char answer[4];
    if (!ReadAll(fd.get(), answer, 4, timeoutMs))
        return SendResult::Failed;
    return SendResult::Delivered;
}

} // namespace qev
