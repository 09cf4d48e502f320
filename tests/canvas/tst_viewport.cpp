/*
 * Checks how CanvasViewport places a map canvas of a given outer size inside a 549 x 484 viewport
 * and drives its two scroll bars. ViewportFor sets the canvas size and then runs Update, and every
 * test repeats that order after changing the size. On each axis a canvas smaller than the viewport
 * is centred and that bar is hidden. A canvas that is not smaller starts at 0, and its bar moves
 * it in 32-pixel steps, clamped to the bar's range.
 */
#include "canvas/CanvasViewport.h"

#include <QTest>

using namespace qev;

namespace {

// Builds a viewport, gives it the canvas size and calls Update, because the position and bars are
// read only after Update.
CanvasViewport ViewportFor(QSize canvasOuter, QSize viewport = {549, 484})
{
    CanvasViewport view(viewport);
    view.SetCanvasOuterSize(canvasOuter);
    view.Update();
    return view;
}

} // namespace

class TestViewport : public QObject
{
    Q_OBJECT

private slots:
    void UpdatePlacesTheCanvas_data()
    {
        QTest::addColumn<QSize>("canvas");
        QTest::addColumn<QPointF>("position");
        QTest::addColumn<bool>("hVisible");
        QTest::addColumn<int>("hMaximum");
        QTest::addColumn<bool>("vVisible");
        QTest::addColumn<int>("vMaximum");
        // Centring gives (549 - 386) / 2 = 81.5 and (484 - 322) / 2 = 81.
        QTest::newRow("12 x 10 fits, centred")
            << QSize(386, 322) << QPointF(81.5, 81) << false << 0 << false << 0;
        QTest::newRow("32 x 24 scrolls both ways")
            << QSize(1026, 770) << QPointF(0, 0) << true << 16 << true << 10;
        // A canvas equal to the viewport counts as not fitting, so it sits at 0 with both bars
        // shown.
        QTest::newRow("exactly the viewport does not fit")
            << QSize(549, 484) << QPointF(0, 0) << true << 2 << true << 2;
        // One pixel smaller fits, and (549 - 548) / 2 leaves a half-pixel margin.
        QTest::newRow("one pixel smaller fits")
            << QSize(548, 483) << QPointF(0.5, 0.5) << false << 0 << false << 0;
        // A 642 x 162 canvas scrolls only across, and is centred down at (484 - 162) / 2 = 161.
        QTest::newRow("wide only")
            << QSize(32 * 20 + 2, 32 * 5 + 2) << QPointF(0, 161) << true << 4 << false << 0;
        // A 162 x 642 canvas is centred across at (549 - 162) / 2 = 193.5 and scrolls only down.
        QTest::newRow("tall only")
            << QSize(32 * 5 + 2, 32 * 20 + 2) << QPointF(193.5, 0) << false << 0 << true << 6;
    }
    void UpdatePlacesTheCanvas()
    {
        QFETCH(QSize, canvas);
        QFETCH(QPointF, position);
        QFETCH(bool, hVisible);
        QFETCH(int, hMaximum);
        QFETCH(bool, vVisible);
        QFETCH(int, vMaximum);
        const CanvasViewport view = ViewportFor(canvas);
        QCOMPARE(view.CanvasPosition(), position);
        // In every row the shadow sits 4 pixels right of and below the canvas.
        QCOMPARE(view.ShadowPosition(), position + QPointF(4, 4));
        QCOMPARE(view.Horizontal().visible, hVisible);
        QCOMPARE(view.Vertical().visible, vVisible);
        if (hVisible)
            QCOMPARE(view.Horizontal().maximum, hMaximum);
        if (vVisible)
            QCOMPARE(view.Vertical().maximum, vMaximum);
        // Update leaves both bar values at 0, whatever the size.
        QCOMPARE(view.Horizontal().value, 0);
        QCOMPARE(view.Vertical().value, 0);
    }

    void BarsMoveTheCanvasByWholeCells()
    {
        CanvasViewport view = ViewportFor({1026, 770});
        // Each step is one 32-pixel cell, so 16 steps move the canvas to 16 * -32 = -512.
        view.SetHorizontalValue(16);
        QCOMPARE(view.CanvasPosition().x(), -512.0);
        // At the maximum, 35 pixels of background show right of the canvas.
        QCOMPARE(549 - (view.CanvasPosition().x() + 1026), 35.0);
        view.SetVerticalValue(3);
        QCOMPARE(view.CanvasPosition(), QPointF(-512, -96));
        // Values are clamped to the bar's range, so 99 becomes the maximum of 10 and -4 becomes 0.
        view.SetVerticalValue(99);
        QCOMPARE(view.Vertical().value, 10);
        view.SetVerticalValue(-4);
        QCOMPARE(view.Vertical().value, 0);
    }

    void EverySizeChangeStartsAtTheTopLeft()
    {
        CanvasViewport view = ViewportFor({1026, 770});
        view.SetHorizontalValue(7);
        view.SetVerticalValue(5);
        // Even though 898 x 642 still scrolls both ways, a new size with Update resets both values
        // and the position to the top left.
        view.SetCanvasOuterSize({898, 642});
        view.Update();
        QCOMPARE(view.CanvasPosition(), QPointF(0, 0));
        QCOMPARE(view.Horizontal().value, 0);
        QCOMPARE(view.Vertical().value, 0);
    }

    void HiddenBarsKeepValueAndMaximumButMoveNothing()
    {
        CanvasViewport view = ViewportFor({1026, 770});
        view.SetVerticalValue(4);
        // Shrinking the canvas hides the bar but keeps the maximum of 10 from the larger size. A
        // value set within that range is stored but does not move the centred canvas.
        view.SetCanvasOuterSize({386, 322});
        view.Update();
        QVERIFY(!view.Vertical().visible);
        QCOMPARE(view.Vertical().maximum, 10);
        view.SetVerticalValue(6);
        QCOMPARE(view.Vertical().value, 6);
        QCOMPARE(view.CanvasPosition(), QPointF(81.5, 81));
    }
};

QTEST_GUILESS_MAIN(TestViewport)
#include "tst_viewport.moc"
