#pragma once

namespace qev {

// The cell of a sheet under a pixel position: round(x / 32 - 0.5), a half going to the even
// neighbour. For whole pixels this is floor(x / 32), except that the first pixel of an
// odd-numbered cell (x = 32, 96, 160) belongs to the cell on its left.
int CellOf(double pixel);

} // namespace qev
