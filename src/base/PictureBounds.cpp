/*
 * Checks a picture's size and decoding cost, and a file's byte count, against the limits declared
 * beside them, and words each refusal as a Japanese sentence for the user; an empty string means
 * the picture passes.
 */
#include "base/PictureBounds.h"

#include "base/PictureFacts.h"

#include <QImageReader>
#include <QLocale>

namespace qev {

namespace {

constexpr qint64 MiB = 1024 * 1024;

// English grouping is used, so 16384 reads as "16,384".
QString Number(qint64 value)
{
    return QLocale(QLocale::English).toString(value);
}

QString SizeText(QSize size)
{
    return QStringLiteral("%1 × %2 ピクセル").arg(size.width()).arg(size.height());
}

} // namespace

bool WithinPictureBounds(QSize size)
{
    // The pixel count is formed in 64 bits, since 16384 × 16384 does not fit in an int.
    return size.width() <= MaxPictureSide && size.height() <= MaxPictureSide &&
           qint64(size.width()) * size.height() <= MaxPicturePixels;
}

QString BoundsRefusal(const PictureFacts& facts, PictureUse use)
{
    // The checks run from the general bounds to the map limit to decoding memory, and only the
    // first that fails is reported.
    if (!WithinPictureBounds(facts.size))
        return QStringLiteral("画像が大きすぎます（%1）。読み込める画像は、幅と高さが %2 ピクセル"
                              "まで、画素数が %3（8192 × 4096）までです。")
            .arg(SizeText(facts.size), Number(MaxPictureSide), Number(MaxPicturePixels));
    if (use == PictureUse::Map && qint64(facts.size.width()) * facts.size.height() > MaxMapPixels)
        return QStringLiteral("地図として開くには画像が大きすぎます（%1）。地図として開ける画像は、"
                              "画素数が %2（4096 × 4096）までです。")
            .arg(SizeText(facts.size), Number(MaxMapPixels));
    // The memory is rounded up to whole MiB, so 192 MiB and one byte is reported as 193, above the
    // 192 shown as the limit.
    if (facts.decodeBytes > MaxDecodeBytes)
        return QStringLiteral("画像が大きすぎます（%1）。この画像を読み込むには %2 MiB のメモリーが"
                              "要り、上限の %3 MiB を超えます。")
            .arg(SizeText(facts.size), Number((facts.decodeBytes + MiB - 1) / MiB),
                 Number(MaxDecodeBytes / MiB));
    return {};
}

QString FileSizeRefusal(qint64 bytes)
{
    if (bytes <= MaxFileBytes)
        return {};
    return QStringLiteral(
               "ファイルが大きすぎます（%1 MiB）。読み込める画像ファイルは %2 MiB までです。")
        .arg(Number(bytes / MiB), Number(MaxFileBytes / MiB));
}

void LimitDecoderAllocations()
{
    // setAllocationLimit counts in megabytes, so it is given 192 here.
    QImageReader::setAllocationLimit(int(MaxDecodeBytes / MiB));
}

} // namespace qev
