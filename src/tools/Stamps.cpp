#include "tools/Stamps.h"

#include "base/Surface.h"
#include "canvas/MapCanvas.h"
#include "platform/Dialogs.h"
#include "tools/OutlinedText.h"
#include "tools/StampFont.h"
#include "tools/StampLayout.h"

namespace qev {

Stamps::Stamps(Context context) : m_context(std::move(context)) {}

void Stamps::StampText()
{
    const QString workText =
        m_context.dialogs.InputBox(QStringLiteral("文字入力"), QStringLiteral("文字"));
    const TextFont font{m_context.stampFont.Name(), TextStampPoints, true};
    MapCanvas& canvas = m_context.canvas;
    const QPoint at =
        StampOrigin(canvas.CursorPos(), MeasurePictureText(workText, font), TextStampShift);
    DrawOutlinedText(canvas.BeginEdit().Map(), workText, at, font);
}

void Stamps::StampRoadNumber(MapEdit& plate, const QVector<QPoint>& cells)
{
    const QString workText =
        m_context.dialogs.InputBox(QStringLiteral("道路番号"), m_context.caption);
    const TextFont font{m_context.stampFont.Name(), RoadNumberSize(workText), true};
    const QSize size = MeasurePictureText(workText, font);
    const QVector<QPoint> plates =
        cells.isEmpty() ? QVector<QPoint>{m_context.canvas.CursorPos()} : cells;
    const Surface::Batch batch(plate.Map());
    for (const QPoint cell : plates)
        DrawOutlinedText(plate.Map(), workText, StampOrigin(cell, size, 0), font);
}

} // namespace qev
