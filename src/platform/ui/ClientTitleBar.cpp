/*
 * Draws a title bar as a child widget across the top of a top-level window on Wayland. Install
 * makes the window frameless, moves its contents down by Height and creates the bar. The bar
 * watches the window through an event filter so that it follows the window's width, repaints when
 * the title or activation changes, and stays above children added later. ButtonRect lays the
 * buttons out from the right edge, ButtonAt hit-tests them for hover, press and release, and a
 * press anywhere else starts a system move of the window.
 */
#include "platform/ui/ClientTitleBar.h"

#include <QEvent>
#include <QGuiApplication>
#include <QLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QWindow>

namespace qev {

namespace {

// Buttons are square, ButtonSize pixels a side, with ButtonGap between them and between the close
// box and the right edge.
constexpr int ButtonSize = 20;
constexpr int ButtonGap = 4;
constexpr QColor Background{0x30, 0x30, 0x30};
constexpr QColor Ink{0xF0, 0xF0, 0xF0};
constexpr QColor Hover{0x60, 0x60, 0x60};
constexpr QColor CloseHover{0xC0, 0x30, 0x30};

} // namespace

bool ClientTitleBar::Needed()
{
    // True only under the wayland platform plugin; every other platform keeps the window system's
    // own title bar.
    return QGuiApplication::platformName() == QStringLiteral("wayland");
}

void ClientTitleBar::Install(QWidget& window, Buttons buttons)
{
    // Child widgets and non-Wayland platforms are left untouched, so calling this for every dialog
    // is harmless.
    if (!Needed() || !window.isWindow())
        return;
    // Frameless only: Qt drops the hint when the window also asks for title bar buttons.
    window.setWindowFlags((window.windowFlags() & Qt::WindowType_Mask) | Qt::FramelessWindowHint);
    // Growing the top margin by Height makes layouts fill only the area below the bar, e.g. a top
    // margin of 0 becomes 26.
    const QMargins margins = window.contentsMargins();
    window.setContentsMargins(margins.left(), margins.top() + Height, margins.right(),
                              margins.bottom());
    // Without a layout nothing would move the children, so each direct child that is not a window
    // of its own is shifted down by hand.
    if (!window.layout()) {
        for (QWidget* child : window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (!child->isWindow())
                child->move(child->x(), child->y() + Height);
        }
        // A fixed-size window has equal minimum and maximum, so a plain resize would be clamped
        // back; its fixed size itself grows instead.
        if (window.minimumSize() == window.maximumSize())
            window.setFixedSize(window.width(), window.height() + Height);
        else
            window.resize(window.width(), window.height() + Height);
    }
    // The window is the bar's parent and deletes it with itself, so no pointer to it is kept.
    new ClientTitleBar(window, buttons);
}

ClientTitleBar::ClientTitleBar(QWidget& window, Buttons buttons)
    : QWidget(&window), m_window(window), m_buttons(buttons)
{
    // Tracking delivers mouseMoveEvent with no button held, which hover highlighting needs.
    setMouseTracking(true);
    setGeometry(0, 0, window.width(), Height);
    // Raises the bar over the children that exist now; children added later are handled by the
    // ChildAdded case in eventFilter.
    raise();
    window.installEventFilter(this);
}

bool ClientTitleBar::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == &m_window) {
        if (event->type() == QEvent::Resize)
            setGeometry(0, 0, m_window.width(), Height);
        else if (event->type() == QEvent::WindowTitleChange ||
                 event->type() == QEvent::ActivationChange)
            update();
        else if (event->type() == QEvent::ChildAdded)
            raise();
    }
    // Never consumes the window's events, only reacts to them.
    return QWidget::eventFilter(watched, event);
}

// With width 300: top is (26-20)/2 = 3, Close spans x 276 to 295, and Minimise sits one button and
// one gap further left at x 252.
QRect ClientTitleBar::ButtonRect(Button button) const
{
    const int top = (Height - ButtonSize) / 2;
    int right = width() - ButtonGap;
    if (button == Button::Close)
        return {right - ButtonSize, top, ButtonSize, ButtonSize};
    right -= ButtonSize + ButtonGap;
    if (button == Button::Minimise && m_buttons == Buttons::MinimiseAndClose)
        return {right - ButtonSize, top, ButtonSize, ButtonSize};
    // A null rectangle for None, and for Minimise on a close-only bar; painting skips it and it
    // contains no point.
    return {};
}

ClientTitleBar::Button ClientTitleBar::ButtonAt(QPoint point) const
{
    for (const Button button : {Button::Close, Button::Minimise}) {
        if (ButtonRect(button).contains(point))
            return button;
    }
    return Button::None;
}

void ClientTitleBar::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Background);
    const QRect close = ButtonRect(Button::Close);
    const QRect minimise = ButtonRect(Button::Minimise);
    QFont font = m_window.font();
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(m_window.isActiveWindow() ? Ink : Ink.darker(140));
    // The title is centred in the space left of the leftmost button; with width 300 and both
    // buttons that is x 8, width 252-16 = 236.
    const int buttonsLeft = minimise.isNull() ? close.left() : minimise.left();
    const QRect titleArea(ButtonGap * 2, 0, buttonsLeft - ButtonGap * 4, Height);
    painter.drawText(titleArea, Qt::AlignCenter,
                     painter.fontMetrics().elidedText(m_window.windowTitle(), Qt::ElideMiddle,
                                                      titleArea.width()));

    for (const Button button : {Button::Minimise, Button::Close}) {
        const QRect box = ButtonRect(button);
        if (box.isNull())
            continue;
        // Hover fills the box, in red for the close box.
        if (m_hovered == button)
            painter.fillRect(box, button == Button::Close ? CloseHover : Hover);
        painter.setPen(QPen(Ink, 2));
        // The mark is inset 6 pixels on each side of the 20-pixel box, leaving 8 by 8: a cross for
        // close, a bottom line for minimise.
        const QRect mark = box.adjusted(6, 6, -6, -6);
        if (button == Button::Close) {
            painter.drawLine(mark.topLeft(), mark.bottomRight());
            painter.drawLine(mark.topRight(), mark.bottomLeft());
        } else {
            painter.drawLine(mark.bottomLeft(), mark.bottomRight());
        }
    }
}

void ClientTitleBar::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    // A button acts only on release; the press just records which one it was.
    m_pressed = ButtonAt(event->position().toPoint());
    // Anywhere else the bar moves the window, as a title bar does.
    if (m_pressed == Button::None) {
        // The window handle can be null before the native window exists, and then no move is
        // started.
        if (QWindow* handle = m_window.windowHandle())
            handle->startSystemMove();
    }
}

void ClientTitleBar::mouseMoveEvent(QMouseEvent* event)
{
    const Button hovered = ButtonAt(event->position().toPoint());
    if (hovered != m_hovered) {
        m_hovered = hovered;
        update();
    }
}

void ClientTitleBar::mouseReleaseEvent(QMouseEvent* event)
{
    // The press is forgotten on every release, and the action runs only for a left release over
    // the same button, so sliding off a button cancels it.
    const Button pressed = m_pressed;
    m_pressed = Button::None;
    if (event->button() != Qt::LeftButton || pressed == Button::None ||
        ButtonAt(event->position().toPoint()) != pressed)
        return;
    if (pressed == Button::Close)
        m_window.close();
    else
        m_window.showMinimized();
}

void ClientTitleBar::leaveEvent(QEvent*)
{
    // The pointer has left the bar, so no button stays highlighted.
    if (m_hovered != Button::None) {
        m_hovered = Button::None;
        update();
    }
}

} // namespace qev
