/*
 * Tests the fill-cell tool. FillCellState holds a background colour, a border colour and four
 * border switches, and from them renders a 64-pixel preview and a 32-pixel result.
 * ToolCells::ApplyFillCell shows the dialog's window and, on OK, paints the result into the map
 * cell under the cursor. The fixture's window callback counts each showing and answers OK, Cancel
 * or nothing. Colour choices come from answers queued in FakeDialogs before each ChooseColour
 * call. Expected cells are built pixel by pixel by Cell and compared whole.
 */
#include "canvas/MapCanvas.h"
#include "support/FakeDialogs.h"
#include "support/TestFiles.h"
#include "tools/FillCellState.h"
#include "tools/PictureFolder.h"
#include "tools/StampFont.h"
#include "tools/ToolCells.h"

#include <QSignalSpy>
#include <QTest>

using namespace qev;
using namespace qev::test;

namespace {

// Colour values are read with red in the lowest byte: the start state shows Colour(0x0000FF)
// giving a red result, so Navy sets only the blue byte.
constexpr Colour Grey{0x808080};
constexpr Colour Navy{0x800000};
constexpr Colour Yellow{0x00FFFF};

// Sides as bits: 1 top, 2 right, 4 bottom, 8 left.
bool On(int sides, int side)
{
    // Example: sides 9 is binary 1001, so bits 0 and 3 (top and left) are on and bits 1 and 2 are
    // off.
    return (sides >> side) & 1;
}

// The cell a fill should give: `band` pixels of border colour on each side that is on.
QImage Cell(int side, int band, int sides, Colour background, Colour border)
{
    QImage cell(side, side, QImage::Format_RGB32);
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            // A corner belongs to both of its bands when two neighbouring sides are on. Example:
            // side 32, band 2 and sides 4 (bottom only) mark rows 30 and 31 and nothing else.
            const bool onBorder = (On(sides, 0) && y < band) ||
                                  (On(sides, 1) && x >= side - band) ||
                                  (On(sides, 2) && y >= side - band) || (On(sides, 3) && x < band);
            cell.setPixel(x, y, (onBorder ? border : background).ToRgb());
        }
    }
    return cell;
}

// The editor's parts that a fill touches, with a stand-in for the dialog's window that answers
// as the user would.
struct Fixture
{
    Fixture()
    {
        // The grid is 12 by 10 cells of 32 pixels, so the 384 x 320 picture loaded next covers it
        // exactly.
        canvas.Viewport().SetViewportSize({549, 484});
        canvas.Resize({12, 10});
        canvas.LoadMap(Patterned({384, 320}, 4));
        // With no answer set, the callback returns without calling Ok or Cancel, as a window
        // hidden without a choice would.
        state.AttachWindow([this] {
            ++shown;
            if (answer)
                *answer ? state.Ok() : state.Cancel();
        });
    }
    QImage Map() const { return canvas.Picture1().TakeImage(); }

    MapCanvas canvas;
    FakeDialogs dialogs;
    StampFont stampFont;
    // Members are built in declaration order, so state, pictureFolder and cells each come after
    // the members they are given.
    FillCellState state{dialogs};
    const QString noSettings;
    PictureFolder pictureFolder{noSettings, {}};
    ToolCells cells{{canvas, dialogs, stampFont, state, QString(), pictureFolder}};
    std::optional<bool> answer = true; // OK; false Cancel; nothing: hidden without an answer
    int shown = 0;
};

} // namespace

class TestFillCell : public QObject
{
    Q_OBJECT

private slots:
    void StartsRedWithoutBorders()
    {
        Fixture f;
        QCOMPARE(f.state.ColourOf(FillColour::Background), Colour(0x0000FF));
        QCOMPARE(f.state.ColourOf(FillColour::Border), Grey);
        QVERIFY(f.state.LastAnswer() == FillAnswer::None);
        QCOMPARE(f.state.Result().TakeImage(), Filled({32, 32}, Qt::red));
        QCOMPARE(f.state.Preview().TakeImage(), Filled({64, 64}, Qt::red));
    }

    void PreviewAndResultShowTheBorderBands_data()
    {
        QTest::addColumn<int>("sides");
        QTest::newRow("none") << 0;
        QTest::newRow("top") << 1;
        QTest::newRow("right") << 2;
        QTest::newRow("bottom") << 4;
        QTest::newRow("left") << 8;
        QTest::newRow("top and left") << 9;
        QTest::newRow("all four") << 15;
    }
    void PreviewAndResultShowTheBorderBands()
    {
        QFETCH(int, sides);
        Fixture f;
        f.dialogs.QueueColour(Yellow);
        f.state.ChooseColour(FillColour::Background);
        f.dialogs.QueueColour(Navy);
        f.state.ChooseColour(FillColour::Border);
        // int(side) is used as the bit index for On, so this relies on FillSide running top,
        // right, bottom, left from 0, the order Cell also uses.
        for (const FillSide side : FillSides)
            f.state.SetBorder(side, On(sides, int(side)));
        QCOMPARE(f.state.Preview().TakeImage(), Cell(64, 4, sides, Yellow, Navy));
        QCOMPARE(f.state.Result().TakeImage(), Cell(32, 2, sides, Yellow, Navy));
    }

