/*
 * Lays the pieces of one way on a sheet in a fixed order. Each piece is an edge mask with a label.
 * addWaySet draws each mask as an opaque tile on the ground colour. From index 0, the eleven
 * pieces fill 0..10, newRow moves to 12 and the dead ends take 12..15. Diagonals are added
 * separately as ready tiles.
 */
#include "wayset.h"

#include "diagonals.h"
#include "palette.h"

#include <QPainter>

namespace sheets {

namespace {

struct Piece
{
    int mask;
    const char* name;
};

const Piece kStraightsAndCorners[] = {
    {E | W, "横"},  {N | S, "縦"},  {N | E | S | W, "十字"},
    {E | S, "角┌"}, {S | W, "角┐"}, {N | E, "角└"},
};
const Piece kTeesAndCorner[] = {
    {N | W, "角┘"}, {E | S | W, "T┬"}, {N | E | W, "T┴"}, {N | E | S, "T├"}, {N | S | W, "T┤"},
};
const Piece kEnds[] = {
    {N, "行止り(上へ)"},
    {E, "行止り(右へ)"},
    {S, "行止り(下へ)"},
    {W, "行止り(左へ)"},
};

const Piece kDiagonals[] = {{E | S, "斜め◢"}, {N | W, "斜め◤"}, {N | E, "斜め◥"}, {S | W, "斜め◣"}};

// True for the cross and the four T junctions, the masks with three or four edges.
bool isJunction(int mask)
{
    return mask == (N | E | S | W) || mask == (E | S | W) || mask == (N | E | W) ||
           mask == (N | E | S) || mask == (N | S | W);
}

} // namespace

QString named(const char* kind, const char* piece)
{
    return QString::fromUtf8(kind) + QLatin1Char(' ') + QString::fromUtf8(piece);
}

void addWaySet(Sheet& s, Way way, const char* kind, bool withEnds)
{
    // The draw lambda holds pc by reference, and makeTile calls it before returning.
    auto add = [&](const Piece& pc) {
        s.add(makeTile(pal::ground,
                       [&](QPainter& p) {
                           if (way == Way::MainRoad && isJunction(pc.mask)) {
                               drawRoadJunction(p, 0, pc.mask, true);
                           } else {
                               drawWay(p, way, pc.mask);
                           }
                       }),
              named(kind, pc.name));
    };
    for (const Piece& pc : kStraightsAndCorners) {
        add(pc);
    }
    for (const Piece& pc : kTeesAndCorner) {
        add(pc);
    }
    if (withEnds) {
        s.newRow();
        for (const Piece& pc : kEnds) {
            add(pc);
        }
    }
}

QString diagonalName(int mask)
{
    for (const Piece& d : kDiagonals) {
        if (d.mask == mask) {
            return QString::fromUtf8(d.name);
        }
    }
    // A mask that is not one of the four diagonals gives an empty string.
    return {};
}

void addDiagonals(Sheet& s, Way way, const char* kind)
{
    for (const Piece& d : kDiagonals) {
        s.add(diagonalTile(way, d.mask), named(kind, d.name));
    }
}

} // namespace sheets
