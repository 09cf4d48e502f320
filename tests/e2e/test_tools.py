#!/usr/bin/python3
"""The tool cells of the tool sheet in the real window: the text stamp and the road-number
plates answered with real keys, the fill-cell dialog with its toggles, buttons and close box,
and pictures written by other programs imported through the open-file dialog. What each tool
drew is read back from the map the editor hands over when it ends (it is started with a
command line, so it writes vapp5m.sys)."""

import os
import signal
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "data",
                                "pictures"))

import harness  # noqa: E402
import mapview as mv  # noqa: E402
from make_pictures import pattern, picture  # noqa: E402
from PIL import Image  # noqa: E402

TEXT_CELL, IMPORT_CELL, FILL_CELL = 47, 46, 45
PLATES = (11, 17)
PALETTE_SCROLL = 15               # the wheel's three notches: the tool sheet in full view
FILL_TITLE = "塗り潰し"
FILL_SIZE = (312, 206)
# Places in the fill-cell dialog (client coordinates).
FILL_OK = (232 + 36, 176 + 12)
FILL_CANCEL = (144 + 36, 176 + 12)
FILL_TOP = (48 + 32, 32 + 12)
FILL_LEFT = (16 + 12, 64 + 32)
FILL_PREVIEW = (48, 64)
FILL_RESULT = (152, 128)
RED = (255, 0, 0)
GREY = (128, 128, 128)


