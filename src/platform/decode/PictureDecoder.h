#pragma once

#include <QImage>

class QIODevice;

namespace qev {

struct PictureFacts;
enum class PictureFormat;

// What came of decoding a picture file.
enum class DecodeOutcome
{
    Decoded,
    // The picture data ends early (seen only by decoding: a JPEG's last scan).
    CutShort,
    // The decoder could not make the picture the facts describe.
    Damaged
};

struct DecodedPicture
{
    DecodeOutcome outcome = DecodeOutcome::Damaged;
    QImage picture; // opaque 32-bit pixels (Format_RGB32) when decoded
};

// Decodes the picture that InspectPicture found in `file` (open for reading) with Qt's
// decoders: the icon's chosen image, a JPEG turned upright by the orientation the facts found, the
// padding that a BMP's last row lacks read as zeros, pixels that run-length data skips as colour 0.
// Transparent parts are laid over white. A JPEG that lacks its end marker is decoded twice
// with different bytes after its end: when the pictures differ, its last scan was cut short.
// Call only for facts within the bounds (PictureBounds.h): they decide what is allocated.
DecodedPicture DecodePicture(QIODevice& file, const PictureFacts& facts);

// Loads Qt's reader for pictures of that format (an image plugin, for most formats) and sets the
// decoders' allocation limit, so that decoding afterwards opens no file.
void PrepareDecoder(PictureFormat format);

} // namespace qev
