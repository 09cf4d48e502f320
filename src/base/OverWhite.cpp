/*
 * Makes any picture opaque RGB32 by blending each pixel over white; ARGB32 pixels are rewritten
 * where they lie and the buffer is relabelled, while other formats are converted first and then
 * passed through again.
 */
#include "base/OverWhite.h"

namespace qev {

QImage OpaqueOverWhite(QImage picture)
{
    switch (picture.format()) {
    case QImage::Format_RGB32:
        return picture;
    case QImage::Format_ARGB32:
    case QImage::Format_ARGB32_Premultiplied: {
        const bool premultiplied = picture.format() == QImage::Format_ARGB32_Premultiplied;
        for (int y = 0; y < picture.height(); ++y) {
            auto* line = reinterpret_cast<QRgb*>(picture.scanLine(y));
            for (int x = 0; x < picture.width(); ++x) {
                const QRgb pixel = line[x];
                // OverWhite works on straight alpha, so premultiplied pixels are unpremultiplied
                // first.
                line[x] = premultiplied ? OverWhite(qUnpremultiply(pixel)) : OverWhite(pixel);
            }
        }
        // Both formats use 32 bits per pixel, so the buffer is relabelled in place instead of
        // copied.
        picture.reinterpretAsFormat(QImage::Format_RGB32);
        return picture;
    }
    default:
        if (picture.isNull())
            return picture;
        // The conversion gives ARGB32 or RGB32, both handled above, so the call recurses once.
        return OpaqueOverWhite(picture.convertToFormat(
            picture.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32));
    }
}

} // namespace qev
