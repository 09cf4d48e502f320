#include "print/PrintOffsets.h"

#include "base/NumericValue.h"

#include <algorithm>

namespace qev {

namespace {

// Keeping an offset finite keeps the drawing arithmetic finite too.
constexpr double MaxOffsetMm = 1000000;

} // namespace

void PrintOffsets::SetOffsetText(OffsetAxis axis, QStringView text)
{
    const double mm = std::clamp(FieldValue(text), -MaxOffsetMm, MaxOffsetMm);
    if (axis == OffsetAxis::Down)
        m_topLeftMm.setY(mm);
    else
        m_topLeftMm.setX(mm);
}

} // namespace qev
