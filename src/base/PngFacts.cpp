#include "base/ByteSource.h"
#include "base/PictureFacts.h"

#include <zlib.h>

#include <algorithm>
#include <array>
#include <climits>
#include <span>

namespace qev {

namespace {

constexpr qint64 SignatureBytes = 8;
// Chunks looked through for a transparency chunk before the picture data.
constexpr int MaxChunksBeforeData = 1000;
// Picture data unpacked to see whether it unpacks to more than its rows: up to the most any
// picture within the bounds has (16-bit colour with alpha at 16 Mi pixels), and what a
// compressor may add at the end.
constexpr qint64 MaxCheckedRowBytes = 160ll * 1024 * 1024;
constexpr qint64 Slack = 64 * 1024;

enum ColourType
{
    Grey = 0,
    Rgb = 2,
    Palette = 3,
    GreyAlpha = 4,
    RgbAlpha = 6
};

// Whether a transparency chunk comes before the picture data.
bool HasTransparency(const ByteSource& b)
{
    qint64 at = SignatureBytes;
    for (int i = 0; i < MaxChunksBeforeData && b.Has(at, 8); ++i) {
        const QByteArray type = b.Read(at + 4, 4);
        if (type == "tRNS")
            return true;
        if (type == "IDAT" || type == "IEND")
            return false;
        at += 12 + qint64(b.Be32(at));
    }
    return false;
}

// Bits per pixel of the picture Qt's PNG decoder makes: 16-bit channels give 64-bit pixels
// (16-bit grey without transparency 16), colour 32, palettes and grey 8 (1 for black and
// white). Grey with transparency may come out with 32 bits; counted as 8, which with the
// conversion to 32 bits is still the most it takes.
int DecodedBits(int depth, int colourType, bool transparency)
{
    if (depth == 16)
        return colourType == Grey && !transparency ? 16 : 64;
    if (colourType == Rgb || colourType == GreyAlpha || colourType == RgbAlpha)
        return 32;
    return depth == 1 && colourType == Grey && !transparency ? 1 : 8;
}

int Channels(int colourType)
{
    switch (colourType) {
    case Rgb:
        return 3;
    case GreyAlpha:
        return 2;
    case RgbAlpha:
        return 4;
    default:
        return 1;
    }
}

// Bytes of the unpacked picture data: each row of each pass (seven for an interlaced picture)
// with its filter byte.
qint64 RowBytes(qint64 width, qint64 height, int bitsPerPixel, bool interlaced)
{
    struct Pass
    {
        int x, y, dx, dy;
    };
    static constexpr Pass Whole[] = {{0, 0, 1, 1}};
    static constexpr Pass Adam7[] = {{0, 0, 8, 8}, {4, 0, 8, 8}, {0, 4, 4, 8}, {2, 0, 4, 4},
                                     {0, 2, 2, 4}, {1, 0, 2, 2}, {0, 1, 1, 2}};
    qint64 total = 0;
    for (const Pass& pass :
         interlaced ? std::span<const Pass>(Adam7) : std::span<const Pass>(Whole)) {
        const qint64 columns = (width - pass.x + pass.dx - 1) / pass.dx;
        const qint64 rows = (height - pass.y + pass.dy - 1) / pass.dy;
        if (columns > 0 && rows > 0)
            total += rows * (1 + (columns * bitsPerPixel + 7) / 8);
    }
    return total;
}

// Whether the picture data of the IDAT chunks unpacks to more than `limit` bytes. Unpacked
// into a small buffer and counted, never kept.
bool UnpacksBeyond(const ByteSource& b, qint64 limit)
{
    z_stream stream{};
    if (inflateInit(&stream) != Z_OK)
        return false;
    std::array<Bytef, 64 * 1024> out{};
    qint64 unpacked = 0;
    bool beyond = false;
    bool ended = false;
    qint64 at = SignatureBytes;
    while (!beyond && !ended && b.Has(at, 8)) {
        const qint64 length = b.Be32(at);
        const QByteArray type = b.Read(at + 4, 4);
        if (type == "IEND")
            break;
        for (qint64 done = 0; type == "IDAT" && done < length && !beyond && !ended;) {
            const QByteArray in = b.Read(at + 8 + done, std::min<qint64>(length - done, 64 * 1024));
            if (in.isEmpty())
                break;
            done += in.size();
            stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(in.constData()));
            stream.avail_in = uInt(in.size());
            while (stream.avail_in > 0 && !beyond && !ended) {
                stream.next_out = out.data();
                stream.avail_out = uInt(out.size());
                const int status = inflate(&stream, Z_NO_FLUSH);
                unpacked += qint64(out.size() - stream.avail_out);
                beyond = unpacked > limit;
                ended = status != Z_OK;
            }
        }
        at += 12 + length;
    }
    inflateEnd(&stream);
    return beyond;
}

} // namespace

PictureFacts InspectPng(const ByteSource& b)
{
    PictureFacts facts;
    facts.format = PictureFormat::Png;
    // The header chunk comes first: its length, "IHDR", width, height, depth, colour type.
    if (!b.Has(0, SignatureBytes + 8 + 13)) {
        facts.wholeness = Wholeness::CutShort;
        return facts;
    }
    if (b.Read(SignatureBytes + 4, 4) != "IHDR")
        return facts;
    const qint64 width = b.Be32(16);
    const qint64 height = b.Be32(20);
    facts.sized = width > 0 && height > 0 && width <= INT_MAX && height <= INT_MAX;
    if (!facts.sized)
        return facts;
    facts.size = QSize(int(width), int(height));
    const int bits = DecodedBits(b.At(24), b.At(25), HasTransparency(b));
    facts.decodedBits = bits;
    facts.decodeBytes = PixelBytes(width, height, bits) + ConversionBytes(width, height, bits);
    const qint64 rows = RowBytes(width, height, b.At(24) * Channels(b.At(25)), b.At(28) == 1);
    facts.excessData = rows <= MaxCheckedRowBytes && UnpacksBeyond(b, rows + Slack);
    return facts;
}

} // namespace qev
