/*
 * Turns key-command frames and their u32 answers into little-endian bytes, and KeyFrameReader cuts
 * a received byte stream back into frames: Append adds bytes, then Next is called until it stops
 * returning Frame.
 */
#include "base/KeyFrameCodec.h"

#include <QtEndian>

namespace qev {

namespace {

void AppendU32(QByteArray& out, quint32 value)
{
    char bytes[4];
    qToLittleEndian(value, bytes);
    out.append(bytes, 4);
}

} // namespace

quint32 DecodeU32(const char* bytes)
{
    return qFromLittleEndian<quint32>(bytes);
}

QByteArray EncodeKeyFrame(const KeyFrame& frame)
{
    QByteArray out;
    out.reserve(FrameHeaderBytes + frame.bytes.size());
    AppendU32(out, frame.dwData);
    AppendU32(out, quint32(frame.bytes.size()));
    out.append(frame.bytes);
    return out;
}

QByteArray EncodeAnswer(quint32 answer)
{
    QByteArray out;
    AppendU32(out, answer);
    return out;
}

KeyFrameReader::Status KeyFrameReader::Next(KeyFrame& frame)
{
    if (m_buffer.size() < FrameHeaderBytes)
        return Status::NeedMore;
    // The length sits at offset 4, after dwData, and is checked before the body is awaited, so a
    // header announcing 100000 bytes is Broken at once instead of being buffered for.
    const quint32 length = DecodeU32(m_buffer.constData() + 4);
    if (length > MaxFrameBytes)
        return Status::Broken;
    if (m_buffer.size() < FrameHeaderBytes + qsizetype(length))
        return Status::NeedMore;
    frame.dwData = DecodeU32(m_buffer.constData());
    frame.bytes = m_buffer.mid(FrameHeaderBytes, length);
    // Only the frame's bytes are removed; any bytes of the next frame stay at the front for the
    // next call.
    m_buffer.remove(0, FrameHeaderBytes + length);
    return Status::Frame;
}

} // namespace qev
