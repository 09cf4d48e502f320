#include "platform/PictureCompleteness.h"

#include <QFile>
#include <QtEndian>

#include <cstdlib>

namespace qev {

namespace {

// Reads little- and big-endian fields; a field beyond the end reads as nothing.
class Bytes
{
public:
    explicit Bytes(QByteArrayView bytes) : m_bytes(bytes) {}

    qsizetype Size() const { return m_bytes.size(); }
    bool Has(qsizetype at, qsizetype count) const { return at >= 0 && at + count <= Size(); }
    int At(qsizetype at) const { return quint8(m_bytes[at]); }
    quint32 Le16(qsizetype at) const { return qFromLittleEndian<quint16>(m_bytes.data() + at); }
    quint32 Le32(qsizetype at) const { return qFromLittleEndian<quint32>(m_bytes.data() + at); }
    quint32 Be16(qsizetype at) const { return qFromBigEndian<quint16>(m_bytes.data() + at); }

private:
    QByteArrayView m_bytes;
};

enum BmpCompression : quint32
{
    BmpRgb = 0,
    BmpRle8 = 1,
    BmpRle4 = 2,
    BmpBitFields = 3,
    BmpAlphaBitFields = 6
};

// Walks run-length codes from `at` to the end-of-picture code; false when the data ends first.
bool HoldsWholeRle(const Bytes& b, qsizetype at, bool fourBits)
{
    while (b.Has(at, 2)) {
        const int count = b.At(at);
        const int code = b.At(at + 1);
        at += 2;
        if (count > 0)
            continue; // a run: one value repeated
        if (code == 1)
            return true; // end of picture
        if (code == 0)
            continue; // end of line
        if (code == 2) {
            at += 2; // a jump: two offsets follow
            continue;
        }
        // Absolute mode: `code` pixels follow, padded to a 16-bit boundary.
        const qsizetype bytes = fourBits ? (code + 1) / 2 : code;
        at += (bytes + 1) / 2 * 2;
        if (!b.Has(at, 0))
            return false;
    }
    return false;
}

} // namespace

bool HoldsWholeBmp(QByteArrayView bytes)
{
    const Bytes b(bytes);
    if (!b.Has(0, 18))
        return true; // no header to judge by
    const quint32 pixelsAt = b.Le32(10);
    const quint32 headerSize = b.Le32(14);
    qint64 width = 0;
    qint64 height = 0;
    quint32 bitCount = 0;
    quint32 compression = BmpRgb;
    if (headerSize == 12 && b.Has(14, 12)) {
        width = b.Le16(18);
        height = b.Le16(20);
        bitCount = b.Le16(24);
    } else if (headerSize >= 40 && b.Has(14, 20)) {
        width = qint32(b.Le32(18));
        height = std::abs(qint64(qint32(b.Le32(22))));
        bitCount = b.Le16(28);
        compression = b.Le32(30);
    } else {
        return true;
    }
    if (pixelsAt > quint32(b.Size()))
        return false;
    switch (compression) {
    case BmpRgb:
    case BmpBitFields:
    case BmpAlphaBitFields: {
        if (width <= 0 || bitCount == 0)
            return true;
        const qint64 stride = (width * bitCount + 31) / 32 * 4;
        return qint64(pixelsAt) + stride * height <= b.Size();
    }
    case BmpRle8:
    case BmpRle4:
        return HoldsWholeRle(b, pixelsAt, compression == BmpRle4);
    default:
        return true;
    }
}

bool HoldsWholeJpeg(QByteArrayView bytes)
{
    const Bytes b(bytes);
    constexpr int StartOfScan = 0xDA;
    constexpr int EndOfImage = 0xD9;
    qsizetype at = 2; // after the start-of-image marker
    while (true) {
        // A marker: 0xFF (possibly repeated as fill), then its code.
        if (!b.Has(at, 2) || b.At(at) != 0xFF)
            return false;
        while (b.Has(at, 2) && b.At(at + 1) == 0xFF)
            ++at;
        if (!b.Has(at, 2))
            return false;
        const int code = b.At(at + 1);
        at += 2;
        if (code == EndOfImage)
            return true;
        if ((code >= 0xD0 && code <= 0xD7) || code == 0x01)
            continue; // markers without a segment
        if (!b.Has(at, 2))
            return false;
        at += b.Be16(at);
        if (code != StartOfScan)
            continue;
        // Entropy-coded data runs up to the next marker: 0xFF followed by neither 0x00 (a
        // stuffed byte) nor a restart marker.
        while (true) {
            if (!b.Has(at, 2))
                return false;
            if (b.At(at) == 0xFF) {
                const int next = b.At(at + 1);
                if (next != 0x00 && !(next >= 0xD0 && next <= 0xD7) && next != 0xFF)
                    break;
                if (next == 0xFF) {
                    ++at; // fill byte before a marker
                    continue;
                }
            }
            ++at;
        }
    }
}

bool HoldsWholeGif(QByteArrayView bytes)
{
    const Bytes b(bytes);
    constexpr int Extension = 0x21;
    constexpr int ImageDescriptor = 0x2C;
    if (!b.Has(0, 13))
        return false;
    const auto colourTable = [](int packed) {
        return (packed & 0x80) ? 3 * (2 << (packed & 0x07)) : 0;
    };
    qsizetype at = 13 + colourTable(b.At(10));
    // Sub-blocks: a size byte and that many bytes, up to a size of 0.
    const auto skipBlocks = [&b](qsizetype from) -> qsizetype {
        while (b.Has(from, 1)) {
            const int size = b.At(from);
            from += 1 + size;
            if (size == 0)
                return from;
        }
        return -1;
    };
    while (b.Has(at, 1)) {
        const int kind = b.At(at);
        if (kind == Extension) {
            at = skipBlocks(at + 2);
            if (at < 0)
                return false;
        } else if (kind == ImageDescriptor) {
            if (!b.Has(at, 10))
                return false;
            at += 10 + colourTable(b.At(at + 9));
            // The code size, then the frame's data blocks.
            return b.Has(at, 1) && skipBlocks(at + 1) >= 0;
        } else {
            return false; // the trailer or anything else before the first frame: no picture
        }
    }
    return false;
}

bool HoldsWholePicture(const QString& path, const QByteArray& format)
{
    const bool bmp = format == "bmp";
    const bool jpeg = format == "jpeg" || format == "jpg";
    const bool gif = format == "gif";
    if (!bmp && !jpeg && !gif)
        return true;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return true;
    // Mapped, not read: the walk touches only the parts it needs of a file of any size.
    const qint64 size = file.size();
    const uchar* mapped = size > 0 ? file.map(0, size) : nullptr;
    if (!mapped)
        return true;
    const QByteArrayView bytes(reinterpret_cast<const char*>(mapped), size);
    if (bmp)
        return HoldsWholeBmp(bytes);
    return jpeg ? HoldsWholeJpeg(bytes) : HoldsWholeGif(bytes);
}

} // namespace qev
