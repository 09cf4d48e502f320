#include "base/ByteSource.h"
#include "base/PictureFacts.h"

#include <algorithm>
#include <vector>

namespace qev {

namespace {

constexpr int Extension = 0x21;
constexpr int ImageDescriptor = 0x2C;
constexpr int GraphicControl = 0xF9;
constexpr int RestorePrevious = 3;

qint64 ColourTableBytes(int packed)
{
    return (packed & 0x80) ? 3 * (2 << (packed & 0x07)) : 0;
}

// Skips sub-blocks (a size byte and that many bytes) up to the one of size 0; the position
// after it, or -1 when the data ends first.
qint64 SkipBlocks(const ByteSource& b, qint64 at)
{
    while (b.Has(at, 1)) {
        const int size = b.At(at);
        at += 1 + size;
        if (size == 0)
            return at;
    }
    return -1;
}

// Reads the codes of LZW data spread over sub-blocks, least significant bit first.
class CodeReader
{
public:
    CodeReader(const ByteSource& b, qint64 firstBlock) : m_b(b), m_block(firstBlock) {}

    // The next code of `bits` bits, or -1 when the data ends.
    int Next(int bits)
    {
        while (m_held < bits) {
            const int byte = NextByte();
            if (byte < 0)
                return -1;
            m_bits |= quint32(byte) << m_held;
            m_held += 8;
        }
        const int code = int(m_bits & ((1u << bits) - 1));
        m_bits >>= bits;
        m_held -= bits;
        return code;
    }

private:
    int NextByte()
    {
        while (m_left == 0) {
            if (!m_b.Has(m_block, 1) || m_b.At(m_block) == 0)
                return -1;
            m_left = m_b.At(m_block);
            m_at = m_block + 1;
            m_block += 1 + m_left;
        }
        if (!m_b.Has(m_at, 1))
            return -1;
        --m_left;
        return m_b.At(m_at++);
    }

    const ByteSource& m_b;
    qint64 m_block;
    qint64 m_at = 0;
    int m_left = 0;
    quint32 m_bits = 0;
    int m_held = 0;
};

// Whether the frame's LZW codes, from its code size byte at `at`, spell more than `limit`
// pixels: the decoder works through all of them, however few its frame holds.
bool SpellsBeyond(const ByteSource& b, qint64 at, qint64 limit)
{
    constexpr int MaxBits = 12;
    const int minimum = b.At(at);
    if (minimum < 1 || minimum >= MaxBits)
        return false; // the decoder refuses it
    const int clear = 1 << minimum;
    std::vector<quint16> lengths(std::size_t(1) << MaxBits, 1);
    CodeReader codes(b, at + 1);
    int bits = minimum + 1;
    int next = clear + 2;
    int previous = -1;
    qint64 spelled = 0;
    for (int code = codes.Next(bits); code >= 0 && code != clear + 1; code = codes.Next(bits)) {
        if (code == clear) {
            bits = minimum + 1;
            next = clear + 2;
            previous = -1;
            continue;
        }
        const int length = code < next     ? lengths[std::size_t(code)]
                           : previous >= 0 ? lengths[std::size_t(previous)] + 1
                                           : 1;
        spelled += length;
        if (spelled > limit)
            return true;
        if (previous >= 0 && next < (1 << MaxBits)) {
            lengths[std::size_t(next)] =
                quint16(std::min(lengths[std::size_t(previous)] + 1, 4096));
            if (++next == (1 << bits) && bits < MaxBits)
                ++bits;
        }
        previous = code;
    }
    return false;
}

// The decoder's picture size: the logical screen, or where the screen has no size, the first
// frame's far edge.
int PictureSide(int screen, int offset, int frame)
{
    return screen > 0 ? screen : offset + frame;
}

} // namespace

PictureFacts InspectGif(const ByteSource& b)
{
    PictureFacts facts;
    facts.format = PictureFormat::Gif;
    if (!b.Has(0, 13)) {
        facts.wholeness = Wholeness::CutShort;
        return facts;
    }
    int disposal = 0;
    qint64 at = 13 + ColourTableBytes(b.At(10));
    while (b.Has(at, 1)) {
        const int kind = b.At(at);
        if (kind == Extension) {
            if (!b.Has(at, 3))
                break;
            if (b.At(at + 1) == GraphicControl) {
                // Read as Qt's reader reads it: the size byte and that many bytes are the block,
                // then sub-blocks are skipped up to one of size 0. A block of size 0 is only its
                // size byte (so what follows is skipped as sub-blocks, whatever it is), and its
                // disposal is whatever earlier bytes left in the reader: counted as the costliest.
                const int size = b.At(at + 2);
                disposal = size >= 1 && b.Has(at, 4) ? (b.At(at + 3) >> 2) & 0x07 : RestorePrevious;
                at = SkipBlocks(b, at + 3 + size);
            } else {
                at = SkipBlocks(b, at + 2);
            }
            if (at < 0)
                break;
            continue;
        }
        if (kind != ImageDescriptor)
            return facts; // the trailer or anything else before the first frame: no picture
        if (!b.Has(at, 10))
            break;
        const int left = int(b.Le16(at + 1));
        const int top = int(b.Le16(at + 3));
        const int frameWidth = int(b.Le16(at + 5));
        const int frameHeight = int(b.Le16(at + 7));
        const int width = PictureSide(int(b.Le16(6)), left, frameWidth);
        const int height = PictureSide(int(b.Le16(8)), top, frameHeight);
        facts.sized = width > 0 && height > 0;
        facts.size = QSize(width, height);
        // A frame that restores what lay under it keeps a copy of that area.
        const qint64 kept = disposal == RestorePrevious
                                ? PixelBytes(std::min(frameWidth, std::max(0, width - left)),
                                             std::min(frameHeight, std::max(0, height - top)), 32)
                                : 0;
        facts.decodeBytes = PixelBytes(width, height, 32) + kept;
        at += 10 + ColourTableBytes(b.At(at + 9));
        // The code size, then the frame's data blocks.
        if (b.Has(at, 1) && SkipBlocks(b, at + 1) >= 0) {
            facts.excessData =
                SpellsBeyond(b, at, qint64(frameWidth) * frameHeight + 2 * (1 << 12));
            return facts;
        }
        break;
    }
    facts.wholeness = Wholeness::CutShort;
    return facts;
}

} // namespace qev
