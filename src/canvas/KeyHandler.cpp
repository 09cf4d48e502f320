#include "canvas/KeyHandler.h"

#include "base/WindowsKeys.h"
#include "canvas/CellGeometry.h"
#include "canvas/MapCanvas.h"
#include "canvas/TileStepper.h"
#include "platform/FileTests.h"
#include "platform/Messages.h"
#include "platform/PictureFile.h"

namespace qev {

KeyHandler::KeyHandler(Context context) : m_context(std::move(context)) {}

void KeyHandler::HandleKey(int keyCode, int shiftState)
{
    if (m_context.panelOpen && m_context.panelOpen())
        return;

    switch (keyCode) {
    case keys::Enter:
        m_context.tiles.ReselectTile();
        break;
    case keys::Space:
        if (shiftState == 0)
            m_context.tiles.SelectNextTile();
        else
            m_context.tiles.SelectPreviousTile();
        break;
    case keys::PageUp:
        m_context.tiles.SelectPreviousTile();
        break;
    case keys::PageDown:
        m_context.tiles.SelectNextTile();
        break;
    case keys::Left:
    case keys::Up:
    case keys::Right:
    case keys::Down:
        MoveCursor(keyCode);
        break;
    case keys::Delete:
        ClearCell();
        break;
    default:
        break;
    }

    if (keyCode == keys::F12 && shiftState == keys::ShiftBit)
        PasteFromSettingsFolder();
}

void KeyHandler::MoveCursor(int keyCode)
{
    MapCanvas& canvas = m_context.canvas;
    QPoint pos = canvas.CursorPos();
    const QSize map = canvas.Picture1().Size();
    switch (keyCode) {
    case keys::Left:
        if (pos.x() - CellSize >= 0)
            pos.rx() -= CellSize;
        break;
    case keys::Up:
        if (pos.y() - CellSize >= 0)
            pos.ry() -= CellSize;
        break;
    case keys::Right:
        if (map.width() > pos.x() + CellSize)
            pos.rx() += CellSize;
        break;
    case keys::Down:
        if (map.height() > pos.y() + CellSize)
            pos.ry() += CellSize;
        break;
    default:
        break;
    }
    canvas.SetCursorPos(pos);
}

void KeyHandler::ClearCell()
{
    MapCanvas& canvas = m_context.canvas;
    const QRect cells = canvas.CursorRect();
    canvas.BeginEdit().Map().FillBox(cells.left(), cells.top(), cells.right(), cells.bottom(),
                                     colours::White);
}

void KeyHandler::PasteFromSettingsFolder()
{
    MapCanvas& canvas = m_context.canvas;
    // The snapshot is taken even when there turns out to be nothing to paste.
    MapEdit paste = canvas.BeginEdit();
    if (!NormalFileExists(m_context.settingsFolder + QStringLiteral("/vapp5m.sys")))
        return;
    if (!PaintPastedPicture(paste.Map()))
        return;

    if (!Ask(m_context.dialogs, QStringLiteral("よろしいですか？"), m_context.caption))
        canvas.RestoreUndoSnapshot();
}

bool KeyHandler::PaintPastedPicture(Surface& map)
{
    MapCanvas& canvas = m_context.canvas;
    // A picture that is missing or cannot be read leaves nothing to paste: the user is told
    // why; the snapshot stays taken.
    const LoadedPicture loaded =
        LoadPictureFile(m_context.settingsFolder + QStringLiteral("/mmap.sys"));
    if (!loaded.Ok()) {
        Warn(m_context.dialogs, loaded.error, m_context.caption);
        return false;
    }
    Surface& scratch = canvas.Picture2();
    scratch.SetPicture(loaded.picture);
    const QRect picture(QPoint(0, 0), scratch.Size());
    map.PaintAt(scratch.Pixels(), QRect(canvas.CursorPos(), picture.size()), picture);
    // Painted: the picture's memory goes before the question is asked.
    scratch.Release();
    return true;
}

} // namespace qev
