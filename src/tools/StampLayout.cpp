/*
 * Places stamp text on a cell and picks a road number's point size from its visible length.
 */
#include "tools/StampLayout.h"

#include "base/Rounding.h"
#include "canvas/CellGeometry.h"

#include <QTextBoundaryFinder>

namespace qev {

namespace {

// Characters as the user sees them (grapheme clusters), counted up to `limit`.
int VisibleCharacters(const QString& text, int limit)
{
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    int count = 0;
    // Counting stops at the limit, so a long text is not walked to its end.
    while (count < limit && finder.toNextBoundary() > 0)
        ++count;
    return count;
}

} // namespace

QPoint StampOrigin(QPoint cell, QSize measured, int shiftRight)
{
    // A 20 x 14 text in cell (64, 32) with shift 2 starts at x = 64 + 6 + 2 = 72, y = 32 + 9 - 2 =
    // 39.
    const double x = cell.x() + (CellSize - measured.width()) / 2.0 + shiftRight;
    const double y = cell.y() + (CellSize - measured.height()) / 2.0 - 2;
    return QPoint(RoundToInt(x), RoundToInt(y));
}

double RoadNumberSize(const QString& text)
{
    return VisibleCharacters(text, LongRoadNumberLength) < LongRoadNumberLength
               ? RoadNumberPoints
               : LongRoadNumberPoints;
}

} // namespace qev
