#include "platform/ui/KeyPresses.h"

#include <QCoreApplication>
#include <QEvent>

namespace qev {

quint64 KeyPresses::Count()
{
    QCoreApplication* application = QCoreApplication::instance();
    if (!application)
        return 0;
    auto* counter = application->findChild<KeyPresses*>(QString(), Qt::FindDirectChildrenOnly);
    if (!counter) {
        counter = new KeyPresses(application);
        application->installEventFilter(counter);
    }
    return counter->m_count;
}

bool KeyPresses::eventFilter(QObject*, QEvent* event)
{
    if (event->type() == QEvent::KeyPress)
        ++m_count;
    return false;
}

} // namespace qev
