// Building drawings: small front views standing on the ground of a tile, and
// flat roofs seen from above for large buildings built from several cells.
#pragma once

#include "sheet.h"

#include <QColor>
#include <QPainterPath>
#include <QRectF>
#include <QString>

#include <functional>

class QPainter;

namespace sheets::bld {

// A soft shadow on the ground under a building from x0 to x1 at height y.
void shadow(QPainter& p, double x0, double x1, double y);

// A house with a gable roof; `body` is the wall rectangle.
void house(QPainter& p, const QRectF& body, const QColor& roof, const QColor& wall);

// A flat-roofed block with `rows` x `cols` windows.
void block(QPainter& p, const QRectF& body, const QColor& wall, const QColor& window, int rows,
           int cols);

// A row of windows inside `area`.
void windows(QPainter& p, const QRectF& area, const QColor& window, int rows, int cols);

// A label board with centred text.
void board(QPainter& p, const QRectF& box, const QColor& face, const QString& text,
           const QColor& ink, double pixelSize);

// A shop awning with stripes across `box`.
void awning(QPainter& p, const QRectF& box, const QColor& stripe);

// A temple or shrine hall roof (curved eaves) over `body`.
void templeRoof(QPainter& p, const QRectF& body, const QColor& roof, double height);

// The part inside one cell of a shape that spans several cells: its outer
// border runs along the cell edges named in `edges` (network.h Edge bits),
// `inset` px inside the cell, with corners of `radius`. Elsewhere the shape
// runs past the cell edge so neighbouring pieces join.
QPainterPath blockShape(int edges, double inset, double radius);

// One cell of a roof seen from above that spans several cells. The roof
// border runs along the cell edges named in `edges` (network.h Edge bits),
// 2 px inside the cell, with rounded outer corners.
void roofPiece(QPainter& p, int edges, const QColor& face, const QColor& rim);

// One cell of a fenced site (school ground, plant) seen from above.
void sitePiece(QPainter& p, int edges, const QColor& face, const QColor& fence);

// Puts the nine pieces of a block that spans 3 x 3 cells on the sheet, with their top-left at
// (leftCol, topRow): piece(p, edges) draws one cell, `edges` naming the block's outer edges
// that run along that cell (network.h Edge bits); labels are `name` and the piece's place.
void addNinePatch(Sheet& s, int topRow, int leftCol, const char* name,
                  const std::function<void(QPainter&, int)>& piece, const QColor& ground);

} // namespace sheets::bld
