// Builders of the five sheets. Each returns a finished sheet.
#pragma once

#include "sheet.h"

namespace sheets {

// Rows of each tile page and of the tool sheet. A page and the tool sheet are
// shown together in one palette strip of at most 28 rows.
constexpr int kPageRows = 16;
constexpr int kToolRows = 12;
static_assert(kPageRows + kToolRows <= 28, "palette strip holds at most 28 rows");
static_assert(kPageRows >= 10, "pages have at least 10 rows");

Sheet buildRoadPage();     // amapiconA0: roads and railways
Sheet buildNaturePage();   // amapiconA1: rivers, sea, land cover
Sheet buildBuildingPage(); // amapiconA2: buildings and sites
Sheet buildSymbolPage();   // amapiconA3: map symbols and plain grounds
Sheet buildToolSheet();    // amapiconB0: overlays and tool buttons

} // namespace sheets
