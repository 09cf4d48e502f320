#include "platform/PngReader.h"
#include "platform/Surface.h"
#include "support/TestFiles.h"

#include <QDir>
#include <QFile>
#include <QTest>
#include <QtEndian>

using namespace qev;
using namespace qev::test;

namespace {

QString Suite(const QString& name)
{
    return QStringLiteral(QEV_TEST_DATA "/pictures/pngsuite/") + name;
}

quint32 Crc32(const QByteArray& bytes)
{
    quint32 crc = 0xFFFFFFFFu;
    for (const char c : bytes) {
        crc ^= quint8(c);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

// A PNG whose header announces the given size, followed by a little compressed data: a
// decoder that trusts the header would allocate for the whole picture.
QByteArray PngClaiming(quint32 width, quint32 height)
{
    QByteArray ihdr("IHDR", 4);
    ihdr.append(QByteArray(13, '\0'));
    qToBigEndian(width, ihdr.data() + 4);
    qToBigEndian(height, ihdr.data() + 8);
    ihdr[12] = 8; // bit depth
    ihdr[13] = 2; // RGB
    QByteArray png("\x89PNG\r\n\x1a\n\0\0\0\x0d", 12);
    png += ihdr;
    QByteArray crc(4, '\0');
    qToBigEndian(Crc32(ihdr), crc.data());
    png += crc;
    const QByteArray idat = QByteArray("IDAT") + QByteArray::fromHex("789c63000000010001");
    QByteArray length(4, '\0');
    qToBigEndian(quint32(idat.size() - 4), length.data());
    qToBigEndian(Crc32(idat), crc.data());
    return png + length + idat + crc;
}

} // namespace

class TestPngReader : public QObject
{
    Q_OBJECT

private slots:
    void DrawsEveryKindOfPngAsOtherDecodersDo()
    {
        // Each file of the suite against Pillow's decoding of it laid over white; 16-bit
        // channels may round to the neighbouring 8-bit value.
        const QStringList files = QDir(Suite({})).entryList({QStringLiteral("[a-w]*.png")});
        QVERIFY(files.size() >= 10);
        for (const QString& name : files) {
            if (name.endsWith(QStringLiteral(".ref.png")))
                continue;
            const QImage reference(Suite(name + QStringLiteral(".ref.png")));
            QVERIFY2(!reference.isNull(), qPrintable(name));
            // A surface already sized and white, as the caller prepares it, with room to spare.
            Surface surface(colours::White, 0, Surface::Sizing::Fixed,
                            reference.size() + QSize(3, 2));
            QCOMPARE(DCReadPNG(Suite(name), surface), 0);
            const QImage drawn = surface.TakeImage();
            for (int y = 0; y < drawn.height(); ++y) {
                for (int x = 0; x < drawn.width(); ++x) {
                    const QRgb got = drawn.pixel(x, y);
                    const QRgb want = reference.rect().contains(x, y) ? reference.pixel(x, y)
                                                                      : qRgb(255, 255, 255);
                    const int off = std::max({std::abs(qRed(got) - qRed(want)),
                                              std::abs(qGreen(got) - qGreen(want)),
                                              std::abs(qBlue(got) - qBlue(want))});
                    if (off > 1)
                        QFAIL(qPrintable(
                            QStringLiteral("%1 differs at (%2, %3)").arg(name).arg(x).arg(y)));
                }
            }
        }
    }

    void RefusesDamagedAndOversizedFiles_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        for (const QString& name : QDir(Suite({})).entryList({QStringLiteral("x*.png")})) {
            QFile file(Suite(name));
            QVERIFY(file.open(QIODevice::ReadOnly));
            QTest::newRow(qPrintable(name)) << file.readAll();
        }
        QFile whole(Suite(QStringLiteral("basn2c16.png")));
        QVERIFY(whole.open(QIODevice::ReadOnly));
        const QByteArray png = whole.readAll();
        QTest::newRow("cut short") << png.left(png.size() * 2 / 3);
        QTest::newRow("header only") << png.left(33);
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("not a png") << QByteArray("BM\0\0\0\0", 6);
        QTest::newRow("65535 x 65535") << PngClaiming(65535, 65535);
        QTest::newRow("wider than 65535") << PngClaiming(65536 + 20, 20);
        QTest::newRow("just over the side limit") << PngClaiming(16385, 1);
        QTest::newRow("over the byte limit") << PngClaiming(16384, 16384);
    }
    void RefusesDamagedAndOversizedFiles()
    {
        QFETCH(QByteArray, bytes);
        TestFolders folders;
        const QString path = folders.Write(QStringLiteral("picture.png"), bytes);
        Surface surface(colours::White, 0, Surface::Sizing::Fixed, QSize(40, 40));
        surface.FillBox(0, 0, 39, 39, colours::Red);
        QVERIFY(DCReadPNG(path, surface) != 0);
    }

    void ReadsAnyPath()
    {
        TestFolders folders;
        QFile source(Suite(QStringLiteral("basn6a08.png")));
        QVERIFY(source.open(QIODevice::ReadOnly));
        const QByteArray png = source.readAll();
        for (const QString& name :
             {QStringLiteral("地図の画像.png"), QStringLiteral("a b \"c\" 'd'.png"),
              QStringLiteral("-n.png"), QStringLiteral("😀 ü\u0301.png")}) {
            Surface surface(colours::White, 0, Surface::Sizing::Fixed, QSize(32, 32));
            QCOMPARE(DCReadPNG(folders.Write(name, png), surface), 0);
            QVERIFY(surface.ReadPixel(31, 31) != colours::White);
        }
        Surface surface(colours::White, 0, Surface::Sizing::Fixed, QSize(32, 32));
        QVERIFY(DCReadPNG(folders.Root() + QStringLiteral("/gone.png"), surface) != 0);
    }
};

QTEST_MAIN(TestPngReader)
#include "tst_pngreader.moc"
