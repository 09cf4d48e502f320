#!/usr/bin/python3
"""Ranges of cells through the real window: a drag selects cells, tiles and overlays land on
every cell of a range as one undo step, the whole map is one gesture away, a single click or a
key command ends a range; and the desktop shortcut keys, with the file list's double-click."""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import harness  # noqa: E402
import mapview as mv  # noqa: E402
from test_files import (FIRST_LISTED, PANEL_FACE, answer_box, data_path,  # noqa: E402
                        type_name, wait_panel_closed, wait_saved_alone)


def drag_cells(editor, start, end, cols=12, rows=10):
    editor.drag(mv.cell_centre(cols, rows, *start), mv.cell_centre(cols, rows, *end))


def place_on(model, cells, picture):
    for col, row in cells:
        model.place(col, row, picture)


def cells_of(col, row, cols, rows):
    return [(c, r) for r in range(row, row + rows) for c in range(col, col + cols)]


NOTICE_BAND = [(x, 531) for x in range(300, 500)]   # across the notice over the window's foot
NOTICE_FACE = (48, 48, 48)


def notice_shown(shot):
    return any(shot.getpixel(point) == NOTICE_FACE for point in NOTICE_BAND)


def wait_panel_open(editor):
    editor.wait_for_screen(lambda shot: shot.getpixel(PANEL_FACE) != mv.GREEN,
                           what="the file panel to open")


class RangeTest(harness.EditorTestCase):

    def test_a_dragged_range_takes_a_tile_and_one_undo_takes_it_back(self):
        page = mv.load_sheet("amapiconA0.bmp")
        model = mv.MapModel(12, 10)
        with self.editor() as editor:
            # Dragged up and to the left: the range is the same.
            drag_cells(editor, (5, 3), (1, 1))
            mv.wait_for_map(editor, model, (1, 1, 5, 3), "a 5 x 3 range dragged")

            mv.place_tile(editor, 1, 2)
            laid = model.copy()
            place_on(laid, cells_of(1, 1, 5, 3), mv.sheet_cell(page, 1, 2))
            mv.wait_for_map(editor, laid, (1, 1, 5, 3), "a tile laid over the range")

            editor.key("ctrl+z")
            mv.wait_for_map(editor, model, (1, 1, 5, 3), "one undo takes the whole range back")

            # A click on one cell ends the range; the next tile lands there alone.
            editor.click(*mv.cell_centre(12, 10, 3, 2))
            mv.place_tile(editor, 3, 4)
            model.place(3, 2, mv.sheet_cell(page, 3, 4))
            mv.wait_for_map(editor, model, (3, 2), "a clicked cell acts alone")

            # Enter and Delete over a range dragged past the map's edge.
            editor.drag(mv.cell_centre(12, 10, 9, 7), (mv.VIEWPORT[0] + mv.VIEWPORT[2] - 4,
                                                      mv.VIEWPORT[1] + mv.VIEWPORT[3] - 4))
            editor.key("Return")
            place_on(model, cells_of(9, 7, 3, 3), mv.sheet_cell(page, 3, 4))
            mv.wait_for_map(editor, model, (9, 7, 3, 3), "Enter over a range at the corner")
            editor.key("Delete")
            for cell in cells_of(9, 7, 3, 3):
                model.clear(*cell)
            mv.wait_for_map(editor, model, (9, 7, 3, 3), "Delete clears the range")

            # An arrow key: the range's top-left cell, then one step.
            editor.key("Up")
            mv.wait_for_map(editor, model, (9, 6), "an arrow key ends the range")

    def test_an_overlay_down_a_dragged_column_of_seven_cells(self):
        with self.editor() as editor:
            composer = mv.Composer(editor)
            composer.tile(0, 1, 2, [(2, 1)])
            composer.scroll_to(composer.tool_scroll)
            drag_cells(editor, (2, 1), (2, 7))
            mv.wait_for_map(editor, composer.model, (2, 1, 1, 7), "a column of seven cells")

            # Overlay 7 of the tool sheet over the column, laid over the tile in (2, 1).
            page_rows = mv.sheet_cells(composer.pages[0])[1]
            editor.click(*mv.palette_cell_centre(1, page_rows + 1, composer.scroll))
            before = composer.model.copy()
            for cell in cells_of(2, 1, 1, 7):
                composer.model.overlay(*cell, mv.sheet_cell(composer.tools, 1, 1))
            mv.wait_for_map(editor, composer.model, (2, 1, 1, 7), "the overlay down the column")

            editor.click(*mv.toolbar_centre("undo"))
            mv.wait_for_map(editor, before, (2, 1, 1, 7), "undo takes every overlay back")

    def test_the_whole_map_in_one_gesture_and_key_commands_address_one_cell(self):
        page = mv.load_sheet("amapiconA0.bmp")
        model = mv.MapModel(12, 10)
        with self.editor() as editor:
            editor.key("ctrl+a")
            mv.wait_for_map(editor, model, (0, 0, 12, 10), "Ctrl+A selects the whole map")
            mv.place_tile(editor, 2, 3)
            place_on(model, cells_of(0, 0, 12, 10), mv.sheet_cell(page, 2, 3))
            mv.wait_for_map(editor, model, (0, 0, 12, 10), "ground over the whole map")

            # A key command moves the cursor as it always did, from the range's top-left.
            result = editor.send_key_command("39_0", timeout=15)
            self.assertEqual(result.returncode, 0, result.stderr)
            mv.wait_for_map(editor, model, (1, 0), "a key command ends the range")

            # A double-click round the map selects it all again.
            left, top = mv.canvas_outer_origin(12, 10)
            editor.double_click(left - 10, top + 40)
            mv.wait_for_map(editor, model, (0, 0, 12, 10), "a double-click round the map")

            # A double-click inside a range lays the held tile over the whole range, though
            # its first click alone would end the range.
            drag_cells(editor, (4, 4), (6, 5))
            mv.place_tile(editor, 0, 0)
            editor.key("Delete")
            for cell in cells_of(4, 4, 3, 2):
                model.clear(*cell)
            mv.wait_for_map(editor, model, (4, 4, 3, 2), "a tile laid and deleted on a range")
            editor.double_click(*mv.cell_centre(12, 10, 5, 4))
            place_on(model, cells_of(4, 4, 3, 2), mv.sheet_cell(page, 0, 0))
            mv.wait_for_map(editor, model, (4, 4, 3, 2), "a double-click in a range")


