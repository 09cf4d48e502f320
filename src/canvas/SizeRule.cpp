/*
 * Checks map sizes in cells against the column and row limits and turns a canvas's outer pixel
 * size into the size label's caption.
 */
#include "canvas/SizeRule.h"

#include "base/NumericValue.h"
#include "base/Rounding.h"
#include "canvas/CellGeometry.h"

#include <QString>

namespace qev {

std::optional<QSize> MapSizeFromFields(QStringView widthText, QStringView heightText)
{
    const double w = FieldValue(widthText);
    const double h = FieldValue(heightText);
    // The range is checked before rounding, so a field reading 2.6 is refused even though it would
    // round to 3.
    if (!(w >= MinMapColumns && w <= MaxMapColumns && h >= MinMapRows && h <= MaxMapRows))
        return std::nullopt;
    return QSize(RoundToInt(w), RoundToInt(h));
}

bool MapSizeInRange(QSize cells)
{
    return cells.width() >= MinMapColumns && cells.width() <= MaxMapColumns &&
           cells.height() >= MinMapRows && cells.height() <= MaxMapRows;
}

QString SizeLabelText(QSize outer)
{
    return QStringLiteral(" ( %1 x %2 )").arg(outer.width()).arg(outer.height());
}

} // namespace qev
