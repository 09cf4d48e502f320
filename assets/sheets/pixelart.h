// Crisp pixel drawing: shapes made of whole pixels, with no blending at their edges, so they
// stay sharp at 1x and leave no fringe when a cell is laid over another. The painter must be
// moved by whole pixels only.
#pragma once

#include "sheet.h"

#include <QColor>
#include <QPoint>
#include <QPointF>

#include <initializer_list>

class QPainter;

namespace sheets::px {

// The pixels whose centres lie at a distance in [inner, outer) from `centre`. Centre (16, 16)
// is the middle of the cell, so rings are symmetric.
void ring(QPainter& p, QPointF centre, double inner, double outer, const QColor& c);
inline void disc(QPainter& p, QPointF centre, double radius, const QColor& c)
{
    ring(p, centre, -1, radius, c);
}

// A small picture given row by row, each character naming its pixel's colour in `colours`;
// characters not named there (such as '.') are left alone.
struct Ink
{
    char key;
    QColor colour;
};
void picture(QPainter& p, QPoint topLeft, std::initializer_list<const char*> rows,
             std::initializer_list<Ink> colours);

// A one- or two-colour picture: '#' is `ink`, 'o' is `back`.
void pattern(QPainter& p, QPoint topLeft, std::initializer_list<const char*> rows,
             const QColor& ink, const QColor& back = QColor());

// The pixels of an upright triangle (or, with `down`, one standing on its point) whose flat
// side spans x0..x1 at row yFlat and whose point lies at row yPoint on the middle column.
void triangle(QPainter& p, double x0, double x1, int yFlat, int yPoint, const QColor& c);

// `draw` painted without smoothing, then ringed by `width` pixels of `halo` (the eight
// neighbours of every ink pixel, `width` times), so it reads on any tile beneath.
DrawFn haloed(const DrawFn& draw, const QColor& halo, int width);

} // namespace sheets::px
