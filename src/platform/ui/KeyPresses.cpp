/*
 * Counts KeyPress events through an application-wide event filter that lets every event through.
 */
#include "platform/ui/KeyPresses.h"

#include <QCoreApplication>
#include <QEvent>

namespace qev {

KeyPresses::KeyPresses(QCoreApplication& application)
{
    application.installEventFilter(this);
}

bool KeyPresses::eventFilter(QObject*, QEvent* event)
{
    if (event->type() == QEvent::KeyPress)
        ++m_count;
    return false;
}

} // namespace qev
