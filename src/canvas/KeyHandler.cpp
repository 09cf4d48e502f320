/*
 * Routes key codes to tile stepping, cursor moves, clearing and pasting. It acts on the canvas and
 * tile stepper passed in through Context, and does nothing while panelOpen, when set, returns
 * true.
 */
#include "canvas/KeyHandler.h"

#include "base/WindowsKeys.h"
#include "canvas/CellGeometry.h"
#include "canvas/MapCanvas.h"
#include "canvas/TileStepper.h"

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
        // Space with any modifier steps back, not only with Shift.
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

    // F12 is checked outside the switch. Only Shift alone pastes, so F12 with no modifier or with
    // Ctrl+Shift does nothing, and an unset paste is skipped.
    if (keyCode == keys::F12 && shiftState == keys::ShiftBit && m_context.paste)
        m_context.paste();
}

void KeyHandler::MoveCursor(int keyCode)
{
    MapCanvas& canvas = m_context.canvas;
    // CursorPos is a range's top-left cell, and SetCursorPos below collapses any range onto that
    // cell after the step.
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
        // The next cell must start inside the map: with width 96 and x 64 the test 96 > 96 fails,
        // so the cursor stays in the last column.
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
    // Opening the edit takes the undo snapshot; the edit stays open until it leaves scope at the
    // end of this method.
    MapEdit edit = canvas.BeginEdit();
    edit.Map().FillBox(cells.left(), cells.top(), cells.right(), cells.bottom(), colours::White);
}

} // namespace qev
