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
    // Frames that arrived whole before the peer went away are still handled; the connection
    // closes once only a piece of a frame (or nothing) is left.
    connect(m_socket, &QLocalSocket::disconnected, this, &ChannelConnection::ReadFrames);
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
        Pull();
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

void ChannelConnection::Pull()
{
    const qint64 room = ReadBufferBytes - m_reader.Buffered();
    if (room > 0 && m_socket->bytesAvailable() > 0)
        m_reader.Append(m_socket->read(room));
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
    // Taken before answering: writing to a peer that has gone discards the socket's buffer.
    // Still busy while writing, as a failed write reports the peer's leaving at once.
    Pull();
    if (m_socket->state() == QLocalSocket::ConnectedState) {
        m_socket->write(EncodeAnswer(0));
        m_socket->flush();
    }
    m_busy = false;
    if (m_shutWhenAnswered) {
        Shut();
        return;
    }
    if (m_socket->state() == QLocalSocket::ConnectedState)
        m_deadline.start();
}

} // namespace qev
