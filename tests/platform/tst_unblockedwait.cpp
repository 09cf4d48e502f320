#include "platform/UnblockedWait.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <poll.h>

using namespace qev;

namespace {

// Work that runs until it is told to stop; returns whether it was.
bool WaitForCancel(int cancelFd)
{
    pollfd watched{cancelFd, POLLIN, 0};
    return poll(&watched, 1, -1) == 1;
}

} // namespace

class UnblockedWaitTest : public QObject
{
    Q_OBJECT

private slots:
    // While the work runs, the window's events go on and, after a while, the pointer shows busy;
    // Esc then ends the work, and the pointer is as before.
    void escEndsTheWorkWhileEventsGoOn()
    {
        QWindow window;
        window.show();
        int ticks = 0;
        QTimer tick;
        QObject::connect(&tick, &QTimer::timeout, [&] {
            ++ticks;
            if (QGuiApplication::overrideCursor()) {
                QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
                QCoreApplication::sendEvent(&window, &esc);
            }
        });
        tick.start(10);
        bool cancelled = false;
        RunWithoutBlocking([&](int cancelFd) { cancelled = WaitForCancel(cancelFd); });
        QVERIFY(cancelled);
        QVERIFY(ticks > 0);
        QVERIFY(!QGuiApplication::overrideCursor());
    }

    // Closing the window ends the work; the window closes once the work has ended. Keys other
    // than Esc wait, and reach the window once the work has ended.
    void closingEndsTheWorkThenCloses()
    {
        class KeyCountingWindow : public QWindow
        {
        public:
            int keys = 0;

        protected:
            void keyPressEvent(QKeyEvent*) override { ++keys; }
        } window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTimer::singleShot(0, &window, [&] {
            QTest::keyClick(&window, Qt::Key_A);
            window.close();
        });
        bool cancelled = false;
        RunWithoutBlocking([&](int cancelFd) { cancelled = WaitForCancel(cancelFd); });
        QVERIFY(cancelled);
        QCOMPARE(window.keys, 0);
        QVERIFY(window.isVisible());
        QTRY_COMPARE(window.keys, 1);
        QTRY_VERIFY(!window.isVisible());
    }
};

QTEST_MAIN(UnblockedWaitTest)
#include "tst_unblockedwait.moc"
