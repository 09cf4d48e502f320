#include "platform/ui/SocketKeyChannel.h"

#include "platform/ChannelFolder.h"
#include "platform/KeyFrameSender.h"
#include "platform/ui/ChannelConnection.h"

#include <QFile>
#include <QFileSystemWatcher>
#include <QSocketNotifier>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <optional>

namespace qev {

namespace {

constexpr int AcceptBatch = 8;

bool PeerIsThisUser(int fd)
{
    ucred credentials{};
    socklen_t length = sizeof(credentials);
    if (getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &credentials, &length) != 0)
        return false;
    return credentials.uid == getuid();
}

// True when a listener is behind the socket file, even one too busy to take the connection
// now; false for a file left behind by a window that ended without closing its channel
// (nobody accepts there).
bool SomeoneListens(const sockaddr_un& address)
{
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0)
        return true; // cannot tell; leave the file alone
    int rc;
    do {
        rc = ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address));
    } while (rc != 0 && errno == EINTR);
    const bool stale = rc != 0 && (errno == ECONNREFUSED || errno == ENOENT);
    ::close(fd);
    return !stale;
}

bool Bind(int fd, const sockaddr_un& address)
{
    return ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0;
}

quint64 InodeOf(const QByteArray& path)
{
    struct stat info
    {};
    return lstat(path.constData(), &info) == 0 ? quint64(info.st_ino) : 0;
}

// Holds an exclusive lock on a file for as long as it lives (nothing when it cannot be made:
// then the caller goes on without it, as before locks existed).
class FileLock
{
public:
    explicit FileLock(const QByteArray& path)
        : m_fd(::open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600))
    {
        if (m_fd >= 0) {
            while (::flock(m_fd, LOCK_EX) != 0 && errno == EINTR) {
            }
        }
    }
    ~FileLock()
    {
        if (m_fd >= 0)
            ::close(m_fd); // releases the lock
    }
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

private:
    int m_fd;
};

} // namespace

SocketKeyChannel::SocketKeyChannel()
{
    m_retry.setInterval(DefaultRetryMs);
    connect(&m_retry, &QTimer::timeout, this, &SocketKeyChannel::TryTakeOver);
}

SocketKeyChannel::~SocketKeyChannel()
{
    Close();
}

bool SocketKeyChannel::Listen(const QString& title, Receiver receiver)
{
    Close();
    const std::optional<QString> folder = ChannelFolder(true);
    if (!folder)
        return false;
    m_title = title;
    m_path = *folder + u'/' + ChannelNameFor(title);
    m_receiver = std::move(receiver);
    switch (TakeTitle()) {
    case Take::Taken:
        return true;
    case Take::Held:
        // Wait for the holder to end: its socket file goes when it closes its channel, and a
        // holder that ended without closing is found by looking now and then.
        m_watcher = new QFileSystemWatcher({*folder}, this);
        connect(m_watcher, &QFileSystemWatcher::directoryChanged, this,
                &SocketKeyChannel::TryTakeOver);
        m_retry.start();
        return true;
    case Take::Failed:
        break;
    }
    m_title.clear();
    m_path.clear();
    m_receiver = nullptr;
    return false;
}

SocketKeyChannel::Take SocketKeyChannel::TakeTitle()
{
    const QByteArray native = QFile::encodeName(m_path);
    const std::optional<sockaddr_un> address = SocketAddressOf(native);
    if (!address)
        return Take::Failed;
    const FileLock lock(native + ".lock");
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0)
        return Take::Failed;
    // Bound right at the path, so that an existing file makes bind() fail instead of being
    // replaced; only a file nobody listens behind is taken over.
    bool bound = Bind(fd, *address);
    if (!bound && errno == EADDRINUSE) {
        if (SomeoneListens(*address)) {
            ::close(fd);
            return Take::Held;
        }
        ::unlink(native.constData());
        bound = Bind(fd, *address);
    }
    // Listening starts before the lock is released, so that the next window to look finds a
    // live listener here and leaves the socket alone.
    if (!bound || ::chmod(native.constData(), 0600) != 0 || ::listen(fd, MaxConnections) != 0) {
        if (bound)
            ::unlink(native.constData());
        ::close(fd);
        return Take::Failed;
    }
    m_listenFd = fd;
    m_socketInode = InodeOf(native);
    m_acceptor = new QSocketNotifier(fd, QSocketNotifier::Read, this);
    connect(m_acceptor, &QSocketNotifier::activated, this, &SocketKeyChannel::AcceptConnections);
    return Take::Taken;
}

void SocketKeyChannel::TryTakeOver()
{
    if (!IsWaiting() || IsListening())
        return;
    const Take taken = ChannelFolder(false) ? TakeTitle() : Take::Held;
    if (taken == Take::Held)
        return;
    StopWaiting();
    if (taken == Take::Taken)
        emit TitleTaken();
}

void SocketKeyChannel::StopWaiting()
{
    m_retry.stop();
    if (!m_watcher)
        return;
    // This may run inside the watcher's own signal: it is deleted once control is back in the
    // event loop, and tells nothing more until then.
    m_watcher->disconnect(this);
    m_watcher->deleteLater();
    m_watcher = nullptr;
}

void SocketKeyChannel::AcceptConnections()
{
    // A few at a time, so that busy senders cannot keep the event loop from the connections
    // already open.
    for (int accepted = 0; accepted < AcceptBatch && m_listenFd >= 0; ++accepted) {
        const int fd = ::accept4(m_listenFd, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (fd < 0) {
            if (errno == EINTR || errno == ECONNABORTED)
                continue;
            return; // nothing more waiting (or out of descriptors: try at the next call)
        }
        if (!PeerIsThisUser(fd) || int(m_connections.size()) >= MaxConnections) {
            ::close(fd);
            continue;
        }
        auto* connection = new ChannelConnection(fd, m_receiver, m_frameTimeoutMs);
        m_connections.push_back(connection);
        connect(connection, &ChannelConnection::Closed, this, &SocketKeyChannel::Forget);
        connection->Start();
    }
}

void SocketKeyChannel::Forget(ChannelConnection* connection)
{
    std::erase(m_connections, connection);
}

bool SocketKeyChannel::Close()
{
    StopWaiting();
    if (m_listenFd < 0) {
        m_title.clear();
        m_path.clear();
        m_receiver = nullptr;
        return true;
    }
    for (ChannelConnection* connection : std::vector(m_connections))
        connection->Shut();
    delete m_acceptor;
    m_acceptor = nullptr;
    ::close(m_listenFd);
    m_listenFd = -1;
    // Remove the socket file only while it is still ours.
    const QByteArray native = QFile::encodeName(m_path);
    bool removed = true;
    if (InodeOf(native) == m_socketInode)
        removed = ::unlink(native.constData()) == 0 || errno == ENOENT;
    m_title.clear();
    m_path.clear();
    m_receiver = nullptr;
    return removed;
}

SendResult SocketKeyChannel::Send(const QString& title, const KeyFrame& frame)
{
    // A window sending to itself is handled at once, as a message to one's own window is. The
    // receiver is copied because handling the frame may close the channel.
    if (IsListening() && title == m_title) {
        const Receiver receiver = m_receiver;
        if (receiver)
            receiver(frame);
        return SendResult::Delivered;
    }
    return SendKeyFrame(title, frame, m_sendTimeoutMs);
}

} // namespace qev
