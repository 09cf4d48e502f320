#pragma once

#include "platform/DecodeHelper.h"

#include <QByteArrayView>
#include <QSize>
#include <QString>

namespace qev {

class Surface;

// What the PNG reader takes from the first 24 bytes of a file: whether they begin with the
// PNG signature, and the picture's size from the low 16 bits of the header's width (bytes 18
// and 19, high byte first) and height (bytes 22 and 23). Bytes beyond the end count as 0.
struct PngHeader
{
    bool signature = false;
    QSize size;
};
PngHeader ReadPngHeader(QByteArrayView firstBytes);

// What came of ReadPngFile: failure 0 when the picture is in the scratch picture, else
// non-zero with a sentence for the user.
struct PngFileRead
{
    int failure = 0;
    QString reason;
};

// Reads the PNG file at `path` into the scratch picture: checks its signature, gives the
// scratch picture the size from the header and has the PNG reader draw the file at (0, 0) of
// it. Fails when the file is no PNG (a file that cannot be opened reads as zeros, so it fails
// the signature), cannot be read or is too large to hold; a picture too large is refused
// before anything is allocated. The scratch picture's earlier content is dropped first.
PngFileRead ReadPngFile(const QString& path, Surface& scratch, Decoding where = Decoding::Helper);

} // namespace qev
