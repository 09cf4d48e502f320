#include "platform/ui/QtModalRunner.h"

#include <QEvent>
#include <QEventLoop>
#include <QPointer>
#include <QWidget>

namespace qev {

namespace {

// Ends the loop when the watched window hides.
class HideWatcher : public QObject
{
public:
    explicit HideWatcher(QEventLoop& loop) : m_loop(loop) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // A window that is minimised is hidden from view but still open.
        if (event->type() == QEvent::Hide && !static_cast<QWidget*>(watched)->isVisible())
            m_loop.quit();
        return false;
    }

private:
    QEventLoop& m_loop;
};

} // namespace

void QtModalRunner::RunModal(QWidget& window)
{
    QEventLoop loop;
    HideWatcher watcher(loop);
    const QPointer<QWidget> alive(&window);
    window.installEventFilter(&watcher);
    QObject::connect(&window, &QObject::destroyed, &loop, &QEventLoop::quit);
    window.setWindowModality(Qt::ApplicationModal);
    window.show();
    if (alive && alive->isVisible())
        loop.exec(QEventLoop::DialogExec);
    if (alive)
        alive->removeEventFilter(&watcher);
}

} // namespace qev
