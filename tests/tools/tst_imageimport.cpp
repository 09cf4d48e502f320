/*
 * Tests ImageImport. It asks for a file through an open-file dialog and decodes it. For a picture
 * larger than a cell it asks whether to fit the picture into the cell, then paints it into the map
 * at the cursor after taking an undo snapshot. FakeDialogs answers for the user: answers are
 * queued before each ImportImage call, and every request is recorded, so tests can check both the
 * boxes shown and the map. Expected maps are made by painting a reference picture over a copy of
 * the map, with a per-case tolerance for decoder differences. Bad, missing and misnamed files must
 * end in a warning and leave the map and the undo snapshot as they were. The starting folder is
 * remembered across runs through PictureFolder.
 */
#include "canvas/MapCanvas.h"
#include "support/FakeDialogs.h"
#include "support/TestFiles.h"
#include "tools/ImageImport.h"
#include "tools/PictureFolder.h"

#include <QFile>
#include <QPainter>
#include <QTest>

using namespace qev;
using namespace qev::test;

namespace {

// Warnings about unreadable files start with CannotRead, which is built from the caption the
// importer is given.
const QString Caption = QStringLiteral("♪ソルテア[Pellwick♪ミルタ]");
const QString CannotRead = Caption + QStringLiteral(" では読み込めないファイルです");
// With a zero answer, Import queues nothing for the size question. Any other value is queued as
// the answer, and the test then expects a message box to have appeared.
constexpr int NoQuestion = 0;

QString Picture(const QString& name)
{
    // QEV_TEST_DATA must expand to a string literal, since it is joined to the next literal inside
    // QStringLiteral.
    return QStringLiteral(QEV_TEST_DATA "/pictures/") + name;
}

QByteArray Bytes(const QString& name)
{
    QFile file(Picture(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The colours of the pattern pictures (see tests/data/pictures/make_pictures.py).
QImage Pattern(QSize size, int columnsPerColour = 1)
{
    QImage picture(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x) {
            // columnsPerColour widens each colour column: with 2, x 0 and 1 share px 0. Example
            // with 1, at x 7, y 3: red is 40 * (7 % 6) = 40, green is 50 * 3 = 150, and blue is 0
            // since 7 + 3 is even.
            const int px = x / columnsPerColour;
            picture.setPixel(x, y, qRgb(40 * (px % 6), 50 * (y % 5), (px + y) % 2 ? 255 : 0));
        }
    }
    return picture;
}

// A 12 x 10 map in which every pixel differs, with an undo snapshot that differs from it.
struct Fixture
{
    Fixture()
    {
        canvas.Viewport().SetViewportSize({549, 484});
        canvas.Resize({12, 10});
        // KeepForUndo runs before LoadMap, so the snapshot differs from the patterned map. A test
        // that later finds the snapshot equal to the map from before an import knows the import
        // took a fresh snapshot.
        canvas.KeepForUndo();
        canvas.LoadMap(Patterned({384, 320}, 7));
        canvas.SetCursorPos({64, 32});
    }
    QImage Map() const { return canvas.Picture1().TakeImage(); }
    QImage Snapshot() { return canvas.PictureUndo().TakeImage(); }
    // Chooses the file in the open-file dialog and answers the size question if asked.
    void Import(const std::optional<QString>& path, int answer = NoQuestion)
    {
        // AllAnswered fails the test when a queued answer was left unused, so a size question that
        // was expected but never asked is caught.
        dialogs.QueueOpenFile(path);
        if (answer != NoQuestion)
            dialogs.QueueAnswer(Answer(answer));
        import.ImportImage();
        QVERIFY(dialogs.AllAnswered());
    }
    // The map with the picture painted at the cursor, cut off at the map's edges.
    QImage MapWith(const QImage& before, const QImage& picture) const
    {
        QImage expected = before;
        QPainter painter(&expected);
        // Source mode replaces the map's pixels with the picture's instead of blending them.
        // QPainter clips at the image's edges, which gives the cut-off the importer must match.
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.drawImage(canvas.CursorPos(), picture);
        return expected;
    }
    // Whether a box was asked other than the open-file dialog.
    bool Asked(FakeDialogs::Kind kind) const
    {
        return std::ranges::any_of(dialogs.AskedBoxes(),
                                   [kind](const FakeDialogs::Asked& a) { return a.kind == kind; });
    }

    TestFolders folders;
    QString settings = folders.Settings();
    PictureFolder pictureFolder{settings, {folders.Folders().picturesFolder, folders.Home()}};
    MapCanvas canvas;
    FakeDialogs dialogs;
    ImageImport import{{canvas, dialogs, Caption, pictureFolder}};
};

int Farthest(const QImage& a, const QImage& b)
{
    int farthest = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            farthest = std::max({farthest, std::abs(qRed(p) - qRed(q)),
                                 std::abs(qGreen(p) - qGreen(q)), std::abs(qBlue(p) - qBlue(q))});
        }
    }
    return farthest;
}

} // namespace

