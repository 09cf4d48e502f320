#pragma once

#include "platform/FileReplace.h"

#include <QImage>
#include <QString>

namespace qev {

// A picture read from a file, or why it could not be read.
struct LoadedPicture
{
    QImage picture; // null when the file could not be read
    QString error;  // a sentence for the user when picture is null

    bool Ok() const { return !picture.isNull(); }
};

// Largest picture the program decodes: wider or taller than this, or more than
// MaxPictureBytes once decoded, and the file is refused before anything is allocated.
inline constexpr int MaxPictureSide = 16384;
inline constexpr qint64 MaxPictureBytes = 256ll * 1024 * 1024;

// Whether a picture of that size may be decoded: within MaxPictureSide on each side and
// MaxPictureBytes once decoded.
bool WithinPictureBounds(QSize size);
// Makes sure that the decoders' own allocation limit is not below MaxPictureBytes.
void AllowPictureBytes();

// Reads a BMP, JPEG, GIF or icon file, recognised by its content, not its name. PNG files
// and anything else are refused, and so is a file that ends before its picture does. A GIF
// gives its first frame, an icon its first image.
LoadedPicture LoadPictureFile(const QString& path);

// Writes the picture as a 24-bit BMP file, whatever the name's extension, in place of the file
// at `path` (see ReplaceFile): a reader never sees half a picture and a failed write leaves an
// earlier file as it was.
FileWriteResult SavePictureFile(const QImage& picture, const QString& path);

// Writes the picture as a PNG file without transparency, in the same way.
FileWriteResult SavePngFile(const QImage& picture, const QString& path);

} // namespace qev
