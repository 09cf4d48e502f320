/*
 * Tests FitPicture, which scales a rectangle of a picture to a given size. Each data row is built
 * as a one-pixel-high grey strip with Row, fitted and compared with the expected strip. Then the
 * same fit runs on the strip turned upright, to show the vertical direction follows the same rule.
 * A second test fits an area inside a larger red picture, so any red in the result would show a
 * read outside the rectangle.
 */
#include "tools/CellFit.h"

#include <QTest>

using namespace qev;

namespace {

QImage Row(const QList<int>& greys)
{
    // Red, green and blue all get the grey value, so one list checks every channel.
    QImage row(int(greys.size()), 1, QImage::Format_RGB32);
    for (int x = 0; x < row.width(); ++x)
        row.setPixel(x, 0, qRgb(greys[x], greys[x], greys[x]));
    return row;
}

} // namespace

class TestCellFit : public QObject
{
    Q_OBJECT

private slots:
    void ShrinksByAreaAndGrowsByRepeating_data()
    {
        QTest::addColumn<QList<int>>("source");
        QTest::addColumn<int>("target");
        QTest::addColumn<QList<int>>("fitted");
        QTest::newRow("halved: pairs averaged")
            << QList<int>{0, 100, 50, 50} << 2 << QList<int>{50, 50};
        // Each output pixel covers 1.5 source pixels: (0 + 90 × 0.5) / 1.5 = 30 and (90 × 0.5 +
        // 180) / 1.5 = 150.
        QTest::newRow("3 to 2: each new pixel takes one and a half")
            << QList<int>{0, 90, 180} << 2 << QList<int>{30, 150};
        // 0 and 1 average to 0.5, which comes out as 1.
        QTest::newRow("a half rounds up") << QList<int>{0, 1} << 1 << QList<int>{1};
        // Each output pixel copies one source pixel: 10 fills the first three, 200 the last two,
        // and no value between appears.
        QTest::newRow("2 to 5: repeated, not blended")
            << QList<int>{10, 200} << 5 << QList<int>{10, 10, 10, 200, 200};
        QTest::newRow("same size") << QList<int>{7, 8, 9} << 3 << QList<int>{7, 8, 9};
    }
    void ShrinksByAreaAndGrowsByRepeating()
    {
        QFETCH(QList<int>, source);
        QFETCH(int, target);
        QFETCH(QList<int>, fitted);
        const QImage wide =
            FitPicture(Row(source), QRect(0, 0, int(source.size()), 1), QSize(target, 1));
        QCOMPARE(wide, Row(fitted));
        // Along the other side the same rule holds.
        const QImage tall = FitPicture(Row(source).transformed(QTransform().rotate(90)),
                                       QRect(0, 0, 1, int(source.size())), QSize(1, target));
        QCOMPARE(tall, Row(fitted).transformed(QTransform().rotate(90)));
    }

    void UsesOnlyTheSourceRectangle()
    {
        // A 4 x 2 area inside a larger picture, squeezed to 2 x 4: each pair of columns
        // averaged, each row repeated.
        QImage picture(10, 6, QImage::Format_RGB32);
        picture.fill(qRgb(255, 0, 0));
        const QList<QRgb> top{qRgb(0, 0, 0), qRgb(0, 0, 200), qRgb(100, 100, 100),
                              qRgb(100, 100, 100)};
        for (int x = 0; x < 4; ++x) {
            picture.setPixel(3 + x, 2, top[x]);
            picture.setPixel(3 + x, 3, qRgb(10, 20, 30));
        }
        // The width is halved (columns averaged in pairs) and the height doubled (rows repeated).
        const QImage fitted = FitPicture(picture, QRect(3, 2, 4, 2), QSize(2, 4));
        QCOMPARE(fitted.size(), QSize(2, 4));
        // Averaging (0, 0, 0) with (0, 0, 200) gives (0, 0, 100); output rows 0 and 1 both repeat
        // source row 2.
        for (int y : {0, 1}) {
            QCOMPARE(fitted.pixel(0, y), qRgb(0, 0, 100));
            QCOMPARE(fitted.pixel(1, y), qRgb(100, 100, 100));
        }
        for (int y : {2, 3}) {
            for (int x : {0, 1})
                QCOMPARE(fitted.pixel(x, y), qRgb(10, 20, 30));
        }
    }
};

QTEST_MAIN(TestCellFit)
#include "tst_cellfit.moc"