class TestImageImport : public QObject
{
    Q_OBJECT

private slots:
    // The dialog starts in the pictures folder (home without one); then where the last picture
    // was picked, in this run and the next, until that folder is gone.
    void TheDialogStartsWhereTheLastPictureWasPicked()
    {
        Fixture f;
        // The settings folder is made before any import, and the second run reads the remembered
        // folder back from it.
        QDir().mkpath(f.settings);
        // Each call queues a cancelled open-file dialog and returns the folder that dialog was
        // asked to start in.
        const auto startedIn = [&f] {
            f.dialogs.QueueOpenFile(std::nullopt);
            f.import.ImportImage();
            return f.dialogs.AskedBoxes().constLast().openFile.folder;
        };
        // With no pictures folder on disk the dialog starts in home; once the folder exists, it is
        // used.
        QCOMPARE(startedIn(), f.folders.Home());
        const QString pictures = f.folders.Folders().picturesFolder;
        QDir().mkpath(pictures);
        QCOMPARE(startedIn(), pictures);

        // The folder lies away from both defaults, so starting there can only come from the
        // remembered pick.
        const QString picked = f.folders.Root() + QStringLiteral("/写真/駅前");
        QDir().mkpath(picked);
        QFile::copy(Picture(QStringLiteral("pattern32.png")), picked + QStringLiteral("/a.png"));
        f.Import(picked + QStringLiteral("/a.png"));
        QCOMPARE(startedIn(), picked);

        // nextRun has its own folders, so a second ImageImport is built over a PictureFolder that
        // reads the first run's settings and has the pictures folder as its default.
        Fixture nextRun;
        PictureFolder remembered{f.settings, {pictures}};
        ImageImport import{{nextRun.canvas, nextRun.dialogs, Caption, remembered}};
        nextRun.dialogs.QueueOpenFile(std::nullopt);
        import.ImportImage();
        QCOMPARE(nextRun.dialogs.AskedBoxes().constLast().openFile.folder, picked);

        // Once the remembered folder is gone, the dialog falls back to the pictures folder, which
        // still exists from above.
        QDir(picked).removeRecursively();
        nextRun.dialogs.QueueOpenFile(std::nullopt);
        import.ImportImage();
        QCOMPARE(nextRun.dialogs.AskedBoxes().constLast().openFile.folder, pictures);
    }

