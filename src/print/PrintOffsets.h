#pragma once

#include <QPointF>
#include <QStringView>

namespace qev {

// The two directions a printed map can be moved in.
enum class OffsetAxis
{
    Down,  // up for negative values
    Across // right; left for negative values
};

// Where the printed map's top-left corner lies on the printable area, in millimetres, as the
// user set it in the settings panel. Both offsets start at 0 and are kept for the run only.
class PrintOffsets
{
public:
    // The offset of `axis` as the user typed it: read by the numeric-field rule (full-width
    // characters count, text without a number is 0) and kept within a kilometre either way, so
    // that an offset beyond any paper only pushes the map off the page.
    void SetOffsetText(OffsetAxis axis, QStringView text);

    // x across, y down.
    QPointF TopLeftMm() const { return m_topLeftMm; }

private:
    QPointF m_topLeftMm;
};

} // namespace qev
