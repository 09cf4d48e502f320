// The sets of pieces of one way (road, main road, railway, river, footpath) laid on a sheet
// in the same order everywhere.
#pragma once

#include "network.h"
#include "sheet.h"

#include <QString>

namespace sheets {

// "kind piece", the label of one piece of a set.
QString named(const char* kind, const char* piece);

// Adds straight, straight, cross, four curves and four T junctions of `way` at the next free
// cells; main roads get crosswalks at their cross and T junctions. With `withEnds`, the four
// dead ends follow at the start of the next row.
void addWaySet(Sheet& s, Way way, const char* kind, bool withEnds);

// The label part of the diagonal joining the two edges in `mask`: 斜め◢ (E | S), 斜め◤
// (N | W), 斜め◥ (N | E) or 斜め◣ (S | W), after the corner it cuts off.
QString diagonalName(int mask);

// Adds the four diagonals of `way` at the next free cells in the order ◢ ◤ ◥ ◣, so each
// neighbouring pair joins into one line as it would on the map.
void addDiagonals(Sheet& s, Way way, const char* kind);

} // namespace sheets
