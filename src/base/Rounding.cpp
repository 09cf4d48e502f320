/*
 * Rounds doubles half to even under the round-to-nearest mode, then narrows them: RoundToInt16
 * refuses values outside 16 bits, RoundToInt clamps them.
 */
#include "base/Rounding.h"

#include <cfenv>
#include <cmath>
#include <limits>

namespace qev {

double RoundHalfEven(double v)
{
    if (!std::isfinite(v))
        return v;
    // nearbyint follows the current rounding mode; make sure it is round-to-nearest-even.
    const int mode = std::fegetround();
    if (mode == FE_TONEAREST)
        return std::nearbyint(v);
    // The caller's mode is put back afterwards, so the rest of the thread sees it unchanged.
    std::fesetround(FE_TONEAREST);
    const double r = std::nearbyint(v);
    std::fesetround(mode);
    return r;
}

std::optional<qint16> RoundToInt16(double v)
{
    const double r = RoundHalfEven(v);
    // For example, 32767.5 rounds to the even 32768 and is refused, while -32768.5 rounds to
    // -32768 and is kept.
    if (std::isnan(r) || r < -32768.0 || r > 32767.0)
        return std::nullopt;
    return static_cast<qint16>(r);
}

int RoundToInt(double v)
{
    const double r = RoundHalfEven(v);
    if (std::isnan(r))
        return 0;
    if (r <= double(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    if (r >= double(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    return static_cast<int>(r);
}

} // namespace qev
