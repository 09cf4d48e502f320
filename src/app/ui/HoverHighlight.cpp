/*
 * A hover overlay that takes no mouse input and stays hidden until ShowOver places it over a
 * rectangle of its parent; it paints its whole area in mask mode.
 */
#include "app/ui/HoverHighlight.h"

#include "base/MaskPaint.h"

#include <QPainter>

namespace qev {

namespace {
constexpr Colour Tint{0x80FFFF};
}

HoverHighlight::HoverHighlight(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    hide();
}

void HoverHighlight::ShowOver(const QRect& rect)
{
    setGeometry(rect);
    show();
}

void HoverHighlight::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    PaintMaskRect(painter, rect(), Tint, Tint, 1);
}

} // namespace qev
