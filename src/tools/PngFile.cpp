#include "tools/PngFile.h"

#include "base/Surface.h"
#include "platform/PngReader.h"

#include <QFile>

#include <array>

namespace qev {

namespace {

constexpr std::array<quint8, 8> Signature{137, 80, 78, 71, 13, 10, 26, 10};
constexpr qsizetype HeaderBytes = 24;

enum Failure : int
{
    NoPng = 1,
    TooLarge = 2,
    NotReadable = 3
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

PngFileRead ReadPngFile(const QString& path, Surface& scratch, Decoding where)
{
    QFile file(path);
    const QByteArray first = file.open(QIODevice::ReadOnly) ? file.read(HeaderBytes) : QByteArray();
    file.close();
    const PngHeader header = ReadPngHeader(first);
    if (!header.signature)
        return {NoPng, QStringLiteral("PNG ファイルではありません。")};
    // The reader judges the header's whole size (a picture too large is refused before
    // anything is allocated, and told with its real size). Read before the scratch picture is
    // given its size, and into it without a copy: the picture is held once. Whatever it held
    // before is dropped first.
    scratch.Release();
    const PngPicture png = ReadPng(path, where);
    if (png.status != PngPicture::Read)
        return {png.status == PngPicture::TooLarge ? TooLarge : NotReadable, png.reason};
    // Within the bounds the header's low 16 bits are the whole size: the picture fills the
    // scratch picture exactly, which takes it as it is.
    scratch.SetPicture(png.picture);
    return {};
}

} // namespace qev
