#!/usr/bin/python3
"""Keys typed into the real window: the cell cursor, Delete and undo, the settings panel
that silences the keys, and the map size fields."""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import harness  # noqa: E402
import mapview as mv  # noqa: E402


class CursorKeysTest(harness.EditorTestCase):

    def test_arrows_move_the_cursor_and_stop_at_the_edges(self):
        # Each step starts where the last one ended; a step that should do nothing is
        # followed by one that moves, so a key that wrongly acted would show in it.
        steps = [
            ("Up", (0, 0)), ("Left", (0, 0)),
            (["Right"] * 11, (11, 0)), ("Right", (11, 0)),
            (["Down"] * 9, (11, 9)), ("Down", (11, 9)),
            ("Left", (10, 9)), ("ctrl+Left", (9, 9)), ("shift+Up", (9, 8)),
            (["Left"] * 9, (0, 8)), ("Left", (0, 8)),
            (["Up"] * 8, (0, 0)), ("Up", (0, 0)),
            ("Down", (0, 1)),
        ]
        model = mv.MapModel(12, 10)
        with self.editor() as editor:
            for keys, cursor in steps:
                keys = keys if isinstance(keys, list) else [keys]
                editor.key(*keys)
                mv.wait_for_map(editor, model, cursor, "after %s" % " ".join(keys))

    def test_delete_clears_the_cell_and_undo_brings_it_back(self):
        page = mv.load_sheet("amapiconA0.bmp")
        model = mv.MapModel(12, 10)
        with self.editor() as editor:
            mv.place_tile(editor, 1, 2)
            model.place(0, 0, mv.sheet_cell(page, 1, 2))
            editor.key("Right")
            mv.place_tile(editor, 3, 4)
            model.place(1, 0, mv.sheet_cell(page, 3, 4))
            mv.wait_for_map(editor, model, (1, 0), "two tiles placed")

            editor.key("Delete")
            cleared = model.copy()
            cleared.clear(1, 0)
            mv.wait_for_map(editor, cleared, (1, 0), "Delete on a placed tile")

            editor.click(*mv.toolbar_centre("undo"))
            mv.wait_for_map(editor, model, (1, 0), "undo after Delete")

            # One level only: Delete twice and undo leaves the cell white.
            editor.key("Delete", "Delete")
            editor.click(*mv.toolbar_centre("undo"))
            editor.key("Left")
            mv.wait_for_map(editor, cleared, (0, 0), "undo after Delete twice")

            # Delete on the other tile, then move on: undo restores the map as it was
            # before that Delete, wherever the cursor is now.
            editor.key("Delete", "Down")
            both_cleared = cleared.copy()
            both_cleared.clear(0, 0)
            mv.wait_for_map(editor, both_cleared, (0, 1), "Delete on the first tile")
            editor.click(*mv.toolbar_centre("undo"))
            mv.wait_for_map(editor, cleared, (0, 1), "undo restores the first tile")


class SettingsPanelTest(harness.EditorTestCase):

    def test_keys_do_nothing_while_the_settings_panel_is_open(self):
        page = mv.load_sheet("amapiconA0.bmp")
        model = mv.MapModel(12, 10)
        with self.editor() as editor:
            mv.place_tile(editor, 2, 1)
            model.place(0, 0, mv.sheet_cell(page, 2, 1))
            mv.wait_for_map(editor, model, (0, 0), "a tile placed")

            mv.open_settings(editor)
            editor.key("Right", "Down", "Delete", "Return", "space", "Next", "Prior",
                       "shift+space")
            mv.close_settings(editor)
            # Had any key acted, the cursor or the map would differ after this Right.
            editor.key("Right")
            mv.wait_for_map(editor, model, (1, 0), "keys typed while the panel was open")

    def test_size_fields_resize_the_map(self):
        with self.editor() as editor:
            editor.key("Right", "Down")
            mv.wait_for_map(editor, mv.MapModel(12, 10), (1, 1), "cursor moved")

            # Each field holds two characters, so "032" is read as 3. A change that gives a
            # valid size applies at once and puts the cursor back at (0, 0); any other
            # leaves the map and the cursor alone.
            steps = [
                (mv.WIDTH_FIELD, "032", (3, 10), True),
                (mv.HEIGHT_FIELD, "3", (3, 3), True),
                (mv.WIDTH_FIELD, "2", (3, 3), False),
                (mv.HEIGHT_FIELD, "25", (3, 3), False),
                # Both fields are read: a valid width is ignored while the height is 25.
                (mv.WIDTH_FIELD, "32", (3, 3), False),
                (mv.HEIGHT_FIELD, "24", (32, 24), True),
            ]
            cursor = (1, 1)
            for field, text, (cols, rows), applies in steps:
                mv.open_settings(editor)
                mv.type_into_field(editor, field, text)
                mv.close_settings(editor)
                cursor = (0, 0) if applies else cursor
                mv.wait_for_map(editor, mv.MapModel(cols, rows), cursor,
                                "typed %r, map %d x %d" % (text, cols, rows))
                # Move the cursor on, so that a later change that wrongly applies shows.
                editor.key("Right")
                cursor = (min(cursor[0] + 1, cols - 1), cursor[1])
                mv.wait_for_map(editor, mv.MapModel(cols, rows), cursor, "cursor moved")

            model = mv.MapModel(32, 24)
            shot = editor.screenshot()
            with self.subTest("the large map starts at the viewport's top-left"):
                self.assertEqual(mv.canvas_outer_origin(32, 24), (232, 72))
                left, top, width, height = mv.VIEWPORT
                self.assertEqual(set(shot.crop((left, top, left + width, top + 1)).getdata()),
                                 {mv.BLACK})
                self.assertEqual(set(shot.crop((left, top, left + 1, top + height)).getdata()),
                                 {mv.BLACK})
            with self.subTest("both canvas scroll bars show"):
                for x, y, w, h in (mv.V_SCROLL_BAR, mv.H_SCROLL_BAR):
                    colours = set(shot.crop((x, y + 8, x + w, y + h)).getdata())
                    self.assertNotEqual(colours, {mv.GREEN})
                    self.assertGreater(len(colours), 1)

            # The wheel scrolls the canvas by five cells a notch: vertically with the
            # pointer in the upper 80 % of the window, horizontally below that.
            editor.wheel(400, 200, 1)
            mv.wait_for_map(editor, model, (1, 0), "wheel in the upper part", scroll=(0, 5))
            editor.wheel(400, 500, 1)
            mv.wait_for_map(editor, model, (1, 0), "wheel in the lower part", scroll=(5, 5))
            editor.wheel(400, 200, -3)
            mv.wait_for_map(editor, model, (1, 0), "wheel back up to the top", scroll=(5, 0))

            # A size change shows the map from its top-left again.
            mv.open_settings(editor)
            mv.type_into_field(editor, mv.HEIGHT_FIELD, "20")
            mv.close_settings(editor)
            mv.wait_for_map(editor, mv.MapModel(32, 20), (0, 0), "resized after scrolling")


if __name__ == "__main__":
    harness.main()