    void ImportsPicturesOfOtherPrograms_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QPoint>("cursor");
        QTest::addColumn<int>("answer");
        QTest::addColumn<QImage>("painted");
        QTest::addColumn<int>("tolerance");
        // (64, 32) is the top-left of column 2, row 1 on the 32-pixel grid.
        const QPoint cell(64, 32);
        const QImage pattern = Pattern({32, 32});
        for (const char* name :
             {"pattern32.png", "pattern32-im.png", "pattern32-im.bmp", "pattern32-rle.bmp",
              "pattern32.gif", "pattern32.ico", "pattern32-im.ico"})
            QTest::newRow(name) << name << cell << NoQuestion << pattern << 0;
        // The JPEG is checked against a reference decoding stored beside it, allowing 2 per
        // channel.
        QTest::newRow("jpeg, as Pillow decodes it")
            << "pattern32.jpg" << cell << NoQuestion
            << QImage(Picture("pattern32.jpg.ref.png")).convertToFormat(QImage::Format_RGB32) << 2;
        QTest::newRow("20 x 20 at its own size: the rest of the cell stays")
            << "pattern20.gif" << cell << NoQuestion << Pattern({20, 20}) << 0;
        // 33 x 10 is wider than a cell, so the question is asked. On No the picture is painted at
        // its own size, and its last column spills into the next cell.
        QTest::newRow("33 x 10, No: over the cell to the right")
            << "pattern33x10.png" << cell << int(AnswerNo) << Pattern({33, 10}) << 0;
        QTest::newRow("10 x 33, No: over the cell below")
            << "pattern10x33.gif" << cell << int(AnswerNo) << Pattern({10, 33}) << 0;
        // The blocks file matches the pattern with columns two pixels wide, as the edge case
        // shows. Squeezing it from 64 to 32 wide gives back Pattern({32, 16}), and stretching from
        // 16 to 32 high doubles each row.
        QTest::newRow("64 x 16, Yes: squeezed and stretched into the cell")
            << "blocks64x16.png" << cell << int(AnswerYes) << Pattern({32, 16}).scaled(32, 32) << 0;
        QTest::newRow("64 x 16 bmp, Yes") << "blocks64x16-im.bmp" << cell << int(AnswerYes)
                                          << Pattern({32, 16}).scaled(32, 32) << 0;
        // (352, 288) is the last cell, column 11 of row 9, so only x 352 to 383 of the 64-wide
        // picture lands on the 384-wide map. MapWith clips the same way.
        QTest::newRow("64 x 16, No, at the map's edge: cut off")
            << "blocks64x16.png" << QPoint(352, 288) << int(AnswerNo) << Pattern({64, 16}, 2) << 0;
        QTest::newRow("transparent parts of a gif are white") << "transparent.gif" << cell
                                                              << NoQuestion <<
            [] {
                QImage gif = Filled({4, 3}, QColor(10, 20, 30));
                gif.setPixel(0, 0, qRgb(255, 255, 255));
                gif.setPixel(2, 1, qRgb(255, 255, 0));
                return gif;
            }() << 0;
        QTest::newRow("icon with a transparent corner, No") << "logo48.ico" << cell << int(AnswerNo)
                                                            <<
            [] {
                QImage icon = Filled({48, 48}, QColor(0, 128, 255));
                QPainter(&icon).fillRect(0, 0, 8, 8, Qt::white);
                return icon;
            }() << 0;
        // PngSuite files are compared with the reference images stored beside them, allowing 1 per
        // channel.
        for (const char* name : {"basn6a08.png", "basi6a16.png", "tbrn2c08.png", "basn0g01.png",
                                 "basi3p04.png", "s01n3p01.png"})
            QTest::newRow(name) << QString("pngsuite/") + name << cell << NoQuestion
                                << QImage(Picture(QString("pngsuite/%1.ref.png").arg(name)))
                                       .convertToFormat(QImage::Format_RGB32)
                                << 1;
        QTest::newRow("pngsuite 39 x 39, No") << "pngsuite/s39i3p04.png" << cell << int(AnswerNo)
                                              << QImage(Picture("pngsuite/s39i3p04.png.ref.png"))
                                                     .convertToFormat(QImage::Format_RGB32)
                                              << 0;
    }
    void ImportsPicturesOfOtherPrograms()
    {
        QFETCH(QString, file);
        QFETCH(QPoint, cursor);
        QFETCH(int, answer);
        QFETCH(QImage, painted);
        QFETCH(int, tolerance);
        Fixture f;
        f.canvas.SetCursorPos(cursor);
        const QImage before = f.Map();
        f.Import(Picture(file), answer);
        // A message box must appear exactly when an answer was queued for the size question.
        QCOMPARE(f.Asked(FakeDialogs::Kind::Message), answer != NoQuestion);
        const QImage expected = f.MapWith(before, painted);
        QCOMPARE(f.Map().size(), expected.size());
        QVERIFY2(Farthest(f.Map(), expected) <= tolerance, qPrintable(file));
        // Undo gives back the map as it was before.
        QCOMPARE(f.Snapshot(), before);
        // The picture's memory goes once it is painted.
        QVERIFY(!f.import.HoldsPicture());
    }

    void AsksBeforePaintingALargePicture()
    {
        Fixture f;
        const QImage before = f.Map();
        const QImage snapshot = f.Snapshot();
        // Cancel answers the size question. The open-file request is still the first one recorded.
        f.Import(Picture(QStringLiteral("pattern33x10.png")), AnswerCancel);
        const OpenFileRequest& dialog = f.dialogs.AskedBoxes().first().openFile;
        QCOMPARE(dialog.filter,
                 QStringLiteral(
                     "ピクチャ (*.bmp;*.jpg;*.png;*.gif;*.ico)|*.bmp;*.jpg;*.png;*.gif;*.ico"));
        QCOMPARE(dialog.flags, OpenFileReadOnly);
        QCOMPARE(dialog.title, QString());
        const MessageRequest& question = f.dialogs.LastMessage();
        QCOMPARE(question.text,
                 QStringLiteral("画像サイズを縮小・拡大してマスに合わせて読み込みますか？"));
        QCOMPARE(question.title, QStringLiteral("画像読込"));
        QCOMPARE(question.icon, MessageIcon::Warning);
        QCOMPARE(question.buttons, MessageButtons::YesNoCancel);
        QCOMPARE(question.defaultAnswer, AnswerYes);
        // Cancel: nothing has changed, the undo snapshot neither; the picture is dropped.
        QCOMPARE(f.Map(), before);
        QCOMPARE(f.Snapshot(), snapshot);
        QVERIFY(!f.import.HoldsPicture());
    }

    void PngIsKnownByItsName_data()
    {
        QTest::addColumn<QString>("content");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("imported");
        QTest::addColumn<bool>("told");
        // Each row writes the bytes of one test picture under another name, so the decoder picked
        // by the name meets content of another format.
        QTest::newRow("PNG") << "pattern32.png"
                             << "upper.PNG" << true << false;
        QTest::newRow("Png") << "pattern32.png"
                             << "mixed.Png" << true << false;
        // The .png match ignores case. A PNG named .bmp fails in the general loader, and a BMP or
        // JPEG named .png fails in the PNG reader. A BMP named .jpg still loads.
        QTest::newRow("a png named .bmp goes to the picture loader, which tells why not")
            << "pattern32.png"
            << "named.bmp" << false << true;
        QTest::newRow("a bmp named .png") << "pattern32-im.bmp"
                                          << "named.png" << false << true;
        QTest::newRow("a jpeg named .png") << "pattern32.jpg"
                                           << "named.png" << false << true;
        QTest::newRow("a bmp named .jpg") << "pattern32-im.bmp"
                                          << "named.jpg" << true << false;
    }
    void PngIsKnownByItsName()
    {
        QFETCH(QString, content);
        QFETCH(QString, name);
        QFETCH(bool, imported);
        QFETCH(bool, told);
        Fixture f;
        const QImage before = f.Map();
        if (told)
            f.dialogs.QueueAnswer(AnswerOk);
        f.Import(f.folders.Write(name, Bytes(content)));
        QCOMPARE(f.Map() != before, imported);
        QCOMPARE(f.Asked(FakeDialogs::Kind::Message), told);
        if (told) {
            const MessageRequest& warning = f.dialogs.LastMessage();
            // The warning opens with CannotRead and a blank line, then names the file.
            QVERIFY(warning.text.startsWith(CannotRead + QStringLiteral("\n\n")));
            QVERIFY(warning.text.contains(name));
            QCOMPARE(warning.title, Caption);
            QCOMPARE(warning.icon, MessageIcon::Warning);
            QCOMPARE(warning.buttons, MessageButtons::Ok);
        }
    }

    // Each is told with the reason; the map and the undo snapshot stay as they were.
    void BadFilesAreToldAndChangeNothing_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("reason");
        const QByteArray png = Bytes(QStringLiteral("pattern32.png"));
        const QString cut = QStringLiteral("途中で切れています");
        const QString damaged = QStringLiteral("壊れているか");
        // A header that claims 65535 x 65535 pixels (the low 16 bits of width and height).
        QByteArray huge = Bytes(QStringLiteral("pngsuite/basn2c16.png"));
        // Offset 16 follows the 8-byte PNG signature and the first chunk's length and type fields,
        // which is where the header's width and height start.
        huge.replace(16, 8, QByteArray("\x00\x00\xff\xff\x00\x00\xff\xff", 8));
        QTest::newRow("png claiming 65535 x 65535") << "huge.png" << huge << "大きすぎます";
        // With only the signature, the file is recognised as a PNG but is cut short. The empty
        // file lacks the signature and gets the not-a-PNG reason instead.
        QTest::newRow("png: the signature only") << "short.png" << png.left(8) << damaged;
        QTest::newRow("empty png") << "empty.png" << QByteArray() << "PNG ファイルではありません";
        QTest::newRow("png cut short") << "cut.png" << png.left(png.size() / 2) << damaged;
        QTest::newRow("damaged png")
            << "damaged.png" << Bytes(QStringLiteral("pngsuite/xcsn0g01.png")) << damaged;
        // The other formats are cut by dropping their last bytes, and all of them share the
        // cut-short reason.
        QTest::newRow("bmp cut short")
            << "cut.bmp" << Bytes(QStringLiteral("pattern32-im.bmp")).chopped(100) << cut;
        QTest::newRow("jpeg cut short")
            << "cut.jpg" << Bytes(QStringLiteral("pattern32.jpg")).chopped(300) << cut;
        QTest::newRow("gif cut short")
            << "cut.gif" << Bytes(QStringLiteral("pattern32.gif")).chopped(50) << cut;
        QTest::newRow("icon cut short")
            << "cut.ico" << Bytes(QStringLiteral("pattern32-im.ico")).chopped(50) << cut;
        // 3000 identical bytes named .gif get the reason below rather than the cut-short reason
        // the GIF case gets.
        QTest::newRow("random bytes")
            << "noise.gif" << QByteArray(3000, '\x5a') << "どれでもありません";
    }
    void BadFilesAreToldAndChangeNothing()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, reason);
        Fixture f;
        const QImage before = f.Map();
        const QImage snapshot = f.Snapshot();
        f.dialogs.QueueAnswer(AnswerOk);
        f.Import(f.folders.Write(name, bytes));
        const MessageRequest& warning = f.dialogs.LastMessage();
        QVERIFY(warning.text.startsWith(CannotRead));
        QVERIFY2(warning.text.contains(reason), qPrintable(warning.text));
        QCOMPARE(warning.icon, MessageIcon::Warning);
        QCOMPARE(f.Map(), before);
        QCOMPARE(f.Snapshot(), snapshot);
    }

    void NothingChosenOrNothingThere()
    {
        Fixture f;
        const QImage before = f.Map();
        const QImage snapshot = f.Snapshot();
        // Cancelling the dialog and then returning an empty name raise no message: only the two
        // open-file boxes are recorded.
        f.dialogs.QueueOpenFile(std::nullopt); // Cancel
        f.import.ImportImage();
        f.Import(QString()); // an empty name
        QCOMPARE(f.dialogs.Count(), 2);
        // A file that is gone is told.
        f.dialogs.QueueAnswer(AnswerOk);
        // A missing .jpg gets a not-found reason, whereas a missing .png is reported as not being
        // a PNG.
        f.Import(f.folders.Root() + QStringLiteral("/gone.jpg"));
        QVERIFY(f.dialogs.LastMessage().text.contains(QStringLiteral("見つかりません")));
        // A PNG that is gone reads as no PNG at all.
        f.dialogs.QueueAnswer(AnswerOk);
        f.Import(f.folders.Root() + QStringLiteral("/gone.png"));
        QVERIFY(
            f.dialogs.LastMessage().text.contains(QStringLiteral("PNG ファイルではありません")));
        QCOMPARE(f.Map(), before);
        QCOMPARE(f.Snapshot(), snapshot);
    }

    void AnyPathIsRead()
    {
        for (const QString& name :
             {QStringLiteral("地図の写真.png"), QStringLiteral("a b \"c\" 'd'.png"),
              QStringLiteral("-rf.png"), QStringLiteral("-x y.gif"), QStringLiteral("絵 1.bmp"),
              QStringLiteral("😀.jpg")}) {
            // The suffix is the text after the last dot, and it picks the same pattern picture in
            // that format; BMP names use pattern32-im.bmp. Example: "-x y.gif" reads the bytes of
            // pattern32.gif.
            const QString suffix = name.section(u'.', -1);
            const QString source = QStringLiteral("pattern32%1.%2")
                                       .arg(suffix == QStringLiteral("bmp") ? "-im" : "", suffix);
            // The same picture as from its plain name.
            Fixture plain;
            plain.Import(Picture(source));
            Fixture f;
            f.Import(f.folders.Write(name, Bytes(source)));
            QVERIFY2(f.Map() == plain.Map(), qPrintable(name));
            // The map differing from its snapshot shows that a picture was painted, so the match
            // with `plain` can't come from both imports failing alike.
            QVERIFY2(f.Map() != f.Snapshot(), qPrintable(name));
        }
    }
};

QTEST_MAIN(TestImageImport)
#include "tst_imageimport.moc"
