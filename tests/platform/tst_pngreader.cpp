/*
 * Tests ReadPng against damaged and oversized PNG files. The inputs are the broken files of the
 * PNG test suite whose names start with x, cut copies of a good file, and files built here with
 * oversized claims. Those built files have headers that claim huge sizes or side chunks that claim
 * or unpack to much data. Chunk and PngClaiming write correct lengths and CRCs unless told
 * otherwise, so each refusal comes from the claimed sizes and not from a broken checksum. A last
 * test reads a good suite file through names with spaces, quotes, a leading dash and combining
 * characters.
 */
#include "base/PictureReasons.h"
#include "platform/PngReader.h"
#include "support/TestFiles.h"

#include <QDir>
#include <QFile>
#include <QTest>
#include <QtEndian>

#include <limits>

using namespace qev;
using namespace qev::test;

namespace {

QString Suite(const QString& name)
{
    return QStringLiteral(QEV_TEST_DATA "/pictures/pngsuite/") + name;
}

quint32 Crc32(const QByteArray& bytes)
{
    // The CRC-32 that PNG chunks carry, computed bit by bit: start from all ones, shift right and
    // XOR in the polynomial whenever the dropped bit was set, then invert at the end.
    quint32 crc = 0xFFFFFFFFu;
    for (const char c : bytes) {
        crc ^= quint8(c);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

QByteArray Chunk(const QByteArray& type, const QByteArray& body,
                 quint32 length = std::numeric_limits<quint32>::max())
{
    QByteArray chunk(4, '\0');
    qToBigEndian(length == std::numeric_limits<quint32>::max() ? quint32(body.size()) : length,
                 chunk.data());
    QByteArray crc(4, '\0');
    // The CRC covers type and body but not the length, so a false length still passes the CRC
    // check.
    qToBigEndian(Crc32(type + body), crc.data());
    return chunk + type + body + crc;
}

// A PNG whose header announces the given size, followed by a little compressed data, with
// `side` chunks before it: a decoder that trusts the header would allocate for the whole
// picture.
QByteArray PngClaiming(quint32 width, quint32 height, const QByteArray& side = {})
{
    QByteArray ihdr(13, '\0');
    qToBigEndian(width, ihdr.data());
    qToBigEndian(height, ihdr.data() + 4);
    ihdr[8] = 8; // bit depth
    ihdr[9] = 2; // RGB
    // qCompress puts a four-byte length before the zlib stream, and mid(4) drops it for IDAT; four
    // zero bytes are far short of what the claimed size would need.
    return QByteArray("\x89PNG\r\n\x1a\n", 8) + Chunk("IHDR", ihdr) + side +
           Chunk("IDAT", qCompress(QByteArray(4, 0)).mid(4)) + Chunk("IEND", {});
}

} // namespace

class TestPngReader : public QObject
{
    Q_OBJECT

private slots:
    void RefusesDamagedAndOversizedFiles_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        // Every suite file whose name starts with x becomes a row, named after the file.
        for (const QString& name : QDir(Suite({})).entryList({QStringLiteral("x*.png")})) {
            QFile file(Suite(name));
            QVERIFY(file.open(QIODevice::ReadOnly));
            QTest::newRow(qPrintable(name)) << file.readAll();
        }
        QFile whole(Suite(QStringLiteral("basn2c16.png")));
        QVERIFY(whole.open(QIODevice::ReadOnly));
        const QByteArray png = whole.readAll();
        // Two thirds of a good file.
        QTest::newRow("cut short") << png.left(png.size() * 2 / 3);
        // 33 bytes: the 8-byte signature and the 25-byte IHDR chunk (length 4, type 4, body 13,
        // CRC 4), with nothing after.
        QTest::newRow("header only") << png.left(33);
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("not a png") << QByteArray("BM\0\0\0\0", 6);
        QTest::newRow("65535 x 65535") << PngClaiming(65535, 65535);
        QTest::newRow("wider than 65535") << PngClaiming(65536 + 20, 20);
        // One pixel wider than 16384 with a single row, so only the side limit can refuse it.
        QTest::newRow("just over the side limit") << PngClaiming(16385, 1);
        // Each side is 16384, but together they make 268,435,456 pixels.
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
        // A refusal must give no picture and must give a reason.
        QVERIFY(png.picture.isNull());
        QVERIFY(!png.reason.isEmpty());
    }

    // Chunks beside the picture data that libpng would allocate whole, however much they
    // claim, are refused from their headers.
    void RefusesSideChunksThatClaimTooMuch_data()
    {
        QTest::addColumn<QByteArray>("side");
        QTest::addColumn<bool>("refused");
        const QByteArray nineMiB(9 * 1024 * 1024, 'x');
        QTest::newRow("suggested palette of 1.2 GB, 40 bytes there")
            << Chunk("sPLT", QByteArray(40, '\x04'), 0x4b000003) << true;
        QTest::newRow("text of 9 MiB")
            << Chunk("tEXt", "Comment" + QByteArray(1, '\0') + nineMiB) << true;
        QTest::newRow("packed text unpacking to 9 MiB")
            << Chunk("zTXt", "Comment" + QByteArray(2, '\0') + qCompress(nineMiB).mid(4)) << true;
        QTest::newRow("packed international text unpacking to 9 MiB")
            << Chunk("iTXt", "Comment" + QByteArray("\0\1\0ja\0\0", 7) + qCompress(nineMiB).mid(4))
            << true;
        QByteArray profile(132, '\0');
        // The profile's first four bytes, its declared size, claim 1 GiB while only 132 bytes
        // follow.
        qToBigEndian(quint32(0x40000000), profile.data());
        QTest::newRow("colour profile claiming 1 GiB")
            << Chunk("iCCP", "icc" + QByteArray(2, '\0') + qCompress(profile).mid(4)) << true;
        // A small packed text shows that the limit does not refuse every zTXt chunk.
        QTest::newRow("packed text of a few bytes")
            << Chunk("zTXt", "Comment" + QByteArray(2, '\0') + qCompress("short").mid(4)) << false;
    }
    void RefusesSideChunksThatClaimTooMuch()
    {
        QFETCH(QByteArray, side);
        QFETCH(bool, refused);
        TestFolders folders;
        const PngPicture png =
            ReadPng(folders.Write(QStringLiteral("picture.png"), PngClaiming(1, 1, side)));
        if (refused) {
            QCOMPARE(png.status, PngPicture::NotReadable);
            // Each refused side chunk gets the same excess-data reason.
            QCOMPARE(png.reason, reasons::ExcessData());
        } else {
            QCOMPARE(png.status, PngPicture::Read);
        }
    }

    void ReadsAnyPath()
    {
        TestFolders folders;
        QFile source(Suite(QStringLiteral("basn6a08.png")));
        QVERIFY(source.open(QIODevice::ReadOnly));
        const QByteArray png = source.readAll();
        // Names with kanji, spaces and quotes, a leading dash, an emoji and a combining accent
        // must all open.
        for (const QString& name :
             {QStringLiteral("地図の画像.png"), QStringLiteral("a b \"c\" 'd'.png"),
              QStringLiteral("-n.png"), QStringLiteral("😀 ü\u0301.png")}) {
            const PngPicture read = ReadPng(folders.Write(name, png));
            QCOMPARE(read.status, PngPicture::Read);
            QCOMPARE(read.picture.size(), QSize(32, 32));
        }
        // A missing file is reported as NotReadable.
        QCOMPARE(ReadPng(folders.Root() + QStringLiteral("/gone.png")).status,
                 PngPicture::NotReadable);
    }
};

QTEST_MAIN(TestPngReader)
#include "tst_pngreader.moc"
