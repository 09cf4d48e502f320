/*
 * Maps a pixel coordinate to its cell index by dividing by CellSize.
 */
#include "tools/CellRule.h"

#include "base/Rounding.h"
#include "canvas/CellGeometry.h"

namespace qev {

int CellOf(double pixel)
{
    return RoundToInt(pixel / CellSize - 0.5);
}

} // namespace qev
