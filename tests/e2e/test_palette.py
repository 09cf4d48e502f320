#!/usr/bin/python3
"""The tile palette in the real window: clicking tiles, stepping through them with keys,
double-clicking the map, paging, scrolling with the wheel and laying overlay tiles from
the tool sheet. Every placement is checked pixel for pixel against the sheet files. Resting
the pointer on a cell or on the page button shows a tooltip."""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import harness  # noqa: E402
import mapview as mv  # noqa: E402

PAGES = ["amapiconA%d.bmp" % page for page in range(4)]


def tooltips(editor):
    """The editor's visible windows other than its main window (its tooltips)."""
    result = editor.run(["xdotool", "search", "--onlyvisible", "--pid",
                         str(editor.process.pid)], check=False)
    return [int(window) for window in result.stdout.split() if int(window) != editor.window]


def rest_pointer(editor, x, y, what):
    """Rests the pointer at window coordinates (x, y) until a tooltip shows just beside it;
    returns the tooltip's picture once it has settled."""
    editor.move(x, y)
    sx, sy = editor.screen_point(x, y)

    def beside_pointer():
        for window in tooltips(editor):
            (left, top), _ = editor.geometry(window)
            if abs(left - sx) < 64 and abs(top - sy) < 64:
                return window
        return None
    window = harness.wait_until(beside_pointer, timeout=10, what="the tooltip of " + what)
    pictures = [None]

    def settled():
        pictures.append(editor.grab(window))
        return pictures[-1].tobytes() == pictures[-2].tobytes() if pictures[-2] else False
    harness.wait_until(settled, timeout=10, what="the tooltip of %s to settle" % what)
    return pictures[-1]


def move_away(editor):
    """Moves the pointer onto the map, where nothing shows a tooltip, until none shows."""
    editor.move(*mv.cell_centre(12, 10, 6, 5))
    harness.wait_until(lambda: not tooltips(editor), timeout=10, what="the tooltip to go")


def wait_for_strip(test, editor, page, tools, marker, scroll, what):
    expected, height = mv.expected_strip(page, tools, marker, scroll)
    try:
        editor.wait_for_screen(
            lambda shot: mv.palette_strip_of(shot, height).tobytes() == expected.tobytes(),
            what=what)
    except AssertionError:
        count, box = mv.difference(mv.palette_strip_of(editor.last_screenshot, height), expected)
        test.fail("%s: the palette differs in %d pixels (box %s in strip pixels)"
                  % (what, count, box))


