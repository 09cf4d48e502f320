#pragma once

#include <QSize>
#include <QtGlobal>

#include <array>

namespace qev {

class ByteSource;

enum class PictureFormat
{
    Unknown,
    Bmp,
    Jpeg,
    Gif,
    Icon,
    Png
};

// How much of the data its picture needs a file holds, judged from the file's structure.
enum class Wholeness
{
    Whole,
    // A BMP whose last row lacks only its padding (PictureFacts::padding bytes): every pixel
    // is there.
    LacksPadding,
    // A JPEG that ends inside the data of the scan that completes its picture, without its end
    // marker: whether that scan is whole, only decoding can tell.
    LacksEndMarker,
    // Picture data is missing.
    CutShort
};

// What a picture file says of itself, read before anything is decoded: the picture the
// decoder will make of it, which image of the file that is, and how much memory decoding
// takes. The numbers follow what Qt's decoders allocate for such a header, so that a bound
// checked on them holds whatever the header claims.
struct PictureFacts
{
    PictureFormat format = PictureFormat::Unknown;
    // Whether the header gives a picture to decode; false for an unknown format and for a
    // header that is cut off or gives no usable size. The fields below only count then.
    bool sized = false;
    // The picture decoding gives, in pixels: an icon's chosen image, a JPEG turned upright.
    QSize size;
    // The image of an icon file that is decoded.
    int image = 0;
    // Bits per pixel of the picture the decoder makes (before it is turned into 32 bits).
    int decodedBits = 32;
    // Bits of red, green and blue per pixel in the file where a channel has fewer than 8 (a
    // 16-bit BMP); the decoder only shifts such a channel up, so its top is not 255.
    std::array<int, 3> channelBits{8, 8, 8};
    // The most memory decoding takes at any one time, in bytes: the decoder's picture and its
    // own buffers, and the picture turned into 32-bit pixels.
    qint64 decodeBytes = 0;
    Wholeness wholeness = Wholeness::Whole;
    // The file holds far more coded data than its picture needs: a PNG whose compressed data
    // unpacks to more than its rows, a GIF whose codes spell more pixels than its frame, a JPEG
    // of hundreds of scans. No program writes such files; decoders would work through all of
    // it (minutes for a small file) for a picture they then throw away. So is a PNG chunk
    // beside the picture data (text, a colour profile) that holds, unpacks to or claims more
    // than 8 MiB, which the decoder would allocate whole.
    bool excessData = false;
    // Bytes of padding that a BMP's last row lacks.
    qint64 padding = 0;
    // How a JPEG is turned upright, as its Exif orientation tag (1 to 8) says: 1 as it is.
    int orientation = 1;
};

// What the decoders spend on each byte of text and profile data they keep beside the picture (a
// JPEG's comments, Exif and colour profile; a PNG's texts): their own copy, the picture's text
// in UTF-16 and the copies made on the way, about five bytes for each.
inline constexpr qint64 KeptTextFactor = 6;

// The format a file's first bytes name: the PNG signature, "BM", a JPEG start marker, "GIF8",
// an icon or cursor directory; anything else is Unknown.
PictureFormat SniffPictureFormat(const ByteSource& bytes);

// The facts of a file of any of the formats, by its content.
PictureFacts InspectPicture(const ByteSource& bytes);
PictureFacts InspectBmp(const ByteSource& bytes);
PictureFacts InspectJpeg(const ByteSource& bytes);
PictureFacts InspectGif(const ByteSource& bytes);
PictureFacts InspectIcon(const ByteSource& bytes);
PictureFacts InspectPng(const ByteSource& bytes);

// Bytes of a picture of width x height pixels at `bits` per pixel, with rows padded to whole
// 32-bit words as QImage pads them. Huge values are clamped, so no sum of a few of them
// overflows.
qint64 PixelBytes(qint64 width, qint64 height, int bits);
// What turning a decoded picture of `bits` per pixel into 32-bit pixels adds: nothing when it
// already has 32 bits, else a second picture of 32 bits.
qint64 ConversionBytes(qint64 width, qint64 height, int bits);

} // namespace qev
