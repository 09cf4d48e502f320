// Every way the editor changes the map keeps exactly one undo step: after the edit one undo
// gives back the map as it was before it. The operations that are no edit (new map, open,
// size change, undo) keep the snapshot as it was.

#include "app/MainWindow.h"
#include "base/WindowsKeys.h"
#include "canvas/NewMap.h"
#include "platform/PictureFile.h"
#include "support/FakeServices.h"
#include "support/HeadlessEditor.h"
#include "support/TestFiles.h"

#include <QSignalSpy>
#include <QTest>

#include <functional>

using namespace qev;
using namespace qev::test;

namespace {

constexpr QRgb Key = 0xFFFF00FF; // the tool sheet's transparent colour

// Start-up and exit steps that need widgets have nothing to do here.
class NoWindow : public WindowLifecycle
{
public:
    // The fixture hands this to RunStartUp, so start-up runs with each widget step doing nothing.
    void ShowVersionText(const QString&) override {}
    void CreatePreviewWindow() override {}
    void CreateFillCellDialog() override {}
    void LayOutCanvasArea() override {}
    void LayOutPaletteArea() override {}
    void PlacePanels() override {}
    void ShowDataFolder(const QString&) override {}
    void ShowTorkaBanner(const QString&) override {}
    void FinishStartUp() override {}
    void ClosePreviewWindow() override {}
    void CloseFillCellDialog() override {}
};

// A tool sheet whose every cell is the key colour with a dot of its own colour, so that an
// overlay changes the map.
QImage ToolSheetPicture()
{
    // 192 x 256 pixels is 6 columns by 8 rows of 32-pixel cells, the grid the loops walk; each
    // cell gets a 10 x 10 dot at pixels 10 to 19 on both axes, coloured by CellColour for that
    // column and row.
    QImage sheet(192, 256, QImage::Format_RGB32);
    sheet.fill(Key);
    for (int r = 0; r < 8; ++r) {
        for (int c = 0; c < 6; ++c) {
            for (int y = 10; y < 20; ++y) {
                for (int x = 10; x < 20; ++x)
                    sheet.setPixel(c * 32 + x, r * 32 + y, CellColour(c, r, 3));
            }
        }
    }
    return sheet;
}

// A started editor over a patterned 12 x 10 map, its cursor on cell (2, 1), with a fill-cell
// window that answers OK.
struct Fixture
{
    Fixture()
    {
        WriteSheet(folders.Root() + QStringLiteral("/bin/amapiconA0.bmp"), 6, 10, 0);
        ToolSheetPicture().save(folders.Root() + QStringLiteral("/bin/amapiconB0.bmp"), "BMP");
        fakes.fontList.names = {QStringLiteral("IPAGothic")};
        editor = std::make_unique<HeadlessEditor>(fakes.services);
        editor->session.RunStartUp(window);
        // Whenever the fill-cell model calls the attached window, it answers Ok at once, so the
        // fill row needs no queued answer.
        editor->models.fillCell.AttachWindow([this] { editor->models.fillCell.Ok(); });
        // 384 x 320 pixels is 12 x 10 cells of 32 pixels, and the cursor at (64, 32) is cell (64 /
        // 32, 32 / 32) = (2, 1).
        Canvas().LoadMap(Patterned({384, 320}, 3));
        Canvas().SetCursorPos({64, 32});
    }
    MapCanvas& Canvas() { return editor->models.canvas; }
    // Returned by value, so a result held before a step can be compared with one taken after it.
    QImage Map() { return Canvas().Picture1().TakeImage(); }
    // Clicks cell `index` of the tool sheet.
    void ClickTool(int index)
    {
        // The sheet is six cells wide, so index 11 is column 11 % 6 = 5 and row 11 / 6 = 1,
        // clicked at (163, 35); the 3-pixel inset keeps the click inside the cell and off its dot.
        editor->models.toolSheet.Click(QPoint(32 * (index % 6) + 3, 32 * (index / 6) + 3));
    }
    // Writes a picture where the sibling leaves one to paste.
    void LeavePaste(const QImage& picture)
    {
        // The paste rows write both files; the row with nothing left to paste writes neither and
        // expects no change.
        folders.Write(QStringLiteral("home/.config/bin/vapp5m.sys"), "x");
        SavePictureFile(picture, folders.Settings() + QStringLiteral("/mmap.sys"));
    }
    QString PictureFile(const QImage& picture)
    {
        const QString path = folders.Root() + QStringLiteral("/picture.bmp");
        SavePictureFile(picture, path);
        return path;
    }

