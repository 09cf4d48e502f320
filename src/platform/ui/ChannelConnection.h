#pragma once

#include "base/KeyFrameCodec.h"
#include "platform/KeyChannel.h"

#include <QByteArray>
#include <QObject>
#include <QTimer>

class QSocketNotifier;

namespace qev {

// One accepted connection of the key-command listener: reads its frames one after another,
// hands each to the receiver, answers it, and closes itself on a broken or late frame or when
// the peer has gone (after handling the frames that had arrived whole). A few frames are
// handled per turn of the event loop, so a peer that sends many at once never holds up other
// peers, real keys or repaints. It deletes itself (later) once closed.
class ChannelConnection : public QObject
{
    Q_OBJECT

public:
    // Takes ownership of the connected, non-blocking socket. A frame must arrive whole within
    // frameTimeoutMs of the connection's start or of the previous answer.
    ChannelConnection(int fd, KeyChannel::Receiver receiver, int frameTimeoutMs);
    ~ChannelConnection() override;

    // Starts reading frames; the listener calls it once it has recorded the connection, since
    // the first frame may be handled (and the channel closed by it) at once.
    void Start();

    // Closes the connection. While a frame is being handled (the receiver itself may close the
    // channel), that frame is still answered and the connection closes right after.
    void Shut();

signals:
    void Closed(ChannelConnection* self);

private:
    void ReadFrames();
    // Moves what the socket has received into the frame reader, as far as the buffers allow.
    void Pull();
    // Hands one frame to the receiver and answers it.
    void Handle(const KeyFrame& frame);
    // Sends what answers are waiting, as far as the socket takes them now.
    void Flush();
    // Reads only while no frame is being handled and the buffers have room.
    void UpdateReading();

    int m_fd;
    KeyChannel::Receiver m_receiver;
    KeyFrameReader m_reader;
    QByteArray m_answers;
    QSocketNotifier* m_readable;
    QSocketNotifier* m_writable = nullptr;
    QTimer m_deadline;
    QTimer m_nextTurn; // continues with frames already received, after other events
    bool m_busy = false;
    bool m_shutWhenAnswered = false;
    bool m_closed = false;
    bool m_peerGone = false;
    bool m_cannotWrite = false;
};

} // namespace qev
