#include "platform/PictureFile.h"

#include "platform/FileReplace.h"
#include "platform/PictureCompleteness.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QImageReader>
#include <QImageWriter>

namespace qev {

namespace {

// Qt maps quality 0..100 to zlib levels 9..0.
constexpr int PngQuality = 80;

bool IsAcceptedFormat(const QByteArray& format)
{
    return format == "bmp" || format == "jpeg" || format == "jpg" || format == "gif" ||
           format == "ico" || format == "cur";
}

QString Unreadable(const QString& path, const QString& why)
{
    return QStringLiteral("画像ファイル「%1」を読み込めません。\n%2")
        .arg(QFileInfo(path).fileName(), why);
}

// Writes the picture without transparency in the given format in place of the file at `path`.
FileWriteResult WritePicture(const QImage& picture, const QString& path, const char* format,
                             int quality)
{
    return ReplaceFile(path, [&](QIODevice& file) {
        QImageWriter writer(&file, format);
        writer.setQuality(quality);
        return writer.write(picture.convertToFormat(QImage::Format_RGB32)) ? QString()
                                                                           : writer.errorString();
    });
}

} // namespace

bool WithinPictureBounds(QSize size)
{
    return size.width() <= MaxPictureSide && size.height() <= MaxPictureSide &&
           qint64(size.width()) * size.height() * 4 <= MaxPictureBytes;
}

void AllowPictureBytes()
{
    if (QImageReader::allocationLimit() < int(MaxPictureBytes / (1024 * 1024)))
        QImageReader::setAllocationLimit(int(MaxPictureBytes / (1024 * 1024)));
}

LoadedPicture LoadPictureFile(const QString& path)
{
    // The decoders check this limit as well; it must not be below our own.
    AllowPictureBytes();

    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    reader.setAutoTransform(false);
    if (!QFileInfo(path).isFile())
        return {{}, Unreadable(path, QStringLiteral("ファイルが見つかりません。"))};
    const QByteArray format = reader.format().toLower();
    if (!IsAcceptedFormat(format))
        return {{},
                Unreadable(path, QStringLiteral("BMP、JPEG、GIF、アイコンのどれでもありません。"))};
    const QSize size = reader.size();
    if (size.isValid()) {
        if (!WithinPictureBounds(size))
            return {{},
                    Unreadable(path, QStringLiteral("画像が大きすぎます（%1 × %2）。")
                                         .arg(size.width())
                                         .arg(size.height()))};
    }
    // Decoders fill in what a file cut short lacks; such a file is not a picture to use.
    if (!HoldsWholePicture(path, format))
        return {{}, Unreadable(path, QStringLiteral("ファイルが途中で切れています。"))};
    QImage picture = reader.read();
    if (picture.isNull())
        return {{}, Unreadable(path, QStringLiteral("ファイルが壊れているか、読めない形式です。"))};
    if (picture.width() > MaxPictureSide || picture.height() > MaxPictureSide)
        return {{}, Unreadable(path, QStringLiteral("画像が大きすぎます。"))};
    picture = picture.convertToFormat(picture.hasAlphaChannel() ? QImage::Format_ARGB32
                                                                : QImage::Format_RGB32);
    return {picture, {}};
}

FileWriteResult SavePictureFile(const QImage& picture, const QString& path)
{
    return WritePicture(picture, path, "bmp", -1);
}

FileWriteResult SavePngFile(const QImage& picture, const QString& path)
{
    // A light compression: maps are large flat areas, which it packs almost as well as the
    // strongest setting, in a fraction of the time.
    return WritePicture(picture, path, "png", PngQuality);
}

} // namespace qev
