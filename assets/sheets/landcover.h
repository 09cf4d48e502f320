// Land covers that fill whole cells and repeat from cell to cell: woods, fields and the like.
#pragma once

#include "sheet.h"

namespace sheets {

// Adds two rows at the next free cells: park with trees, broadleaf, conifer and mixed wood,
// bamboo, cherry trees; then field, paddy, orchard, tea, flower bed and wasteland.
void addLandCovers(Sheet& s);

} // namespace sheets