    void SameColoursGiveAPlainCell()
    {
        Fixture f;
        f.dialogs.QueueColour(Grey);
        f.state.ChooseColour(FillColour::Background);
        for (const FillSide side : FillSides)
            f.state.SetBorder(side, true);
        QCOMPARE(f.state.Result().TakeImage(), Filled({32, 32}, QColor(128, 128, 128)));
    }

    void CancelledColourDialogChangesNothing()
    {
        Fixture f;
        f.state.SetBorder(FillSide::Top, true);
        const QImage result = f.state.Result().TakeImage();
        // The spy starts after SetBorder, so it counts only signals raised by the cancelled colour
        // choice.
        QSignalSpy changed(&f.state, &FillCellState::Changed);
        f.dialogs.QueueColour(std::nullopt);
        f.state.ChooseColour(FillColour::Border);
        QCOMPARE(f.state.ColourOf(FillColour::Border), Grey);
        QCOMPARE(f.state.Result().TakeImage(), result);
        QCOMPARE(changed.count(), 0);
    }

    void OkPaintsExactlyTheCellAtTheCursor()
    {
        Fixture f;
        // (64, 96) is the top-left of column 2, row 3, so the fill must cover x 64 to 95 and y 96
        // to 127 and leave every other pixel as it was.
        f.canvas.SetCursorPos({64, 96});
        const QImage before = f.Map();
        f.cells.ApplyFillCell(); // first use, nothing changed: a red cell
        QVERIFY(f.state.LastAnswer() == FillAnswer::Ok);
        QImage expected = before;
        for (int y = 96; y < 128; ++y) {
            for (int x = 64; x < 96; ++x)
                expected.setPixel(x, y, qRgb(255, 0, 0));
        }
        QCOMPARE(f.Map(), expected);
        f.canvas.RestoreUndoSnapshot();
        QCOMPARE(f.Map(), before);
    }

    void CancelChangesNothingButTheSettingsStay()
    {
        Fixture f;
        const QImage snapshot = f.Map();
        {
            // The box is drawn in its own scope, so the edit has ended before the map is read.
            // After the box, the map differs from `snapshot`, so the undo comparison below would
            // fail if Cancel had taken a new snapshot.
            MapEdit edit = f.canvas.BeginEdit();
            edit.Map().FillBox(0, 0, 5, 5, colours::Blue);
        }
        const QImage before = f.Map();
        f.state.SetBorder(FillSide::Bottom, true);
        f.dialogs.QueueColour(Yellow);
        f.state.ChooseColour(FillColour::Background);
        f.answer = false; // Cancel, or the close box
        f.cells.ApplyFillCell();
        QVERIFY(f.state.LastAnswer() == FillAnswer::Cancel);
        QCOMPARE(f.Map(), before);
        QCOMPARE(f.canvas.PictureUndo().TakeImage(), snapshot);

        // The next use opens as it was left, and OK uses those settings.
        QVERIFY(f.state.HasBorder(FillSide::Bottom));
        f.answer = true;
        f.cells.ApplyFillCell();
        // The cursor is still at (0, 0). The top-left cell gets a yellow background with a 2-pixel
        // band on the bottom side, drawn in the border colour, which was never changed from grey.
        QCOMPARE(f.Map().copy(0, 0, 32, 32), Cell(32, 2, 4, Yellow, Grey));
        QCOMPARE(f.shown, 2);
    }

    // A showing that ends without an answer (hidden at exit, say) paints nothing, whatever the
    // showing before it answered.
    void AShowingWithoutAnAnswerNeverRepeatsTheLastFill()
    {
        Fixture f;
        f.cells.ApplyFillCell();
        QVERIFY(f.state.LastAnswer() == FillAnswer::Ok);
        f.canvas.SetCursorPos({96, 32});
        const QImage before = f.Map();
        const QImage snapshot = f.canvas.PictureUndo().TakeImage();
        // With no answer, LastAnswer goes back to None instead of keeping the earlier Ok, and
        // nothing is painted at the new cursor.
        f.answer.reset();
        f.cells.ApplyFillCell();
        QCOMPARE(f.shown, 2);
        QVERIFY(f.state.LastAnswer() == FillAnswer::None);
        QCOMPARE(f.Map(), before);
        QCOMPARE(f.canvas.PictureUndo().TakeImage(), snapshot);
    }

    void NothingHappensWithoutAWindow()
    {
        Fixture f;
        // An empty callback means no window can be shown. The map stays as it was, and no undo
        // snapshot is taken.
        f.state.AttachWindow({});
        const QImage before = f.Map();
        f.cells.ApplyFillCell();
        QCOMPARE(f.Map(), before);
        QVERIFY(f.canvas.PictureUndo().IsEmpty());
    }
};

QTEST_MAIN(TestFillCell)
#include "tst_fillcell.moc"
