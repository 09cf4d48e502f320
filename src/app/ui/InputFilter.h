#pragma once

#include <QObject>
#include <QPointer>

#include <functional>

class QKeyEvent;
class QWheelEvent;
class QWidget;
class QWindow;

namespace qev {

// Sees keys and wheel turns meant for one window before any of its controls does, once each:
// it watches the window's native window, through which every key and wheel event of the
// window passes on its way to a control. A key press that the shortcut handler takes goes no
// further; every other one goes to the key handler and then on to the focused control as usual. A
// wheel turn over a list or a drop-down list scrolls that control; every other one goes to the
// wheel handler, and no control scrolls by itself.
class InputFilter : public QObject
{
public:
    using KeyHandler = std::function<void(int keyCode, int shiftState)>;
    using WheelHandler = std::function<void(const QWheelEvent& event)>;
    // True when the key was a shortcut and has been acted on.
    using ShortcutHandler = std::function<bool(const QKeyEvent& event)>;

    InputFilter(QWidget& window, ShortcutHandler shortcuts, KeyHandler keys, WheelHandler wheel);

    // Starts watching the window's native window; call once it exists (when first shown).
    void Attach();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool ScrollsItself(const QWheelEvent& event) const;

    QWidget& m_window;
    QPointer<QWindow> m_watched;
    ShortcutHandler m_shortcuts;
    KeyHandler m_keys;
    WheelHandler m_wheel;
};

} // namespace qev