    // Members are built in declaration order, so fakes can take its folders from folders; editor,
    // made last in the constructor body, is destroyed first.
    TestFolders folders;
    FakeServices fakes{folders.Folders()};
    NoWindow window;
    std::unique_ptr<HeadlessEditor> editor;
};

using Step = std::function<void(Fixture&)>;

} // namespace

// Registers the std::function type with Qt's meta-type system so it can be a QTest data column and
// be read back with QFETCH.
Q_DECLARE_METATYPE(Step)

class TestEditPaths : public QObject
{
    Q_OBJECT

private slots:
    void EveryEditIsOneUndoStep_data()
    {
        QTest::addColumn<Step>("edit");
        QTest::addColumn<bool>("changes"); // whether the edit changes the map
        QTest::newRow("tile from the palette") << Step([](Fixture& f) {
            f.editor->models.palette.SelectTile({33, 1});
        }) << true;
        QTest::newRow("tile again with Enter")
            << Step([](Fixture& f) { f.editor->models.keys.HandleKey(keys::Enter, 0); }) << true;
        QTest::newRow("next tile with Space")
            << Step([](Fixture& f) { f.editor->models.keys.HandleKey(keys::Space, 0); }) << true;
        QTest::newRow("previous tile with Page Up")
            << Step([](Fixture& f) { f.editor->models.keys.HandleKey(keys::PageUp, 0); }) << true;
        QTest::newRow("overlay from the tool sheet")
            << Step([](Fixture& f) { f.ClickTool(0); }) << true;
        QTest::newRow("plate with its road number") << Step([](Fixture& f) {
            // The answer is queued before the click and must be consumed by it, as the test checks
            // afterwards.
            f.fakes.dialogs.QueueInput(QStringLiteral("16"));
            f.ClickTool(11);
        }) << true;
        QTest::newRow("text stamp") << Step([](Fixture& f) {
            f.fakes.dialogs.QueueInput(QStringLiteral("駅"));
            f.ClickTool(47);
        }) << true;
        QTest::newRow("text stamp cancelled") << Step([](Fixture& f) {
            // An empty answer cancels; the row still expects one snapshot, but an unchanged map.
            f.fakes.dialogs.QueueInput({});
            f.ClickTool(47);
        }) << false;
        QTest::newRow("fill") << Step([](Fixture& f) { f.ClickTool(45); }) << true;
        QTest::newRow("picture at its own size") << Step([](Fixture& f) {
            // 20 x 20 fits inside a 32-pixel cell, so no size question is queued; the next row's
            // 64 x 48 picture is larger and queues Yes to fit it.
            f.fakes.dialogs.QueueOpenFile(f.PictureFile(Filled({20, 20}, Qt::blue)));
            f.ClickTool(46);
        }) << true;
        QTest::newRow("picture fitted to the cell") << Step([](Fixture& f) {
            f.fakes.dialogs.QueueOpenFile(f.PictureFile(Filled({64, 48}, Qt::blue)));
            f.fakes.dialogs.QueueAnswer(AnswerYes);
            f.ClickTool(46);
        }) << true;
        QTest::newRow("Delete") << Step([](Fixture& f) {
            f.editor->models.keys.HandleKey(keys::Delete, 0);
        }) << true;
        QTest::newRow("paste kept") << Step([](Fixture& f) {
            f.LeavePaste(Filled({32, 32}, Qt::green));
            f.fakes.dialogs.QueueAnswer(AnswerYes);
            f.editor->models.keys.HandleKey(keys::F12, keys::ShiftBit);
        }) << true;
        QTest::newRow("paste declined") << Step([](Fixture& f) {
            f.LeavePaste(Filled({32, 32}, Qt::green));
            f.fakes.dialogs.QueueAnswer(AnswerNo);
            f.editor->models.keys.HandleKey(keys::F12, keys::ShiftBit);
        }) << false;
        QTest::newRow("paste with nothing left to paste")
            << Step([](Fixture& f) { f.editor->models.keys.HandleKey(keys::F12, keys::ShiftBit); })
            << false;
        QTest::newRow("hand-off to the text-image maker") << Step([](Fixture& f) {
            f.fakes.dialogs.QueueAnswer(AnswerNo); // not installed: not to be installed now
            f.editor->models.siblings.StartTextImageSibling();
        }) << false;
    }
    void EveryEditIsOneUndoStep()
    {
        QFETCH(Step, edit);
        QFETCH(bool, changes);
        Fixture f;
        const QImage before = f.Map();
        // The spy starts after the fixture is built, so any snapshot taken while the fixture loads
        // the map is not counted.
        QSignalSpy snapshots(&f.Canvas(), &MapCanvas::UndoSnapshotTaken);
        edit(f);
        // Every queued answer must have been used: a row that queues one the edit never asks for
        // fails here.
        QVERIFY(f.fakes.dialogs.AllAnswered());
        // Exactly one snapshot for each row, the cancelled, declined and empty ones included.
        QCOMPARE(snapshots.size(), 1);
        QCOMPARE(f.Map() != before, changes);
        f.Canvas().RestoreUndoSnapshot();
        QCOMPARE(f.Map(), before);
    }

