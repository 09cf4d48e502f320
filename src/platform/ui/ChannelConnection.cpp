#include "platform/ui/ChannelConnection.h"

#include <QLocalSocket>
#include <QPointer>

namespace qev {

namespace {
// Unread bytes a connection buffers; a sender that runs ahead waits in the socket.
constexpr qint64 ReadBufferBytes = FrameHeaderBytes + MaxFrameBytes;
} // namespace

ChannelConnection::ChannelConnection(QLocalSocket* socket, KeyChannel::Receiver receiver,
                                     int frameTimeoutMs)
    : m_socket(socket), m_receiver(std::move(receiver))
{
    m_socket->setParent(this);
    m_socket->setReadBufferSize(ReadBufferBytes);
    m_deadline.setSingleShot(true);
    m_deadline.setInterval(frameTimeoutMs);
    connect(&m_deadline, &QTimer::timeout, this, &ChannelConnection::Shut);
    connect(m_socket, &QLocalSocket::readyRead, this, &ChannelConnection::ReadFrames);
    connect(m_socket, &QLocalSocket::disconnected, this, &ChannelConnection::Shut);
    m_deadline.start();
    ReadFrames();
}

ChannelConnection::~ChannelConnection() = default;

void ChannelConnection::Shut()
{
    if (m_closed)
        return;
    if (m_busy) {
        m_shutWhenAnswered = true;
        return;
    }
    m_closed = true;
    m_deadline.stop();
    // An answer just written must not be thrown away with the socket.
    m_socket->flush();
    m_socket->abort();
    emit Closed(this);
    deleteLater();
}

void ChannelConnection::ReadFrames()
{
    // A frame being handled may open a question, inside which more bytes arrive; they wait
    // until that frame is answered, so frames run one after another and in order.
    if (m_busy || m_closed)
        return;
    const QPointer<ChannelConnection> alive(this);
    while (alive && !m_closed) {
        if (m_reader.Buffered() < ReadBufferBytes && m_socket->bytesAvailable() > 0)
            m_reader.Append(m_socket->read(ReadBufferBytes - m_reader.Buffered()));
        KeyFrame frame;
        const KeyFrameReader::Status status = m_reader.Next(frame);
        if (status == KeyFrameReader::Status::Broken) {
            Shut();
            return;
        }
        if (status == KeyFrameReader::Status::NeedMore) {
            if (m_socket->state() != QLocalSocket::ConnectedState)
                Shut();
            return;
        }
        Handle(frame);
    }
}

void ChannelConnection::Handle(const KeyFrame& frame)
{
    const QPointer<ChannelConnection> alive(this);
    m_busy = true;
    m_deadline.stop();
    // A copy, so that the receiver stays whole even if handling the frame closes the channel.
    const KeyChannel::Receiver receiver = m_receiver;
    if (receiver)
        receiver(frame);
    if (!alive)
        return;
    m_busy = false;
    const bool connected = m_socket->state() == QLocalSocket::ConnectedState;
    if (connected) {
        m_socket->write(EncodeAnswer(0));
        m_socket->flush();
    }
    if (!connected || m_shutWhenAnswered) {
        Shut();
        return;
    }
    m_deadline.start();
}

} // namespace qev
