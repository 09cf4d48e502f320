/*
 * Reads bytes at any position from a memory view or a seekable device, with every access going
 * through Window. For memory, Window points straight into the view. For a device, it keeps one
 * cached buffer and refills it by seeking and reading when a request falls outside it, so nearby
 * reads share one device read. A sub-source shares the device and adds its start to m_base.
 */
#include "base/ByteSource.h"

#include <QIODevice>
#include <QtEndian>

#include <algorithm>
#include <cstring>

namespace qev {

namespace {
// Large enough that a walk through a big file makes few reads, small enough that reading a
// header here and there costs nothing.
constexpr qint64 WindowBytes = 64 * 1024;
} // namespace

ByteSource::ByteSource(QByteArrayView bytes) : m_bytes(bytes), m_size(bytes.size()) {}

ByteSource::ByteSource(QIODevice& device) : m_device(&device), m_size(device.size()) {}

ByteSource::ByteSource(const ByteSource& whole, qint64 at, qint64 size) : m_device(whole.m_device)
{
    // Both ends are clamped to the parent: from a parent of 100 bytes, at 90 with size 50 gives
    // start 90 and size 10.
    const qint64 start = std::clamp<qint64>(at, 0, whole.m_size);
    m_size = std::clamp<qint64>(size, 0, whole.m_size - start);
    if (m_device)
        m_base = whole.m_base + start;
    else
        m_bytes = whole.m_bytes.sliced(start, m_size);
}

const uchar* ByteSource::Window(qint64 at, qint64 count) const
{
    if (!m_device)
        return reinterpret_cast<const uchar*>(m_bytes.data()) + at;
    if (at < m_windowAt || at + count > m_windowAt + m_window.size()) {
        m_windowAt = at;
        // The window holds at least `count` bytes, and otherwise up to 64 KiB but not past the
        // end: at 90000 of 100000 it holds 10000.
        m_window.resize(qsizetype(std::max(count, std::min(WindowBytes, m_size - at))));
        // A failed seek counts as reading nothing, so the whole window becomes zeros.
        const qint64 read =
            m_device->seek(m_base + at) ? m_device->read(m_window.data(), m_window.size()) : -1;
        // A device that gives less than it said reads as zeros from there on.
        if (read < m_window.size())
            std::fill(m_window.begin() + std::max<qint64>(read, 0), m_window.end(), '\0');
    }
    return reinterpret_cast<const uchar*>(m_window.constData()) + (at - m_windowAt);
}

quint32 ByteSource::Le16(qint64 at) const
{
    return qFromLittleEndian<quint16>(Window(at, 2));
}

quint32 ByteSource::Le32(qint64 at) const
{
    return qFromLittleEndian<quint32>(Window(at, 4));
}

quint32 ByteSource::Be16(qint64 at) const
{
    return qFromBigEndian<quint16>(Window(at, 2));
}

quint32 ByteSource::Be32(qint64 at) const
{
    return qFromBigEndian<quint32>(Window(at, 4));
}

qint64 ByteSource::Find(qint64 from, quint8 value) const
{
    for (qint64 at = std::max<qint64>(from, 0); at < m_size;) {
        // A memory source is searched in one chunk; a device is searched in window-sized chunks,
        // so each fits Window's buffer.
        const qint64 count = m_device ? std::min(WindowBytes, m_size - at) : m_size - at;
        const uchar* bytes = Window(at, count);
        if (const void* found = std::memchr(bytes, value, std::size_t(count)))
            return at + (static_cast<const uchar*>(found) - bytes);
        at += count;
    }
    return -1;
}

QByteArray ByteSource::Read(qint64 at, qint64 count) const
{
    if (at < 0 || at >= m_size || count <= 0)
        return {};
    count = std::min(count, m_size - at);
    return QByteArray(reinterpret_cast<const char*>(Window(at, count)), qsizetype(count));
}

} // namespace qev
