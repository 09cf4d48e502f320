#pragma once

#include <QSize>
#include <QString>

namespace qev {

struct PictureFacts;

// What one picture may cost. Together they hold the editor under its memory ceiling whatever
// a file's header claims: a picture is refused by its header, before anything is allocated.
//
// Any picture: at most MaxPictureSide pixels each way and MaxPicturePixels in all (128 MiB in
// 32-bit pixels), and decoding it may take at most MaxDecodeBytes (the decoder's own buffers,
// such as a progressive JPEG's coefficients, included). A picture that becomes the map image
// (opened from the file panel) is held twice once edited, with its undo snapshot, so it may
// have at most MaxMapPixels (64 MiB).
inline constexpr int MaxPictureSide = 16384;
inline constexpr qint64 MaxPicturePixels = 32ll * 1024 * 1024;
inline constexpr qint64 MaxDecodeBytes = 192ll * 1024 * 1024;
inline constexpr qint64 MaxMapPixels = 16ll * 1024 * 1024;
// A picture file larger than this is not read at all: no picture within the bounds needs it
// (a 32-bit BMP of MaxPicturePixels has 128 MiB), and reading it would take long for nothing.
inline constexpr qint64 MaxFileBytes = 256ll * 1024 * 1024;

// What a decoded picture becomes: drawn into the map (imported, pasted, a tile sheet), or the
// map image itself.
enum class PictureUse
{
    Drawn,
    Map
};

// Whether a picture of that size is within the side and pixel bounds.
bool WithinPictureBounds(QSize size);

// Why a picture with these facts may not be decoded for that use, as a sentence for the user;
// empty when it may.
QString BoundsRefusal(const PictureFacts& facts, PictureUse use);

// Why a file of that many bytes is not read, as a sentence for the user; empty when it is.
QString FileSizeRefusal(qint64 bytes);

// Sets Qt's decoders' own allocation limit to MaxDecodeBytes, a second guard behind the
// checks made on the header.
void LimitDecoderAllocations();

} // namespace qev