class ShortcutKeyTest(harness.EditorTestCase):

    def test_panel_keys_and_the_file_list(self):
        page = mv.load_sheet("amapiconA0.bmp")
        model = mv.MapModel(12, 10)
        with self.editor() as editor:
            mv.place_tile(editor, 4, 1)
            model.place(0, 0, mv.sheet_cell(page, 4, 1))
            mv.wait_for_map(editor, model, (0, 0), "a tile placed")

            # Ctrl+S: the save panel; Ctrl+A in its name field selects the field's text only.
            editor.key("ctrl+s")
            wait_panel_open(editor)
            type_name(editor, "sta.bmp")
            editor.key("Return")
            wait_saved_alone(editor, "sta.bmp")
            wait_panel_closed(editor)

            # A copy tells itself in a notice that goes away by itself (it shows for seconds:
            # the screen is read right after the key).
            editor.wait_for_screen(lambda shot: not notice_shown(shot),
                                   what="the saved notice to go away")
            editor.key("ctrl+c")
            editor.wait_for_screen(notice_shown, what="the copied notice")
            editor.wait_for_screen(lambda shot: not notice_shown(shot),
                                   what="the notice to go away")

            # Esc closes an open panel.
            editor.key("ctrl+o")
            wait_panel_open(editor)
            editor.key("Escape")
            wait_panel_closed(editor)

            # A new map, then the saved one opened with a double-click in the list.
            editor.click(*mv.toolbar_centre("new"))
            answer_box(editor, "新規作成", "y")
            mv.wait_for_map(editor, mv.MapModel(12, 10), (0, 0), "a new map")
            editor.key("ctrl+o")
            wait_panel_open(editor)
            editor.double_click(*FIRST_LISTED)
            wait_panel_closed(editor)
            mv.wait_for_map(editor, model, (0, 0), "the map opened from the list")
            self.assertEqual(os.listdir(data_path(editor)), ["sta.bmp"])


if __name__ == "__main__":
    harness.main()
