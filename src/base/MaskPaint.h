#pragma once

#include "base/Colour.h"

#include <QRect>

class QPainter;

namespace qev {

// Draws a rectangle in mask mode: every pixel it covers becomes the bitwise AND of its own
// colour and the rectangle's colour, the outer `borderWidth` pixels with `border`, the inside
// with `fill`. What lies under it stays visible, tinted. Needs a raster paint device.
void PaintMaskRect(QPainter& painter, const QRect& rect, Colour fill, Colour border,
                   int borderWidth);

} // namespace qev
