// Loaded with LD_PRELOAD into a Qt program: ends the program as soon as its first window has
// been exposed and painted, so that a profiler run counts the start-up to a shown window and
// nothing after it, the same way for every program measured.
//
// Qt calls the start-up hook of its tool hooks (the table that object inspectors use) once the
// application object exists; the hook installs an event filter on the application, which sees
// the first expose of a window before Qt paints it, and queues the exit behind that paint.

#include <QCoreApplication>
#include <QEvent>
#include <QWindow>

#include <unistd.h>

#include <cstdio>

// Qt Core's table of tool hooks (QHooks in Qt's private headers): [5] is called with no
// arguments at the end of the application object's construction.
extern quintptr qtHookData[];

namespace {

constexpr int StartupHookIndex = 5;
using StartupHook = void (*)();
StartupHook nextStartupHook = nullptr;

class QuitWhenShown : public QObject
{
public:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (!m_quitting && event->type() == QEvent::Expose && watched->isWindowType() &&
            static_cast<QWindow*>(watched)->isTopLevel()) {
            m_quitting = true;
            // Queued: runs once the expose, and the paint it brings, has been handled.
            QMetaObject::invokeMethod(
                this,
                [] {
                    std::fflush(nullptr);
                    _exit(0);
                },
                Qt::QueuedConnection);
        }
        return false;
    }

private:
    bool m_quitting = false;
};

void OnApplicationCreated()
{
    QCoreApplication* application = QCoreApplication::instance();
    application->installEventFilter(new QuitWhenShown);
    if (nextStartupHook)
        nextStartupHook();
}

[[gnu::constructor]] void InstallStartupHook()
{
    nextStartupHook = reinterpret_cast<StartupHook>(qtHookData[StartupHookIndex]);
    qtHookData[StartupHookIndex] = reinterpret_cast<quintptr>(&OnApplicationCreated);
}

} // namespace
