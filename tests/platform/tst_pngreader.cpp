#include "platform/PngReader.h"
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
        QTest::newRow("over the pixel limit") << PngClaiming(16384, 16384);
        // Its unpacked rows would count past 64 bits.
        QTest::newRow("2^31 - 1 each way") << PngClaiming(0x7FFFFFFF, 0x7FFFFFFF);
    }
    void RefusesDamagedAndOversizedFiles()
    {
        QFETCH(QByteArray, bytes);
        TestFolders folders;
        const PngPicture png = ReadPng(folders.Write(QStringLiteral("picture.png"), bytes));
        QVERIFY(png.status != PngPicture::Read);
        QVERIFY(png.picture.isNull());
        QVERIFY(!png.reason.isEmpty());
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
            const PngPicture read = ReadPng(folders.Write(name, png));
            QCOMPARE(read.status, PngPicture::Read);
            QCOMPARE(read.picture.size(), QSize(32, 32));
        }
        QCOMPARE(ReadPng(folders.Root() + QStringLiteral("/gone.png")).status,
                 PngPicture::NotReadable);
    }
};

QTEST_MAIN(TestPngReader)
#include "tst_pngreader.moc"
