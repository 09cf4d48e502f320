#pragma once

#include <QPoint>
#include <QVector>

namespace qev {

class MapEdit;

// The tools that cells of the tool sheet open. Each runs at the map's cursor.
class ToolCellActions
{
public:
    virtual ~ToolCellActions() = default;

    virtual void StampText() = 0;     // cell 47
    virtual void ImportImage() = 0;   // cell 46
    virtual void ApplyFillCell() = 0; // cell 45
    // After the plates 11 and 17 are laid on `cells`: the number goes into the plates' edit.
    virtual void StampRoadNumber(MapEdit& plate, const QVector<QPoint>& cells) = 0;
};

} // namespace qev
