// Renders an SVG drawing at given pixel sizes, at build time, so that the editor ships ready
// pictures and needs no SVG renderer when it starts. An output named *.png is a PNG file (the
// installed icons); one named *.argb holds the pixels that the PNG decodes to, premultiplied
// as a pixmap holds them (see src/app/ui/ToolbarArt.h), which the editor paints without a
// decoder.
// Usage: svgrender INPUT.svg OUTPUT SIZE [OUTPUT SIZE ...]

#include <QBuffer>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QtEndian>

#include <cstdio>

namespace {

// The picture that the PNG of `image` decodes to, premultiplied.
QImage ThroughPng(const QImage& image)
{
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "PNG"))
        return {};
    return QImage::fromData(png, "PNG").convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

bool WriteRaw(const QImage& image, const QString& path)
{
    if (image.isNull())
        return false;
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QByteArray bytes(8, Qt::Uninitialized);
    qToLittleEndian<quint32>(quint32(image.width()), bytes.data());
    qToLittleEndian<quint32>(quint32(image.height()), bytes.data() + 4);
    for (int y = 0; y < image.height(); ++y)
        bytes.append(reinterpret_cast<const char*>(image.constScanLine(y)), image.width() * 4);
    return file.write(bytes) == bytes.size();
}

} // namespace

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    if (argc < 4 || argc % 2 != 0) {
        std::fprintf(stderr, "usage: svgrender INPUT.svg OUTPUT SIZE [OUTPUT SIZE ...]\n");
        return 2;
    }
    QSvgRenderer renderer(QString::fromLocal8Bit(argv[1]));
    if (!renderer.isValid()) {
        std::fprintf(stderr, "svgrender: cannot read %s\n", argv[1]);
        return 1;
    }
    for (int i = 2; i + 1 < argc; i += 2) {
        const int side = QByteArray(argv[i + 1]).toInt();
        QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        renderer.render(&painter);
        painter.end();
        const QString output = QString::fromLocal8Bit(argv[i]);
        const bool written = output.endsWith(QStringLiteral(".argb"))
                                 ? WriteRaw(ThroughPng(image), output)
                                 : image.save(output, "PNG");
        if (!written) {
            std::fprintf(stderr, "svgrender: cannot write %s\n", argv[i]);
            return 1;
        }
    }
    return 0;
}
