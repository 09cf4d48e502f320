/*
 * Names a picture's format from its first bytes and hands the bytes to that format's inspector; it
 * also sizes pixel buffers the way QImage lays them out, clamped to Huge so that a few of them can
 * be added without overflow.
 */
#include "base/PictureFacts.h"

#include "base/ByteSource.h"

#include <algorithm>

namespace qev {

namespace {
// Far beyond any bound, far below overflow.
constexpr qint64 Huge = qint64(1) << 52;
} // namespace

qint64 PixelBytes(qint64 width, qint64 height, int bits)
{
    if (width <= 0 || height <= 0)
        return 0;
    // Each row is rounded up to whole 32-bit words: width 3 at 24 bits is 72 bits, (72 + 31) / 32
    // = 3 words, 12 bytes.
    const qint64 row = (std::min(width, Huge) * bits + 31) / 32 * 4;
    // Comparing the height with Huge / row before multiplying keeps row * height from overflowing.
    if (height > Huge / row)
        return Huge;
    return std::min(row * height, Huge);
}

qint64 ConversionBytes(qint64 width, qint64 height, int bits)
{
    // A 32-bit decode is used as it is; any other depth adds a second picture of 32 bits.
    return bits == 32 ? 0 : PixelBytes(width, height, 32);
}

PictureFormat SniffPictureFormat(const ByteSource& b)
{
    if (b.Read(0, 8) == QByteArray("\x89PNG\r\n\x1a\n", 8))
        return PictureFormat::Png;
    if (b.Has(0, 2) && b.At(0) == 'B' && b.At(1) == 'M')
        return PictureFormat::Bmp;
    if (b.Has(0, 3) && b.At(0) == 0xFF && b.At(1) == 0xD8 && b.At(2) == 0xFF)
        return PictureFormat::Jpeg;
    if (b.Read(0, 4) == QByteArrayView("GIF8"))
        return PictureFormat::Gif;
    // An icon (type 1) or cursor (type 2) directory with at least one image.
    if (b.Has(0, 6) && b.Le16(0) == 0 && (b.Le16(2) == 1 || b.Le16(2) == 2) && b.Le16(4) > 0)
        return PictureFormat::Icon;
    return PictureFormat::Unknown;
}

PictureFacts InspectPicture(const ByteSource& bytes)
{
    switch (SniffPictureFormat(bytes)) {
    case PictureFormat::Bmp:
        return InspectBmp(bytes);
    case PictureFormat::Jpeg:
        return InspectJpeg(bytes);
    case PictureFormat::Gif:
        return InspectGif(bytes);
    case PictureFormat::Icon:
        return InspectIcon(bytes);
    case PictureFormat::Png:
        return InspectPng(bytes);
    case PictureFormat::Unknown:
        break;
    }
    // An unknown format gives default facts, whose sized is false.
    return {};
}

} // namespace qev
