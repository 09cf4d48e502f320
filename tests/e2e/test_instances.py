#!/usr/bin/python3
"""What other programs and the window system see of the editor: each window carries exactly
its own title, the command line is the one it was given (whatever Qt takes from it), a
second editor takes the key-command title over when the first ends, and a double-click
counts once."""

import os
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import harness  # noqa: E402
import mapview as mv  # noqa: E402

NEW_MAP_TITLE = "新規作成"


def all_windows_named(editor, title):
    """Every window with exactly that title, mapped or not (a title search finds those too)."""
    result = editor.run(["xdotool", "search", "--name", harness.title_regex(title)],
                        check=False)
    return [int(w) for w in result.stdout.split()
            if editor.window_title(int(w)) == title]


class TitlesTest(harness.EditorTestCase):

    def test_every_window_carries_exactly_its_own_title(self):
        with self.editor() as editor:
            # Only the main window has the caption, not a hidden helper window of the toolkit.
            self.assertEqual(all_windows_named(editor, harness.CAPTION), [editor.window])
            editor.click(*mv.toolbar_centre("new"))
            boxes = harness.wait_until(lambda: editor.find_windows(NEW_MAP_TITLE),
                                       what="the new-map question")
            self.assertEqual(len(boxes), 1)
            self.assertEqual(editor.window_title(boxes[0]), NEW_MAP_TITLE)
            editor.key("Escape", window=boxes[0])
            harness.wait_until(lambda: not editor.find_windows(NEW_MAP_TITLE),
                               what="the question to close")
            self.assertEqual(editor.window_title(editor.window), harness.CAPTION)


class CommandLineTest(harness.EditorTestCase):

    def test_options_that_qt_knows_are_still_the_command_line(self):
        # Qt takes these for itself; the editor still sees a command line and hands the map
        # over at exit.
        for args in (["-style", "fusion"], ["-name", "x"]):
            with self.subTest(args=args), self.editor(args=args) as editor:
                editor.close_window()
                self.assertEqual(editor.wait_exit(20), 0, editor.output())
                self.assertTrue(os.path.exists(editor.settings_path("vapp5m.sys")))
                self.assertFalse(os.path.exists(editor.settings_path("torka.sys")))


class SecondEditorTest(harness.EditorTestCase):

    def test_second_editor_takes_the_title_when_the_first_ends(self):
        with self.editor() as first:
            second_process = first.start_helper(
                [os.path.join(first.program, "qevoltrek")], cwd=first.home,
                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            windows = harness.wait_until(
                lambda: len(first.find_windows(harness.CAPTION)) == 2 and
                first.find_windows(harness.CAPTION), timeout=30, what="the second editor")
            second = next(w for w in windows if w != first.window)
            # Out of the way, so the first one's map can be seen.
            first.run(["xdotool", "windowmove", str(second), "2000", "2000"])
            model = mv.MapModel(12, 10)

            # While the first runs, it has the title.
            self.assertEqual(first.send_key_command("39_0").returncode, 0)
            mv.wait_for_map(first, model, (1, 0), "the first editor took the command")

            first.close_window()
            self.assertEqual(first.wait_exit(20), 0, first.output())
            self.assertIsNone(second_process.poll())
            first.run(["xdotool", "windowmove", str(second), "100", "100"])
            first.window = second
            first.origin, first.size = first.geometry(second)
            first.wait_settled()
            mv.wait_for_map(first, model, (0, 0), "the second editor as it started")
            sent = first.send_key_command("40_0")
            self.assertEqual(sent.returncode, 0, sent.stderr.decode(errors="replace"))
            mv.wait_for_map(first, model, (0, 1), "the second editor took the command")


def read_text(path):
    with open(path) as handle:
        return handle.read()


def with_icon_sibling(editor):
    """A stand-in for ♪ザミエ that notes each start in a file."""
    path = os.path.join(editor.program, "qezamie")
    with open(path, "w") as script:
        script.write('#!/bin/sh\necho "$1" >> "%s"\n' % os.path.join(editor.root, "zamie.log"))
    os.chmod(path, 0o755)


class DoubleClickTest(harness.EditorTestCase):

    def test_double_click_on_a_tile_places_it_once(self):
        with self.editor() as editor:
            page = mv.load_sheet("amapiconA0.bmp")
            model = mv.MapModel(12, 10)
            editor.double_click(*mv.palette_cell_centre(2, 2))
            model.place(0, 0, mv.sheet_cell(page, 2, 2))
            mv.wait_for_map(editor, model, (0, 0), "the tile placed")
            # One placement, so undo takes it back.
            editor.click(*mv.toolbar_centre("undo"))
            mv.wait_for_map(editor, mv.MapModel(12, 10), (0, 0), "the tile taken back")

    def test_double_click_on_a_toolbar_image_runs_it_once(self):
        with self.editor(program_folder="guide", prepare=with_icon_sibling) as editor:
            editor.double_click(24 + 64, mv.BOTTOM_ROW_TOP + 24)  # ♪ザミエ's image
            log = os.path.join(editor.root, "zamie.log")
            harness.wait_until(lambda: os.path.exists(log), what="the sibling to start")
            # A later single click starts it once more: the log then shows two starts only.
            editor.click(24 + 64, mv.BOTTOM_ROW_TOP + 24)
            harness.wait_until(lambda: read_text(log).count("vtrek") >= 2,
                               what="the second start")
            editor.wait_settled()
            self.assertEqual(read_text(log).split(), ["vtrek", "vtrek"])


if __name__ == "__main__":
    harness.main()
