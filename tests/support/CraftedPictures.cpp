/*
 * Builds pictures byte by byte whose headers look cheap but whose decoding is costly. JpegSegment
 * and PngChunk frame raw bodies in the length-prefixed big-endian layouts of JPEG segments and PNG
 * chunks. JpegOf encodes a real picture with Qt's JPEG writer so that segments can be spliced into
 * it. No builder keeps state.
 */
#include "support/CraftedPictures.h"

#include "support/TestFiles.h"

#include <QBuffer>
#include <QImageWriter>
#include <QtEndian>

#include <zlib.h>

namespace qev::test {

namespace {

QByteArray Be16(int value)
{
    QByteArray bytes(2, '\0');
    qToBigEndian<quint16>(quint16(value), bytes.data());
    return bytes;
}

QByteArray JpegSegment(int code, const QByteArray& body)
{
    // The length counts its own two bytes but not the marker, so a 3-byte body is written with
    // length 5.
    return QByteArray(1, '\xFF') + char(code) + Be16(int(body.size()) + 2) + body;
}

QByteArray JpegOf(const QImage& picture)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter(&buffer, "jpeg").write(picture);
    return bytes;
}

QByteArray PngChunk(const char* kind, const QByteArray& body)
{
    QByteArray chunk(4, '\0');
    // The length counts only the body, while the CRC covers the type and the body; an empty IEND
    // chunk comes to 12 bytes.
    qToBigEndian<quint32>(quint32(body.size()), chunk.data());
    const QByteArray typed = QByteArray(kind) + body;
    QByteArray crc(4, '\0');
    qToBigEndian<quint32>(
        quint32(crc32(0, reinterpret_cast<const Bytef*>(typed.constData()), uInt(typed.size()))),
        crc.data());
    return chunk + typed + crc;
}

} // namespace

QByteArray PngWithTexts(int count)
{
    QByteArray header(13, '\0');
    qToBigEndian<quint32>(1, header.data());
    qToBigEndian<quint32>(1, header.data() + 4);
    header[8] = 8;
    QByteArray png = QByteArray("\x89PNG\r\n\x1a\n", 8) + PngChunk("IHDR", header);
    // qCompress puts a 4-byte length before the zlib stream, and mid(4) drops it. Every chunk
    // repeats this text, which inflates back to 7.9 MB.
    const QByteArray text = qCompress(QByteArray(7'900'000, 'a'), 9).mid(4);
    for (int i = 0; i < count; ++i)
        png += PngChunk("zTXt", "Comment" + QByteArray::number(i) + '\0' + '\0' + text);
    png += PngChunk("IDAT", qCompress(QByteArray(2, '\0'), 9).mid(4));
    return png + PngChunk("IEND", {});
}

QByteArray IconAround(const QByteArray& png)
{
    QByteArray icon(22, '\0');
    qToLittleEndian<quint16>(1, icon.data() + 2);
    qToLittleEndian<quint16>(1, icon.data() + 4);
    icon[6] = 1; // 1 x 1
    icon[7] = 1;
    qToLittleEndian<quint16>(1, icon.data() + 10);
    qToLittleEndian<quint16>(32, icon.data() + 12);
    // The PNG follows the 22-byte header directly, so the offset written is 22 and the size is the
    // PNG's.
    qToLittleEndian<quint32>(quint32(png.size()), icon.data() + 14);
    qToLittleEndian<quint32>(22, icon.data() + 18);
    return icon + png;
}

QByteArray GifWithHiddenFrame(int width, int height)
{
    QByteArray gif("GIF89a");
    gif += QByteArray(7, '\0'); // no screen size: the picture takes the frame's
    gif[10] = char(0x80);       // a global colour table of two colours
    gif += QByteArray("\0\0\0\xff\xff\xff", 6);
    gif += QByteArray("\x21\xf9\x00", 3);
    QByteArray shown("\x2c\0\0\0\0\x02\0\x02\0\0\x02", 11);
    shown += char(32) + QByteArray(32, '\0') + '\0';
    gif += shown + '\0';
    QByteArray hidden("\x2c\0\0\0\0", 5);
    // Wrapping the high bytes in QByteArray keeps the sum a byte string rather than two chars
    // added as integers; each size goes low byte first.
    hidden += char(width & 0xFF) + QByteArray(1, char(width >> 8)) + char(height & 0xFF) +
              QByteArray(1, char(height >> 8)) + '\0' + '\x02';
    // Clear codes only: the decoder goes through the whole frame's rows.
    for (int i = 0; i < 64; ++i)
        hidden += char(255) + QByteArray(255, '\x44');
    return gif + hidden + '\0' + ';';
}

QByteArray JpegMissingComponents(int width, int height)
{
    QByteArray frame = QByteArray(1, 8) + Be16(height) + Be16(width) + char(4);
    for (int id = 1; id <= 4; ++id)
        frame += char(id) + QByteArray("\x11\x00", 2);
    const QByteArray scan("\x01\x01\x00\x00\x3f\x00", 6);
    return QByteArray("\xff\xd8", 2) + JpegSegment(0xC0, frame) + JpegSegment(0xDA, scan) +
           QByteArray(64, '\x11') + QByteArray("\xff\xd9", 2);
}

QByteArray JpegWithComments(int count)
{
    const QByteArray jpeg = JpegOf(Patterned({32, 32}));
    QByteArray comments;
    for (int i = 0; i < count; ++i)
        comments += JpegSegment(0xFE, QByteArray(65533, 'c'));
    // The comments go after the first two bytes, the start marker. Each is 65537 bytes, since
    // 65533 plus the two length bytes fills the 16-bit length.
    return jpeg.left(2) + comments + jpeg.mid(2);
}

} // namespace qev::test
