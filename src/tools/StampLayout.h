#pragma once

#include <QPoint>
#include <QSize>
#include <QString>

namespace qev {

// Point sizes of the stamps: the text stamp always 10; a road number 10 for one or two
// characters and 8 for three or more.
inline constexpr double TextStampPoints = 10;
inline constexpr double RoadNumberPoints = 10;
inline constexpr double LongRoadNumberPoints = 8;
inline constexpr int LongRoadNumberLength = 3;

// The text stamp lies this many pixels right of a road number of the same text.
inline constexpr int TextStampShift = 2;

// Top-left at which a text of `measured` pixels (advance width, line height) is drawn so that
// it is centred on the cell whose origin is `cell`, moved `shiftRight` pixels to the right and
// 2 pixels up; halves go to the even neighbour. Wider texts run into the neighbouring cells
// on both sides.
QPoint StampOrigin(QPoint cell, QSize measured, int shiftRight);

// The point size of a road number: characters are counted as the user sees them, so a
// letter with combining marks or an emoji made of several code points counts once.
double RoadNumberSize(const QString& text);

} // namespace qev
