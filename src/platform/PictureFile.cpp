/*
 * Loads BMP, JPEG, GIF and icon pictures after checking facts read from the file's header, and
 * saves pictures as opaque BMP or PNG through ReplaceFile. LoadPictureFile checks the path and
 * opens the file. LoadPictureFrom then refuses it by file size, format, claimed dimensions,
 * truncation, damage or trailing data before DecodeChecked decodes it. Every refusal becomes one
 * message that UnreadablePictureText builds from the file name and a reason.
 */
#include "platform/PictureFile.h"

#include "base/ByteSource.h"
#include "base/PictureFacts.h"
#include "base/PictureReasons.h"
#include "platform/FileReplace.h"
#include "platform/PngCompression.h"

#include <QFileInfo>
#include <QImageWriter>

#include <utility>

namespace qev {

namespace {

// Writes the picture without transparency in the given format in place of the file at `path`.
FileWriteResult WritePicture(const QImage& picture, const QString& path, const char* format,
                             int quality)
{
    return ReplaceFile(path, [&](QIODevice& file) {
        QImageWriter writer(&file, format);
        writer.setQuality(quality);
        // Converting to RGB32 drops any alpha before writing; an empty string means success, and
        // otherwise the writer's error text is returned.
        return writer.write(picture.convertToFormat(QImage::Format_RGB32)) ? QString()
                                                                           : writer.errorString();
    });
}

} // namespace

QString UnreadablePictureText(const QString& path, const QString& why)
{
    // Only the file name appears in the text, not its folder, followed by the reason on a line of
    // its own.
    return QStringLiteral("画像ファイル「%1」を読み込めません。\n%2")
        .arg(QFileInfo(path).fileName(), why);
}

LoadedPicture LoadPictureFile(const QString& path, PictureUse use, Decoding where)
{
    const auto refused = [&path](const QString& why) {
        return LoadedPicture{{}, UnreadablePictureText(path, why)};
    };
    QFile file(path);
    if (!QFileInfo(path).isFile())
        return refused(QStringLiteral("ファイルが見つかりません。"));
    if (!file.open(QIODevice::ReadOnly))
        return refused(QStringLiteral("ファイルを開けません（%1）。").arg(file.errorString()));
    return LoadPictureFrom(file, path, use, where);
}

LoadedPicture LoadPictureFrom(QIODevice& file, const QString& path, PictureUse use, Decoding where)
{
    const auto refused = [&path](const QString& why) {
        return LoadedPicture{{}, UnreadablePictureText(path, why)};
    };
    if (const QString tooLarge = FileSizeRefusal(file.size()); !tooLarge.isEmpty())
        return refused(tooLarge);
    PictureFacts facts;
    {
        const ByteSource bytes(file);
        facts = InspectPicture(bytes);
    }
    if (facts.format == PictureFormat::Png)
        return refused(QStringLiteral("PNG の画像です。ここで読み込めるのは BMP、JPEG、GIF、"
                                      "アイコンの画像です。"));
    if (facts.format == PictureFormat::Unknown)
        return refused(QStringLiteral("BMP、JPEG、GIF、アイコンのどれでもありません。"));
    // The size first: a header that claims a huge picture is refused for that, whatever
    // else the file lacks.
    if (facts.sized) {
        const QString tooLarge = BoundsRefusal(facts, use);
        if (!tooLarge.isEmpty())
            return refused(tooLarge);
    }
    // Truncation is reported before a missing size, so a cut-off header reads as cut short rather
    // than damaged.
    if (facts.wholeness == Wholeness::CutShort)
        return refused(reasons::CutShort());
    if (!facts.sized)
        return refused(reasons::Damaged());
    if (facts.excessData)
        return refused(reasons::ExcessData());
    HelperRun decoded = DecodeChecked(file, facts, where);
    // Any outcome other than Decoded becomes a refusal carrying the helper's own reason text.
    if (decoded.outcome != HelperOutcome::Decoded)
        return refused(HelperRefusal(decoded.outcome));
    return {std::move(decoded.picture), {}};
}

FileWriteResult SavePictureFile(const QImage& picture, const QString& path)
{
    // A quality of -1 leaves the writer's default.
    return WritePicture(picture, path, "bmp", -1);
}

FileWriteResult SavePngFile(const QImage& picture, const QString& path)
{
    return WritePicture(picture, path, "png", PngQualityFor(picture));
}

} // namespace qev
