/*
 * Catches key presses and wheel turns at the window's native window and routes them to the three
 * handlers given at construction. Keys go to the shortcut handler first, then to the key handler.
 * Wheel turns go to the wheel handler unless a list or drop-down list lies under the pointer.
 * Nothing is seen until Attach runs after the native window exists.
 */
#include "app/ui/InputFilter.h"

#include "base/WindowsKeys.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QKeyEvent>
#include <QWheelEvent>
#include <QWidget>
#include <QWindow>

namespace qev {

InputFilter::InputFilter(QWidget& window, ShortcutHandler shortcuts, KeyHandler keys,
                         WheelHandler wheel)
    : QObject(&window), m_window(window), m_shortcuts(std::move(shortcuts)),
      m_keys(std::move(keys)), m_wheel(std::move(wheel))
{}

void InputFilter::Attach()
{
    // Returns early when there is no native window yet or it is already watched, so calling Attach
    // on every show installs the filter only once.
    QWindow* native = m_window.windowHandle();
    if (!native || native == m_watched)
        return;
    // Detaches from a replaced native window so that it no longer calls this filter.
    if (m_watched)
        m_watched->removeEventFilter(this);
    m_watched = native;
    native->installEventFilter(this);
}

bool InputFilter::ScrollsItself(const QWheelEvent& event) const
{
    // Walks up from the child under the pointer towards the window; a list view or combo box
    // anywhere on that path scrolls by itself.
    for (QWidget* w = m_window.childAt(event.position().toPoint()); w && w != &m_window;
         w = w->parentWidget()) {
        if (qobject_cast<QAbstractItemView*>(w) || qobject_cast<QComboBox*>(w))
            return true;
    }
    return false;
}

bool InputFilter::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_watched)
        return false;
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (m_shortcuts(*key))
            return true;
        // A key that KeyCodeOf maps to zero is not reported; either way the press goes on to the
        // focused control.
        if (const int code = KeyCodeOf(key->key()))
            m_keys(code, ShiftStateOf(key->modifiers()));
        return false;
    }
    if (event->type() == QEvent::Wheel) {
        const auto& wheel = *static_cast<QWheelEvent*>(event);
        if (ScrollsItself(wheel))
            return false;
        m_wheel(wheel);
        return true;
    }
    return false;
}

} // namespace qev
