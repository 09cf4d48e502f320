#include "tools/PngFile.h"

#include "platform/PictureFile.h"
#include "platform/PngReader.h"
#include "platform/Surface.h"

#include <QFile>

#include <array>

namespace qev {

namespace {

constexpr std::array<quint8, 8> Signature{137, 80, 78, 71, 13, 10, 26, 10};
constexpr qsizetype HeaderBytes = 24;

enum Failure : int
{
    NoPng = 1,
    TooLarge = 2
};

} // namespace

PngHeader ReadPngHeader(QByteArrayView firstBytes)
{
    const auto byte = [&firstBytes](qsizetype at) {
        return at < firstBytes.size() ? int(quint8(firstBytes[at])) : 0;
    };
    PngHeader header;
    header.signature = true;
    for (std::size_t i = 0; i < Signature.size(); ++i)
        header.signature = header.signature && byte(qsizetype(i)) == Signature[i];
    header.size = QSize(byte(18) * 256 + byte(19), byte(22) * 256 + byte(23));
    return header;
}

int ReadPngFile(const QString& path, Surface& scratch)
{
    QFile file(path);
    const QByteArray first = file.open(QIODevice::ReadOnly) ? file.read(HeaderBytes) : QByteArray();
    file.close();
    const PngHeader header = ReadPngHeader(first);
    if (!header.signature)
        return NoPng;
    if (!WithinPictureBounds(header.size))
        return TooLarge;
    // Sized first, so that clearing does not allocate for what the picture held before.
    scratch.SetSize(header.size);
    if (scratch.Size() != header.size)
        return TooLarge; // no room for it
    scratch.ClearSurface();
    return DCReadPNG(path, scratch);
}

} // namespace qev
