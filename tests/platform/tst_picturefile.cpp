/*
 * Tests LoadPictureFile and SavePictureFile. It covers which formats load by content and which
 * cut-short files are still read or refused with a reason. It also covers the limits on picture
 * and file size, and checks that saving writes a 24-bit BMP and keeps the old file whole when a
 * write fails. Pictures come from fixture files under the test data folder or are built here as
 * bare BMP headers and padded BMPs. Loaded pictures are expected in Format_RGB32, and refusals are
 * checked for the reason text and the file's name.
 */
#include "platform/PictureFile.h"
#include "support/TestFiles.h"

#include <QDir>
#include <QFile>
#include <QTest>
#include <QtEndian>

#include <sys/stat.h>

using namespace qev;
using namespace qev::test;

namespace {

QString Fixture(const char* name)
{
    // QEV_TEST_DATA must expand to a string literal, since it is joined to the folder name at
    // compile time.
    return QStringLiteral(QEV_TEST_DATA "/pictures/") + QString::fromLatin1(name);
}

// A BMP header that announces the given size and carries no pixels.
QByteArray BmpHeader(qint32 width, qint32 height)
{
    // 54 bytes: the 14-byte file header and the 40-byte info header whose size is written at
    // offset 14.
    QByteArray bytes(54, '\0');
    bytes[0] = 'B';
    bytes[1] = 'M';
    // The file size counts the 16 filler bytes appended at the end, far fewer than real pixels
    // would need: 64 × 64 at 24 bits needs rows of 192 bytes, 12,288 bytes in all.
    qToLittleEndian<quint32>(54 + 16, bytes.data() + 2);
    // Pixels start right after the two headers.
    qToLittleEndian<quint32>(54, bytes.data() + 10);
    qToLittleEndian<quint32>(40, bytes.data() + 14);
    qToLittleEndian<qint32>(width, bytes.data() + 18);
    qToLittleEndian<qint32>(height, bytes.data() + 22);
    qToLittleEndian<quint16>(1, bytes.data() + 26);
    // 24 bits per pixel, with the compression field left at zero, which means uncompressed.
    qToLittleEndian<quint16>(24, bytes.data() + 28);
    return bytes + QByteArray(16, '\x7f');
}

// A 24-bit BMP of that size whose rows need padding: 3 bytes a pixel, padded to 4.
QByteArray PaddedBmp(int width, int height)
{
    const int pixelBytes = 3 * width;
    // Rows round up to a multiple of four bytes: 33 pixels give 99 bytes and a stride of 100, and
    // 2 pixels give 6 bytes and a stride of 8.
    const int stride = (pixelBytes + 3) / 4 * 4;
    // Keeps the 54 header bytes and drops the 16 filler bytes, so the pixels follow the header
    // directly.
    QByteArray bmp = BmpHeader(width, height).left(54);
    for (int i = 0; i < height * stride; ++i)
        bmp.append(char(i % stride < pixelBytes ? i * 7 : 0));
    return bmp;
}

QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QByteArray FixtureBytes(const char* name)
{
    return ReadAll(Fixture(name));
}

// The pattern pictures' colours (see tests/data/pictures/make_pictures.py).
QRgb PatternColour(int x, int y)
{
    // For (5, 3) this gives red 200, green 150 and blue 0, since 5 + 3 is even.
    return qRgb(40 * (x % 6), 50 * (y % 5), (x + y) % 2 ? 255 : 0);
}

} // namespace

