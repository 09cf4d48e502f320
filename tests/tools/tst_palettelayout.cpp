/*
 * Checks the palette's geometry: CellOf turns a pixel offset into a 32-pixel cell, and
 * LayOutPalette places the frame, the page button and the scroll bar from a corner, the top of the
 * lowest usable row, the strip size, the bar width and the button height.
 */
#include "tools/CellRule.h"
#include "tools/PaletteLayout.h"

#include <QTest>

using namespace qev;

class TestPaletteLayout : public QObject
{
    Q_OBJECT

private slots:
    // A pixel on a multiple of 32 goes to the cell starting there when the multiple is even, and
    // to the cell before when it is odd. The rows agree with rounding (pixel - 16) / 32 halves to
    // even: 96 gives 2.5 and so cell 2, while 97 gives 2.53 and so cell 3.
    void CellRule_data()
    {
        QTest::addColumn<double>("pixel");
        QTest::addColumn<int>("cell");
        QTest::newRow("0") << 0.0 << 0;
        QTest::newRow("31") << 31.0 << 0;
        QTest::newRow("32 (odd cell's first pixel)") << 32.0 << 0;
        QTest::newRow("33") << 33.0 << 1;
        QTest::newRow("64 (even cell's first pixel)") << 64.0 << 2;
        QTest::newRow("96") << 96.0 << 2;
        QTest::newRow("97") << 97.0 << 3;
        QTest::newRow("160") << 160.0 << 4;
        QTest::newRow("161") << 161.0 << 5;
        QTest::newRow("224") << 224.0 << 6;
        QTest::newRow("240") << 240.0 << 7;
        QTest::newRow("32k + 1 stays in cell k") << 32.0 * 9 + 1 << 9;
    }
    void CellRule()
    {
        QFETCH(double, pixel);
        QFETCH(int, cell);
        QCOMPARE(CellOf(pixel), cell);
    }

    void LayoutAtTheWindowsFixedSize()
    {
        // Width 216 is the strip's 192 plus the 24 of the bar. The button sits at x 200, and the
        // bar starts below it at 72 + 49 = 121, leaving 416 - 49 = 367.
        const PaletteLayout layout = LayOutPalette({8, 72}, 517, {192, 896}, 24, 49);
        QCOMPARE(layout.frame, QRect(8, 72, 216, 416));
        QCOMPARE(layout.pageButton, QRect(200, 72, 24, 49));
        QCOMPARE(layout.scrollBar, QRect(200, 121, 24, 367));
        QCOMPARE(layout.scrollMaximum, 15);
    }

    // Room is bottomRowTop - 72, and the shown cells follow the cell rule applied to it. 445 gives
    // 13 cells (416 px) and a maximum of 28 - 13 = 15, while exactly 416 (13 x 32, odd) gives 12.
    void FrameHeightInWholeCells_data()
    {
        QTest::addColumn<int>("bottomRowTop");
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("maximum");
        QTest::newRow("13.9 cells of room") << 517 << 416 << 15;
        QTest::newRow("exactly 13 cells (odd)") << 72 + 13 * 32 << 384 << 16;
        QTest::newRow("exactly 12 cells (even)") << 72 + 12 * 32 << 384 << 16;
        QTest::newRow("12.5 cells") << 72 + 400 << 384 << 16;
        QTest::newRow("room for the whole strip") << 72 + 900 << 896 << 0;
    }
    void FrameHeightInWholeCells()
    {
        QFETCH(int, bottomRowTop);
        QFETCH(int, height);
        QFETCH(int, maximum);
        const PaletteLayout layout = LayOutPalette({8, 72}, bottomRowTop, {192, 896}, 24, 49);
        QCOMPARE(layout.frame.height(), height);
        QCOMPARE(layout.scrollMaximum, maximum);
    }
};

QTEST_GUILESS_MAIN(TestPaletteLayout)
#include "tst_palettelayout.moc"
