// Pictures just inside and just outside each bound, in every format, and files whose headers
// lie or whose data is far beyond what their picture needs, read with the test under an
// address-space limit: a bound that did not hold would make an allocation fail (and the test with
// it) instead of taking the machine's memory.

#include "platform/PictureFile.h"
#include "platform/PngReader.h"
#include "support/PictureCorpus.h"

#include <QTest>

using namespace qev;
using namespace qev::test;

namespace {

// Room for the largest decoding the bounds allow, with the decoder's own small buffers.
constexpr qint64 Headroom = MaxDecodeBytes + 128ll * 1024 * 1024;

} // namespace

class TestPictureBounds : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY2(!CorpusRows(QStringLiteral("bounds")).isEmpty(),
                 "no pictures: run the test pictures/corpus first");
        m_limit = std::make_unique<AddressSpaceLimit>(Headroom);
    }

    void HoldsEachBound_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("asMap");
        QTest::addColumn<QString>("outcome");
        QTest::addColumn<QSize>("size");
        for (const QStringList& row : CorpusRows(QStringLiteral("bounds")))
            QTest::newRow(qPrintable(row[0])) << row[0] << (row[1] == QStringLiteral("map"))
                                              << row[2] << QSize(row[3].toInt(), row[4].toInt());
    }
    void HoldsEachBound()
    {
        QFETCH(QString, file);
        QFETCH(bool, asMap);
        QFETCH(QString, outcome);
        QFETCH(QSize, size);
        const QString path = CorpusFile(QStringLiteral("bounds"), file);
        QImage picture;
        QString error;
        if (file.endsWith(QStringLiteral(".png"))) {
            const PngPicture png = ReadPng(path);
            picture = png.picture;
            error = png.reason;
        } else {
            const LoadedPicture loaded =
                LoadPictureFile(path, asMap ? PictureUse::Map : PictureUse::Drawn);
            picture = loaded.picture;
            error = loaded.error;
        }
        if (outcome == QStringLiteral("ok")) {
            QVERIFY2(!picture.isNull(), qPrintable(error));
            QCOMPARE(picture.size(), size);
            QCOMPARE(picture.format(), QImage::Format_RGB32);
            return;
        }
        QVERIFY(picture.isNull());
        const QString reason =
            outcome == QStringLiteral("too-large")   ? QStringLiteral("大きすぎます")
            : outcome == QStringLiteral("cut-short") ? QStringLiteral("途中で切れています")
                                                     : QStringLiteral("データが多すぎます");
        QVERIFY2(error.contains(reason), qPrintable(error));
    }

    void cleanupTestCase() { m_limit.reset(); }

private:
    std::unique_ptr<AddressSpaceLimit> m_limit;
};

QTEST_MAIN(TestPictureBounds)
#include "tst_picturebounds.moc"
