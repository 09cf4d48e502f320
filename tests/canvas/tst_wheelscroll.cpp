/*
 * Checks ScrollByWheel, which takes a packed wheel message, the window's frame and the states of
 * three bars. It picks the bar under the pointer and returns that bar's new value. Pointers left
 * of the boundary use the palette bar. The rest splits at 80 % of the frame's height into the
 * vertical canvas bar above and the horizontal one below. Each message moves the bar by 5 in the
 * delta's direction however large the delta is, clamped to the bar's range, and a zero delta sets
 * the value to 0.
 */
#include "canvas/WheelScroll.h"

#include <QTest>

using namespace qev;

// Registers WheelBar so that QTest can carry it in a data column.
Q_DECLARE_METATYPE(qev::WheelBar)

namespace {
// The main window's outer frame at (100, 50), 573 + 30 pixels high (title bar included).
const WheelWindow Window{100, 50, 603, 232};
// Each state holds a value and the end of its range: the rows show the palette at 7 of 15, the
// vertical bar at 3 of 10 and the horizontal bar at 12 of 16.
const WheelBarState Palette{7, 15};
const WheelBarState Vertical{3, 10};
const WheelBarState Horizontal{12, 16};
} // namespace

class TestWheelScroll : public QObject
{
    Q_OBJECT

private slots:
    void PacksLikeTheWindowMessage()
    {
        // The delta goes into the high 16 bits as a two's-complement value (120 is 0x0078 and -120
        // is 0xFF88), and the second argument goes into the low 16 bits.
        QCOMPARE(MakeWheelWParam(120), 0x00780000u);
        QCOMPARE(MakeWheelWParam(-120, 0x0008), 0xFF880008u);
        // x fills the low 16 bits and y the high 16 bits, each cut to 16 bits, so 300, 200 packs
        // to 0x00C8012C and -10, -2 packs to 0xFFFEFFF6.
        QCOMPARE(MakeWheelLParam(300, 200), 0x00C8012Cu);
        QCOMPARE(MakeWheelLParam(-10, -2), 0xFFFEFFF6u);
    }

    void ChoosesTheBarAndSteps_data()
    {
        QTest::addColumn<int>("delta");
        QTest::addColumn<QPoint>("pointer"); // on the screen
        QTest::addColumn<WheelBar>("bar");
        QTest::addColumn<int>("value");
        // Left of x = 232 from the window's outer left edge: the palette.
        QTest::newRow("palette up") << 120 << QPoint(100 + 100, 300) << WheelBar::Palette << 2;
        // x = 100 + 231 is still the palette, while the row at 100 + 232 below already picks a
        // canvas bar. Moving down gives 7 + 5 = 12.
        QTest::newRow("palette down") << -120 << QPoint(100 + 231, 300) << WheelBar::Palette << 12;
        // Three notches in one message still move the bar by a single step, so 7 - 5 = 2.
        QTest::newRow("palette, three notches are one step")
            << 360 << QPoint(150, 300) << WheelBar::Palette << 2;
        QTest::newRow("palette, two notches down")
            << -240 << QPoint(150, 300) << WheelBar::Palette << 12;
        // Upper 80 % of 603 (482.4) from the outer top: vertical canvas bar.
        QTest::newRow("vertical down")
            << -120 << QPoint(100 + 232, 50 + 482) << WheelBar::CanvasVertical << 8;
        // Moving up from 3 by 5 would go below the range, so the value is clamped to 0.
        QTest::newRow("vertical up, clamped")
            << 120 << QPoint(500, 60) << WheelBar::CanvasVertical << 0;
        // 483 below the top is past 482.4, so the horizontal bar moves by 12 - 5 = 7.
        QTest::newRow("horizontal below 80 %")
            << 120 << QPoint(500, 50 + 483) << WheelBar::CanvasHorizontal << 7;
        // 12 + 5 = 17 is past the end of the range, so the value is clamped to 16.
        QTest::newRow("horizontal end")
            << -120 << QPoint(500, 640) << WheelBar::CanvasHorizontal << 16;
        QTest::newRow("tiny delta is a whole step")
            << -1 << QPoint(500, 100) << WheelBar::CanvasVertical << 8;
        QTest::newRow("zero delta sets 0")
            << 0 << QPoint(500, 100) << WheelBar::CanvasVertical << 0;
        QTest::newRow("zero delta palette") << 0 << QPoint(120, 100) << WheelBar::Palette << 0;
        // The extremes of a 16-bit delta still move the bar by only one step.
        QTest::newRow("largest delta") << 32767 << QPoint(120, 100) << WheelBar::Palette << 2;
        QTest::newRow("most negative delta")
            << -32768 << QPoint(120, 100) << WheelBar::Palette << 12;
        // A pointer left of the frame is still taken as the palette, since only the boundary is
        // compared.
        QTest::newRow("pointer left of the window")
            << 120 << QPoint(20, 100) << WheelBar::Palette << 2;
    }
    void ChoosesTheBarAndSteps()
    {
        QFETCH(int, delta);
        QFETCH(QPoint, pointer);
        QFETCH(WheelBar, bar);
        QFETCH(int, value);
        const WheelStep step =
            ScrollByWheel(MakeWheelWParam(delta, 0x0004), MakeWheelLParam(pointer.x(), pointer.y()),
                          Window, Palette, Vertical, Horizontal);
        QCOMPARE(step.bar, bar);
        QCOMPARE(step.value, value);
    }

    void ScreenPositionsAreSignedSixteenBit()
    {
        // A window on a screen left of the primary one has negative coordinates.
        const WheelWindow left{-900, -20, 603, 232};
        // -800 is 100 right of the frame at -900, which is inside the palette, so moving down
        // gives 7 + 5 = 12. This holds only if the packed coordinates are read back as signed.
        const WheelStep step = ScrollByWheel(MakeWheelWParam(-120), MakeWheelLParam(-800, 100),
                                             left, Palette, Vertical, Horizontal);
        QCOMPARE(step.bar, WheelBar::Palette);
        QCOMPARE(step.value, 12);
    }
};

QTEST_GUILESS_MAIN(TestWheelScroll)
#include "tst_wheelscroll.moc"
