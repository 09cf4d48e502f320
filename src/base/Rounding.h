#pragma once

#include <QtGlobal>

#include <optional>

namespace qev {

// The nearest integer to v, a half going to the even neighbour (0.5 -> 0, 1.5 -> 2,
// -0.5 -> 0), in double precision. Infinite and NaN values come back unchanged.
double RoundHalfEven(double v);

// RoundHalfEven(v) as a 16-bit integer, or nothing when it does not fit (or v is NaN).
std::optional<qint16> RoundToInt16(double v);

// RoundHalfEven(v) as an int, clamped to the int range; NaN gives 0. For geometry, where the
// values are small and known to fit.
int RoundToInt(double v);

} // namespace qev
