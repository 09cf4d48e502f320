#include "tools/ToolCells.h"

namespace qev {

ToolCells::ToolCells(Context context) : m_context(context) {}

void ToolCells::StampText() {}

void ToolCells::ImportImage() {}

void ToolCells::ApplyFillCell() {}

void ToolCells::StampRoadNumber() {}

} // namespace qev
