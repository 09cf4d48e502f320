#include "platform/ui/SocketKeyChannel.h"

#include "platform/ChannelFolder.h"
#include "platform/KeyFrameSender.h"
#include "platform/ui/ChannelConnection.h"

#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>

#include <algorithm>
#include <sys/socket.h>
#include <unistd.h>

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

// True when a live listener answers at the path.
bool SomeoneListens(const QString& path)
{
    QLocalSocket probe;
    probe.connectToServer(path);
    const bool live = probe.waitForConnected(500);
    probe.abort();
    return live;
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
    if (QFile::exists(path)) {
        if (SomeoneListens(path))
            return false; // another window holds this title; leave it alone
        QLocalServer::removeServer(path);
    }
    auto server = std::make_unique<QLocalServer>();
    server->setSocketOptions(QLocalServer::UserAccessOption);
    server->setMaxPendingConnections(MaxConnections);
    if (!server->listen(path))
        return false;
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
        auto* connection = new ChannelConnection(
            socket, [this](const KeyFrame& frame) {
                if (m_receiver)
                    m_receiver(frame);
            },
            FrameTimeoutMs);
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
    // A window sending to itself is handled at once, as a message to one's own window is.
    if (IsListening() && title == m_title) {
        m_receiver(frame);
        return SendResult::Delivered;
    }
    return SendKeyFrame(title, frame, m_sendTimeoutMs);
}

} // namespace qev
