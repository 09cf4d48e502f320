#include "platform/decode/PictureDecoder.h"

#include "base/FillerDevice.h"
#include "base/OverWhite.h"
#include "base/PictureBounds.h"
#include "base/PictureFacts.h"
#include "platform/decode/PixelPicture.h"

#include <QBuffer>
#include <QHash>
#include <QImageReader>
#include <QTransform>
#include <QtEndian>

#include <algorithm>
#include <array>
#include <utility>

namespace qev {

namespace {

// Bytes read after a JPEG that lacks its end marker: enough to fill the blocks a cut scan
// misses with something the decoder shows, never a marker.
constexpr qint64 JpegFillerBytes = 4096;

const char* FormatName(PictureFormat format)
{
    switch (format) {
    case PictureFormat::Bmp:
        return "bmp";
    case PictureFormat::Jpeg:
        return "jpeg";
    case PictureFormat::Gif:
        return "gif";
    case PictureFormat::Icon:
        return "ico";
    case PictureFormat::Png:
        return "png";
    case PictureFormat::Unknown:
        break;
    }
    return "";
}

// Spreads channels of fewer than 8 bits, which the decoder only shifts up, over 0 to 255.
void WidenShortChannels(QImage& picture, const std::array<int, 3>& bits)
{
    if (bits == std::array<int, 3>{8, 8, 8} || picture.depth() != 32)
        return;
    std::array<std::array<quint8, 256>, 3> widened{};
    for (std::size_t c = 0; c < 3; ++c) {
        const int n = std::clamp(bits[c], 1, 8);
        const int top = (1 << n) - 1;
        for (int v = 0; v < 256; ++v)
            widened[c][std::size_t(v)] = quint8(((v >> (8 - n)) * 255 + top / 2) / top);
    }
    for (int y = 0; y < picture.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb p = line[x];
            line[x] =
                qRgba(widened[0][qRed(p)], widened[1][qGreen(p)], widened[2][qBlue(p)], qAlpha(p));
        }
    }
}

// Turns `width` pixels of blue, green, red bytes into opaque 32-bit pixels. Four pixels are
// three little-endian words (B0 G0 R0 B1 | G1 R1 B2 G2 | R2 B3 G3 R3), taken apart with shifts:
// a third of the work of one pixel at a time.
void BgrRowToRgb32(const uchar* in, QRgb* out, int width)
{
    constexpr QRgb Opaque = 0xFF000000u;
    int x = 0;
    for (; x + 4 <= width; x += 4, in += 12) {
        const quint32 a = qFromLittleEndian<quint32>(in);
        const quint32 b = qFromLittleEndian<quint32>(in + 4);
        const quint32 c = qFromLittleEndian<quint32>(in + 8);
        out[x] = Opaque | (a & 0xFFFFFFu);
        out[x + 1] = Opaque | (a >> 24) | ((b & 0xFFFFu) << 8);
        out[x + 2] = Opaque | (b >> 16) | ((c & 0xFFu) << 16);
        out[x + 3] = Opaque | (c >> 8);
    }
    for (; x < width; ++x, in += 3)
        out[x] = qRgb(in[2], in[1], in[0]);
}

// The form of BMP that the editor writes and its sheets come in: a 40-byte header, 24 bits per
// pixel, uncompressed, every row there. Its rows are turned into pixels here exactly as Qt's
// decoder turns them (red, green, blue from each pixel's last, middle and first byte, opaque),
// without the decoder's set-up, which costs more than a sheet's pixels. Null for any other
// form of file, which Qt's decoder then reads.
QImage DecodePlainBmp(QIODevice& device, const PictureFacts& facts)
{
    constexpr int HeaderBytes = 14 + 40;
    if (facts.format != PictureFormat::Bmp || facts.wholeness != Wholeness::Whole ||
        facts.decodedBits != 32 || !device.seek(0))
        return {};
    const QByteArray header = device.read(HeaderBytes);
    if (header.size() != HeaderBytes)
        return {};
    const auto* h = reinterpret_cast<const uchar*>(header.constData());
    const quint32 pixelsAt = qFromLittleEndian<quint32>(h + 10);
    const qint32 width = qFromLittleEndian<qint32>(h + 18);
    const qint32 height = qFromLittleEndian<qint32>(h + 22);
    if (qFromLittleEndian<quint32>(h + 14) != 40 || qFromLittleEndian<quint16>(h + 26) != 1 ||
        qFromLittleEndian<quint16>(h + 28) != 24 || qFromLittleEndian<quint32>(h + 30) != 0 ||
        pixelsAt < HeaderBytes || width != facts.size.width() || height == 0 ||
        qAbs(qint64(height)) != facts.size.height() || !device.seek(pixelsAt))
        return {};
    const qsizetype rowBytes = (qsizetype(width) * 24 + 31) / 32 * 4;
    QImage picture = NewPixelPicture(facts.size);
    if (picture.isNull())
        return {};
    QByteArray row(rowBytes, Qt::Uninitialized);
    const bool bottomUp = height > 0;
    for (int i = 0; i < picture.height(); ++i) {
        if (device.read(row.data(), rowBytes) != rowBytes)
            return {};
        const auto* in = reinterpret_cast<const uchar*>(row.constData());
        auto* out =
            reinterpret_cast<QRgb*>(picture.scanLine(bottomUp ? picture.height() - 1 - i : i));
        BgrRowToRgb32(in, out, width);
    }
    return picture;
}

// One pass of Qt's decoder over `device`.
QImage Decode(QIODevice& device, const PictureFacts& facts)
{
    LimitDecoderAllocations();
    device.seek(0);
    QImageReader reader(&device, FormatName(facts.format));
    reader.setDecideFormatFromContent(false);
    // A JPEG is turned by the orientation its facts found, not by the reader's own reading of
    // it, which differs from what viewers show (Upright).
    reader.setAutoTransform(false);
    if (facts.format == PictureFormat::Icon && !reader.jumpToImage(facts.image))
        return {};
    QImage picture;
    // The BMP decoder fills an 8-bit picture of the right size instead of making a new one,
    // and leaves what run-length data skips as it finds it: start from colour 0 everywhere.
    if (facts.format == PictureFormat::Bmp && facts.decodedBits == 8) {
        picture = QImage(facts.size, QImage::Format_Indexed8);
        picture.fill(0);
    }
    if (!reader.read(&picture))
        return {};
    WidenShortChannels(picture, facts.channelBits);
    return picture;
}

// The picture turned upright as an Exif orientation (1 to 8) says: 2 mirrored, 3 turned half
// round, 4 flipped, 5 flipped and turned a quarter clockwise (its rows become its columns), 6
// turned a quarter clockwise, 7 mirrored and turned a quarter clockwise, 8 a quarter
// anticlockwise. A picture turned a quarter is a second one; the first goes once it is made.
QImage Upright(QImage picture, int orientation)
{
    const QTransform quarter = QTransform().rotate(90);
    switch (orientation) {
    case 2:
        picture.mirror(true, false);
        return picture;
    case 3:
        picture.mirror(true, true);
        return picture;
    case 4:
        picture.mirror(false, true);
        return picture;
    case 5:
        picture.mirror(false, true);
        return picture.transformed(quarter);
    case 6:
        return picture.transformed(quarter);
    case 7:
        picture.mirror(true, false);
        return picture.transformed(quarter);
    case 8:
        return picture.transformed(QTransform().rotate(270));
    default:
        return picture;
    }
}

quint64 PixelHash(const QImage& picture)
{
    const qsizetype rowBytes = (qsizetype(picture.width()) * picture.depth() + 7) / 8;
    size_t hash = 0;
    for (int y = 0; y < picture.height(); ++y)
        hash = qHashBits(picture.constScanLine(y), size_t(rowBytes), hash);
    return hash;
}

} // namespace