def tool_cell_centre(editor, index):
    page_rows = mv.load_sheet("amapiconA0.bmp").height // mv.CELL
    return mv.palette_cell_centre(index % 6, page_rows + index // 6, PALETTE_SCROLL)


class Session:
    """One editor started as a sibling would start it, with the tool sheet scrolled into
    view; boxes and dialogs are found as new top-level windows and answered with keys."""

    def __init__(self, editor):
        self.editor = editor
        editor.wheel(100, 300, 3)
        mv.wait_for_palette_scroll(editor, PALETTE_SCROLL)

    def windows(self):
        result = self.editor.run(["xdotool", "search", "--onlyvisible", "--name", "."],
                                 check=False)
        return {int(w) for w in result.stdout.split()}

    def click_tool(self, index):
        """Clicks a tool cell and returns the window it opened (a box or a dialog)."""
        before = self.windows()
        self.editor.click(*tool_cell_centre(self.editor, index))
        return self.wait_window(before)

    def wait_window(self, before, title=None):
        def opened():
            for window in self.windows() - before - {self.editor.window}:
                if title is None or self.editor.window_title(window) == title:
                    return window
            return None
        return harness.wait_until(opened, timeout=30, what="a window to open")

    def wait_closed(self, window):
        harness.wait_until(lambda: window not in self.windows(), timeout=15,
                           what="window %d to close" % window)

    def answer(self, window, text=None, key="Return"):
        """Types into a box and closes it with a key."""
        if text:
            self.editor.type(text, window=window)
        self.editor.key(key, window=window)
        self.wait_closed(window)

    def select_cell(self, col, row):
        self.editor.click(*mv.cell_centre(12, 10, col, row))

    def handed_over(self):
        """Ends the editor and returns the map it handed over."""
        self.editor.wait_settled()
        status = self.editor.stop(signal.SIGTERM, 20)
        if status != 0:
            raise AssertionError("the editor ended with %d:\n%s" % (status, self.editor.output()))
        with Image.open(self.editor.settings_path("vapp5m.sys")) as handed:
            return handed.convert("RGB")


def changed(picture, reference):
    """Pixels in which two equal-sized pictures differ."""
    a, b = picture.load(), reference.load()
    return {(x, y) for x in range(picture.width) for y in range(picture.height)
            if a[x, y] != b[x, y]}


class StampTest(harness.EditorTestCase):

    def assert_outlined(self, cell, ink):
        """Every pixel a stamp changed is black or white, there is white, and each white
        pixel has only black or white around it."""
        pixels = cell.load()
        colours = {pixels[p] for p in ink}
        self.assertLessEqual(colours, {mv.BLACK, mv.WHITE})
        whites = [p for p in ink if pixels[p] == mv.WHITE]
        self.assertTrue(whites, "no white text")
        for x, y in whites:
            for dx in (-1, 0, 1):
                for dy in (-1, 0, 1):
                    q = (x + dx, y + dy)
                    if 0 <= q[0] < mv.CELL and 0 <= q[1] < mv.CELL:
                        self.assertIn(pixels[q], (mv.BLACK, mv.WHITE), "at %s" % (q,))

    def test_text_and_road_numbers_on_tiles_and_plates(self):
        page = mv.load_sheet("amapiconA0.bmp")
        tools = mv.load_sheet("amapiconB0.bmp")
        tile = (5, 15)            # a tile without white, in view with the tool sheet
        with self.editor(args=["other"]) as editor:
            session = Session(editor)
            # The same tile in two cells; the text stamp "12" goes on the first.
            for col in (1, 3):
                session.select_cell(col, 1)
                editor.click(*mv.palette_cell_centre(*tile, PALETTE_SCROLL))
            session.select_cell(1, 1)
            box = session.click_tool(TEXT_CELL)
            self.assertEqual(editor.window_title(box), "文字")
            session.answer(box, "12")

            # Plates with "12", "123" and without a number (the box cancelled).
            for col, plate, number in ((1, 11, "12"), (3, 11, None), (5, 17, "123"),
                                       (7, 17, None)):
                session.select_cell(col, 3)
                box = session.click_tool(plate)
                self.assertEqual(editor.window_title(box), harness.CAPTION)
                session.answer(box, number, "Return" if number else "Escape")

            # A number undone goes with its plate.
            session.select_cell(9, 3)
            session.answer(session.click_tool(11), "7")
            editor.click(*mv.toolbar_centre("undo"))
            # A cancelled text stamp changes nothing, and undo after it neither: it took
            # the snapshot of the map as it was.
            session.select_cell(9, 5)
            session.answer(session.click_tool(TEXT_CELL), None, "Escape")
            editor.click(*mv.toolbar_centre("undo"))
            handed = session.handed_over()

        def cell(col, row):
            return mv.sheet_cell(handed, col, row)

        tile_picture = mv.sheet_cell(page, *tile)
        self.assertEqual(changed(cell(3, 1), tile_picture), set(), "the bare tile")
        text_ink = changed(cell(1, 1), tile_picture)
        self.assert_outlined(cell(1, 1), text_ink)

        plate11 = cell(3, 3)
        plate17 = cell(7, 3)
        white = Image.new("RGB", (32, 32), mv.WHITE)
        for bare, index in ((plate11, 11), (plate17, 17)):
            expected = mv.MapModel(1, 1)
            expected.overlay(0, 0, mv.sheet_cell(tools, index % 6, index // 6))
            self.assertEqual(changed(bare, expected.image), set(), "plate %d laid" % index)
        road12 = changed(cell(1, 3), plate11)
        road123 = changed(cell(5, 3), plate17)
        self.assert_outlined(cell(1, 3), road12)
        self.assert_outlined(cell(5, 3), road123)

        # The text stamp lies 2 pixels right of the road number of the same text and size.
        text, road = cell(1, 1).load(), cell(1, 3).load()
        for x, y in road12:
            if x + 2 < mv.CELL:
                self.assertEqual(text[x + 2, y], road[x, y], "road number at %d, %d" % (x, y))
        for x, y in text_ink:
            if x >= 2:
                self.assertEqual(road[x - 2, y], text[x, y], "text stamp at %d, %d" % (x, y))

        # Three characters take the smaller size: a lower line of ink.
        def height(ink):
            return max(y for _, y in ink) - min(y for _, y in ink) + 1
        self.assertLess(height(road123), height(road12))
        # Both centred on their cells, to the pixel the rounding allows.
        for ink, shift in ((road12, 0), (road123, 0), (text_ink, 2)):
            xs = [x for x, _ in ink]
            self.assertLessEqual(abs((min(xs) + max(xs) + 1) / 2 - (16 + shift)), 1.5)

        # Undone: cell (9, 3) white again; the cancelled text stamp left (9, 5) white.
        self.assertEqual(changed(cell(9, 3), white), set())
        self.assertEqual(changed(cell(9, 5), white), set())


class FillTest(harness.EditorTestCase):

    def fill_dialog(self, session):
        window = session.click_tool(FILL_CELL)
        self.assertEqual(session.editor.window_title(window), FILL_TITLE)
        return window

    def dialog_shot(self, session, window):
        return session.editor.grab(window)

    def test_first_use_toggles_cancel_and_close_box(self):
        with self.editor(args=["other"]) as editor:
            session = Session(editor)
            session.select_cell(2, 2)
            dialog = self.fill_dialog(session)
            self.assertEqual(editor.geometry(dialog)[1], FILL_SIZE)
            shot = self.dialog_shot(session, dialog)
            self.assertEqual(shot.getpixel((FILL_PREVIEW[0] + 30, FILL_PREVIEW[1] + 1)), RED)
            self.assertEqual(shot.getpixel((FILL_RESULT[0] + 15, FILL_RESULT[1] + 1)), RED)
            # Enter and Esc close nothing.
            editor.key("Return", "Escape", "KP_Enter", window=dialog)
            time.sleep(0.5)
            self.assertIn(dialog, session.windows())
            editor.click(*self.at(editor, dialog, FILL_OK))
            session.wait_closed(dialog)

            # The top and left toggles, then the close box: nothing painted.
            session.select_cell(3, 2)
            dialog = self.fill_dialog(session)
            editor.click(*self.at(editor, dialog, FILL_TOP))
            editor.click(*self.at(editor, dialog, FILL_LEFT))
            harness.wait_until(
                lambda: self.dialog_shot(session, dialog).getpixel(
                    (FILL_RESULT[0] + 1, FILL_RESULT[1] + 15)) == GREY,
                what="the result with its left band")
            subprocess.run([harness.PYTHON, os.path.join(harness.HERE, "xclient.py"), "close",
                            str(dialog)], env=editor.env, check=True, timeout=20)
            session.wait_closed(dialog)

            # The next use opens as it was left; OK paints the bands.
            session.select_cell(4, 2)
            dialog = self.fill_dialog(session)
            shot = self.dialog_shot(session, dialog)
            self.assertEqual(shot.getpixel((FILL_PREVIEW[0] + 30, FILL_PREVIEW[1] + 1)), GREY)
            editor.click(*self.at(editor, dialog, FILL_OK))
            session.wait_closed(dialog)

            # Cancel paints nothing and takes no snapshot: undo takes back the last fill.
            session.select_cell(5, 2)
            dialog = self.fill_dialog(session)
            editor.click(*self.at(editor, dialog, FILL_CANCEL))
            session.wait_closed(dialog)
            editor.click(*mv.toolbar_centre("undo"))
            session.select_cell(6, 2)
            dialog = self.fill_dialog(session)
            editor.click(*self.at(editor, dialog, FILL_OK))
            session.wait_closed(dialog)
            handed = session.handed_over()

        model = mv.MapModel(12, 10)
        model.place(2, 2, Image.new("RGB", (32, 32), RED))
        banded = Image.new("RGB", (32, 32), RED)
        banded.paste(GREY, (0, 0, 32, 2))
        banded.paste(GREY, (0, 0, 2, 32))
        model.place(6, 2, banded)
        count, box = mv.difference(handed, model.image)
        self.assertEqual((count, box), (0, None), "the handed-over map differs")

    @staticmethod
    def at(editor, window, point):
        """Window coordinates of the main window for a point of another window."""
        (left, top), _ = editor.geometry(window)
        return left - editor.origin[0] + point[0], top - editor.origin[1] + point[1]


class ImportTest(harness.EditorTestCase):

    def test_pictures_of_other_programs(self):
        def prepare(editor):
            folder = editor.home_path("pictures")
            os.makedirs(folder)
            editor.pictures = folder
            picture((32, 32), pattern).save(os.path.join(folder, "it's a pic.png"))
            blocks = picture((64, 16), lambda x, y: pattern(x // 2, y))
            blocks.save(os.path.join(folder, "blocks.ppm"))
            subprocess.run(["/usr/bin/convert", os.path.join(folder, "blocks.ppm"),
                            "BMP3:" + os.path.join(folder, "-wide blocks.bmp")], check=True)
            picture((20, 20), pattern).save(os.path.join(folder, "small.gif"))
            picture((40, 40), pattern).save(os.path.join(folder, "big.PNG"))
            with open(os.path.join(folder, "it's a pic.png"), "rb") as png:
                data = png.read()
            with open(os.path.join(folder, "broken.png"), "wb") as broken:
                broken.write(data[:len(data) // 2])

        model = mv.MapModel(12, 10)
        with self.editor(args=["other"], prepare=prepare) as editor:
            session = Session(editor)

            def choose(name, col, row):
                session.select_cell(col, row)
                dialog = session.click_tool(IMPORT_CELL)
                before = session.windows()
                session.answer(dialog, os.path.join(editor.pictures, name))
                return before

            choose("it's a pic.png", 1, 1)
            model.place(1, 1, picture((32, 32), pattern))

            before = choose("-wide blocks.bmp", 3, 1)
            question = session.wait_window(before, "画像読込")
            session.answer(question, None, "Return")            # Yes, the default
            model.place(3, 1, picture((32, 32), lambda x, y: pattern(x, y // 2)))

            before = choose("big.PNG", 5, 1)
            question = session.wait_window(before, "画像読込")
            session.answer(question, None, "alt+n")             # No: its own size
            model.place(5, 1, picture((40, 40), pattern))

            before = choose("big.PNG", 8, 1)
            session.answer(session.wait_window(before, "画像読込"), None, "Escape")

            choose("small.gif", 1, 4)
            model.place(1, 4, picture((20, 20), pattern))

            before = choose("broken.png", 3, 4)
            warning = session.wait_window(before, harness.CAPTION)
            session.answer(warning, None, "Return")
            handed = session.handed_over()

        count, box = mv.difference(handed, model.image)
        self.assertEqual((count, box), (0, None), "the handed-over map differs")


if __name__ == "__main__":
    harness.main()
