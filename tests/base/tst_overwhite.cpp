// Laying a pixel over white rounds each channel to the nearest value, exactly: the expected
// bytes below are c * a / 255 + (255 - a), rounded, worked out by hand.

#include "base/OverWhite.h"

#include <QTest>

using namespace qev;

class TestOverWhite : public QObject
{
    Q_OBJECT

private slots:
    void RoundsEachChannelToTheNearest_data()
    {
        QTest::addColumn<QRgb>("pixel");
        QTest::addColumn<QRgb>("expected");
        QTest::newRow("alpha 0") << qRgba(0, 0, 0, 0) << qRgb(255, 255, 255);
        QTest::newRow("alpha 1") << qRgba(0, 0, 0, 1) << qRgb(254, 254, 254);
        // 127.502 rounds up, 177.196 down.
        QTest::newRow("alpha 128") << qRgba(1, 100, 255, 128) << qRgb(128, 177, 255);
        // 158.922 up, 155 exact.
        QTest::newRow("alpha 100") << qRgba(10, 0, 255, 100) << qRgb(159, 155, 255);
        // 254.502 up, 129.494 down.
        QTest::newRow("alpha 127") << qRgba(0, 254, 3, 127) << qRgb(128, 255, 129);
        // 94.216 down, 95.784 up.
        QTest::newRow("alpha 200") << qRgba(50, 51, 52, 200) << qRgb(94, 95, 96);
        QTest::newRow("alpha 254") << qRgba(0, 0, 0, 254) << qRgb(1, 1, 1);
        QTest::newRow("opaque") << qRgba(1, 2, 3, 255) << qRgb(1, 2, 3);
    }
    void RoundsEachChannelToTheNearest()
    {
        QFETCH(QRgb, pixel);
        QFETCH(QRgb, expected);
        QCOMPARE(OverWhite(pixel), expected);
        // A picture is flattened pixel by pixel the same way.
        QImage picture(1, 1, QImage::Format_ARGB32);
        picture.setPixel(0, 0, pixel);
        const QImage flat = OpaqueOverWhite(picture);
        QCOMPARE(flat.format(), QImage::Format_RGB32);
        QCOMPARE(flat.pixel(0, 0), expected);
    }
};

QTEST_MAIN(TestOverWhite)
#include "tst_overwhite.moc"
