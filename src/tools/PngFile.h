#pragma once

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

// Reads the PNG file at `path` into the scratch picture: checks its signature, clears the
// scratch picture and gives it the size from the header, and has the PNG reader draw the file
// at (0, 0). Returns 0 on success, non-zero when the file is no PNG, cannot be read or is too
// large to hold (refused before the scratch picture is touched). A file that cannot be opened
// reads as zeros, so it fails the signature.
int ReadPngFile(const QString& path, Surface& scratch);

} // namespace qev
