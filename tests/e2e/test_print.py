#!/usr/bin/python3
"""Printing from the real window through the private CUPS scheduler that CTest starts
(tests/support/private-cups.sh): its queues "Office_PDF" and "PDF" (the default) keep each
job's document in QEV_PRINT_OUT. The tests drive the print dialog with real clicks and keys and
read the documents back: pages, orientation, where the map lies in millimetres, its pixels."""

import os
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.join(HERE, "..", "support"))

import harness  # noqa: E402
import mapview as mv  # noqa: E402
import pdfpages  # noqa: E402

from PIL import Image  # noqa: E402

TITLE = "印刷"
DIALOG_SIZE = (361, 214)
# Controls of the dialog, window coordinates of their centres.
COMBO_PRT = (180, 61)
COMMAND_C = ((176, 135), (176, 149))
START, CANCEL = (216, 184), (304, 184)
# The print offsets in the settings panel (the panel's one-pixel border comes first).
TEXT_ICHI = ((416 + 1 + 184 + 32, 64 + 1 + 240 + 9), (416 + 1 + 184 + 32, 64 + 1 + 272 + 9))
REMEMBERED = "qeprtqevoltrek"
# The printer's set-up dialog that プロパティ opens.
SETUP_TITLE = "ページ設定"


def out_folder():
    return os.environ.get("QEV_PRINT_OUT", "")


def documents():
    return sorted(name for name in os.listdir(out_folder()) if name.endswith(".pdf"))


def queue_is_empty():
    result = subprocess.run(["lpstat", "-o"], capture_output=True, timeout=20)
    return result.returncode == 0 and not result.stdout.strip()


class Dialog:
    """The print dialog of one editor, found by its title and size (a message box may share
    the title)."""

    def __init__(self, editor):
        self.editor = editor
        self.window = harness.wait_until(self._find, timeout=15, what="the print dialog")
        self.origin, size = editor.geometry(self.window)
        if tuple(size) != DIALOG_SIZE:
            raise AssertionError("the print dialog is %dx%d" % tuple(size))

    def _find(self):
        for window in self.editor.find_windows(TITLE):
            if tuple(self.editor.geometry(window)[1]) == DIALOG_SIZE:
                return window
        return None

    def click(self, point):
        self.editor.run(["xdotool", "mousemove", str(self.origin[0] + point[0]),
                         str(self.origin[1] + point[1]), "click", "1"])

    def key(self, *names):
        self.editor.key(*names, window=self.window)

    def visible_windows(self):
        return self.editor.run(["xdotool", "search", "--onlyvisible", "--pid",
                                str(self.editor.process.pid), "--name", ""],
                               check=False).stdout.split()

    def choose_printer_above(self):
        """Opens the printer list with a click and picks the printer above the selected
        one with the keyboard."""
        before = len(self.visible_windows())
        self.click(COMBO_PRT)
        harness.wait_until(lambda: len(self.visible_windows()) > before,
                           what="the printer list to open")
        self.editor.run(["xdotool", "key", "--delay", "60", "Up", "Return"])
        harness.wait_until(lambda: len(self.visible_windows()) == before,
                           what="the printer list to close")

    def wait_closed(self):
        harness.wait_until(lambda: self.window not in self.editor.find_windows(TITLE),
                           timeout=10, what="the print dialog to close")


