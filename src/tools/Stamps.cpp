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
    const TextFont font{m_context.stampFont.Name(), TextStampPoints, true};
    MapCanvas& canvas = m_context.canvas;
    // While the text is typed the view shows it stamped; the map changes only with the answer.
    const QString workText = m_context.dialogs.InputBoxWithPreview(
        QStringLiteral("文字入力"), QStringLiteral("文字"),
        [&canvas, &font](const QString& typed) { PreviewText(canvas, typed, font); });
    canvas.ClearPreview();
    const QPoint at =
        StampOrigin(canvas.CursorPos(), MeasurePictureText(workText, font), TextStampShift);
    MapEdit edit = canvas.BeginEdit();
    DrawOutlinedText(edit.Map(), workText, at, font);
}

void Stamps::PreviewText(MapCanvas& canvas, const QString& text, const TextFont& font)
{
    if (text.isEmpty()) {
        canvas.ClearPreview();
        return;
    }
    const QSize size = MeasurePictureText(text, font);
    const QPoint at = StampOrigin(canvas.CursorPos(), size, TextStampShift);
    // The part of the map the text and its outline can touch, with room for glyphs that
    // reach past their measured box; drawn on a copy of that part.
    constexpr int Margin = 4;
    const QRect area = QRect(at, size).adjusted(-Margin, -Margin, Margin, Margin) &
                       QRect(QPoint(0, 0), canvas.Picture1().Size());
    if (area.isEmpty()) {
        canvas.ClearPreview();
        return;
    }
    Surface patch(colours::White, 0, Surface::Sizing::FollowsPicture);
    patch.SetPicture(canvas.Picture1().Pixels().copy(area));
    DrawOutlinedText(patch, text, at - area.topLeft(), font);
    canvas.ShowPreview(patch.TakeImage(), area.topLeft());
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