void PrepareDecoder(PictureFormat format)
{
    LimitDecoderAllocations();
    QBuffer nothing;
    nothing.open(QIODevice::ReadOnly);
    QImageReader reader(&nothing, FormatName(format));
    reader.setDecideFormatFromContent(false);
    reader.canRead();
}

DecodedPicture DecodePicture(QIODevice& file, const PictureFacts& facts)
{
    QImage picture;
    switch (facts.wholeness) {
    case Wholeness::LacksPadding: {
        FillerDevice padded(file, facts.padding, '\0');
        picture = Decode(padded, facts);
        break;
    }
    case Wholeness::LacksEndMarker: {
        // Only the hash of the first pass is kept, so two pictures are never held at once.
        quint64 firstHash = 0;
        bool firstDecoded = false;
        {
            FillerDevice ones(file, JpegFillerBytes, '\x55');
            const QImage first = Decode(ones, facts);
            firstDecoded = !first.isNull();
            firstHash = PixelHash(first);
        }
        FillerDevice zeros(file, JpegFillerBytes, '\0');
        picture = Decode(zeros, facts);
        if (firstDecoded && !picture.isNull() && PixelHash(picture) != firstHash)
            return {DecodeOutcome::CutShort, {}};
        break;
    }
    case Wholeness::Whole:
    case Wholeness::CutShort:
        picture = DecodePlainBmp(file, facts);
        if (picture.isNull())
            picture = Decode(file, facts);
        break;
    }
    picture = Upright(std::move(picture), facts.orientation);
    // A picture other than the one planned for is not one to trust.
    if (picture.isNull() || picture.size() != facts.size)
        return {DecodeOutcome::Damaged, {}};
    return {DecodeOutcome::Decoded, OpaqueOverWhite(std::move(picture))};
}

} // namespace qev
