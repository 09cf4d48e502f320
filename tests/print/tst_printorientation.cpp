/*
 * Checks OrientationFor. It takes a map's outer pixel size and the printable paper width in
 * millimetres, and returns 2 (landscape) only when the map is wider than tall and its pixel width
 * exceeds that number as a plain value; otherwise it returns 1.
 */
#include "print/PrintOrientation.h"

#include <QTest>

using namespace qev;

class TestPrintOrientation : public QObject
{
    Q_OBJECT

private slots:
    // Outer sizes are 32 * cells + 2 pixels; the width in pixels is compared with the printable
    // width in millimetres as a plain number.
    void LandscapeOnlyWhenWideAndWiderThanThePaper_data()
    {
        QTest::addColumn<QSize>("cells");
        QTest::addColumn<double>("printableMm");
        QTest::addColumn<int>("orientation");
        // 7 x 3 cells give 226 x 98 px: wide, and 226 > 200, so 2. 6 x 3 cells give 194 px, not
        // above 200, so 1.
        QTest::newRow("7 x 3 on 200 mm") << QSize(7, 3) << 200.0 << 2;
        QTest::newRow("6 x 3 on 200 mm") << QSize(6, 3) << 200.0 << 1;
        QTest::newRow("square") << QSize(10, 10) << 200.0 << 1;
        QTest::newRow("taller than wide") << QSize(10, 12) << 200.0 << 1;
        QTest::newRow("12 x 10 on A4 portrait") << QSize(12, 10) << 202.94 << 2;
        QTest::newRow("12 x 10 on A4 landscape") << QSize(12, 10) << 289.94 << 2;
        // 8 x 3 cells give 258 px, below 289.94, so 1 even though the map is wide.
        QTest::newRow("8 x 3 on A4 landscape") << QSize(8, 3) << 289.94 << 1;
        // 194 px equals 194 mm, so the width must be strictly greater.
        QTest::newRow("width equal to the paper") << QSize(6, 3) << 194.0 << 1;
        // 4 x 3 cells give 130 px > 0, so a zero printable width still gives landscape for a wide
        // map.
        QTest::newRow("no printable width") << QSize(4, 3) << 0.0 << 2;
        QTest::newRow("largest map") << QSize(32, 24) << 289.94 << 2;
    }
    void LandscapeOnlyWhenWideAndWiderThanThePaper()
    {
        QFETCH(QSize, cells);
        QFETCH(double, printableMm);
        QFETCH(int, orientation);
        // For example, 12 x 10 cells give 386 x 322 px.
        const QSize outer = cells * 32 + QSize(2, 2);
        QCOMPARE(int(OrientationFor(outer, printableMm)), orientation);
    }
};

QTEST_GUILESS_MAIN(TestPrintOrientation)
#include "tst_printorientation.moc"
