#pragma once

#include "platform/KeyChannel.h"
#include "platform/KeyFrameCodec.h"

#include <QObject>
#include <QTimer>

#include <functional>

class QLocalSocket;

namespace qev {

// One accepted connection of the key-command listener: reads its frames one after another,
// hands each to the receiver, answers it, and closes itself on a broken or late frame or when
// the peer has gone (after handling the frames that had arrived whole). It deletes itself
// (later) once closed.
class ChannelConnection : public QObject
{
    Q_OBJECT

public:
    // Takes ownership of the socket. A frame must arrive whole within frameTimeoutMs of the
    // connection's start or of the previous answer.
    ChannelConnection(QLocalSocket* socket, KeyChannel::Receiver receiver, int frameTimeoutMs);
    ~ChannelConnection() override;

    // Closes the connection. While a frame is being handled (the receiver itself may close the
    // channel), that frame is still answered and the connection closes right after.
    void Shut();

signals:
    void Closed(ChannelConnection* self);

private:
    void ReadFrames();
    // Moves what the socket has received into the frame reader, as far as the reader takes it.
    void Pull();
    // Hands one frame to the receiver and answers it.
    void Handle(const KeyFrame& frame);

    QLocalSocket* m_socket;
    KeyChannel::Receiver m_receiver;
    KeyFrameReader m_reader;
    QTimer m_deadline;
    bool m_busy = false;
    bool m_shutWhenAnswered = false;
    bool m_closed = false;
};

} // namespace qev
