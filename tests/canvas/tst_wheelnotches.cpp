/*
 * Checks that WheelNotches adds up raw wheel deltas across calls and returns one message of +120
 * or -120 for each whole notch reached, keeping the remainder for later calls.
 */
#include "canvas/WheelNotches.h"

#include <QTest>

using namespace qev;

class TestWheelNotches : public QObject
{
    Q_OBJECT

private slots:
    void TurnsAddUpToWholeNotches_data()
    {
        QTest::addColumn<QList<int>>("deltas");
        QTest::addColumn<QList<int>>("messages");
        QTest::newRow("a notch each") << QList<int>{120, -120} << QList<int>{120, -120};
        QTest::newRow("three notches at once") << QList<int>{360} << QList<int>{120, 120, 120};
        // Five turns of 30 make 150: one message of 120, with 30 kept.
        QTest::newRow("small turns") << QList<int>{30, 30, 30, 30, 30} << QList<int>{120};
        QTest::newRow("no rotation") << QList<int>{0, 0} << QList<int>{};
        // 17 turns of -15 make -255: two notches, with -15 kept.
        QTest::newRow("a swipe of 15-unit steps") << QList<int>(17, -15) << QList<int>{-120, -120};
        // The 100 is dropped when the turn reverses. -100 is then kept, and -20 more reaches -120.
        QTest::newRow("turning back drops the rest")
            << QList<int>{100, -100, -20} << QList<int>{-120};
        // 150 gives one notch with 30 left, and 30 + 90 completes a second.
        QTest::newRow("more than a notch leaves the rest")
            << QList<int>{150, 90} << QList<int>{120, 120};
    }
    void TurnsAddUpToWholeNotches()
    {
        QFETCH(QList<int>, deltas);
        QFETCH(QList<int>, messages);
        WheelNotches notches;
        QList<int> got;
        for (const int delta : deltas)
            got += notches.Add(delta);
        QCOMPARE(got, messages);
    }
};

QTEST_GUILESS_MAIN(TestWheelNotches)
#include "tst_wheelnotches.moc"
