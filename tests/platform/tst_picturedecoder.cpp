#include "base/ByteSource.h"
#include "base/PictureFacts.h"
#include "platform/decode/PictureDecoder.h"

#include <QBuffer>
#include <QImageReader>
#include <QTest>
#include <QtEndian>

#include <cstdlib>

using namespace qev;

namespace {

// A BMP of `width` x |height| pixels (a negative height stores the rows top-down) with a
// header of `headerBytes`, `bits` per pixel, `gap` bytes between the headers and the pixels,
// and pixels of varied colours.
QByteArray Bmp(int width, int height, int headerBytes = 40, int bits = 24, int gap = 0)
{
    const int rows = std::abs(height);
    const int rowBytes = (width * bits + 31) / 32 * 4;
    QByteArray bytes(14 + headerBytes + gap + rowBytes * rows, '\0');
    auto* b = reinterpret_cast<uchar*>(bytes.data());
    b[0] = 'B';
    b[1] = 'M';
    qToLittleEndian<quint32>(quint32(bytes.size()), b + 2);
    qToLittleEndian<quint32>(quint32(14 + headerBytes + gap), b + 10);
    qToLittleEndian<quint32>(quint32(headerBytes), b + 14);
    qToLittleEndian<qint32>(width, b + 18);
    qToLittleEndian<qint32>(height, b + 22);
    qToLittleEndian<quint16>(1, b + 26);
    qToLittleEndian<quint16>(quint16(bits), b + 28);
    for (int i = 14 + headerBytes; i < 14 + headerBytes + gap; ++i)
        b[i] = uchar(0xA5);
    uchar* pixels = b + 14 + headerBytes + gap;
    for (int i = 0; i < rowBytes * rows; ++i)
        pixels[i] = uchar((i * 37 + i / rowBytes * 11) & 0xFF);
    return bytes;
}

} // namespace

class TestPictureDecoder : public QObject
{
    Q_OBJECT

private slots:
    void BmpAsQtDecodesIt_data()
    {
        QTest::addColumn<QByteArray>("file");
        // The editor's own form (24 bits, 40-byte header), whose rows it reads itself, with
        // each amount of row padding, either row order and a gap before the pixels; and forms
        // that Qt's decoder reads, beside them.
        for (const int width : {1, 2, 3, 4, 5, 6, 7, 8, 192}) {
            QTest::addRow("24 bits, %d wide, bottom-up", width) << Bmp(width, 7);
            QTest::addRow("24 bits, %d wide, top-down", width) << Bmp(width, -7);
        }
        QTest::newRow("24 bits, pixels after a gap") << Bmp(5, 3, 40, 24, 12);
        QTest::newRow("24 bits, 108-byte header") << Bmp(5, 3, 108);
        QTest::newRow("32 bits") << Bmp(5, 3, 40, 32);
    }
    void BmpAsQtDecodesIt()
    {
        QFETCH(QByteArray, file);
        QBuffer qtFile(&file);
        qtFile.open(QIODevice::ReadOnly);
        QImageReader reader(&qtFile, "bmp");
        const QImage expected = reader.read().convertToFormat(QImage::Format_RGB32);
        QVERIFY(!expected.isNull());

        const PictureFacts facts = InspectPicture(ByteSource(QByteArrayView(file)));
        QBuffer buffer(&file);
        buffer.open(QIODevice::ReadOnly);
        const DecodedPicture decoded = DecodePicture(buffer, facts);
        QCOMPARE(decoded.outcome, DecodeOutcome::Decoded);
        QCOMPARE(decoded.picture.format(), QImage::Format_RGB32);
        QCOMPARE(decoded.picture, expected);
    }
};

QTEST_MAIN(TestPictureDecoder)
#include "tst_picturedecoder.moc"
