#pragma once

#include <QWidget>

namespace qev {

// The title bar that the editor draws inside its own windows where the window system leaves
// decorations to the program (Wayland). Qt's stand-in title bar there offers minimise and
// maximise on every window; this one shows the title and exactly the buttons the window has:
// the close box, and a minimise button on the main window. Dragging it moves the window.
class ClientTitleBar : public QWidget
{
    Q_OBJECT

public:
    enum class Buttons
    {
        Close,
        MinimiseAndClose
    };

    static constexpr int Height = 26;

    // Whether windows need a title bar of their own here.
    static bool Needed();

    // Gives a top-level window, before it is first shown, a title bar of its own where one is
    // needed; elsewhere it does nothing. The window's contents move down below the bar: its
    // contents rectangle (which layouts fill) starts below the bar, and a window without a
    // layout has the controls it has so far moved down and grows by the bar's height.
    static void Install(QWidget& window, Buttons buttons);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    ClientTitleBar(QWidget& window, Buttons buttons);

    enum class Button
    {
        None,
        Minimise,
        Close
    };
    QRect ButtonRect(Button button) const;
    Button ButtonAt(QPoint point) const;

    QWidget& m_window;
    Buttons m_buttons;
    Button m_hovered = Button::None;
    Button m_pressed = Button::None;
};

} // namespace qev
