#include "platform/PngReader.h"

#include "base/ByteSource.h"
#include "base/OverWhite.h"
#include "base/PictureBounds.h"
#include "base/PictureFacts.h"
#include "base/PictureReasons.h"

#include <QFile>
#include <QImageReader>

#include <utility>

namespace qev {

PngPicture ReadPng(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {PngPicture::NotReadable, {}, QStringLiteral("ファイルを開けません。")};
    return ReadPngFrom(file);
}

PngPicture ReadPngFrom(QIODevice& file)
{
    const QString notReadable =
        QStringLiteral("PNG の画像として読めません（壊れているか、途中で切れています）。");
    if (const QString tooLarge = FileSizeRefusal(file.size()); !tooLarge.isEmpty())
        return {PngPicture::TooLarge, {}, tooLarge};
    PictureFacts facts;
    {
        const ByteSource bytes(file);
        if (SniffPictureFormat(bytes) != PictureFormat::Png)
            return {PngPicture::NotReadable, {}, QStringLiteral("PNG ファイルではありません。")};
        facts = InspectPng(bytes);
    }
    if (!facts.sized)
        return {PngPicture::NotReadable, {}, notReadable};
    const QString tooLarge = BoundsRefusal(facts, PictureUse::Drawn);
    if (!tooLarge.isEmpty())
        return {PngPicture::TooLarge, {}, tooLarge};
    if (facts.excessData)
        return {PngPicture::NotReadable, {}, reasons::ExcessData()};
    LimitDecoderAllocations();
    file.seek(0);
    QImageReader reader(&file, "png");
    reader.setDecideFormatFromContent(false);
    reader.setAutoTransform(false);
    QImage picture = reader.read();
    if (picture.isNull() || picture.size() != facts.size)
        return {PngPicture::NotReadable, {}, notReadable};
    return {PngPicture::Read, OpaqueOverWhite(std::move(picture)), {}};
}

} // namespace qev
