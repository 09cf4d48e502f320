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
    return QStringLiteral(QEV_TEST_DATA "/pictures/") + QString::fromLatin1(name);
}

// A BMP header that announces the given size and carries no pixels.
QByteArray BmpHeader(qint32 width, qint32 height)
{
    QByteArray bytes(54, '\0');
    bytes[0] = 'B';
    bytes[1] = 'M';
    qToLittleEndian<quint32>(54 + 16, bytes.data() + 2);
    qToLittleEndian<quint32>(54, bytes.data() + 10);
    qToLittleEndian<quint32>(40, bytes.data() + 14);
    qToLittleEndian<qint32>(width, bytes.data() + 18);
    qToLittleEndian<qint32>(height, bytes.data() + 22);
    qToLittleEndian<quint16>(1, bytes.data() + 26);
    qToLittleEndian<quint16>(24, bytes.data() + 28);
    return bytes + QByteArray(16, '\x7f');
}

QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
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
    }
    void ReadsEachFormatByContent()
    {
        QFETCH(QString, name);
        QFETCH(QSize, size);
        QFETCH(QPoint, at);
        QFETCH(QRgb, colour);
        // A misleading extension does not matter: the content decides.
        TestFolders folders;
        const QString renamed = folders.Root() + QStringLiteral("/picture.txt");
        QVERIFY(QFile::copy(Fixture(qPrintable(name)), renamed));
        for (const QString& path : {Fixture(qPrintable(name)), renamed}) {
            const LoadedPicture loaded = LoadPictureFile(path);
            QVERIFY2(loaded.Ok(), qPrintable(loaded.error));
            QCOMPARE(loaded.picture.size(), size);
            QCOMPARE(loaded.picture.pixel(at) | 0xFF000000, colour);
        }
    }

    void KeepsTransparencyForTheSurfaceToLayOver()
    {
        const LoadedPicture gif = LoadPictureFile(Fixture("transparent.gif"));
        QVERIFY(gif.picture.hasAlphaChannel());
        QCOMPARE(qAlpha(gif.picture.pixel(0, 0)), 0);
        const LoadedPicture jpeg = LoadPictureFile(Fixture("photo.jpg"));
        QVERIFY(jpeg.Ok());
        QCOMPARE(jpeg.picture.size(), QSize(24, 16));
        QCOMPARE(jpeg.picture.format(), QImage::Format_RGB32);
    }

    void RefusesWhatItMustNotRead_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QFile png(Fixture("picture.png"));
        png.open(QIODevice::ReadOnly);
        QTest::newRow("png") << png.readAll();
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("random bytes") << QByteArray("\x13\x37 not a picture at all \xff\xfe", 27);
        QTest::newRow("cut short bmp") << BmpHeader(64, 64).left(30);
        QTest::newRow("too wide") << BmpHeader(20000, 10);
        QTest::newRow("too many pixels") << BmpHeader(16000, 16000);
        QTest::newRow("negative size") << BmpHeader(-5, 5);
    }
    void RefusesWhatItMustNotRead()
    {
        QFETCH(QByteArray, bytes);
        TestFolders folders;
        const QString path = folders.Write(QStringLiteral("bad.bmp"), bytes);
        const LoadedPicture loaded = LoadPictureFile(path);
        QVERIFY(!loaded.Ok());
        QVERIFY(loaded.error.contains(QStringLiteral("bad.bmp")));
    }

    void MissingFileIsReported()
    {
        const LoadedPicture loaded = LoadPictureFile(QStringLiteral("/nonexistent/map.bmp"));
        QVERIFY(!loaded.Ok());
        QVERIFY(!loaded.error.isEmpty());
    }

    void SavesExactPixelsAsBmp()
    {
        TestFolders folders;
        const QImage picture = Patterned({70, 33}, 9);
        const QString path = folders.Root() + QStringLiteral("/map.png"); // extension ignored
        QCOMPARE(SavePictureFile(picture, path), QString());
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray head = file.read(30);
        QCOMPARE(head.left(2), QByteArray("BM"));
        QCOMPARE(qFromLittleEndian<quint16>(head.constData() + 28), quint16(24));
        const LoadedPicture back = LoadPictureFile(path);
        QCOMPARE(back.picture, picture);
    }

    void FailedSaveIsReportedAndKeepsTheOldFile()
    {
        if (geteuid() == 0)
            QSKIP("root writes into read-only folders");
        TestFolders folders;
        const QString folder = folders.Root() + QStringLiteral("/locked");
        QDir().mkpath(folder);
        const QString path = folder + QStringLiteral("/map");
        QCOMPARE(SavePictureFile(Filled({4, 4}, Qt::red), path), QString());
        chmod(QFile::encodeName(folder).constData(), 0500);
        const QString error = SavePictureFile(Filled({4, 4}, Qt::blue), path);
        chmod(QFile::encodeName(folder).constData(), 0700);
        QVERIFY(!error.isEmpty());
        QCOMPARE(LoadPictureFile(path).picture.pixel(0, 0), qRgb(255, 0, 0));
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
        const auto save = png ? SavePngFile : SavePictureFile;
        QCOMPARE(save(Filled(size, Qt::red), path), QString());
        const QByteArray old = ReadAll(path);
        {
            // As on a full disk: the file cannot grow past a few bytes.
            const FileSizeLimit limit(40);
            QVERIFY(!save(Patterned(size), path).isEmpty());
        }
        QCOMPARE(ReadAll(path), old);
        QCOMPARE(QDir(folders.Root()).entryList(QDir::Files | QDir::Hidden), QStringList{"map"});
    }

    void SaveWhereNothingCanBeWrittenFails()
    {
        for (const char* path : {"/nonexistent/folder/map", "/proc/self/map"})
            QVERIFY(!SavePictureFile(Filled({4, 4}, Qt::red), QString::fromLatin1(path)).isEmpty());
    }
};

QTEST_MAIN(TestPictureFile)
#include "tst_picturefile.moc"
