#pragma once

#include <QSize>
#include <QStringView>

#include <optional>

namespace qev {

// The map size in cells that the two size fields ask for, or nothing when either field holds
// no number in range (3 to 32 columns, 3 to 24 rows). Each field counts as the number its
// text begins with; an empty or non-numeric text counts as 0.
std::optional<QSize> MapSizeFromFields(QStringView widthText, QStringView heightText);

// True for a map size in cells that a map may have (3 to 32 columns, 3 to 24 rows).
bool MapSizeInRange(QSize cells);

// The caption of the size label for a canvas of that outer size: " ( 386 x 322 )".
QString SizeLabelText(QSize outer);

} // namespace qev
