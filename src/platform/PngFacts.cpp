#include "platform/ByteSource.h"
#include "platform/PictureFacts.h"

#include <climits>

namespace qev {

namespace {

constexpr qint64 SignatureBytes = 8;
// Chunks looked through for a transparency chunk before the picture data.
constexpr int MaxChunksBeforeData = 1000;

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
    return facts;
}

} // namespace qev
