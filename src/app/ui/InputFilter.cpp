#include "app/ui/InputFilter.h"

#include "platform/WindowsKeys.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWheelEvent>
#include <QWidget>

namespace qev {

InputFilter::InputFilter(QWidget& window, KeyHandler keys, WheelHandler wheel)
    : QObject(&window), m_window(window), m_keys(std::move(keys)), m_wheel(std::move(wheel))
{
    qApp->installEventFilter(this);
}

bool InputFilter::BelongsToWindow(QObject* object) const
{
    auto* widget = qobject_cast<QWidget*>(object);
    return widget && (widget == &m_window || m_window.isAncestorOf(widget)) &&
           widget->window() == &m_window;
}

bool InputFilter::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        // A key travels from the focused control up to the window; take it once, at its
        // first stop, and let it go on.
        QWidget* first = QApplication::focusWidget() ? QApplication::focusWidget() : &m_window;
        if (watched == first && BelongsToWindow(watched)) {
            const auto* key = static_cast<QKeyEvent*>(event);
            if (const int code = KeyCodeOf(key->key()))
                m_keys(code, ShiftStateOf(key->modifiers()));
        }
        return false;
    }
    if (event->type() == QEvent::Wheel && BelongsToWindow(watched)) {
        m_wheel(*static_cast<QWheelEvent*>(event));
        return true;
    }
    return false;
}

} // namespace qev
