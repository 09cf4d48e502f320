#pragma once

#include <QObject>

#include <functional>

class QWidget;
class QWheelEvent;

namespace qev {

// Sees keys and wheel turns meant for one window before any of its controls does. Every key
// press goes to the key handler first and then on to the focused control as usual; every wheel
// turn over the window goes to the wheel handler and no control scrolls by itself.
class InputFilter : public QObject
{
public:
    using KeyHandler = std::function<void(int keyCode, int shiftState)>;
    using WheelHandler = std::function<void(const QWheelEvent& event)>;

    InputFilter(QWidget& window, KeyHandler keys, WheelHandler wheel);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool BelongsToWindow(QObject* object) const;

    QWidget& m_window;
    KeyHandler m_keys;
    WheelHandler m_wheel;
};

} // namespace qev
