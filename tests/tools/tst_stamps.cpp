/*
 * Checks the text and road-number stamps on a map canvas. Stamps asks for the text through
 * FakeDialogs, measures it in the StampFont's family, places it with StampOrigin and draws it with
 * DrawOutlinedText as white glyphs with a one-pixel black outline. Tests compare the canvas
 * picture with a map drawn the same way by hand. They also follow the undo snapshot and the
 * preview patch shown while the input box is open. A road number is drawn inside an edit the
 * caller already holds, so a plate and its number undo together.
 */
#include "canvas/MapCanvas.h"
#include "support/FakeDialogs.h"
#include "support/TestFiles.h"
#include "tools/OutlinedText.h"
#include "tools/StampFont.h"
#include "tools/StampLayout.h"
#include "tools/Stamps.h"

#include <QSignalSpy>
#include <QTest>

using namespace qev;
using namespace qev::test;

namespace {

// Title of the road-number input box; the text stamp's box has a title of its own.
const QString Caption = QStringLiteral("♪ソルテア[Pellwick♪ミルタ]");
const QString Gothic = QStringLiteral("IPAGothic");
// Carries full alpha, as QImage::pixel reports for opaque pixels, so exact comparisons with
// read-back pixels can hold.
constexpr QRgb Green = 0xFF20A040;

// A 12 x 10 map filled with green, so that both the white text and its black outline show.
struct Fixture
{
    // The map is 12 x 10 cells of 32 pixels, 384 x 320. The font list holds the window family, so
    // Name becomes IPAGothic and the empty fallback function is not called.
    Fixture()
    {
        canvas.Viewport().SetViewportSize({549, 484});
        canvas.Resize({12, 10});
        canvas.LoadMap(Filled({384, 320}, QColor::fromRgb(Green)));
        stampFont.FillFontList({Gothic, QStringLiteral("IPAMincho")}, Gothic, {});
    }
    QImage Map() const { return canvas.Picture1().TakeImage(); }
    // A road number on its own edit, as on a plate just laid.
    void StampRoadNumber()
    {
        // The edit stays open until this function returns, so the number is drawn within it.
        MapEdit plate = canvas.BeginEdit();
        stamps.StampRoadNumber(plate);
    }
    // The map as it should look with the text drawn outlined at `at` in the stamp font.
    QImage With(const QImage& before, const QString& text, QPoint at, double points) const
    {
        // The expected map is drawn over the given picture in the family and points the stamp
        // should use.
        Surface expected(colours::White, 0, Surface::Sizing::FollowsPicture);
        expected.SetPicture(before);
        DrawOutlinedText(expected, text, at, {stampFont.Name(), points, true});
        return expected.TakeImage();
    }
    QPoint Centred(const QString& text, double points, int shift) const
    {
        // Centres on the cursor's cell with the same measure the stamp uses, so the expected
        // origin follows the real one.
        return StampOrigin(canvas.CursorPos(),
                           MeasurePictureText(text, {stampFont.Name(), points, true}), shift);
    }

    MapCanvas canvas;
    FakeDialogs dialogs;
    StampFont stampFont;
    // Declared last, so canvas, dialogs and stampFont, which it refers to, are built before it and
    // destroyed after it.
    Stamps stamps{{canvas, dialogs, stampFont, Caption}};
};

// Pixels of one colour in a picture.
QSet<QPoint> PixelsOf(const QImage& picture, QRgb colour)
{
    // Exact match, alpha included; a blended edge pixel falls into no set.
    QSet<QPoint> found;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            if (picture.pixel(x, y) == colour)
                found.insert(QPoint(x, y));
        }
    }
    return found;
}

} // namespace

