// Pictures written by Pillow and ImageMagick in every variant users meet, opened as the map,
// imported into a cell and pasted, each against Pillow's decoding of it; and BMP files the
// editor writes, read back by Pillow and ImageMagick.

#include "canvas/KeyHandler.h"
#include "canvas/MapCanvas.h"
#include "canvas/TileStepper.h"
#include "files/FilePanelModel.h"
#include "link/HandOff.h"
#include "platform/PictureFile.h"
#include "support/FakeDialogs.h"
#include "support/PictureCorpus.h"
#include "support/TestFiles.h"
#include "tools/ImageImport.h"
#include "tools/PictureFolder.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTest>

using namespace qev;
using namespace qev::test;

namespace {

// Handed to the image import as its caption.
const QString Caption = QStringLiteral("♪ソルテア[Pellwick♪ミルタ]");
// Where imported and pasted pictures land: the cursor's cell.
const QPoint Cursor(32, 32);

// KeyHandler needs a tile stepper; these tests press only Shift+F12, so every tile step does
// nothing.
class NoTiles : public TileStepper
{
public:
    void ReselectTile() override {}
    void SelectPreviousTile() override {}
    void SelectNextTile() override {}
};

// A 12 x 10 white map with the file panel, the image import and the key handler around it.
struct Editing
{
    Editing()
    {
        // Both folders are made first, since the tests copy files into them and QFile::copy does
        // not create folders.
        QDir().mkpath(data);
        QDir().mkpath(settings);
        // The same 549 x 484 viewport the main layout gives the window at its fixed size; Resize
        // counts cells, making a 12 x 10 map.
        canvas.Viewport().SetViewportSize({549, 484});
        canvas.Resize({12, 10});
        canvas.SetCursorPos(Cursor);
    }
    QImage Map() const { return canvas.Picture1().TakeImage(); }

    // Declaration order is construction order: folders comes before the paths built from it, and
    // canvas and dialogs before the models that hold them.
    TestFolders folders;
    QString data = folders.Home() + QStringLiteral("/地図_Data");
    QString settings = folders.Settings();
    MapCanvas canvas;
    FakeDialogs dialogs;
    NoTiles tiles;
    // The file panel reads and sets this flag through the two lambdas below.
    bool panelShown = true;
    FilePanelModel files{{canvas, dialogs, data, [this] { return panelShown; },
                          [this](bool shown) { panelShown = shown; }}};
    PictureFolder pictureFolder{settings, {}};
    ImageImport import{{canvas, dialogs, Caption, pictureFolder}};
    KeyHandler keys{{canvas, tiles, [this] { PasteHandedPicture(canvas, settings, dialogs); },
                     [] { return false; }}};
};

// The first pixel of `picture` that differs from `reference` (laid at `at`) by more than the
// tolerance in a channel, as text; empty when none does.
QString Difference(const QImage& picture, QPoint at, const QImage& reference, int tolerance)
{
    // The reference laid at `at` must fit inside the picture: a 32 x 32 reference at (32, 32) fits
    // a 384 x 320 map, while a 400-wide one does not and reports the map's size instead.
    if (!QRect(QPoint(0, 0), picture.size()).contains(QRect(at, reference.size())))
        return QStringLiteral("the picture is %1 x %2").arg(picture.width()).arg(picture.height());
    for (int y = 0; y < reference.height(); ++y) {
        for (int x = 0; x < reference.width(); ++x) {
            const QRgb got = picture.pixel(at + QPoint(x, y));
            const QRgb want = reference.pixel(x, y);
            // Alpha is ignored and the largest channel gap counts, so 0x102030 against 0x122030 is
            // off by 0x12 − 0x10 = 2.
            const int off =
                std::max({std::abs(qRed(got) - qRed(want)), std::abs(qGreen(got) - qGreen(want)),
                          std::abs(qBlue(got) - qBlue(want))});
            if (off > tolerance)
                return QStringLiteral("(%1, %2) is %3, not %4")
                    .arg(x)
                    .arg(y)
                    .arg(got & 0xFFFFFF, 6, 16, QChar(u'0'))
                    .arg(want & 0xFFFFFF, 6, 16, QChar(u'0'));
        }
    }
    return {};
}

// The pixels as a binary PPM file.
QByteArray Ppm(const QImage& picture)
{
    QByteArray ppm =
        QStringLiteral("P6\n%1 %2\n255\n").arg(picture.width()).arg(picture.height()).toLatin1();
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb pixel = picture.pixel(x, y);
            ppm.append(char(qRed(pixel))).append(char(qGreen(pixel))).append(char(qBlue(pixel)));
        }
    }
    return ppm;
}

QImage Noise(QSize size)
{
    QImage picture(size, QImage::Format_RGB32);
    // A fixed seed and a linear congruential step that wraps in 32 bits give the same noise on
    // every run; the top 24 bits become the colour and alpha is forced opaque.
    quint32 state = 12345;
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x) {
            state = state * 1664525u + 1013904223u;
            picture.setPixel(x, y, 0xFF000000u | (state >> 8));
        }
    }
    return picture;
}

} // namespace

