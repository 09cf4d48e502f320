/*
 * Paints a push button whose face is a flat colour: the style draws only the bevel and no label,
 * the colour fills the contents area, and a focus frame is drawn inside it while the button has
 * focus.
 */
#include "tools/ui/ColourButton.h"

#include <QStyleOptionButton>
#include <QStylePainter>

namespace qev {

ColourButton::ColourButton(QWidget* parent) : QPushButton(parent) {}

void ColourButton::SetBackColour(Colour colour)
{
    // An unchanged colour causes no repaint.
    if (colour == m_colour)
        return;
    m_colour = colour;
    update();
}

void ColourButton::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    painter.drawControl(QStyle::CE_PushButtonBevel, option);
    // The face inside the bevel shows the colour itself, unshaded.
    const QRect face = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
    painter.fillRect(face, m_colour.ToQColor());
    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        // The focus frame is inset one pixel so that it lies over the colour rather than on the
        // bevel.
        focus.rect = face.adjusted(1, 1, -1, -1);
        painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
    }
}

} // namespace qev
