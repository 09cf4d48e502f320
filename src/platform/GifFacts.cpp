#include "platform/ByteSource.h"
#include "platform/PictureFacts.h"

#include <algorithm>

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
            if (b.Has(at, 4) && b.At(at + 1) == GraphicControl && b.At(at + 2) >= 1)
                disposal = (b.At(at + 3) >> 2) & 0x07;
            at = b.Has(at, 2) ? SkipBlocks(b, at + 2) : -1;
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
        if (b.Has(at, 1) && SkipBlocks(b, at + 1) >= 0)
            return facts;
        break;
    }
    facts.wholeness = Wholeness::CutShort;
    return facts;
}

} // namespace qev
