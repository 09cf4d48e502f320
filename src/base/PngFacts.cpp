#include "base/ByteSource.h"
#include "base/PictureBounds.h"
#include "base/PictureFacts.h"

#include <QtEndian>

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
// What RowBytes gives for anything larger.
constexpr qint64 HugeRowBytes = qint64(1) << 52;
constexpr qint64 Slack = 64 * 1024;
// The most a chunk other than the picture data may hold, packed or unpacked: a palette, text,
// a colour profile. Far more than any of them needs, far less than the memory a picture may
// take.
constexpr qint64 MaxSideChunkBytes = 8ll * 1024 * 1024;
// Texts beyond this make any picture too costly to decode: they are
// not unpacked to be counted.
constexpr qint64 MaxCountedTextBytes = MaxDecodeBytes / KeptTextFactor;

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
// with its filter byte. A header may claim up to 2^31 - 1 pixels each way: each pass's count
// is clamped far beyond any bound and far below overflow.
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
        if (columns <= 0 || rows <= 0)
            continue;
        const qint64 row = 1 + (columns * bitsPerPixel + 7) / 8;
        total += rows > HugeRowBytes / row ? HugeRowBytes : rows * row;
    }
    return std::min(total, HugeRowBytes);
}

// zlib data fed piece by piece, unpacked into a small buffer and counted, never kept (only
// its first few bytes).
class UnpackCount
{
public:
    explicit UnpackCount(qint64 limit) : m_limit(limit), m_ended(inflateInit(&m_stream) != Z_OK) {}
    ~UnpackCount() { inflateEnd(&m_stream); }
    UnpackCount(const UnpackCount&) = delete;
    UnpackCount& operator=(const UnpackCount&) = delete;

    // Feeds the `count` bytes of `b` from `at`, as far as there are.
    void Feed(const ByteSource& b, qint64 at, qint64 count)
    {
        for (qint64 done = 0; done < count && !Finished();) {
            const QByteArray in = b.Read(at + done, std::min<qint64>(count - done, 64 * 1024));
            if (in.isEmpty())
                return;
            done += in.size();
            m_stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(in.constData()));
            m_stream.avail_in = uInt(in.size());
            while (m_stream.avail_in > 0 && !Finished()) {
                m_stream.next_out = m_out.data();
                m_stream.avail_out = uInt(m_out.size());
                const int status = inflate(&m_stream, Z_NO_FLUSH);
                const qint64 produced = qint64(m_out.size() - m_stream.avail_out);
                if (m_head.size() < HeadBytes)
                    m_head.append(reinterpret_cast<const char*>(m_out.data()),
                                  qsizetype(std::min<qint64>(produced, HeadBytes - m_head.size())));
                m_unpacked += produced;
                m_ended = status != Z_OK;
            }
        }
    }
    qint64 Unpacked() const { return m_unpacked; }
    // The data has unpacked to more than the limit.
    bool Beyond() const { return m_unpacked > m_limit; }
    // Nothing more is unpacked: beyond the limit, or the data has ended or is damaged.
    bool Finished() const { return Beyond() || m_ended; }
    // The first bytes unpacked (up to HeadBytes).
    const QByteArray& Head() const { return m_head; }

    static constexpr qsizetype HeadBytes = 4;

private:
    z_stream m_stream{};
    std::array<Bytef, 64 * 1024> m_out{};
    qint64 m_limit;
    qint64 m_unpacked = 0;
    bool m_ended;
    QByteArray m_head;
};

// Whether the picture data of the IDAT chunks unpacks to more than `limit` bytes.
bool UnpacksBeyond(const ByteSource& b, qint64 limit)
{
    UnpackCount count(limit);
    qint64 at = SignatureBytes;
    while (!count.Finished() && b.Has(at, 8)) {
        const qint64 length = b.Be32(at);
        const QByteArray type = b.Read(at + 4, 4);
        if (type == "IEND")
            break;
        if (type == "IDAT")
            count.Feed(b, at + 8, length);
        at += 12 + length;
    }
    return count.Beyond();
}

// Where the compressed text of a text or profile chunk starts within its `length` bytes from
// `at`, or -1 when it holds none: after the keyword and the compression method (zTXt, iCCP);
// in an iTXt whose compression flag is set, after the language tag and translated keyword.
qint64 PackedStart(const ByteSource& b, const QByteArray& type, qint64 at, qint64 length)
{
    const ByteSource chunk(b, at, length);
    const qint64 keywordEnd = chunk.Find(0, 0);
    if (keywordEnd < 0)
        return -1;
    if (type == "zTXt" || type == "iCCP")
        return keywordEnd + 2;
    if (type != "iTXt" || !chunk.Has(keywordEnd + 1, 2) || chunk.At(keywordEnd + 1) != 1)
        return -1;
    const qint64 languageEnd = chunk.Find(keywordEnd + 3, 0);
    const qint64 translatedEnd = languageEnd < 0 ? -1 : chunk.Find(languageEnd + 1, 0);
    return translatedEnd < 0 ? -1 : translatedEnd + 1;
}

bool IsText(const QByteArray& type)
{
    return type == "tEXt" || type == "zTXt" || type == "iTXt";
}

// What the chunks other than the picture data cost. libpng reads each such chunk whole into
// memory and unpacks a compressed text or colour profile whole, allocating whatever a chunk's
// length, its packed data or a profile's header claims; it keeps every text, and Qt copies each
// into the picture's texts.
struct SideChunks
{
    // One chunk holds more than any picture needs.
    bool beyond = false;
    // Bytes of all texts, unpacked; counted up to `textLimit` only.
    qint64 textBytes = 0;
};

SideChunks ReadSideChunks(const ByteSource& b, qint64 textLimit)
{
    SideChunks side;
    qint64 at = SignatureBytes;
    while (b.Has(at, 8)) {
        const qint64 length = b.Be32(at);
        const QByteArray type = b.Read(at + 4, 4);
        if (type == "IEND")
            break;
        if (type != "IDAT") {
            if (length > MaxSideChunkBytes) {
                side.beyond = true;
                return side;
            }
            const bool text = IsText(type);
            const bool counted = text && side.textBytes <= textLimit;
            if (const qint64 packed = PackedStart(b, type, at + 8, length);
                packed >= 0 && (!text || counted)) {
                UnpackCount count(MaxSideChunkBytes);
                count.Feed(b, at + 8 + packed, length - packed);
                // A colour profile starts with its own length, which libpng allocates.
                const QByteArray& head = count.Head();
                if (count.Beyond() ||
                    (type == "iCCP" && head.size() == UnpackCount::HeadBytes &&
                     qFromBigEndian<quint32>(head.constData()) > quint32(MaxSideChunkBytes))) {
                    side.beyond = true;
                    return side;
                }
                if (text)
                    side.textBytes += packed + count.Unpacked();
            } else if (counted) {
                side.textBytes += length;
            }
        }
        at += 12 + length;
    }
    return side;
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
    const qint64 picture = PixelBytes(width, height, bits) + ConversionBytes(width, height, bits);
    // Texts are counted only as far as they could still leave the picture within the bounds.
    const SideChunks side = ReadSideChunks(b, MaxCountedTextBytes);
    facts.decodeBytes = picture + KeptTextFactor * side.textBytes;
    const qint64 rows = RowBytes(width, height, b.At(24) * Channels(b.At(25)), b.At(28) == 1);
    facts.excessData =
        (rows <= MaxCheckedRowBytes && UnpacksBeyond(b, rows + Slack)) || side.beyond;
    return facts;
}

} // namespace qev