    void OperationsThatAreNoEditKeepTheSnapshot_data()
    {
        QTest::addColumn<Step>("operation");
        QTest::newRow("new map") << Step([](Fixture& f) {
            f.fakes.dialogs.QueueAnswer(AnswerYes);
            NewMap(f.Canvas(), f.fakes.dialogs);
        });
        QTest::newRow("open") << Step([](Fixture& f) {
            // Saved under home/地図_Data, then opened through the file panel by its name alone.
            SavePictureFile(Filled({96, 64}, Qt::green),
                            f.folders.Home() + QStringLiteral("/地図_Data/green.bmp"));
            f.editor->models.files.Show(FilePanelModel::Mode::Open);
            f.editor->models.files.SetName(QStringLiteral("green.bmp"));
            f.editor->models.files.Open();
        });
        // Resize counts cells, so this widens the 12 x 10 map to 14 columns.
        QTest::newRow("size change") << Step([](Fixture& f) { f.Canvas().Resize({14, 10}); });
        // Undo itself changes the map, since the snapshot holds the map from before Delete.
        QTest::newRow("undo") << Step([](Fixture& f) { f.Canvas().RestoreUndoSnapshot(); });
    }
    void OperationsThatAreNoEditKeepTheSnapshot()
    {
        QFETCH(Step, operation);
        Fixture f;
        f.editor->models.keys.HandleKey(keys::Delete, 0); // a snapshot to keep
        // Captured before the spy, so the last check can show that the operation left this image
        // in place.
        const QImage snapshot = f.Canvas().PictureUndo().TakeImage();
        QSignalSpy snapshots(&f.Canvas(), &MapCanvas::UndoSnapshotTaken);
        const QImage before = f.Map();
        operation(f);
        // Each operation has to change the map, so an unchanged snapshot shows it was kept rather
        // than never touched.
        QVERIFY(f.Map() != before);
        QCOMPARE(snapshots.size(), 0);
        QCOMPARE(f.Canvas().PictureUndo().TakeImage(), snapshot);
    }
};

QTEST_MAIN(TestEditPaths)
#include "tst_editpaths.moc"
