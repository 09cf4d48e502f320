#pragma once

#include "platform/DecodeHelper.h"

#include <QImage>
#include <QString>

class QIODevice;

namespace qev {

// A PNG file read by ReadPng.
struct PngPicture
{
    enum Status : int
    {
        Read = 0,
        NotReadable = 1, // no PNG, damaged or cut short, or no such file
        TooLarge = 2     // beyond the picture bounds (PictureBounds.h)
    };
    int status = NotReadable;
    QImage picture; // opaque 32-bit pixels, transparent parts white, when read
    QString reason; // a sentence for the user when not read
};

// Reads the PNG file at `path`. Its header is read first: a picture beyond the bounds is
// refused before anything is allocated. Every colour type and bit depth, interlaced or not,
// is read; transparency is laid over white. What passes the header check is decoded in the
// decoding helper (DecodeHelper.h).
PngPicture ReadPng(const QString& path, Decoding where = Decoding::Helper);
// The same for the bytes of `file`, a device open for reading at any position.
PngPicture ReadPngFrom(QIODevice& file, Decoding where = Decoding::Helper);

} // namespace qev