class TestPictureFile : public QObject
{
    Q_OBJECT

private slots:
    void ReadsEachFormatByContent_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QPoint>("at");
        QTest::addColumn<QRgb>("colour");
        QTest::newRow("palette bmp")
            << "palette8.bmp" << QSize(4, 3) << QPoint(1, 1) << qRgb(0, 0, 255);
        QTest::newRow("gif") << "transparent.gif" << QSize(4, 3) << QPoint(2, 1)
                             << qRgb(255, 255, 0);
        QTest::newRow("icon") << "icon.ico" << QSize(16, 16) << QPoint(8, 8) << qRgb(0, 128, 255);
        // Written by other programs in the ways a cut-short check must not mistake for one.
        const QPoint at(5, 3);
        // One pixel, checked in every pattern fixture.
        const QRgb colour = PatternColour(5, 3);
        QTest::newRow("run-length bmp") << "pattern32-rle.bmp" << QSize(32, 32) << at << colour;
        QTest::newRow("24-bit bmp") << "pattern32-im.bmp" << QSize(32, 32) << at << colour;
        QTest::newRow("gif") << "pattern32.gif" << QSize(32, 32) << at << colour;
        QTest::newRow("icon with a bmp") << "pattern32-im.ico" << QSize(32, 32) << at << colour;
        QTest::newRow("icon with a png") << "pattern32.ico" << QSize(32, 32) << at << colour;
    }
    void ReadsEachFormatByContent()
    {
        QFETCH(QString, name);
        QFETCH(QSize, size);
        QFETCH(QPoint, at);
        QFETCH(QRgb, colour);
        // A misleading extension does not matter: the content decides.
        TestFolders folders;
        // The copy carries a .txt extension, so it loads only if the format is found from its
        // bytes.
        const QString renamed = folders.Root() + QStringLiteral("/picture.txt");
        QVERIFY(QFile::copy(Fixture(qPrintable(name)), renamed));
        for (const QString& path : {Fixture(qPrintable(name)), renamed}) {
            const LoadedPicture loaded = LoadPictureFile(path);
            QVERIFY2(loaded.Ok(), qPrintable(loaded.error));
            QCOMPARE(loaded.picture.size(), size);
            // Alpha is forced to opaque before comparing, so only the colour channels must match.
            QCOMPARE(loaded.picture.pixel(at) | 0xFF000000, colour);
        }
    }

    // Files other readers open: a last row without its padding, a JPEG without its end
    // marker. Files whose picture data is missing are refused, though decoders would fill
    // in the rest.
    void ReadsWhatIsWholeRefusesWhatIsCut_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("reason"); // empty: read
        const QByteArray jpeg = FixtureBytes("pattern32.jpg");
        const QByteArray progressive = FixtureBytes("pattern32-progressive.jpg");
        const QString cut = QStringLiteral("途中で切れています");
        QTest::newRow("jpeg") << jpeg << QString();
        // Extra bytes after the JPEG must not stop it from loading.
        QTest::newRow("data after the end of a jpeg, as some cameras append")
            << jpeg + QByteArray("trailing data \xff\xd8\xff\x00", 18) << QString();
        // chopped(2) drops the two-byte end marker; the picture data is whole, so the file must
        // load.
        QTest::newRow("jpeg without its end marker") << jpeg.chopped(2) << QString();
        QTest::newRow("progressive jpeg without its end marker")
            << progressive.chopped(2) << QString();
        // Forty bytes off the end reaches into the picture data, so the file is refused with the
        // cut-short reason.
        QTest::newRow("jpeg cut in its picture data") << jpeg.chopped(40) << cut;
        QTest::newRow("jpeg cut early") << jpeg.left(jpeg.size() * 3 / 4) << cut;
        QTest::newRow("progressive jpeg without its last scans")
            << progressive.left(progressive.size() * 9 / 10) << cut;
        // 100 bytes keep only part of the header.
        QTest::newRow("jpeg cut in its header") << jpeg.left(100) << cut;
        // pattern32-im.bmp: 24-bit, rows of 96 bytes.
        const QByteArray bmp = FixtureBytes("pattern32-im.bmp");
        // 33 pixels: rows of 99 bytes and 1 of padding.
        QTest::newRow("bmp whose last row lacks a pixel") << PaddedBmp(33, 3).chopped(4) << cut;
        // 2 pixels: rows of 6 bytes and 2 of padding. Only the last row may lack its padding.
        QTest::newRow("bmp whose last row lacks its padding")
            << PaddedBmp(2, 3).chopped(2) << QString();
        // Header, a whole first row of 8 bytes, and 7 bytes of the second row: its 6 pixel bytes
        // and one of its 2 padding bytes. A row that is not the last is short of padding here, and
        // that is refused.
        QTest::newRow("bmp cut inside a middle row's padding")
            << PaddedBmp(2, 3).left(54 + 8 + 7) << cut;
        // 96 bytes is one whole row of this 32-pixel, 24-bit fixture, so the last row is missing
        // entirely.
        QTest::newRow("bmp without its last row") << bmp.chopped(96) << cut;
        QTest::newRow("run-length bmp cut short")
            << FixtureBytes("pattern32-rle.bmp").chopped(40) << cut;
        // chopped(2) removes just the end code; the run-length data before it is whole, so the
        // file loads.
        QTest::newRow("run-length bmp without its end code")
            << FixtureBytes("pattern32-rle.bmp").chopped(2) << QString();
        QTest::newRow("gif cut short") << FixtureBytes("pattern32.gif").chopped(60) << cut;
        QTest::newRow("icon cut short") << FixtureBytes("pattern32-im.ico").chopped(200) << cut;
    }
    void ReadsWhatIsWholeRefusesWhatIsCut()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, reason);
        TestFolders folders;
        // Written without an extension, so the format is found from the content.
        const LoadedPicture loaded = LoadPictureFile(folders.Write(QStringLiteral("p"), bytes));
        if (reason.isEmpty()) {
            QVERIFY2(loaded.Ok(), qPrintable(loaded.error));
            // Every accepted file comes back as RGB32, whatever depth it was stored in.
            QCOMPARE(loaded.picture.format(), QImage::Format_RGB32);
        } else {
            QVERIFY(!loaded.Ok());
            // The cut-short reason must appear in the error; the wording around it is not checked.
            QVERIFY2(loaded.error.contains(reason), qPrintable(loaded.error));
        }
    }

    void ReadsTheLastRowWhosePaddingIsMissing()
    {
        TestFolders folders;
        // 33 pixels wide: 99 bytes a row padded to 100, so chopping one byte removes only the last
        // row's padding.
        const QImage picture = Patterned({33, 5}, 3);
        const QString whole = folders.Root() + QStringLiteral("/whole.bmp");
        QVERIFY(SavePictureFile(picture, whole).Ok());
        const LoadedPicture loaded =
            LoadPictureFile(folders.Write(QStringLiteral("short.bmp"), ReadAll(whole).chopped(1)));
        // The shortened file must decode to exactly the saved pixels.
        QCOMPARE(loaded.picture, picture);
    }

    void LaysTransparencyOverWhite()
    {
        const LoadedPicture gif = LoadPictureFile(Fixture("transparent.gif"));
        QCOMPARE(gif.picture.format(), QImage::Format_RGB32);
        // The transparent pixel at (0, 0) comes out white, while an opaque one keeps its colour.
        QCOMPARE(gif.picture.pixel(0, 0), qRgb(255, 255, 255));
        QCOMPARE(gif.picture.pixel(2, 1), qRgb(255, 255, 0));
        // A JPEG, which has no transparency, also comes out in RGB32.
        const LoadedPicture jpeg = LoadPictureFile(Fixture("photo.jpg"));
        QVERIFY(jpeg.Ok());
        QCOMPARE(jpeg.picture.size(), QSize(24, 16));
        QCOMPARE(jpeg.picture.format(), QImage::Format_RGB32);
    }

    void TellsWhyItRefuses_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("reason");
        QTest::newRow("png") << FixtureBytes("picture.png") << "PNG の画像です";
        QTest::newRow("empty") << QByteArray() << "どれでもありません";
        QTest::newRow("random bytes")
            << QByteArray("\x13\x37 not a picture at all \xff\xfe", 27) << "どれでもありません";
        QTest::newRow("bmp header cut short") << BmpHeader(64, 64).left(30) << "途中で切れています";
        // Refused for its width alone; the message also carries the announced size.
        QTest::newRow("too wide") << BmpHeader(20000, 10) << "大きすぎます（20000 × 10 ピクセル）";
        // 8192 × 4097 makes 33,562,624 pixels.
        QTest::newRow("too many pixels") << BmpHeader(8192, 4097) << "大きすぎます";
        // The size first: a header that claims a huge picture and has no data behind it.
        QTest::newRow("100000 x 100000") << BmpHeader(100000, 100000) << "大きすぎます";
        // A negative width is refused with its own reason, not with the size reason.
        QTest::newRow("negative width") << BmpHeader(-5, 5) << "壊れている";
    }
    void TellsWhyItRefuses()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, reason);
        TestFolders folders;
        const LoadedPicture loaded =
            LoadPictureFile(folders.Write(QStringLiteral("絵.bmp"), bytes));
        QVERIFY(!loaded.Ok());
        QVERIFY2(loaded.error.contains(reason), qPrintable(loaded.error));
        // Every refusal must name the file, quoted, in its message.
        QVERIFY(loaded.error.contains(QStringLiteral("「絵.bmp」")));
    }

    void RefusesAFileTooLargeToRead()
    {
        TestFolders folders;
        const QString path = folders.Write(QStringLiteral("huge.bmp"), BmpHeader(16, 16));
        QFile file(path);
        // The file is larger than MaxFileBytes, so the size check must come before any of the
        // content is read.
        QVERIFY(file.resize(MaxFileBytes + 1)); // sparse: takes no room on the disk
        const LoadedPicture loaded = LoadPictureFile(path);
        QVERIFY2(loaded.error.contains(QStringLiteral("ファイルが大きすぎます")),
                 qPrintable(loaded.error));
    }

    void RefusesAMapBeyondItsBound()
    {
        TestFolders folders;
        // 4096 x 4097 pixels: within what may be drawn, beyond what may become the map.
        const QString path = folders.Write(QStringLiteral("map.bmp"), BmpHeader(4096, 4097));
        // PictureUse::Map applies the tighter bound for maps.
        const LoadedPicture map = LoadPictureFile(path, PictureUse::Map);
        QVERIFY2(map.error.contains(QStringLiteral("地図として開くには画像が大きすぎます")),
                 qPrintable(map.error));
        // Without a use given, the same file may still fail for other reasons, since it has no
        // pixels, but not for its size.
        QVERIFY(!LoadPictureFile(path).error.contains(QStringLiteral("大きすぎます")));
    }

    void MissingFileIsReported()
    {
        // Only checks that some error text is given, not its wording.
        const LoadedPicture loaded = LoadPictureFile(QStringLiteral("/nonexistent/map.bmp"));
        QVERIFY(!loaded.Ok());
        QVERIFY(!loaded.error.isEmpty());
    }

    void SavesExactPixelsAsBmp()
    {
        TestFolders folders;
        const QImage picture = Patterned({70, 33}, 9);
        const QString path = folders.Root() + QStringLiteral("/map.png"); // extension ignored
        QVERIFY(SavePictureFile(picture, path).Ok());
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // 30 bytes reach the bits-per-pixel field at offset 28.
        const QByteArray head = file.read(30);
        QCOMPARE(head.left(2), QByteArray("BM"));
        QCOMPARE(qFromLittleEndian<quint16>(head.constData() + 28), quint16(24));
        const LoadedPicture back = LoadPictureFile(path);
        // Reading the file back gives the exact pixels, so the save loses nothing.
        QCOMPARE(back.picture, picture);
    }

    // A write that fails half-way (a full disk) is reported and leaves the old file whole.
    void FailedSaveIsReportedAndKeepsTheOldFile()
    {
        TestFolders folders;
        const QString path = folders.Root() + QStringLiteral("/map");
        // A red 40 × 40 picture is saved first, so there is an old file to keep.
        QVERIFY(SavePictureFile(Filled({40, 40}, Qt::red), path).Ok());
        FileWriteResult result;
        {
            // FileSizeLimit lives until the end of this block, so the limit is lifted before the
            // old file is read back.
            const FileSizeLimit full(1000);
            // 384 × 320 at 3 bytes a pixel is 368,640 bytes of pixels, far past the 1000 allowed.
            result = SavePictureFile(Filled({384, 320}, Qt::blue), path);
        }
        // Running out of room is reported as NoSpace, not as a general failure.
        QCOMPARE(result.failure, FileWriteResult::Failure::NoSpace);
        const LoadedPicture kept = LoadPictureFile(path);
        QCOMPARE(kept.picture, Filled({40, 40}, Qt::red));
        QCOMPARE(QDir(folders.Root()).entryList(QDir::Files | QDir::Hidden),
                 QStringList{QStringLiteral("map")}); // no temporary file left behind
    }

    void WriteCutShortKeepsTheOldFile_data()
    {
        QTest::addColumn<bool>("png");
        QTest::addColumn<QSize>("size");
        QTest::newRow("small bmp") << false << QSize(4, 4);
        QTest::newRow("large bmp") << false << QSize(384, 320);
        QTest::newRow("small png") << true << QSize(32, 32);
        QTest::newRow("large png") << true << QSize(384, 320);
    }
    void WriteCutShortKeepsTheOldFile()
    {
        QFETCH(bool, png);
        QFETCH(QSize, size);
        TestFolders folders;
        const QString path = folders.Root() + QStringLiteral("/map");
        // Both savers share one signature, so one list of rows covers BMP and PNG.
        const auto save = png ? SavePngFile : SavePictureFile;
        QVERIFY(save(Filled(size, Qt::red), path).Ok());
        const QByteArray old = ReadAll(path);
        {
            // As on a full disk: the file cannot grow past a few bytes.
            const FileSizeLimit limit(40);
            // The patterned content differs from the red picture, so a partly replaced file would
            // show.
            QVERIFY(!save(Patterned(size), path).Ok());
        }
        // The old file must be unchanged, byte for byte.
        QCOMPARE(ReadAll(path), old);
        QCOMPARE(QDir(folders.Root()).entryList(QDir::Files | QDir::Hidden), QStringList{"map"});
    }

    void SaveWhereNothingCanBeWrittenFails()
    {
        // A folder that does not exist, and a path under /proc where files cannot be created.
        for (const char* path : {"/nonexistent/folder/map", "/proc/self/map"})
            QVERIFY(!SavePictureFile(Filled({4, 4}, Qt::red), QString::fromLatin1(path)).Ok());
    }
};

QTEST_MAIN(TestPictureFile)
#include "tst_picturefile.moc"