class PrintTest(harness.EditorTestCase):

    def setUp(self):
        if not out_folder() or not os.environ.get("CUPS_SERVER"):
            self.skipTest("needs the private CUPS scheduler that CTest starts (cups/start)")

    def open_dialog(self, editor):
        # Two clicks on one spot in quick succession make a double-click, which the toolbar
        # counts once: each opening clicks a little away from the last.
        self.openings = getattr(self, "openings", 0) + 1
        x, y = mv.toolbar_centre("print")
        editor.click(x + (12 if self.openings % 2 else -12), y)
        return Dialog(editor)

    def wait_for_document(self, earlier, printer):
        new = harness.wait_until(lambda: [d for d in documents() if d not in earlier],
                                 timeout=30, what="the printed document")
        self.assertEqual(len(new), 1, new)
        self.assertTrue(new[0].startswith(printer + "-"), "printed on %s" % new[0])
        return os.path.join(out_folder(), new[0])

    def embedded_picture(self, editor, document):
        prefix = os.path.join(editor.root, "picture")
        subprocess.run(["pdfimages", "-png", "-f", "1", "-l", "1", document, prefix],
                       check=True, timeout=30)
        return Image.open(prefix + "-000.png").convert("RGB")

    def draw_map(self, editor):
        """Places two tiles and returns the map as the editor holds it."""
        page = mv.load_sheet("amapiconA0.bmp")
        model = mv.MapModel(12, 10)
        mv.place_tile(editor, 2, 3)
        model.place(0, 0, mv.sheet_cell(page, 2, 3))
        editor.click(*mv.cell_centre(12, 10, 11, 9))
        mv.place_tile(editor, 4, 1)
        model.place(11, 9, mv.sheet_cell(page, 4, 1))
        mv.wait_for_map(editor, model, (11, 9), "two tiles placed")
        return model

    def test_prints_copies_at_the_offsets_and_remembers_the_printer(self):
        with self.editor() as editor:
            model = self.draw_map(editor)
            # The defaults: one page on the current printer, the map at the printable
            # area's top-left. The dialog opens in the middle of the screen.
            earlier = documents()
            dialog = self.open_dialog(editor)
            self.assertEqual(dialog.origin, ((harness.SCREEN_SIZE[0] - DIALOG_SIZE[0]) // 2,
                                             (harness.SCREEN_SIZE[1] - DIALOG_SIZE[1]) // 2))
            dialog.click(START)
            dialog.wait_closed()
            plain = pdfpages.describe(self.wait_for_document(earlier, "PDF"))["pages"]
            self.assertEqual(len(plain), 1)
            page = plain[0]
            self.assertGreater(page["width_mm"], page["height_mm"], "landscape for 12 x 10")
            (picture,) = page["images"]
            self.assertEqual(picture["pixels"], [384, 320])
            self.assertAlmostEqual(picture["width_mm"], 101.6, delta=0.01)
            self.assertAlmostEqual(picture["height_mm"], 84.667, delta=0.01)
            self.assertFalse(picture["interpolate"])
            origin = picture["x_mm"], picture["y_mm"]
            self.assertTrue(0 <= origin[0] < 20 and 0 <= origin[1] < 20, origin)
            document = os.path.join(out_folder(), [d for d in documents()
                                                   if d not in earlier][0])
            self.assertEqual(self.embedded_picture(editor, document).tobytes(),
                             model.image.tobytes(), "the printed pixels differ from the map")

            # 10 mm down, 5 mm to the left, three copies, on the other printer; Enter starts.
            mv.open_settings(editor)
            mv.type_into_field(editor, TEXT_ICHI[0], "10")
            mv.type_into_field(editor, TEXT_ICHI[1], "5")
            editor.key("Home", "minus")
            mv.close_settings(editor)
            earlier = documents()
            dialog = self.open_dialog(editor)
            dialog.choose_printer_above()
            dialog.click(COMMAND_C[0])
            dialog.click(COMMAND_C[0])
            dialog.key("Return")
            dialog.wait_closed()
            pages = pdfpages.describe(self.wait_for_document(earlier, "Office_PDF"))["pages"]
            self.assertEqual(len(pages), 3)
            for page in pages:
                (placed,) = page["images"]
                self.assertAlmostEqual(placed["x_mm"], origin[0] - 5, delta=0.01)
                self.assertAlmostEqual(placed["y_mm"], origin[1] + 10, delta=0.01)
                self.assertAlmostEqual(placed["width_mm"], 101.6, delta=0.01)
            remembered = editor.read_file(editor.settings_path(REMEMBERED))
            self.assertEqual(remembered, b"Office_PDF" + b"\r\n" * 5)

        # The next run proposes the remembered printer and starts from one copy, no offset.
        # It runs from a copy of the program folder, whose printing module lies in the copy.
        def remember(next_editor):
            os.makedirs(next_editor.settings, exist_ok=True)
            with open(next_editor.settings_path(REMEMBERED), "wb") as handle:
                handle.write(remembered)
        with self.editor(prepare=remember, program_folder="Guide") as editor:
            earlier = documents()
            dialog = self.open_dialog(editor)
            dialog.key("Return")
            dialog.wait_closed()
            pages = pdfpages.describe(self.wait_for_document(earlier, "Office_PDF"))["pages"]
            self.assertEqual(len(pages), 1)
            self.assertAlmostEqual(pages[0]["images"][0]["x_mm"], origin[0], delta=0.01)
            self.assertAlmostEqual(pages[0]["images"][0]["y_mm"], origin[1], delta=0.01)

    def test_cancel_esc_and_the_close_box_print_nothing(self):
        with self.editor() as editor:
            earlier = documents()
            # Each showing starts in the printer list: Shift+Tab reaches キャンセル, Tab
            # プロパティ, and Enter presses the focused button.
            for how in ("enter on cancel", "cancel", "esc", "close box", "enter on properties"):
                with self.subTest(how=how):
                    dialog = self.open_dialog(editor)
                    if how == "enter on cancel":
                        dialog.key("shift+Tab", "Return")
                    elif how == "cancel":
                        dialog.click(CANCEL)
                    elif how == "esc":
                        dialog.key("Escape")
                    elif how == "close box":
                        editor.close_window(dialog.window)
                    else:
                        dialog.key("Tab", "Return")
                        setup = harness.wait_until(lambda: editor.find_windows(SETUP_TITLE),
                                                   timeout=15, what="the set-up dialog")[0]
                        editor.key("Escape", window=setup)
                        harness.wait_until(lambda: not editor.find_windows(SETUP_TITLE),
                                           what="the set-up dialog to close")
                        dialog.key("Escape")
                    dialog.wait_closed()
                    self.assertTrue(editor.running())
            # The dialog still works, and only this job arrives.
            dialog = self.open_dialog(editor)
            dialog.key("Return")
            self.wait_for_document(earlier, "PDF")
            harness.wait_until(queue_is_empty, timeout=30, what="the print queue to empty")
            self.assertEqual(len(documents()), len(earlier) + 1)

    def message_box(self, editor):
        """The message box titled like the dialog that shows now."""
        return harness.wait_until(
            lambda: [w for w in editor.find_windows(TITLE)
                     if tuple(editor.geometry(w)[1]) != DIALOG_SIZE],
            timeout=15, what="a message box")[0]

    def test_a_queue_that_refuses_jobs_is_told_and_the_next_job_prints(self):
        with self.editor() as editor:
            earlier = documents()
            subprocess.run(["cupsreject", "PDF"], check=True, timeout=20)
            try:
                dialog = self.open_dialog(editor)
                dialog.key("Return")
                dialog.wait_closed()
                editor.key("Return", window=self.message_box(editor))
                harness.wait_until(lambda: not editor.find_windows(TITLE),
                                   what="the message to close")
            finally:
                subprocess.run(["cupsaccept", "PDF"], check=True, timeout=20)
            self.assertEqual(documents(), earlier)
            dialog = self.open_dialog(editor)
            dialog.key("Return")
            self.wait_for_document(earlier, "PDF")
            self.assertEqual(editor.find_windows(TITLE), [])

    def test_without_the_printing_module_it_says_so_and_shows_no_dialog(self):
        def without_module(editor):
            os.remove(os.path.join(editor.program, "qevprint.so"))
        with self.editor(prepare=without_module, program_folder="Guide") as editor:
            for _ in range(2):
                editor.click(*mv.toolbar_centre("print"))
                box = self.message_box(editor)
                editor.key("Return", window=box)
                harness.wait_until(lambda: not editor.find_windows(TITLE),
                                   what="the message to close without a dialog after it")
            self.assertTrue(editor.running())

    def test_without_printers_it_says_so_and_prints_nothing(self):
        def no_scheduler(editor):
            editor.env["CUPS_SERVER"] = os.path.join(editor.root, "no-scheduler")

        def start_is_told(dialog):
            dialog.click(START)
            dialog.wait_closed()
            box = self.message_box(editor)
            editor.key("Return", window=box)
            harness.wait_until(lambda: editor.find_windows(TITLE) == [],
                               what="the message that nothing is printed to close")
        with self.editor(prepare=no_scheduler) as editor:
            editor.click(*mv.toolbar_centre("print"))
            box = self.message_box(editor)
            editor.key("Return", window=box)
            start_is_told(Dialog(editor))
            # A second try shows the dialog straight away; 印刷開始 says again why nothing
            # comes out.
            dialog = self.open_dialog(editor)
            self.assertEqual(editor.find_windows(TITLE), [dialog.window])
            start_is_told(dialog)
            self.assertTrue(editor.running())


if __name__ == "__main__":
    harness.main()
