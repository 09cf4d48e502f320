// Sea coasts, land covers and trees. Covers are uniform up to each cell
// edge (or repeat with the cell), so neighbouring cells of one cover join.
#pragma once

#include <QColor>
#include <QPointF>

class QPainter;

namespace sheets {

// Cell quadrants, combined as bit masks, used to say which part is sea.
enum Quadrant : int
{
    NW = 1,
    NE = 2,
    SE = 4,
    SW = 8
};

// Draws the coast of a cell whose sea covers the quadrants in `sea`. The
// shore line enters a cell edge at its midpoint, so any two cells whose
// shared edge has sea on the same half join. Straight shores run through the
// centre; a single sea or land quadrant is rounded.
void drawCoast(QPainter& p, int sea);

// Light wave marks on a sea or lake area, kept away from the cell edges.
void drawWaves(QPainter& p, bool many);

enum class Tree
{
    Broadleaf,
    Conifer,
    Round,
    Blossom,
    Palm,
    Fruit
};

// One tree standing at `base` (foot of the trunk), `size` pixels tall.
void drawTree(QPainter& p, Tree kind, QPointF base, double size);

// Land cover patterns that fill the whole cell.
void drawGrass(QPainter& p);
void drawField(QPainter& p);
void drawPaddy(QPainter& p);
void drawOrchard(QPainter& p);
void drawTea(QPainter& p);
void drawWasteland(QPainter& p);
void drawBamboo(QPainter& p);
void drawFlowerBed(QPainter& p);
void drawPaving(QPainter& p, const QColor& joint);

} // namespace sheets
