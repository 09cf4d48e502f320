#include "base/ByteSource.h"
#include "base/PictureFacts.h"

#include <algorithm>
#include <bit>
#include <climits>
#include <cstdlib>

namespace qev {

namespace {

constexpr qint64 FileHeaderBytes = 14;
constexpr qint64 MaxWalkedSide = 1 << 24;

enum Compression : quint32
{
    Rgb = 0,
    Rle8 = 1,
    Rle4 = 2,
    BitFields = 3,
    AlphaBitFields = 4
};

// The info header as the decoder reads it: headers of 40, 64, 108 and 124 bytes carry 32-bit
// sizes; any other length is read as the old 12-byte header with 16-bit sizes.
struct InfoHeader
{
    quint32 length = 0;
    qint64 width = 0;
    qint64 height = 0;
    int bits = 0;
    quint32 compression = Rgb;
    quint32 coloursUsed = 0;
};

bool ReadInfoHeader(const ByteSource& b, InfoHeader& info)
{
    if (!b.Has(FileHeaderBytes, 4))
        return false;
    info.length = b.Le32(FileHeaderBytes);
    const bool modern =
        info.length == 40 || info.length == 64 || info.length == 108 || info.length == 124;
    if (!b.Has(FileHeaderBytes, modern ? info.length : 12))
        return false;
    if (modern) {
        info.width = qint32(b.Le32(18));
        info.height = qint32(b.Le32(22));
        info.bits = int(b.Le16(28));
        info.compression = b.Le32(30);
        info.coloursUsed = b.Le32(46);
    } else {
        info.width = qint16(b.Le16(18));
        info.height = qint16(b.Le16(20));
        info.bits = int(b.Le16(24));
    }
    return true;
}

// Bits of red, green and blue in a 16-bit pixel: the bit fields' masks (in the header from
// 108 bytes on, else right after it), or 5 each without bit fields.
std::array<int, 3> SixteenBitChannels(const ByteSource& b, const InfoHeader& info)
{
    if (info.compression != BitFields && info.compression != AlphaBitFields)
        return {5, 5, 5};
    const qint64 masks = FileHeaderBytes + (info.length >= 108 ? 40 : info.length);
    if (!b.Has(masks, 12))
        return {8, 8, 8};
    return {std::popcount(b.Le32(masks)), std::popcount(b.Le32(masks + 4)),
            std::popcount(b.Le32(masks + 8))};
}

// Walks run-length codes from `at`: whether they reach the end of the picture, or end every
// row, before the data ends.
bool RunsReachTheEnd(const ByteSource& b, qint64 at, qint64 width, qint64 height, bool fourBits)
{
    qint64 x = 0;
    qint64 y = 0;
    while (b.Has(at, 2)) {
        const int count = b.At(at);
        const int code = b.At(at + 1);
        at += 2;
        if (count > 0) {
            x += count; // a run: one value repeated
        } else if (code == 0) {
            x = 0; // end of line
            ++y;
        } else if (code == 1) {
            return true; // end of picture
        } else if (code == 2) {
            if (!b.Has(at, 2))
                return false;
            x += b.At(at); // a jump: two offsets follow
            y += b.At(at + 1);
            at += 2;
        } else {
            // Absolute mode: `code` pixels follow, padded to a 16-bit boundary.
            const qint64 bytes = fourBits ? (code + 1) / 2 : code;
            at += (bytes + 1) / 2 * 2;
            if (!b.Has(at, 0))
                return false;
            x += code;
        }
        if (y >= height || (y == height - 1 && x >= width))
            return true;
    }
    return false;
}

} // namespace

PictureFacts InspectBmp(const ByteSource& b)
{
    PictureFacts facts;
    facts.format = PictureFormat::Bmp;
    InfoHeader info;
    if (!b.Has(0, FileHeaderBytes) || !ReadInfoHeader(b, info)) {
        facts.wholeness = Wholeness::CutShort;
        return facts;
    }
    const int bitsOut = info.bits == 1 ? 1 : (info.bits == 4 || info.bits == 8) ? 8 : 32;
    if (info.width <= 0 || info.height == 0 || info.bits == 0 || info.bits > 32)
        return facts;
    const qint64 width = info.width;
    const qint64 height = std::abs(info.height);
    facts.sized = width <= INT_MAX && height <= INT_MAX;
    if (!facts.sized)
        return facts;
    facts.size = QSize(int(width), int(height));
    facts.decodedBits = bitsOut;
    facts.decodeBytes =
        PixelBytes(width, height, bitsOut) + ConversionBytes(width, height, bitsOut);
    // Sizes this large are refused by their size alone; the sums below stay small.
    if (width > MaxWalkedSide || height > MaxWalkedSide)
        return facts;

    // Where the pixels start: after the masks and the colour table that the decoder reads, or
    // further on where the file header says so.
    qint64 at = FileHeaderBytes + info.length;
    const bool bitFields = info.compression == BitFields || info.compression == AlphaBitFields;
    if (info.length < 108 && bitFields && (info.bits == 16 || info.bits == 32))
        at += info.compression == AlphaBitFields ? 16 : 12;
    if (bitsOut != 32) {
        const qint64 colours = info.coloursUsed ? info.coloursUsed : (1ll << info.bits);
        if (colours > 256)
            return facts; // the decoder refuses such a colour table
        at += colours * (info.length == 12 ? 3 : 4);
    }
    if (info.bits == 16)
        facts.channelBits = SixteenBitChannels(b, info);
    const qint64 pixelsAt = std::max<qint64>(at, b.Le32(10));
    if (!b.Has(0, pixelsAt)) {
        facts.wholeness = Wholeness::CutShort;
        return facts;
    }
    if (info.compression == Rle8 || info.compression == Rle4) {
        if (!RunsReachTheEnd(b, pixelsAt, width, height, info.compression == Rle4))
            facts.wholeness = Wholeness::CutShort;
        return facts;
    }
    const qint64 stride = (width * info.bits + 31) / 32 * 4;
    const qint64 lastRow = (width * info.bits + 7) / 8;
    const qint64 whole = pixelsAt + stride * height;
    if (b.Size() >= whole)
        return facts;
    if (b.Size() >= whole - stride + lastRow) {
        facts.wholeness = Wholeness::LacksPadding;
        facts.padding = whole - b.Size();
    } else {
        facts.wholeness = Wholeness::CutShort;
    }
    return facts;
}

} // namespace qev
