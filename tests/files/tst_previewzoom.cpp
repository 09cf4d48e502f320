/*
 * Checks PreviewZoom, which keeps a zoom mode stepped by clicks and lays out the preview image
 * centred in a window at natural, double or half size. Each click calls ZoomStep, and
 * LayoutPreview turns the canvas's outer size and the window's inner size into the image rectangle
 * for the current mode.
 */
#include "files/PreviewZoom.h"

#include <QTest>

using namespace qev;

class TestPreviewZoom : public QObject
{
    Q_OBJECT

private slots:
    void ClicksCycleNaturalDoubleHalf_data()
    {
        QTest::addColumn<QSize>("canvasOuter");
        QTest::addColumn<QSize>("inner");
        QTest::addColumn<QList<QRect>>("layouts"); // after 0, 1, 2 and 3 clicks
        // Left is (1280 - 386) / 2 = 447 and top (1024 - 322) / 2 = 351; at half size, 193 x 161,
        // the odd leftovers give 543.5 and 431.5, kept as 543 and 431.
        QTest::newRow("12 x 10") << QSize(386, 322) << QSize(1280, 1024)
                                 << QList<QRect>{{447, 351, 386, 322},
                                                 {254, 190, 772, 644},
                                                 {543, 431, 193, 161},
                                                 {447, 351, 386, 322}};
        // Larger than the window: centred, cut off equally on both sides.
        QTest::newRow("32 x 24") << QSize(1026, 770) << QSize(1280, 1000)
                                 << QList<QRect>{{127, 115, 1026, 770},
                                                 {-386, -270, 2052, 1540},
                                                 {383, 307, 513, 385},
                                                 {127, 115, 1026, 770}};
        QTest::newRow("3 x 3, odd window")
            << QSize(98, 98) << QSize(301, 200)
            << QList<QRect>{
                   {101, 51, 98, 98}, {52, 2, 196, 196}, {126, 75, 49, 49}, {101, 51, 98, 98}};
    }
    void ClicksCycleNaturalDoubleHalf()
    {
        QFETCH(QSize, canvasOuter);
        QFETCH(QSize, inner);
        QFETCH(QList<QRect>, layouts);
        PreviewZoom zoom;
        for (int clicks = 0; clicks < layouts.size(); ++clicks) {
            // Modes run 0, 1, 2 and back to 0, so the fourth layout equals the first.
            QCOMPARE(zoom.ZoomMode(), clicks % 3);
            QCOMPARE(zoom.LayoutPreview(canvasOuter, inner), layouts[clicks]);
            zoom.ZoomStep();
        }
    }

    void LaysOutOnlyFromTheThresholdHeight()
    {
        // A window height of 238 is below the layout limit; 239 reaches it.
        QVERIFY(!PreviewZoom::ReachesLayoutHeight(238));
        QVERIFY(PreviewZoom::ReachesLayoutHeight(239));
    }
};

QTEST_MAIN(TestPreviewZoom)
#include "tst_previewzoom.moc"
