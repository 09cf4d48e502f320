#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QtGlobal>

class QIODevice;

namespace qev {

// The bytes of a file or of memory, read at any position, for the code that walks a picture
// file's structure before it is decoded. A file is read through a window of 64 KiB, so
// walking a file of any size takes little memory. Positions are counted from the
// start; reading beyond the end is the caller's mistake (test with Has first).
class ByteSource
{
public:
    explicit ByteSource(QByteArrayView bytes);
    // A seekable device that stays open while this object lives.
    explicit ByteSource(QIODevice& device);
    // The `size` bytes of `whole` from `at` on (as many as there are), as a source of their
    // own: an image embedded in a file. `whole` must outlive it.
    ByteSource(const ByteSource& whole, qint64 at, qint64 size);

    qint64 Size() const { return m_size; }
    // Whether `count` bytes from `at` lie inside.
    bool Has(qint64 at, qint64 count) const
    {
        return at >= 0 && count >= 0 && at <= m_size && count <= m_size - at;
    }

    int At(qint64 at) const { return *Window(at, 1); }
    quint32 Le16(qint64 at) const;
    quint32 Le32(qint64 at) const;
    quint32 Be16(qint64 at) const;
    quint32 Be32(qint64 at) const;
    // `count` bytes from `at` (a few KiB at most), fewer where the source ends.
    QByteArray Read(qint64 at, qint64 count) const;
    // The position of the first byte from `from` on that has that value, or -1.
    qint64 Find(qint64 from, quint8 value) const;

private:
    // The bytes from `at` on, at least `count` of them in memory (count is small).
    const uchar* Window(qint64 at, qint64 count) const;

    QByteArrayView m_bytes;
    QIODevice* m_device = nullptr;
    qint64 m_base = 0; // where this source starts in the device
    qint64 m_size = 0;
    mutable QByteArray m_window;
    mutable qint64 m_windowAt = 0;
};

} // namespace qev
