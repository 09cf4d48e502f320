#include "platform/ui/SocketKeyChannel.h"

#include "platform/ChannelFolder.h"
#include "platform/KeyFrameSender.h"
#include "platform/ui/ChannelConnection.h"

#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace qev {

namespace {

bool PeerIsThisUser(QLocalSocket* socket)
{
    ucred credentials{};
    socklen_t length = sizeof(credentials);
    if (getsockopt(int(socket->socketDescriptor()), SOL_SOCKET, SO_PEERCRED, &credentials,
                   &length) != 0)
        return false;
    return credentials.uid == getuid();
}

// True when a listener is behind the socket file at the path, even one too busy to take the
// connection now; false for a file left behind by a window that ended without closing its
// channel (nobody accepts there).
bool SomeoneListens(const QString& path)
{
    const QByteArray native = QFile::encodeName(path);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (size_t(native.size()) >= sizeof(address.sun_path))
        return false;
    std::memcpy(address.sun_path, native.constData(), size_t(native.size()));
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

} // namespace

SocketKeyChannel::SocketKeyChannel() = default;

SocketKeyChannel::~SocketKeyChannel()
{
    Close();
}

bool SocketKeyChannel::IsListening() const
{
    return m_server && m_server->isListening();
}

bool SocketKeyChannel::Listen(const QString& title, Receiver receiver)
{
    Close();
    const std::optional<QString> folder = ChannelFolder(true);
    if (!folder)
        return false;
    const QString path = *folder + u'/' + ChannelNameFor(title);
    // Bound right at the path, so that an existing file makes listen() fail instead of being
    // replaced: the folder is private, so the socket needs no access options of its own.
    auto server = std::make_unique<QLocalServer>();
    server->setMaxPendingConnections(MaxConnections);
    if (!server->listen(path)) {
        if (server->serverError() != QAbstractSocket::AddressInUseError || SomeoneListens(path))
            return false; // another window holds this title; leave it alone
        QFile::remove(path);
        if (!server->listen(path))
            return false;
    }
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    connect(server.get(), &QLocalServer::newConnection, this, &SocketKeyChannel::AcceptConnections);
    m_server = std::move(server);
    m_title = title;
    m_path = path;
    m_receiver = std::move(receiver);
    return true;
}

void SocketKeyChannel::AcceptConnections()
{
    while (m_server && m_server->hasPendingConnections()) {
        QLocalSocket* socket = m_server->nextPendingConnection();
        if (!PeerIsThisUser(socket) || int(m_connections.size()) >= MaxConnections) {
            socket->abort();
            socket->deleteLater();
            continue;
        }
        auto* connection = new ChannelConnection(socket, m_receiver, FrameTimeoutMs);
        m_connections.push_back(connection);
        connect(connection, &ChannelConnection::Closed, this, &SocketKeyChannel::Forget);
    }
}

void SocketKeyChannel::Forget(ChannelConnection* connection)
{
    std::erase(m_connections, connection);
}

bool SocketKeyChannel::Close()
{
    if (!m_server)
        return true;
    for (ChannelConnection* connection : std::vector(m_connections))
        connection->Shut();
    m_server->close();
    m_server.reset();
    const bool removed = !QFile::exists(m_path) || QFile::remove(m_path);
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
