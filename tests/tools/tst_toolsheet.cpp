#include "canvas/MapCanvas.h"
#include "support/TestFiles.h"
#include "tools/Palette.h"
#include "tools/ToolCellActions.h"
#include "tools/ToolSheet.h"

#include <QTest>

using namespace qev;
using namespace qev::test;

namespace {

constexpr QRgb Key = 0xFFFF00FF; // magenta

class RecordingActions : public ToolCellActions
{
public:
    void StampText() override { calls.append(QStringLiteral("text")); }
    void ImportImage() override { calls.append(QStringLiteral("import")); }
    void ApplyFillCell() override { calls.append(QStringLiteral("fill")); }
    void StampRoadNumber(MapEdit&, const QVector<QPoint>&) override
    {
        calls.append(QStringLiteral("road number"));
    }
    QStringList calls;
};

// A tool sheet of 8 rows whose cells are the key colour with a 4 x 4 dot of the cell's own
// colour at (10, 10), except where a test draws its own cell.
QImage ToolSheetPicture()
{
    QImage sheet(192, 256, QImage::Format_RGB32);
    sheet.fill(Key);
    for (int r = 0; r < 8; ++r) {
        for (int c = 0; c < 6; ++c) {
            for (int y = 10; y < 14; ++y) {
                for (int x = 10; x < 14; ++x)
                    sheet.setPixel(c * 32 + x, r * 32 + y, CellColour(c, r, 3));
            }
        }
    }
    return sheet;
}

struct Fixture
{
    explicit Fixture(const QImage& toolSheet = ToolSheetPicture())
    {
        WriteSheet(folders.Root() + QStringLiteral("/bin/amapiconA0.bmp"), 6, 10, 0);
        toolSheet.save(folders.Root() + QStringLiteral("/bin/amapiconB0.bmp"), "BMP");
        canvas.Viewport().SetViewportSize({549, 484});
        canvas.LayOutGrid({1024, 768});
        canvas.Resize({12, 10});
        palette.LoadAtStart();
    }
    QImage Map() const { return canvas.Picture1().TakeImage(); }

    TestFolders folders;
    MapCanvas canvas;
    Palette palette{canvas, folders.Root() + QStringLiteral("/bin")};
    RecordingActions actions;
    ToolSheet tools{canvas, palette, actions};
};

} // namespace

class TestToolSheet : public QObject
{
    Q_OBJECT

private slots:
    void ClicksDispatchByCell_data()
    {
        QTest::addColumn<QPoint>("click");
        QTest::addColumn<QPoint>("cell");
        QTest::addColumn<QString>("call");
        QTest::addColumn<bool>("overlay");
        QTest::newRow("x 160 belongs to column 4: import")
            << QPoint(160, 240) << QPoint(4, 7) << "import" << false;
        QTest::newRow("text stamp") << QPoint(161, 240) << QPoint(5, 7) << "text" << false;
        QTest::newRow("fill") << QPoint(100, 250) << QPoint(3, 7) << "fill" << false;
        QTest::newRow("y 224 belongs to row 6: cell 41")
            << QPoint(161, 224) << QPoint(5, 6) << "" << true;
        QTest::newRow("plate 11") << QPoint(170, 40) << QPoint(5, 1) << "road number" << true;
        QTest::newRow("plate 17") << QPoint(170, 70) << QPoint(5, 2) << "road number" << true;
        QTest::newRow("plain overlay") << QPoint(40, 40) << QPoint(1, 1) << "" << true;
    }
    void ClicksDispatchByCell()
    {
        QFETCH(QPoint, click);
        QFETCH(QPoint, cell);
        QFETCH(QString, call);
        QFETCH(bool, overlay);
        Fixture f;
        f.canvas.SetCursorPos({64, 32});
        f.tools.Click(click);
        QCOMPARE(QPoint(f.tools.ToolCol(), f.tools.ToolRow()), cell);
        QCOMPARE(f.actions.calls, call.isEmpty() ? QStringList() : QStringList{call});
        QCOMPARE(f.Map().pixel(64 + 11, 32 + 11) == CellColour(cell.x(), cell.y(), 3), overlay);
        QCOMPARE(f.canvas.PictureUndo().IsEmpty(), !overlay);
        // The tile selection is not touched.
        QCOMPARE(f.palette.MarkerPos(), QPoint(0, 0));
    }

    void OverlayLeavesTheKeyColourTransparent()
    {
        QImage sheet = ToolSheetPicture();
        // Cell (0, 0): key colour at its top-left, a red bar, and key-coloured holes inside
        // the bar that must stay transparent too.
        for (int y = 0; y < 32; ++y) {
            for (int x = 0; x < 32; ++x)
                sheet.setPixel(x, y, x >= 8 && x < 24 ? (y == 16 ? Key : qRgb(255, 0, 0)) : Key);
        }
        Fixture f(sheet);
        f.canvas.SetCursorPos({32, 32});
        f.palette.SelectTile({33, 1}); // a tile underneath, of one colour
        const QRgb tile = CellColour(1, 0, 0);
        const QImage underneath = f.Map();
        f.tools.Click({3, 3});
        const QImage map = f.Map();
        QCOMPARE(map.pixel(32, 32), tile); // top-left pixel is never copied
        QCOMPARE(map.pixel(32 + 7, 40), tile);
        QCOMPARE(map.pixel(32 + 8, 40), qRgb(255, 0, 0));
        QCOMPARE(map.pixel(32 + 10, 32 + 16), tile); // key-coloured hole inside the bar
        QCOMPARE(map.pixel(32 + 24, 40), tile);

        // Undo takes back the overlay only: the tile underneath is back.
        f.canvas.RestoreUndoSnapshot();
        QCOMPARE(f.Map(), underneath);
        // Laying it twice gives the same map as once.
        f.tools.Click({3, 3});
        f.tools.Click({3, 3});
        QCOMPARE(f.Map(), map);
    }

    void OneColouredCellChangesNothingButTakesTheSnapshot()
    {
        QImage sheet = ToolSheetPicture();
        for (int y = 0; y < 32; ++y) {
            for (int x = 0; x < 32; ++x)
                sheet.setPixel(32 + x, y, qRgb(1, 2, 3));
        }
        Fixture f(sheet);
        {
            MapEdit edit = f.canvas.BeginEdit();
            edit.Map().FillBox(0, 0, 31, 31, colours::Red);
        }
        const QImage before = f.Map();
        f.tools.Click({40, 5});
        QCOMPARE(f.Map(), before);
        f.canvas.RestoreUndoSnapshot();
        QCOMPARE(f.Map(), before); // the snapshot now holds the red cell
    }

    void OverlayComparesWholeColours()
    {
        // A cell whose colours are one apart from the key colour must not be taken as key.
        QImage sheet = ToolSheetPicture();
        for (int y = 0; y < 32; ++y) {
            for (int x = 0; x < 32; ++x)
                sheet.setPixel(x, 32 + y, (x + y) % 2 ? qRgb(255, 0, 254) : Key);
        }
        Fixture g(sheet);
        g.canvas.SetCursorPos({352, 288}); // bottom-right cell
        g.tools.Click({5, 40});
        const QImage map = g.Map();
        QCOMPARE(map.pixel(353, 288), qRgb(255, 0, 254));
        QCOMPARE(map.pixel(352, 288), qRgb(255, 255, 255));
        QCOMPARE(map.size(), QSize(384, 320));
    }
};

QTEST_MAIN(TestToolSheet)
#include "tst_toolsheet.moc"
