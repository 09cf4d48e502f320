#include "platform/ui/ChannelConnection.h"

#include <QPointer>
#include <QSocketNotifier>

#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace qev {

namespace {
// Unread bytes a connection buffers; a sender that runs ahead waits in the socket.
constexpr qsizetype ReadBufferBytes = FrameHeaderBytes + MaxFrameBytes;
// Answers a peer has not taken yet; past this, its further frames wait in the socket.
constexpr qsizetype AnswerBufferBytes = 64 * 1024;
// Frames handled in one turn of the event loop.
constexpr int FramesPerTurn = 16;
} // namespace

ChannelConnection::ChannelConnection(int fd, KeyChannel::Receiver receiver, int frameTimeoutMs)
    : m_fd(fd), m_receiver(std::move(receiver)),
      m_readable(new QSocketNotifier(fd, QSocketNotifier::Read, this))
{
    m_readable->setEnabled(false);
    m_deadline.setSingleShot(true);
    m_deadline.setInterval(frameTimeoutMs);
    connect(&m_deadline, &QTimer::timeout, this, &ChannelConnection::Shut);
    m_nextTurn.setSingleShot(true);
    m_nextTurn.setInterval(0);
    connect(&m_nextTurn, &QTimer::timeout, this, &ChannelConnection::ReadFrames);
    connect(m_readable, &QSocketNotifier::activated, this, &ChannelConnection::ReadFrames);
}

ChannelConnection::~ChannelConnection()
{
    ::close(m_fd);
}

void ChannelConnection::Start()
{
    m_deadline.start();
    ReadFrames();
}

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
    m_nextTurn.stop();
    m_readable->setEnabled(false);
    if (m_writable)
        m_writable->setEnabled(false);
    Flush(); // an answer just given must still reach the peer
    ::shutdown(m_fd, SHUT_RDWR);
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
    for (int handled = 0; alive && !m_closed; ++handled) {
        if (handled == FramesPerTurn) {
            // The rest waits for the next turn; reading stays off until then.
            m_readable->setEnabled(false);
            m_nextTurn.start();
            return;
        }
        Pull();
        KeyFrame frame;
        const KeyFrameReader::Status status = m_reader.Next(frame);
        if (status == KeyFrameReader::Status::Broken) {
            Shut();
            return;
        }
        if (status == KeyFrameReader::Status::NeedMore) {
            if (m_peerGone)
                Shut();
            else
                UpdateReading();
            return;
        }
        Handle(frame);
    }
}

void ChannelConnection::Pull()
{
    while (!m_peerGone && m_reader.Buffered() < ReadBufferBytes &&
           m_answers.size() < AnswerBufferBytes) {
        char bytes[16384];
        const qsizetype room =
            std::min<qsizetype>(ReadBufferBytes - m_reader.Buffered(), qsizetype(sizeof bytes));
        const ssize_t n = ::recv(m_fd, bytes, size_t(room), MSG_DONTWAIT);
        if (n > 0) {
            m_reader.Append(QByteArray(bytes, qsizetype(n)));
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
            return;
        m_peerGone = true; // end of stream, or the connection broke
    }
}

void ChannelConnection::Handle(const KeyFrame& frame)
{
    const QPointer<ChannelConnection> alive(this);
    m_busy = true;
    m_deadline.stop();
    m_readable->setEnabled(false);
    // A copy, so that the receiver stays whole even if handling the frame closes the channel.
    const KeyChannel::Receiver receiver = m_receiver;
    if (receiver)
        receiver(frame);
    if (!alive)
        return;
    m_answers.append(EncodeAnswer(0));
    Flush();
    m_busy = false;
    if (m_shutWhenAnswered) {
        Shut();
        return;
    }
    m_deadline.start();
}

void ChannelConnection::Flush()
{
    while (!m_answers.isEmpty() && !m_cannotWrite) {
        const ssize_t n = ::send(m_fd, m_answers.constData(), size_t(m_answers.size()),
                                 MSG_DONTWAIT | MSG_NOSIGNAL);
        if (n > 0) {
            m_answers.remove(0, qsizetype(n));
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
            break;
        // The peer has gone: its answers are dropped, the frames it sent are still handled.
        m_cannotWrite = true;
        m_answers.clear();
    }
    const bool waiting = !m_answers.isEmpty() && !m_cannotWrite && !m_closed;
    if (waiting && !m_writable) {
        // Made only for a peer that does not take its answers as fast as they come.
        m_writable = new QSocketNotifier(m_fd, QSocketNotifier::Write, this);
        connect(m_writable, &QSocketNotifier::activated, this, [this] {
            Flush();
            UpdateReading();
        });
    }
    if (m_writable)
        m_writable->setEnabled(waiting);
}

void ChannelConnection::UpdateReading()
{
    if (m_closed)
        return;
    m_readable->setEnabled(!m_busy && !m_peerGone && m_reader.Buffered() < ReadBufferBytes &&
                           m_answers.size() < AnswerBufferBytes);
}

} // namespace qev
