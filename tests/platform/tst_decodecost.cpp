// The header check's estimate of what decoding a picture costs, against what the decoding helper
// really spent (its resident peak as the kernel counted it), over the pictures the tests keep,
// the interoperability and bounds corpus and pictures crafted to pass checks that count too
// little. Where the check lets a picture through, the helper must decode it within the estimate;
// where the estimate is far below the peak, the check is wrong (the helper's limits are what
// keep the editor safe from it). Each picture's line is printed: file, check's verdict and
// estimate, helper's outcome and peak.

#include "base/ByteSource.h"
#include "base/PictureBounds.h"
#include "base/PictureFacts.h"
#include "base/PictureProtocol.h"
#include "platform/DecodeHelper.h"
#include "support/PictureCorpus.h"
#include "support/TestFiles.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImageWriter>
#include <QTest>
#include <QtEndian>

#include <fcntl.h>
#include <unistd.h>
#include <zlib.h>

using namespace qev;
using namespace qev::test;

namespace {

constexpr qint64 MiB = 1024 * 1024;

QByteArray Be16(int value)
{
    QByteArray bytes(2, '\0');
    qToBigEndian<quint16>(quint16(value), bytes.data());
    return bytes;
}

QByteArray JpegSegment(int code, const QByteArray& body)
{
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
    qToBigEndian<quint32>(quint32(body.size()), chunk.data());
    const QByteArray typed = QByteArray(kind) + body;
    QByteArray crc(4, '\0');
    qToBigEndian<quint32>(
        quint32(crc32(0, reinterpret_cast<const Bytef*>(typed.constData()), uInt(typed.size()))),
        crc.data());
    return chunk + typed + crc;
}

// A 1 x 1 grey PNG with `count` compressed texts of nearly 8 MB each.
QByteArray PngWithTexts(int count)
{
    QByteArray header(13, '\0');
    qToBigEndian<quint32>(1, header.data());
    qToBigEndian<quint32>(1, header.data() + 4);
    header[8] = 8;
    QByteArray png = QByteArray("\x89PNG\r\n\x1a\n", 8) + PngChunk("IHDR", header);
    const QByteArray text = qCompress(QByteArray(7'900'000, 'a'), 9).mid(4);
    for (int i = 0; i < count; ++i)
        png += PngChunk("zTXt", "Comment" + QByteArray::number(i) + '\0' + '\0' + text);
    png += PngChunk("IDAT", qCompress(QByteArray(2, '\0'), 9).mid(4));
    return png + PngChunk("IEND", {});
}

// An icon file whose one image is the PNG.
QByteArray IconAround(const QByteArray& png)
{
    QByteArray icon(22, '\0');
    qToLittleEndian<quint16>(1, icon.data() + 2);
    qToLittleEndian<quint16>(1, icon.data() + 4);
    icon[6] = 1; // 1 x 1
    icon[7] = 1;
    qToLittleEndian<quint16>(1, icon.data() + 10);
    qToLittleEndian<quint16>(32, icon.data() + 12);
    qToLittleEndian<quint32>(quint32(png.size()), icon.data() + 14);
    qToLittleEndian<quint32>(22, icon.data() + 18);
    return icon + png;
}

// A GIF whose graphic-control block has size 0: Qt's reader then skips what follows as
// sub-blocks, so the frame a reader that skips only the block sees (2 x 2) is not the one Qt
// decodes (width x height).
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
    hidden += char(width & 0xFF) + QByteArray(1, char(width >> 8)) + char(height & 0xFF) +
              QByteArray(1, char(height >> 8)) + '\0' + '\x02';
    // Clear codes only: the decoder goes through the whole frame's rows.
    for (int i = 0; i < 64; ++i)
        hidden += char(255) + QByteArray(255, '\x44');
    return gif + hidden + '\0' + ';';
}