class TestPictureCorpus : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Fails the whole run up front instead of passing with no data rows.
        QVERIFY2(!CorpusRows(QStringLiteral("corpus")).isEmpty(),
                 "no pictures: run the test pictures/corpus first");
    }

    void OpensImportsAndPastesAsPillowDecodes_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("reference");
        QTest::addColumn<int>("tolerance");
        for (const QStringList& row : CorpusRows(QStringLiteral("corpus")))
            QTest::newRow(qPrintable(row[0])) << row[0] << row[1] << row[2].toInt();
    }
    void OpensImportsAndPastesAsPillowDecodes()
    {
        QFETCH(QString, file);
        QFETCH(QString, reference);
        QFETCH(int, tolerance);
        const QString path = CorpusFile(QStringLiteral("corpus"), file);
        const QImage expected = QImage(CorpusFile(QStringLiteral("corpus"), reference))
                                    .convertToFormat(QImage::Format_RGB32);
        QVERIFY(!expected.isNull());
        // Over 32 pixels in either direction, the import asks whether to fit the picture to the
        // cell; a 40 x 20 picture counts as larger.
        const bool larger = expected.width() > 32 || expected.height() > 32;

        {
            // Each of the three paths gets a fresh Editing, so one path's map and files never
            // reach the next.
            Editing e;
            e.dialogs.QueueOpenFile(path);
            if (larger)
                e.dialogs.QueueAnswer(AnswerNo); // at its own size
            e.import.ImportImage();
            QVERIFY(e.dialogs.AllAnswered());
            const QString imported = Difference(e.Map(), Cursor, expected, tolerance);
            QVERIFY2(imported.isEmpty(), qPrintable(QStringLiteral("imported: ") + imported));
            QVERIFY(!e.import.HoldsPicture());
        }
        // PNG files are imported only: the map loader reads the other formats.
        if (file.endsWith(QStringLiteral(".png")))
            return;
        {
            Editing e;
            // The picture is copied under a name with no extension and loaded through the file
            // panel, which must ask nothing and give a map the picture's own size.
            QVERIFY(QFile::copy(path, e.data + QStringLiteral("/地図")));
            e.files.SetName(QStringLiteral("地図"));
            e.files.LoadMapFile();
            QCOMPARE(e.dialogs.Count(), 0);
            const QString opened = Difference(e.Map(), {}, expected, tolerance);
            QVERIFY2(opened.isEmpty(), qPrintable(QStringLiteral("opened: ") + opened));
            QCOMPARE(e.Map().size(), expected.size());
        }
        {
            Editing e;
            // An empty vapp5m.sys and the picture as mmap.sys go into settings, the folder the
            // paste callback is given; the queued Yes must be used.
            QFile(e.settings + QStringLiteral("/vapp5m.sys")).open(QIODevice::WriteOnly);
            QVERIFY(QFile::copy(path, e.settings + QStringLiteral("/mmap.sys")));
            e.dialogs.QueueAnswer(AnswerYes);
            e.keys.HandleKey(123, 1); // Shift+F12
            QVERIFY(e.dialogs.AllAnswered());
            const QString pasted = Difference(e.Map(), Cursor, expected, tolerance);
            QVERIFY2(pasted.isEmpty(), qPrintable(QStringLiteral("pasted: ") + pasted));
        }
    }

    void WrittenBmpReadsBackTheSameInOtherPrograms_data()
    {
        QTest::addColumn<QImage>("picture");
        QTest::newRow("one pixel") << Patterned({1, 1});
        QTest::newRow("odd width, padded rows") << Patterned({37, 23});
        QTest::newRow("one row") << Patterned({33, 1});
        QTest::newRow("the largest map, noise") << Noise({1024, 768});
    }
    void WrittenBmpReadsBackTheSameInOtherPrograms()
    {
        QFETCH(QImage, picture);
        TestFolders folders;
        const QString bmp = folders.Root() + QStringLiteral("/地図.bmp");
        // Writes with the editor's own BMP writer, then the same pixels as PPM for the script to
        // compare against.
        QVERIFY(SavePictureFile(picture, bmp).Ok());
        const QString ppm = folders.Write(QStringLiteral("expected.ppm"), Ppm(picture));
        QProcess compare;
        // A non-zero exit fails the test with the script's output as the message; the wait gives
        // up after 60 000 ms, 60 seconds.
        compare.start(QStringLiteral("/usr/bin/python3"),
                      {QStringLiteral(QEV_CORPUS_SCRIPT), QStringLiteral("compare"), bmp, ppm});
        QVERIFY(compare.waitForFinished(60000));
        QVERIFY2(compare.exitCode() == 0, compare.readAll().constData());
    }
};

QTEST_MAIN(TestPictureCorpus)
#include "tst_picturecorpus.moc"
