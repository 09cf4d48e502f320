/*
 * Stores each panel's open flag and emits Changed only when a flag flips.
 */
#include "app/Panels.h"

namespace qev {

void Panels::SetOpen(PanelId panel, bool open)
{
    bool& state = m_open.at(std::size_t(panel));
    if (state == open)
        return;
    state = open;
    emit Changed(panel);
}

} // namespace qev
