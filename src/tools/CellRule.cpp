#include "tools/CellRule.h"

#include "canvas/CellGeometry.h"
#include "platform/Rounding.h"

namespace qev {

int CellOf(double pixel)
{
    return RoundToInt(pixel / CellSize - 0.5);
}

} // namespace qev
