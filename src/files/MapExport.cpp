#include "files/MapExport.h"

#include "canvas/MapCanvas.h"
#include "platform/Clipboard.h"

namespace qev {

MapExport::MapExport(Context context) : m_context(context) {}

void MapExport::Copy()
{
    m_context.clipboard.PutPicture(m_context.canvas.Picture1().TakeImage());
}

QString MapExport::SavePngToDesktop()
{
    return {};
}

void MapExport::SavePngAndOpen() {}

void MapExport::SavePngAndPaint() {}

} // namespace qev
