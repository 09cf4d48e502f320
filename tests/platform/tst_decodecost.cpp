// The header check's estimate of what decoding a picture costs, against what the decoding helper
// really spent (its resident peak as the kernel counted it), over the pictures the tests keep,
// the interoperability and bounds corpus and pictures crafted to pass checks that count too
// little. Where the check lets a picture through, the helper must decode it within the estimate;
// where the estimate is far below the peak, the check is wrong (the helper's limits are what
// keep the editor safe from it). Each picture's line is printed: file, check's verdict and
// estimate, helper's outcome and peak.

#include "base/AddressSanitizer.h"
#include "base/ByteSource.h"
#include "base/PictureBounds.h"
#include "base/PictureFacts.h"
#include "base/PictureProtocol.h"
#include "platform/DecodeHelper.h"
#include "support/CraftedPictures.h"
#include "support/PictureCorpus.h"
#include "support/TestFiles.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImageWriter>
#include <QTest>

#include <fcntl.h>
#include <unistd.h>

using namespace qev;
using namespace qev::test;

namespace {

constexpr qint64 MiB = 1024 * 1024;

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
#ifndef QEV_ADDRESS_SANITIZER
        // The helper's address-space limit holds it to the decoding bound. Under
        // AddressSanitizer it sets none (tst_decodehelper tests the limit with the helper
        // built without sanitizers), and the peak holds the sanitizer's own memory.
        if (m.ran)
            QVERIFY(m.run.peakBytes < MaxDecodeBytes + 64 * MiB);
#endif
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
