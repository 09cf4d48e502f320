#include "platform/UnblockedWait.h"

#include <QCoreApplication>
#include <QCursor>
#include <QEventLoop>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QThread>
#include <QTimer>

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <memory>
#include <thread>
#include <utility>
#include <vector>

namespace qev {

namespace {

// A pipe whose reading end becomes readable once Cancel is called.
class CancelPipe
{
public:
    CancelPipe()
    {
        if (pipe2(m_fds, O_CLOEXEC | O_NONBLOCK) != 0)
            m_fds[0] = m_fds[1] = -1;
    }
    ~CancelPipe()
    {
        for (const int fd : m_fds)
            if (fd >= 0)
                close(fd);
    }
    CancelPipe(const CancelPipe&) = delete;
    CancelPipe& operator=(const CancelPipe&) = delete;

    int ReadFd() const { return m_fds[0]; }
    void Cancel()
    {
        if (m_fds[1] >= 0 && write(m_fds[1], "x", 1) < 0) {
            // Full already: a cancel is pending.
        }
    }

private:
    int m_fds[2];
};

// Holds back the user's input while the work runs, to hand it on once it has ended: keys, clicks
// and the wheel as the windows receive them. Esc ends the work instead, and so does a request
// to close a window, which is made again afterwards.
class InputHold : public QObject
{
public:
    explicit InputHold(CancelPipe& cancel) : m_cancel(cancel) {}

    // Hands on what was held back, in order, to the windows that are still there.
    void Release()
    {
        for (auto& [window, event] : m_held)
            if (window)
                QCoreApplication::postEvent(window, event.release());
        m_held.clear();
        if (m_closed)
            QMetaObject::invokeMethod(m_closed, "close", Qt::QueuedConnection);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Input reaches a window first, which hands it to its widgets.
        if (!watched->isWindowType())
            return false;
        switch (event->type()) {
        case QEvent::KeyPress:
            if (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
                m_cancel.Cancel();
                return true;
            }
            break;
        case QEvent::Close:
            if (!m_closed)
                m_closed = watched;
            m_cancel.Cancel();
            event->ignore();
            return true;
        case QEvent::KeyRelease:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::Wheel:
        case QEvent::InputMethod:
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
        case QEvent::ContextMenu:
            break;
        default:
            return false;
        }
        m_held.emplace_back(watched, event->clone());
        return true;
    }

private:
    CancelPipe& m_cancel;
    std::vector<std::pair<QPointer<QObject>, std::unique_ptr<QEvent>>> m_held;
    QPointer<QObject> m_closed;
};

} // namespace

void RunWithoutBlocking(const std::function<void(int cancelFd)>& work)
{
    CancelPipe cancel;
    QCoreApplication* app = QCoreApplication::instance();
    if (!app || QThread::currentThread() != app->thread()) {
        work(cancel.ReadFd());
        return;
    }
    InputHold hold(cancel);
    app->installEventFilter(&hold);
    QEventLoop loop;
    bool busyShown = false;
    QTimer busy;
    busy.setSingleShot(true);
    QObject::connect(&busy, &QTimer::timeout, [&busyShown] {
        if (qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
            QGuiApplication::setOverrideCursor(QCursor(Qt::BusyCursor));
            busyShown = true;
        }
    });
    busy.start(1000);
    std::atomic<bool> done = false;
    std::thread worker([&] {
        work(cancel.ReadFd());
        done = true;
        QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
    });
    // Socket notifiers wait: the key-command channel would otherwise start a command inside
    // this one.
    loop.exec(QEventLoop::ExcludeSocketNotifiers);
    // The application quits: the work is not waited for.
    if (!done)
        cancel.Cancel();
    worker.join();
    app->removeEventFilter(&hold);
    if (busyShown)
        QGuiApplication::restoreOverrideCursor();
    hold.Release();
}

} // namespace qev
