#pragma once

#include "base/Surface.h"

#include <QVector>

namespace qev {

class MapCanvas;

// One change to the map image that undo can take back. Only MapCanvas::BeginEdit makes one,
// after it has copied the map into the undo snapshot, so whatever is drawn through Map() while
// the edit lives is one undo step. Parts of a change that run one after the other (a plate and
// the number written on it) share one edit by handing it on.
class MapEdit
{
public:
    MapEdit(const MapEdit&) = delete;
    MapEdit& operator=(const MapEdit&) = delete;

    // The map image to draw on.
    Surface& Map() { return m_map; }
    // Copies the picture with its top-left at each of the points (the cells of a range), and
    // tells the change once.
    void PaintAtEach(const QImage& picture, const QVector<QPoint>& at)
    {
        const Surface::Batch batch(m_map);
        for (const QPoint point : at)
            m_map.PaintAt(picture, point);
    }

private:
    friend class MapCanvas;
    explicit MapEdit(Surface& map) : m_map(map) {}

    Surface& m_map;
};

} // namespace qev