class TileClickTest(harness.EditorTestCase):

    def test_a_click_places_exactly_the_tile_under_it(self):
        page = mv.load_sheet(PAGES[0])
        tools = mv.load_sheet("amapiconB0.bmp")
        model = mv.MapModel(12, 10)
        # (x, y) inside the palette strip -> the tile it selects. The first pixel of an
        # odd-numbered cell counts to the cell before it (32 and 96 lie in even cells).
        clicks = [((32, 32), (0, 0)), ((33, 33), (1, 1)), ((64, 96), (2, 2)),
                  ((96, 64), (2, 2)), ((97, 97), (3, 3)), ((160, 161), (4, 5)),
                  ((191, 415), (5, 12)), ((1, 200), (0, 6))]
        with self.editor() as editor:
            for column, ((x, y), tile) in enumerate(clicks):
                editor.click(mv.PALETTE_FRAME[0] + x, mv.PALETTE_FRAME[1] + y)
                model.place(column, 0, mv.sheet_cell(page, *tile))
                mv.wait_for_map(editor, model, (column, 0), "click at %d, %d" % (x, y))
                editor.key("Right")
            wait_for_strip(self, editor, page, tools, clicks[-1][1], 0,
                           "the marker on the last tile clicked")

    def test_keys_place_the_selected_previous_and_next_tile(self):
        page = mv.load_sheet(PAGES[0])
        tools = mv.load_sheet("amapiconB0.bmp")
        cols, rows = mv.sheet_cells(page)
        last = (cols - 1, rows - 1)
        model = mv.MapModel(12, 10)
        # (what to do, tile placed at the cursor); the cursor walks right along row 0,
        # then along row 1.
        steps = [
            (("click", (2, 3)), (2, 3)),
            ("Return", (2, 3)),
            ("space", (3, 3)),
            ("shift+space", (2, 3)),
            ("Next", (3, 3)),
            ("Prior", (2, 3)),
            ("ctrl+space", (1, 3)),
            (("click", (cols - 1, 0)), (cols - 1, 0)),
            ("space", (0, 1)),                       # on to the next row
            ("shift+space", (cols - 1, 0)),          # and back
            (("click", (0, 0)), (0, 0)),
            ("Prior", last),                         # from the first tile to the last
            ("space", (0, 0)),                       # and round again
        ]
        with self.editor() as editor:
            for number, (action, tile) in enumerate(steps):
                cell = (number % 12, number // 12)
                if isinstance(action, tuple):
                    editor.click(*mv.palette_cell_centre(*action[1]))
                else:
                    editor.key(action)
                model.place(*cell, mv.sheet_cell(page, *tile))
                mv.wait_for_map(editor, model, cell, "step %d: %s" % (number, action))
                if number == 6:
                    wait_for_strip(self, editor, page, tools, (1, 3), 0,
                                   "the marker after stepping back with Ctrl+Space")
                editor.key("Right" if cell[0] < 11 else "Down")
                if cell[0] == 11:
                    editor.key(*["Left"] * 11)

    def test_double_click_on_the_map_places_the_held_tile(self):
        page = mv.load_sheet(PAGES[0])
        model = mv.MapModel(12, 10)
        with self.editor() as editor:
            # Nothing selected yet: the held tile is black.
            editor.double_click(*mv.cell_centre(12, 10, 3, 3))
            model.place(3, 3, mv.sheet_cell(page, 0, 0).point(lambda v: 0))
            mv.wait_for_map(editor, model, (3, 3), "double-click before any tile")

            editor.click(*mv.palette_cell_centre(1, 2))
            model.place(3, 3, mv.sheet_cell(page, 1, 2))
            mv.wait_for_map(editor, model, (3, 3), "tile clicked")

            editor.double_click(*mv.cell_centre(12, 10, 5, 4))
            model.place(5, 4, mv.sheet_cell(page, 1, 2))
            mv.wait_for_map(editor, model, (5, 4), "double-click on another cell")

            # A press of the right button moves the cursor and places nothing.
            editor.click(*mv.cell_centre(12, 10, 7, 7), button=3)
            mv.wait_for_map(editor, model, (7, 7), "right button on the map")


class PagesTest(harness.EditorTestCase):

    def test_page_button_cycles_the_four_pages(self):
        pages = [mv.load_sheet(name) for name in PAGES]
        tools = mv.load_sheet("amapiconB0.bmp")
        page_button = (mv.PAGE_BUTTON[0] + 12, mv.PAGE_BUTTON[1] + 24)
        model = mv.MapModel(12, 10)
        with self.editor() as editor:
            editor.click(*mv.palette_cell_centre(1, 1))
            model.place(0, 0, mv.sheet_cell(pages[0], 1, 1))
            mv.wait_for_map(editor, model, (0, 0), "tile (1, 1) of page 0")

            editor.click(*page_button)
            wait_for_strip(self, editor, pages[1], tools, (1, 1), 0, "page 1")
            # The held tile is still page 0's; Enter takes the same cell of page 1.
            editor.double_click(*mv.cell_centre(12, 10, 2, 0))
            model.place(2, 0, mv.sheet_cell(pages[0], 1, 1))
            mv.wait_for_map(editor, model, (2, 0), "double-click after the page change")
            editor.key("Right", "Return")
            model.place(3, 0, mv.sheet_cell(pages[1], 1, 1))
            mv.wait_for_map(editor, model, (3, 0), "Enter after the page change")

            for page in (2, 3, 0, 1):
                editor.click(*page_button)
                wait_for_strip(self, editor, pages[page], tools, (1, 1), 0, "page %d" % page)
            # The keyboard still reaches the map after the button took the click.
            editor.key("Right", "space")
            model.place(4, 0, mv.sheet_cell(pages[1], 2, 1))
            mv.wait_for_map(editor, model, (4, 0), "Space on page 1")


class NamesTest(harness.EditorTestCase):

    def test_resting_on_a_tile_or_the_page_button_shows_a_tooltip(self):
        with open(os.path.join(harness.bin_dir(), "amapiconA0.txt"), encoding="utf-8") as f:
            names = f.read().split("\n")
        short, long = (2, 0), (5, 4)     # 道路 十字, 大通り十字(横断歩道なし)
        self.assertLess(len(names[short[1] * 6 + short[0]]), len(names[long[1] * 6 + long[0]]))
        page_button = (mv.PAGE_BUTTON[0] + 12, mv.PAGE_BUTTON[1] + 24)
        with self.editor() as editor:
            first = rest_pointer(editor, *mv.palette_cell_centre(*short), "a tile")
            move_away(editor)
            second = rest_pointer(editor, *mv.palette_cell_centre(*long), "a tile with a long name")
            move_away(editor)
            again = rest_pointer(editor, *mv.palette_cell_centre(*short), "the first tile again")
            move_away(editor)
            page = rest_pointer(editor, *page_button, "the page button")
            move_away(editor)
        # A longer name makes a wider tooltip; the same cell shows the same one again.
        self.assertGreater(second.width, first.width)
        self.assertEqual(first.tobytes(), again.tobytes())
        self.assertNotEqual(page.tobytes(), first.tobytes())


class ScrollAndOverlayTest(harness.EditorTestCase):

    def test_wheel_scrolls_the_palette_by_five_cells(self):
        page = mv.load_sheet(PAGES[0])
        tools = mv.load_sheet("amapiconB0.bmp")
        # The strip's container holds 28 rows, of which the frame shows 13.
        maximum = 28 - mv.PALETTE_ROWS
        over_palette = (100, 300)
        # (notches towards the user, scroll value afterwards)
        # At the largest value the strip shows the page's last row with the whole tool
        # sheet right beneath it.
        steps = [(1, 5), (3, maximum), (-1, maximum - 5), (-3, 0)]
        with self.editor() as editor:
            for notches, scroll in steps:
                editor.wheel(*over_palette, notches)
                wait_for_strip(self, editor, page, tools, (0, 0), scroll,
                               "%+d notches, the strip from row %d" % (notches, scroll))

    def test_overlay_tiles_keep_what_lies_under_their_key_colour(self):
        page = mv.load_sheet(PAGES[0])
        tools = mv.load_sheet("amapiconB0.bmp")
        page_rows = page.height // mv.CELL
        scroll = 5
        tile = (0, 5)                 # the frame's top row once scrolled
        overlay = (0, 0)              # tool sheet cell 0, an overlay (key colour corner)
        second = (1, 1)               # tool sheet cell 7
        tile_picture = mv.sheet_cell(page, *tile)
        overlay_picture = mv.sheet_cell(tools, *overlay)
        key = overlay_picture.getpixel((0, 0))
        # The overlay must have transparent pixels over parts of the tile that differ
        # from its key colour, or the test could not tell them apart.
        see_through = [(x, y) for x in range(32) for y in range(32)
                       if overlay_picture.getpixel((x, y)) == key
                       and tile_picture.getpixel((x, y)) != key]
        self.assertGreater(len(see_through), 50)
        self.assertGreater(sum(1 for p in overlay_picture.getdata() if p != key), 50)

        def tool_centre(cell):
            return mv.palette_cell_centre(cell[0], page_rows + cell[1], scroll)

        model = mv.MapModel(12, 10)
        with self.editor() as editor:
            editor.wheel(100, 300, 1)
            wait_for_strip(self, editor, page, tools, (0, 0), scroll, "palette scrolled")
            editor.click(*mv.palette_cell_centre(*tile, scroll))
            model.place(0, 0, tile_picture)
            mv.wait_for_map(editor, model, (0, 0), "tile placed")

            before_overlay = model.copy()
            editor.click(*tool_centre(overlay))
            model.overlay(0, 0, overlay_picture)
            mv.wait_for_map(editor, model, (0, 0), "overlay on the tile")
            # A second click, not the second half of a double-click: a few pixels apart.
            x, y = tool_centre(overlay)
            editor.click(x + 8, y)
            mv.wait_for_map(editor, model, (0, 0), "the same overlay laid twice")
            editor.click(*mv.toolbar_centre("undo"))
            mv.wait_for_map(editor, model, (0, 0), "undo after the second overlay")
            editor.key("Right")
            editor.click(*tool_centre(second), button=3)
            model.overlay(1, 0, mv.sheet_cell(tools, *second))
            mv.wait_for_map(editor, model, (1, 0), "overlay by the right button on white")
            editor.key("Left")
            editor.click(*mv.toolbar_centre("undo"))
            editor.click(*mv.toolbar_centre("undo"))
            after_undo = model.copy()
            after_undo.image.paste(before_overlay.cell(1, 0), (32, 0))
            mv.wait_for_map(editor, after_undo, (0, 0), "undo of the right-button overlay")
            # The tool sheet leaves the tile selection alone.
            wait_for_strip(self, editor, page, tools, tile, scroll, "marker after overlays")


if __name__ == "__main__":
    harness.main()
