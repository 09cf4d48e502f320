#pragma once

#include "platform/KeyChannel.h"

#include <QObject>

#include <vector>

class QSocketNotifier;

namespace qev {

class ChannelConnection;

// The key-command channel over Unix sockets in the user's private channel folder. The
// listener takes frames from any number of connections of this user, hands each whole frame
// to the receiver on the GUI thread and only then answers, so the sender knows the command has
// been carried out. Peers of another user, frames over 64 KiB, frames that do not arrive whole
// within 5 seconds and connections beyond the limit are dropped, each on its own.
// Closing the channel (even from inside the receiver) still answers the frame being handled.
class SocketKeyChannel : public QObject, public KeyChannel
{
    Q_OBJECT

public:
    static constexpr int MaxConnections = 64;
    static constexpr int FrameTimeoutMs = 5000;

    SocketKeyChannel();
    ~SocketKeyChannel() override;

    bool Listen(const QString& title, Receiver receiver) override;
    bool Close() override;
    SendResult Send(const QString& title, const KeyFrame& frame) override;

    // How long Send waits for an answer; negative waits as long as it takes.
    void SetSendTimeout(int ms) { m_sendTimeoutMs = ms; }
    bool IsListening() const { return m_listenFd >= 0; }
    QString SocketPath() const { return m_path; }
    // Connections open now (for diagnostics and tests).
    int ConnectionCount() const { return int(m_connections.size()); }

private:
    void AcceptConnections();
    void Forget(ChannelConnection* connection);

    int m_listenFd = -1;
    quint64 m_socketInode = 0;
    QSocketNotifier* m_acceptor = nullptr;
    QString m_title;
    QString m_path;
    Receiver m_receiver;
    std::vector<ChannelConnection*> m_connections;
    int m_sendTimeoutMs = -1;
};

} // namespace qev
