#pragma once

#include <QImage>
#include <QRgb>

namespace qev {

// A pixel laid over white: opaque pixels as they are; transparent parts come out white.
inline QRgb OverWhite(QRgb pixel)
{
    const int alpha = qAlpha(pixel);
    if (alpha == 255)
        return pixel;
    const auto over = [alpha](int channel) {
        return (channel * alpha + 255 * (255 - alpha) + 127) / 255;
    };
    return qRgb(over(qRed(pixel)), over(qGreen(pixel)), over(qBlue(pixel)));
}

// The picture in 32-bit opaque pixels (Format_RGB32), laid over white where it has
// transparency. A 32-bit picture that nothing else shares is changed where it lies, so no
// second copy is made; other formats are converted.
QImage OpaqueOverWhite(QImage picture);

} // namespace qev
