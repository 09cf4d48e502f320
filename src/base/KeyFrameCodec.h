#pragma once

#include "base/KeyFrame.h"

#include <QByteArray>

namespace qev {

// Frames on the key-command channel: dwData (u32, little-endian), cbData (u32), then cbData
// bytes. The answer to a frame is one u32.
inline constexpr int FrameHeaderBytes = 8;
inline constexpr quint32 MaxFrameBytes = 64 * 1024;

QByteArray EncodeKeyFrame(const KeyFrame& frame);
QByteArray EncodeAnswer(quint32 answer);
quint32 DecodeU32(const char* bytes);

// Collects the bytes of a connection and cuts them into frames.
class KeyFrameReader
{
public:
    enum class Status
    {
        NeedMore, // no whole frame yet
        Frame,    // one frame taken out
        Broken,   // the header announces more than a frame may carry
    };

    void Append(const QByteArray& bytes) { m_buffer.append(bytes); }
    // Takes the next whole frame out of the buffer.
    Status Next(KeyFrame& frame);
    // Bytes of an unfinished frame are waiting.
    bool HasPartial() const { return !m_buffer.isEmpty(); }
    qsizetype Buffered() const { return m_buffer.size(); }

private:
    QByteArray m_buffer;
};

} // namespace qev