class TestStamps : public QObject
{
    Q_OBJECT

private slots:
    void OriginCentresWithHalvesToEven_data()
    {
        QTest::addColumn<QPoint>("cell");
        QTest::addColumn<QSize>("measured");
        QTest::addColumn<int>("shift");
        QTest::addColumn<QPoint>("origin");
        // (32 - w) / 2 + 2 ends in a half for odd widths: 4.5 -> 4, 5.5 -> 6.
        QTest::newRow("text, width 27") << QPoint(0, 0) << QSize(27, 13) << 2 << QPoint(4, 8);
        QTest::newRow("text, width 25") << QPoint(0, 0) << QSize(25, 13) << 2 << QPoint(6, 8);
        QTest::newRow("road number, width 27")
            << QPoint(0, 0) << QSize(27, 13) << 0 << QPoint(2, 8);
        QTest::newRow("road number, width 25")
            << QPoint(0, 0) << QSize(25, 13) << 0 << QPoint(4, 8);
        // Vertically the rows expect (32 - h) / 2 - 2, also rounded halves to even. Height 13
        // gives 7.5 and so 8, and height 14 gives 7, which lands at 39 from a cell at 32.
        QTest::newRow("even height") << QPoint(64, 32) << QSize(20, 14) << 2 << QPoint(72, 39);
        QTest::newRow("height 15: 6.5 -> 6") << QPoint(0, 0) << QSize(20, 15) << 0 << QPoint(6, 6);
        // Width 101 gives -34.5 + 2 = -32.5, rounded to -32, so the text starts a whole cell to
        // the left, at x 32.
        QTest::newRow("wider than a cell") << QPoint(64, 0) << QSize(101, 11) << 2 << QPoint(32, 8);
        // Zero width still centres: 16 + 2 = 18 added to x 32 gives 50.
        QTest::newRow("empty text") << QPoint(32, 32) << QSize(0, 13) << 2 << QPoint(50, 40);
    }
    void OriginCentresWithHalvesToEven()
    {
        QFETCH(QPoint, cell);
        QFETCH(QSize, measured);
        QFETCH(int, shift);
        QFETCH(QPoint, origin);
        QCOMPARE(StampOrigin(cell, measured, shift), origin);
    }

