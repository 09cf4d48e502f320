// Diagonal pieces: a way at 45 degrees between the midpoints of two neighbouring cell edges.
//
// Every row and every column of a diagonal shows the cross-section of the straight piece
// (its edge lines, fill and centre line, the same pixels and colours), moved on by one pixel
// from row to row. So diagonals laid in a staircase make one unbroken 45-degree line, and a
// diagonal beside any piece that ends at the same edge midpoint (straight, curve, T, cross,
// bridge) turns the line by 45 degrees right at their shared edge. Dashes and ticks keep the
// straight piece's 16-pixel rhythm along the line, with a gap at every edge crossing.
#pragma once

#include "network.h"

#include <QImage>

namespace sheets {

// A diagonal of `way` joining the two neighbouring edges in `mask` (E | S, N | W, N | E or
// S | W): it cuts off the cell corner between them.
QImage diagonalTile(Way way, int mask);

// A straight ordinary road through the opposite edges in `straightMask` (E | W or N | S) with
// the diagonal road of `diagonalMask` running across it. Alone it joins the diagonal to the
// straight road; the two halves of a crossing lie side by side (or one above the other).
QImage roadWithDiagonal(int straightMask, int diagonalMask);

} // namespace sheets
