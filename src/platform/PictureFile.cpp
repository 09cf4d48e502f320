#include "platform/PictureFile.h"

#include "platform/PictureCompleteness.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QImageReader>
#include <QImageWriter>
#include <QSaveFile>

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

// Writes the picture without transparency in the given format under a temporary name in the
// same folder, then renames it into place; an empty text on success.
QString WritePicture(const QImage& picture, const QString& path, const char* format, int quality)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return QStringLiteral("ファイル「%1」に書き込めません。\n%2").arg(path, file.errorString());
    QImageWriter writer(&file, format);
    writer.setQuality(quality);
    const QImage opaque = picture.convertToFormat(QImage::Format_RGB32);
    // The last buffered bytes reach the file only at the flush; a failure then (a full disk)
    // must not let the short file replace the old one.
    const bool written = writer.write(opaque);
    if (!written || !file.flush()) {
        const QString why = written ? file.errorString() : writer.errorString();
        file.cancelWriting();
        return QStringLiteral("ファイル「%1」に書き込めません。\n%2").arg(path, why);
    }
    if (!file.commit())
        return QStringLiteral("ファイル「%1」に書き込めません。\n%2").arg(path, file.errorString());
    return {};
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

QString SavePictureFile(const QImage& picture, const QString& path)
{
    return WritePicture(picture, path, "bmp", -1);
}

QString SavePngFile(const QImage& picture, const QString& path)
{
    // A light compression: maps are large flat areas, which it packs almost as well as the
    // strongest setting, in a fraction of the time.
    return WritePicture(picture, path, "png", PngQuality);
}

} // namespace qev