    void RoadNumbersShrinkFromThreeCharacters_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("points");
        QTest::newRow("empty") << "" << 10.0;
        QTest::newRow("7") << "7" << 10.0;
        QTest::newRow("12") << "12" << 10.0;
        // From three characters on, the size drops from 10 to 8 points.
        QTest::newRow("123") << "123" << 8.0;
        QTest::newRow("1234") << "1234" << 8.0;
        QTest::newRow("two kanji") << "国道" << 10.0;
        QTest::newRow("kanji and digit") << "国道1" << 8.0;
        // Characters are counted as a reader sees them: e with two marks plus x make two, and the
        // family emoji plus 1 make two as well.
        QTest::newRow("combining marks count with their letter") << "e\u0301\u0302x" << 10.0;
        QTest::newRow("an emoji sequence is one character") << "👨‍👩‍👧1" << 10.0;
    }
    void RoadNumbersShrinkFromThreeCharacters()
    {
        QFETCH(QString, text);
        QFETCH(double, points);
        QCOMPARE(RoadNumberSize(text), points);
    }

    void OutlineIsOnePixelAroundTheWhiteGlyphs_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("points");
        QTest::newRow("latin") << "Ab" << 10.0;
        QTest::newRow("digits, 8 points") << "246" << 8.0;
        QTest::newRow("kanji") << "駅前" << 10.0;
    }
    void OutlineIsOnePixelAroundTheWhiteGlyphs()
    {
        QFETCH(QString, text);
        QFETCH(double, points);
        Surface surface(colours::White, 0, Surface::Sizing::Fixed, QSize(60, 30));
        surface.SetPicture(Filled({60, 30}, QColor::fromRgb(Green)));
        DrawOutlinedText(surface, text, {6, 5}, {Gothic, points, true});
        const QImage drawn = surface.TakeImage();
        const QSet<QPoint> white = PixelsOf(drawn, qRgb(255, 255, 255));
        const QSet<QPoint> black = PixelsOf(drawn, qRgb(0, 0, 0));
        // Guards against a run that drew nothing, where both sets would be empty and the checks
        // below would pass trivially.
        QVERIFY(white.size() > 20);
        // Black is exactly what lies within one pixel of a white pixel and is not white itself;
        // everything else keeps the background: no grey edges, no gaps.
        QSet<QPoint> around;
        for (const QPoint& p : white) {
            for (int dx = -1; dx <= 1; ++dx) {
                for (int dy = -1; dy <= 1; ++dy)
                    around.insert(p + QPoint(dx, dy));
            }
        }
        QCOMPARE(black, around - white);
        // The three counts add up to every pixel, so no pixel is left in a blended colour.
        QCOMPARE(PixelsOf(drawn, Green).size() + white.size() + black.size(), qsizetype(60 * 30));
    }

    void StampsAskAndDrawCentredOnTheCell_data()
    {
        QTest::addColumn<bool>("road");
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("points");
        QTest::addColumn<int>("shift");
        QTest::newRow("text") << false << "Ab" << 10.0 << 2;
        // Only road numbers shrink; text of four characters keeps 10 points.
        QTest::newRow("text stays at 10 points") << false << "1234" << 10.0 << 2;
        QTest::newRow("japanese text") << false << "駅" << 10.0 << 2;
        QTest::newRow("road number 7") << true << "7" << 10.0 << 0;
        QTest::newRow("road number 12") << true << "12" << 10.0 << 0;
        QTest::newRow("road number 123") << true << "123" << 8.0 << 0;
    }
    void StampsAskAndDrawCentredOnTheCell()
    {
        QFETCH(bool, road);
        QFETCH(QString, text);
        QFETCH(double, points);
        QFETCH(int, shift);
        Fixture f;
        // Cell (3, 2), so the stamp lands wholly inside the map.
        f.canvas.SetCursorPos({96, 64});
        const QImage before = f.Map();
        f.dialogs.QueueInput(text);
        road ? f.StampRoadNumber() : f.stamps.StampText();
        QCOMPARE(f.dialogs.Count(), 1);
        QCOMPARE(f.dialogs.AskedBoxes().first().kind, FakeDialogs::Kind::Input);
        QCOMPARE(f.dialogs.AskedBoxes().first().prompt, road ? "道路番号" : "文字入力");
        QCOMPARE(f.dialogs.AskedBoxes().first().message.title, road ? Caption : "文字");
        // The whole map must match, so nothing outside the stamp may change.
        QCOMPARE(f.Map(), f.With(before, text, f.Centred(text, points, shift), points));
    }

    void TextStampLiesTwoPixelsRightOfARoadNumber()
    {
        Fixture f;
        f.canvas.SetCursorPos({32, 32});
        f.dialogs.QueueInput(QStringLiteral("12"));
        f.stamps.StampText();
        f.canvas.SetCursorPos({32, 96});
        f.dialogs.QueueInput(QStringLiteral("12"));
        f.StampRoadNumber();
        const QImage map = f.Map();
        // Read 2 pixels further right, the text cell matches the road-number cell: the same 12 at
        // the same size, offset only by the shift of 2.
        QCOMPARE(map.copy(34, 32, 32, 32), map.copy(32, 96, 32, 32));
        // Rules out both regions being plain green, which would also compare equal.
        QVERIFY(map.copy(32, 96, 32, 32) != Filled({32, 32}, QColor::fromRgb(Green)));
    }

    void FontChosenInTheListAppliesToTheNextStamp()
    {
        Fixture f;
        f.dialogs.QueueInput(QStringLiteral("駅"));
        f.stamps.StampText();
        const QImage gothic = f.Map();
        f.stampFont.Choose(QStringLiteral("IPAMincho"));
        f.canvas.SetCursorPos({32, 0});
        f.dialogs.QueueInput(QStringLiteral("駅"));
        f.stamps.StampText();
        const QImage both = f.Map();
        QCOMPARE(both.copy(0, 0, 32, 32), gothic.copy(0, 0, 32, 32)); // the first stays
        // The second stamp, in the chosen Mincho, must differ from the Gothic one.
        QVERIFY(both.copy(32, 0, 32, 32) != gothic.copy(0, 0, 32, 32));
    }

    void TextStampTakesTheSnapshotEvenWhenCancelled()
    {
        Fixture f;
        {
            MapEdit edit = f.canvas.BeginEdit();
            edit.Map().FillBox(0, 0, 31, 31, colours::Blue);
        }
        const QImage blue = f.Map();
        f.dialogs.QueueInput({}); // Cancel
        // The snapshot is taken before the box opens, so even a cancel replaces the one the blue
        // edit left behind.
        f.stamps.StampText();
        QCOMPARE(f.Map(), blue);
        f.canvas.RestoreUndoSnapshot();
        QCOMPARE(f.Map(), blue); // not the green map from before

        f.dialogs.QueueInput(QStringLiteral("Ab"));
        f.stamps.StampText();
        QVERIFY(f.Map() != blue);
        f.canvas.RestoreUndoSnapshot();
        // Undo after an accepted stamp takes back only the text.
        QCOMPARE(f.Map(), blue);
    }

    void TypedTextShowsOverTheMapUntilTheAnswer_data()
    {
        QTest::addColumn<bool>("accepted");
        QTest::newRow("OK") << true;
        QTest::newRow("cancelled") << false;
    }
    void TypedTextShowsOverTheMapUntilTheAnswer()
    {
        QFETCH(bool, accepted);
        Fixture f;
        f.canvas.SetCursorPos({96, 64});
        const QImage before = f.Map();
        const QString text = QStringLiteral("駅前");
        const QImage stamped = f.With(before, text, f.Centred(text, 10, 2), 10);
        QSignalSpy snapshots(&f.canvas, &MapCanvas::UndoSnapshotTaken);
        accepted ? f.dialogs.QueueInput(text) : f.dialogs.QueueCancelledInput(text);
        // Runs while the input box is open, before StampText returns.
        f.dialogs.WhileNextBoxIsOpen([&] {
            // The map and the snapshot are untouched; the preview shows the stamp as it will be.
            QCOMPARE(f.Map(), before);
            QCOMPARE(snapshots.count(), 0);
            const QImage& preview = f.canvas.PreviewPatch();
            QVERIFY(!preview.isNull());
            QImage shown = before;
            // Pasting the preview patch over the unchanged map at PreviewAt rebuilds what is on
            // screen.
            for (int y = 0; y < preview.height(); ++y)
                for (int x = 0; x < preview.width(); ++x)
                    shown.setPixel(f.canvas.PreviewAt() + QPoint(x, y), preview.pixel(x, y));
            QCOMPARE(shown, stamped);
        });
        f.stamps.StampText();
        // The preview is cleared whether the answer was OK or cancel.
        QVERIFY(f.canvas.PreviewPatch().isNull());
        QCOMPARE(f.Map(), accepted ? stamped : before);
        QCOMPARE(snapshots.count(), 1); // a cancelled stamp takes it all the same
    }

    void RoadNumberIsDrawnInThePlatesEdit()
    {
        Fixture f;
        const QImage before = f.Map();
        QSignalSpy snapshots(&f.canvas, &MapCanvas::UndoSnapshotTaken);
        {
            MapEdit plate = f.canvas.BeginEdit();
            plate.Map().FillBox(4, 4, 27, 27, colours::Blue);
            f.dialogs.QueueInput(QStringLiteral("16"));
            f.stamps.StampRoadNumber(plate);
        }
        // Plate fill and number share the one edit, so one snapshot is taken.
        QCOMPARE(snapshots.size(), 1);
        f.canvas.RestoreUndoSnapshot();
        QCOMPARE(f.Map(), before); // plate and number go together
        // Cancelled: the plate stays without a number.
        MapEdit plate = f.canvas.BeginEdit();
        plate.Map().FillBox(4, 4, 27, 27, colours::Blue);
        const QImage plateOnly = f.Map();
        f.dialogs.QueueInput({});
        f.stamps.StampRoadNumber(plate);
        // Cancelling leaves the plate's edit as it was.
        QCOMPARE(f.Map(), plateOnly);
    }

    void AnyTextDrawsOrIsCutOffAtTheEdge_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("emoji") << "😀🇯🇵👨‍👩‍👧";
        QTest::newRow("combining marks") << "e\u0301\u0302\u0303\u0304\u0305";
        QTest::newRow("1000 characters") << QString(1000, QChar(u'あ'));
        QTest::newRow("control characters") << "a\tb\nc\r\u0001\u007f\u0000d";
        QTest::newRow("right to left") << "שלום عربي";
        QTest::newRow("lone surrogate") << QString(QChar(0xD800)) + u'x';
        QTest::newRow("zero width") << "\u200b\u200d\ufeff";
    }
    void AnyTextDrawsOrIsCutOffAtTheEdge()
    {
        QFETCH(QString, text);
        Fixture f;
        // Cell (11, 9), the last of the 12 x 10 map.
        f.canvas.SetCursorPos({352, 288}); // bottom-right cell: the text runs off the map
        const QImage before = f.Map();
        f.dialogs.QueueInput(text);
        f.stamps.StampText();
        f.dialogs.QueueInput(text);
        f.StampRoadNumber();
        const QImage map = f.Map();
        // Drawing off the edge clips instead of growing the picture. 256 is the top of row 8, one
        // cell above the cursor's row.
        QCOMPARE(map.size(), before.size());
        // The text stays on its line: marks stacked above a letter and glyphs of a fallback
        // font may rise above the cell, but not by a cell's height.
        QCOMPARE(map.copy(0, 0, 384, 256), before.copy(0, 0, 384, 256));
    }
};

QTEST_MAIN(TestStamps)
#include "tst_stamps.moc"
