#pragma once

#include "base/Surface.h"

#include <QVector>

namespace qev {

class MapCanvas;

// One change to the map image that undo can take back. Only MapCanvas::BeginEdit makes one,
// after it has copied the map into the undo snapshot, so whatever is drawn through Map() while
// the edit lives is one undo step. Parts of a change that run one after the other (a plate and
// the number written on it) share one edit by handing it on. An edit begun while another is
// open (a key command arriving while a question of the first is shown) joins it: it takes no
// snapshot of its own, and one undo takes back both.
//
// The map is reached through a named edit only, so that nothing draws on it once its edit has
// ended.
class MapEdit
{
public:
    MapEdit(const MapEdit&) = delete;
    MapEdit& operator=(const MapEdit&) = delete;
    ~MapEdit();

    // The map image to draw on, while this edit lives.
    Surface& Map() & { return m_map; }
    Surface& Map() && = delete;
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
    MapEdit(MapCanvas& canvas, Surface& map) : m_canvas(canvas), m_map(map) {}

    MapCanvas& m_canvas;
    Surface& m_map;
};

} // namespace qev
