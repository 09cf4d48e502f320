#pragma once

#include "platform/KeyChannel.h"

#include <QObject>
#include <QTimer>

#include <vector>

class QFileSystemWatcher;
class QSocketNotifier;

namespace qev {

class ChannelConnection;

// The key-command channel over Unix sockets in the user's private channel folder. The
// listener takes frames from any number of connections of this user, hands each whole frame
// to the receiver on the GUI thread and only then answers, so the sender knows the command has
// been carried out. Peers of another user, frames over 64 KiB, frames that do not arrive whole
// within 5 seconds and connections beyond the limit are dropped, each on its own.
// Closing the channel (even from inside the receiver) still answers the frame being handled.
// While another live window holds the title, the channel waits and takes the title over as soon
// as that window ends; a lock beside the socket lets only one waiting window take it.
class SocketKeyChannel : public QObject, public KeyChannel
{
    Q_OBJECT

public:
    static constexpr int MaxConnections = 64;
    static constexpr int DefaultFrameTimeoutMs = 5000;
    static constexpr int DefaultRetryMs = 1000;

    SocketKeyChannel();
    ~SocketKeyChannel() override;

    // True when listening under the title, or waiting for the window that holds it to end;
    // false when the channel folder is unsafe or no socket can be made.
    bool Listen(const QString& title, Receiver receiver) override;
    bool Close() override;
    SendResult Send(const QString& title, const KeyFrame& frame) override;

    // How long Send waits for an answer; negative waits as long as it takes.
    void SetSendTimeout(int ms) { m_sendTimeoutMs = ms; }
    // How long a frame may take to arrive whole (for connections accepted from now on).
    void SetFrameTimeout(int ms) { m_frameTimeoutMs = ms; }
    // How often a waiting channel looks whether the title's holder has ended without a trace.
    void SetRetryInterval(int ms) { m_retry.setInterval(ms); }
    bool IsListening() const { return m_listenFd >= 0; }
    // Waiting for another window to give up the title.
    bool IsWaiting() const { return m_retry.isActive(); }
    QString SocketPath() const { return m_path; }
    // Connections open now (for diagnostics and tests).
    int ConnectionCount() const { return int(m_connections.size()); }

signals:
    // A waiting channel has taken its title over.
    void TitleTaken();

private:
    enum class Take
    {
        Taken,  // the socket is ours and listening
        Held,   // a live listener holds the title
        Failed, // no socket could be made here
    };
    // Binds and listens at the title's socket, replacing a file nobody listens behind; done
    // under the title's lock, so that two windows never both replace the same file.
    Take TakeTitle();
    void TryTakeOver();
    void StopWaiting();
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
    int m_frameTimeoutMs = DefaultFrameTimeoutMs;
    QTimer m_retry;
    QFileSystemWatcher* m_watcher = nullptr;
};

} // namespace qev
