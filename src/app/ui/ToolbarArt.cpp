/*
 * Loads raw premultiplied ARGB pictures from Qt resources by name and scale, checking the
 * resource's size before wrapping its bytes, and builds the application icon from them.
 */
#include "app/ui/ToolbarArt.h"

#include <QGuiApplication>
#include <QImage>
#include <QResource>
#include <QtEndian>

namespace qev {

QPixmap ToolbarArt(const QString& name, int scale)
{
    const QResource resource(QStringLiteral(":/toolbar/%1%2.argb")
                                 .arg(name, scale == 2 ? QStringLiteral("@2x") : QString()));
    constexpr qint64 HeaderBytes = 8;
    // Only uncompressed data can be borrowed as pixels.
    if (!resource.isValid() || resource.compressionAlgorithm() != QResource::NoCompression ||
        resource.size() < HeaderBytes)
        return {};
    const uchar* data = resource.data();
    const auto width = qFromLittleEndian<quint32>(data);
    const auto height = qFromLittleEndian<quint32>(data + 4);
    // The size must match exactly; 48 x 48 needs 8 + 48 * 48 * 4 = 9224 bytes.
    if (width == 0 || height == 0 || width > 1024 || height > 1024 ||
        resource.size() != HeaderBytes + qint64(width) * height * 4)
        return {};
    // The image only borrows the executable's bytes; the pixmap takes its own copy.
    const QImage pixels(data + HeaderBytes, int(width), int(height), int(width) * 4,
                        QImage::Format_ARGB32_Premultiplied);
    QPixmap picture = QPixmap::fromImage(pixels);
    // A ratio of 2 makes a 96-pixel picture draw over 48 logical pixels.
    picture.setDevicePixelRatio(scale);
    return picture;
}

QIcon ApplicationIcon()
{
    QIcon icon(ToolbarArt(QStringLiteral("app"), 1));
    if (qApp->devicePixelRatio() > 1)
        icon.addPixmap(ToolbarArt(QStringLiteral("app"), 2));
    return icon;
}

} // namespace qev
