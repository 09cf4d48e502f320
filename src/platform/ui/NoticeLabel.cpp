/*
 * Shows a dark rounded label near the bottom of its window and hides it after ShownMilliseconds.
 * Show sets the text, sizes, places and raises the label, then restarts the single-shot timer, so
 * a new notice replaces the old one with a full time.
 */
#include "platform/ui/NoticeLabel.h"

#include "platform/TextFont.h"

#include <QAccessible>

namespace qev {

namespace {
// Distance of the notice from the window's bottom edge, in pixels.
constexpr int BottomGap = 28;
} // namespace

NoticeLabel::NoticeLabel(QWidget& window) : QLabel(&window)
{
    setObjectName(QStringLiteral("notice"));
    setFont(MakeFont({fonts::Gothic, 10}));
    setStyleSheet(QStringLiteral("QLabel#notice { background: rgb(48, 48, 48); color: white;"
                                 " border-radius: 6px; padding: 6px 16px; }"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    hide();
    m_hideTimer.setSingleShot(true);
    m_hideTimer.setInterval(ShownMilliseconds);
    connect(&m_hideTimer, &QTimer::timeout, this, &QWidget::hide);
}

void NoticeLabel::Show(const QString& text)
{
    setText(text);
    setAccessibleName(text);
    adjustSize();
    PlaceInWindow();
    raise();
    show();
    m_hideTimer.start();
    // Screen readers announce the text as an alert.
    QAccessibleEvent alert(this, QAccessible::Alert);
    QAccessible::updateAccessibility(&alert);
}

void NoticeLabel::PlaceInWindow()
{
    const QWidget* window = parentWidget();
    // A window of 800 by 600 and a label of 200 by 30 give x 300, y 600-28-30 = 542.
    move((window->width() - width()) / 2, window->height() - BottomGap - height());
}

} // namespace qev