// A JPEG frame of four components whose one scan codes the first only.
QByteArray JpegMissingComponents(int width, int height)
{
    QByteArray frame = QByteArray(1, 8) + Be16(height) + Be16(width) + char(4);
    for (int id = 1; id <= 4; ++id)
        frame += char(id) + QByteArray("\x11\x00", 2);
    const QByteArray scan("\x01\x01\x00\x00\x3f\x00", 6);
    return QByteArray("\xff\xd8", 2) + JpegSegment(0xC0, frame) + JpegSegment(0xDA, scan) +
           QByteArray(64, '\x11') + QByteArray("\xff\xd9", 2);
}

// A small JPEG with `count` comments of 64 KB.
QByteArray JpegWithComments(int count)
{
    const QByteArray jpeg = JpegOf(Patterned({32, 32}));
    QByteArray comments;
    for (int i = 0; i < count; ++i)
        comments += JpegSegment(0xFE, QByteArray(65533, 'c'));
    return jpeg.left(2) + comments + jpeg.mid(2);
}

struct Measured
{
    QString verdict; // the check's refusal, empty when it lets the picture through
    qint64 estimate = 0;
    HelperRun run;
    bool ran = false;
};

// What the check says of `file`, and what the helper does with it (when the check found a size
// the helper can be asked for).
Measured Measure(QFile& file, PictureUse use)
{
    Measured m;
    PictureFacts facts;
    {
        const ByteSource bytes(file);
        facts = InspectPicture(bytes);
    }
    m.estimate = facts.decodeBytes;
    m.verdict = !facts.sized                             ? QStringLiteral("no size")
                : !BoundsRefusal(facts, use).isEmpty()   ? QStringLiteral("too large")
                : facts.wholeness == Wholeness::CutShort ? QStringLiteral("cut short")
                : facts.excessData                       ? QStringLiteral("excess data")
                                                         : QString();
    if (facts.sized && WithinPictureBounds(facts.size) && facts.wholeness != Wholeness::CutShort) {
        int never[2];
        if (pipe2(never, O_CLOEXEC) == 0) {
            m.run = RunDecodeHelper(DecodeHelperPath(), file.handle(), facts, never[0],
                                    HelperWallSeconds * 1000);
            m.ran = true;
            close(never[0]);
            close(never[1]);
        }
    }
    return m;
}

const char* OutcomeName(HelperOutcome outcome)
{
    switch (outcome) {
    case HelperOutcome::Decoded:
        return "decoded";
    case HelperOutcome::CutShort:
        return "cut short";
    case HelperOutcome::Damaged:
        return "damaged";
    case HelperOutcome::Failed:
        return "failed";
    case HelperOutcome::TimedOut:
        return "timed out";
    case HelperOutcome::Cancelled:
        return "cancelled";
    case HelperOutcome::Missing:
        return "missing";
    }
    return "";
}

} // namespace

class DecodeCostTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The helper's peak with next to no picture: what every decoding costs before its
        // picture.
        TestFolders folders;
        QFile tiny(folders.Write(QStringLiteral("tiny.bmp"), [] {
            QByteArray bytes;
            QBuffer buffer(&bytes);
            buffer.open(QIODevice::WriteOnly);
            QImageWriter(&buffer, "bmp").write(Patterned({1, 1}));
            return bytes;
        }()));
        QVERIFY(tiny.open(QIODevice::ReadOnly));
        const Measured m = Measure(tiny, PictureUse::Drawn);
        QCOMPARE(int(m.run.outcome), int(HelperOutcome::Decoded));
        m_baseline = m.run.peakBytes;
        qInfo("helper's peak for a 1 x 1 picture: %lld KiB", m_baseline / 1024);
    }

    void estimateHoldsForWhatTheCheckLetsThrough_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("asMap");
        const QDir data(QStringLiteral(QEV_TEST_DATA "/pictures"));
        for (const QString& name : data.entryList(QDir::Files))
            if (!name.endsWith(QStringLiteral(".py")) && !name.endsWith(QStringLiteral(".md")))
                QTest::newRow(qPrintable(name)) << data.filePath(name) << false;
        const QDir suite(data.filePath(QStringLiteral("pngsuite")));
        for (const QString& name : suite.entryList({QStringLiteral("*.png")}, QDir::Files))
            QTest::newRow(qPrintable(name)) << suite.filePath(name) << false;
        for (const QString& part : {QStringLiteral("corpus"), QStringLiteral("bounds")})
            for (const QStringList& row : CorpusRows(part))
                QTest::newRow(qPrintable(part + u'/' + row[0]))
                    << CorpusFile(part, row[0])
                    << (part == QStringLiteral("bounds") && row[1] == QStringLiteral("map"));
    }
    void estimateHoldsForWhatTheCheckLetsThrough()
    {
        QFETCH(QString, path);
        QFETCH(bool, asMap);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const Measured m = Measure(file, asMap ? PictureUse::Map : PictureUse::Drawn);
        Report(QFileInfo(path).fileName(), m);
        if (!m.verdict.isEmpty() || !m.ran)
            return;
        // Let through: the helper decodes it, within the estimate (and what every decoding
        // costs) with a margin for the allocator's rounding.
        QVERIFY2(m.run.outcome == HelperOutcome::Decoded ||
                     m.run.outcome == HelperOutcome::Damaged ||
                     m.run.outcome == HelperOutcome::CutShort,
                 OutcomeName(m.run.outcome));
        QVERIFY2(m.run.peakBytes <= m_baseline + m.estimate + m.estimate / 4 + 4 * MiB,
                 qPrintable(QStringLiteral("peak %1 KiB, estimate %2 KiB")
                                .arg(m.run.peakBytes / 1024)
                                .arg(m.estimate / 1024)));
    }

    // Pictures that pass checks counting too little: the check now counts what the decoder
    // keeps and refuses them by their header, before any helper starts; the helper, asked all
    // the same, stays within its limits.
    void craftedPicturesAreRefusedByTheCheck_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("asMap");
        QTest::newRow("png, 20 texts of 8 MB") << PngWithTexts(20) << false;
        QTest::newRow("png, 5 texts of 8 MB") << PngWithTexts(5) << false;
        QTest::newRow("icon of a png, 20 texts") << IconAround(PngWithTexts(20)) << true;
        QTest::newRow("gif, hidden 4095 x 8192 frame") << GifWithHiddenFrame(4095, 8192) << false;
        QTest::newRow("jpeg, 4096 x 8192, one of four components")
            << JpegMissingComponents(4096, 8192) << false;
        QTest::newRow("jpeg, 16 x 16, one of four components")
            << JpegMissingComponents(16, 16) << false;
        QTest::newRow("jpeg, 1000 comments of 64 KB") << JpegWithComments(1000) << false;
    }
    void craftedPicturesAreRefusedByTheCheck()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, asMap);
        TestFolders folders;
        QFile file(folders.Write(QStringLiteral("crafted"), bytes));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const Measured m = Measure(file, asMap ? PictureUse::Map : PictureUse::Drawn);
        Report(QString::fromLatin1(QTest::currentDataTag()), m);
        QVERIFY2(!m.verdict.isEmpty(), qPrintable(QString::number(m.estimate / MiB)));
        if (m.ran)
            QVERIFY(m.run.peakBytes < MaxDecodeBytes + 64 * MiB);
    }

private:
    static void Report(const QString& name, const Measured& m)
    {
        qInfo("%s\tcheck: %s, estimate %lld KiB\thelper: %s, peak %lld KiB", qPrintable(name),
              m.verdict.isEmpty() ? "ok" : qPrintable(m.verdict), m.estimate / 1024,
              m.ran ? OutcomeName(m.run.outcome) : "not asked", m.run.peakBytes / 1024);
    }

    qint64 m_baseline = 0;
};

QTEST_GUILESS_MAIN(DecodeCostTest)
#include "tst_decodecost.moc"
