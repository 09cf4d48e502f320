/*
 * Reads a PNG picture from a path or an open device into a PngPicture, whose status and user
 * sentence say why it was not read. ReadPng only opens the file and hands it to ReadPngFrom. That
 * function refuses in order of cost: first by the file's size, then by the sniffed format and the
 * header facts (size, bounds for drawn use, excess data). Only then does it decode through
 * DecodeChecked, mapping each helper outcome to a status.
 */
#include "platform/PngReader.h"

#include "base/ByteSource.h"
#include "base/PictureBounds.h"
#include "base/PictureFacts.h"
#include "base/PictureReasons.h"

#include <QFile>

#include <utility>

namespace qev {

PngPicture ReadPng(const QString& path, Decoding where)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {PngPicture::NotReadable, {}, QStringLiteral("ファイルを開けません。")};
    return ReadPngFrom(file, where);
}

PngPicture ReadPngFrom(QIODevice& file, Decoding where)
{
    const QString notReadable =
        QStringLiteral("PNG の画像として読めません（壊れているか、途中で切れています）。");
    // The size check needs no bytes of the file, so an oversized file is refused before anything
    // of it is read.
    if (const QString tooLarge = FileSizeRefusal(file.size()); !tooLarge.isEmpty())
        return {PngPicture::TooLarge, {}, tooLarge};
    PictureFacts facts;
    {
        // The byte source lives only in this block; only the facts taken from it are kept for the
        // checks below.
        const ByteSource bytes(file);
        if (SniffPictureFormat(bytes) != PictureFormat::Png)
            return {PngPicture::NotReadable, {}, QStringLiteral("PNG ファイルではありません。")};
        facts = InspectPng(bytes);
    }
    if (!facts.sized)
        return {PngPicture::NotReadable, {}, notReadable};
    // A PNG read here is always judged by the bounds for a drawn picture.
    const QString tooLarge = BoundsRefusal(facts, PictureUse::Drawn);
    if (!tooLarge.isEmpty())
        return {PngPicture::TooLarge, {}, tooLarge};
    if (facts.excessData)
        return {PngPicture::NotReadable, {}, reasons::ExcessData()};
    HelperRun decoded = DecodeChecked(file, facts, where);
    switch (decoded.outcome) {
    case HelperOutcome::Decoded:
        return {PngPicture::Read, std::move(decoded.picture), {}};
    // A cut-short file and a damaged one are told with the same sentence as an unreadable header.
    case HelperOutcome::CutShort:
    case HelperOutcome::Damaged:
        return {PngPicture::NotReadable, {}, notReadable};
    // Every other helper outcome is told in HelperRefusal's words for it.
    default:
        return {PngPicture::NotReadable, {}, HelperRefusal(decoded.outcome)};
    }
}

} // namespace qev
