#pragma once

#include "base/PictureBounds.h"
#include "platform/DecodeHelper.h"
#include "platform/FileReplace.h"

#include <QImage>
#include <QString>

class QIODevice;

namespace qev {

// A picture read from a file, or why it could not be read.
struct LoadedPicture
{
    QImage picture; // null when the file could not be read
    QString error;  // a sentence for the user when picture is null

    bool Ok() const { return !picture.isNull(); }
};

// The sentence that tells why the picture file at `path` cannot be read: its name, then `why`.
QString UnreadablePictureText(const QString& path, const QString& why);

// Reads a BMP, JPEG, GIF or icon file, recognised by its content, not its name, into opaque
// 32-bit pixels (transparent parts white). PNG files and anything else are refused, and so is
// a picture beyond the bounds for its use (PictureBounds.h; judged from the header, before
// anything is allocated) and a file that ends before its picture data does. A GIF gives its
// first frame; an icon file its 32 x 32 image, else its largest smaller one, else its first;
// a JPEG comes upright as its orientation tag says.

// The picture is decoded in the decoding helper (DecodeHelper.h) once the header has passed the
// checks; a helper that fails or runs out of time is told as such, with the file's name. The
// program's own files (the tile sheets it ships) may be decoded in this process instead.
LoadedPicture LoadPictureFile(const QString& path, PictureUse use = PictureUse::Drawn,
                              Decoding where = Decoding::Helper);

// The same for the bytes of `file`, a device open for reading at any position (a file, a
// buffer); `path` only names it in the sentence told when it cannot be read.
LoadedPicture LoadPictureFrom(QIODevice& file, const QString& path,
                              PictureUse use = PictureUse::Drawn,
                              Decoding where = Decoding::Helper);

// Writes the picture as a 24-bit BMP file, whatever the name's extension, in place of the file
// at `path` (see ReplaceFile): a reader never sees half a picture and a failed write leaves an
// earlier file as it was.
FileWriteResult SavePictureFile(const QImage& picture, const QString& path);

// Writes the picture as a PNG file without transparency, in the same way.
FileWriteResult SavePngFile(const QImage& picture, const QString& path);

} // namespace qev
