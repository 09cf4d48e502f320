#!/usr/bin/python3
"""Key commands sent to the running editor with qesendkey: they act as the keys do, are
ignored while a panel is open, and Shift+F12 pastes a sibling's picture after asking."""

import hashlib
import os
import socket
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import harness  # noqa: E402
import mapview as mv  # noqa: E402
from PIL import Image  # noqa: E402


def send(test, editor, text):
    result = editor.send_key_command(text, timeout=15)
    test.assertEqual(result.returncode, 0, "qesendkey %s: %s" % (text, result.stderr))


def paste_picture():
    """A 48 x 40 picture of coloured bands: larger than a cell, so it covers parts of the
    cells to the right and below."""
    picture = Image.new("RGB", (48, 40))
    colours = [(200, 30, 30), (30, 160, 30), (30, 30, 200), (240, 200, 0), (90, 0, 90)]
    for x in range(48):
        for y in range(40):
            picture.putpixel((x, y), colours[(x // 5 + y // 7) % len(colours)])
    return picture


def prepare_paste_files(editor):
    os.makedirs(editor.settings, exist_ok=True)
    Image.new("RGB", (8, 8), mv.WHITE).save(editor.settings_path("vapp5m.sys"), "BMP")
    paste_picture().save(editor.settings_path("mmap.sys"), "BMP")


class KeyCommandTest(harness.EditorTestCase):

    def test_commands_act_as_the_keys_do(self):
        page = mv.load_sheet("amapiconA0.bmp")
        model = mv.MapModel(12, 10)
        # (command, cursor afterwards, tile placed at that cursor or "clear")
        steps = [
            ("39_0", (1, 0), None), ("39_0", (2, 0), None),    # the same command twice
            ("40_0", (2, 1), None), ("38_0", (2, 0), None),
            ("38_0", (2, 0), None),                             # top edge: nothing
            ("037_0", (1, 0), None),                            # leading zero
            ("39_2", (2, 0), None),                             # Ctrl does not matter
            ("13_0", (2, 0), (0, 0)),                           # Enter: selected tile
            ("32_0", (2, 0), (1, 0)),                           # Space: next tile
            ("34_0", (2, 0), (2, 0)),                           # Page Down: next
            ("32_1", (2, 0), (1, 0)),                           # Shift+Space: previous
            ("33_0", (2, 0), (0, 0)),                           # Page Up: previous
            ("40_0", (2, 1), None), ("13_0", (2, 1), (0, 0)),
            ("46_0", (2, 1), "clear"),                          # Delete
            ("37_0", (1, 1), None), ("37_0", (0, 1), None),
            ("37_0", (0, 1), None),                             # left edge: nothing
        ]
        with self.editor() as editor:
            for text, cursor, tile in steps:
                send(self, editor, text)
                if tile == "clear":
                    model.clear(*cursor)
                elif tile:
                    model.place(*cursor, mv.sheet_cell(page, *tile))
                mv.wait_for_map(editor, model, cursor, "after %s" % text)

    def test_commands_do_nothing_while_the_settings_panel_is_open(self):
        with self.editor(prepare=prepare_paste_files) as editor:
            mv.open_settings(editor)
            # Each returns once carried out; a paste would wait for its question and
            # time out here.
            for text in ("39_0", "40_0", "13_0", "32_0", "46_0", "123_1"):
                send(self, editor, text)
            mv.close_settings(editor)
            mv.wait_for_map(editor, mv.MapModel(12, 10), (0, 0), "commands sent to the panel")
            send(self, editor, "39_0")
            mv.wait_for_map(editor, mv.MapModel(12, 10), (1, 0), "a command after closing")

    def go_to(self, editor, model, col, row):
        editor.click(*mv.cell_centre(12, 10, col, row))
        mv.wait_for_map(editor, model, (col, row), "cursor placed by a click")

    def answer_question(self, editor, answer):
        """Waits for the question before a paste, answers it with `answer` (key names)
        in its box and waits until the box has gone."""
        question = harness.wait_until(
            lambda: [w for w in editor.find_windows(harness.CAPTION) if w != editor.window],
            timeout=10, what="the question before the paste")[0]
        editor.key(answer, window=question)
        harness.wait_until(lambda: question not in editor.find_windows(harness.CAPTION),
                           timeout=10, what="the question to close")

    def test_shift_f12_command_pastes_the_sibling_picture_after_asking(self):
        picture = paste_picture()
        model = mv.MapModel(12, 10)
        with self.editor(prepare=prepare_paste_files) as editor:
            cases = [
                # (where, answer, kept)
                ((1, 1), "Return", True),
                ((5, 2), "alt+n", False),
                ((7, 4), "Escape", False),
                ((10, 8), "Return", True),      # clipped at the map's edges
            ]
            for (col, row), answer, kept in cases:
                with self.subTest(cell=(col, row), answer=answer):
                    self.go_to(editor, model, col, row)
                    # The sender waits until the command has been carried out, question
                    # and all.
                    sender = editor.send_key_command("123_1", wait=False)
                    self.answer_question(editor, answer)
                    self.assertEqual(sender.wait(10), 0)
                    self.assertEqual(editor.find_windows(harness.CAPTION), [editor.window],
                                     "a question is still open")
                    if kept:
                        model.place(col, row, picture)
                    mv.wait_for_map(editor, model, (col, row),
                                    "paste answered with %s" % answer)

            # F12 with another shift state asks nothing and pastes nothing.
            for text in ("123_0", "123_2", "123_3"):
                send(self, editor, text)
            mv.wait_for_map(editor, model, (10, 8), "F12 without Shift alone")

            # Without vapp5m.sys nothing is pasted, but the undo snapshot is still taken:
            # undo then no longer takes back the paste before it.
            os.remove(editor.settings_path("vapp5m.sys"))
            self.go_to(editor, model, 0, 0)
            send(self, editor, "123_1")
            editor.click(*mv.toolbar_centre("undo"))
            mv.wait_for_map(editor, model, (0, 0), "Shift+F12 without vapp5m.sys, then undo")

    def test_typed_shift_f12_asks_once_and_pastes_once(self):
        model = mv.MapModel(12, 10)
        with self.editor(prepare=prepare_paste_files) as editor:
            self.go_to(editor, model, 2, 3)
            editor.key("shift+F12")
            self.answer_question(editor, "Return")
            # A command is carried out even inside an open question, so once it has
            # returned a second question would already be showing.
            send(self, editor, "39_0")
            self.assertEqual(editor.find_windows(harness.CAPTION), [editor.window],
                             "a second question followed the answered one")
            model.place(2, 3, paste_picture())
            mv.wait_for_map(editor, model, (3, 3), "typed Shift+F12 answered Yes")

    def test_the_paste_command_inside_its_own_question_is_not_carried_out_again(self):
        model = mv.MapModel(12, 10)
        with self.editor(prepare=prepare_paste_files) as editor:
            self.go_to(editor, model, 4, 2)
            first = editor.send_key_command("123_1", wait=False)
            harness.wait_until(
                lambda: [w for w in editor.find_windows(harness.CAPTION) if w != editor.window],
                timeout=10, what="the question before the paste")
            # A second sender of the very same command has its answer at once, and no second
            # question opens inside the first.
            send(self, editor, "123_1")
            self.assertEqual(len(editor.find_windows(harness.CAPTION)), 2,
                             "a second question opened")
            self.answer_question(editor, "alt+n")
            self.assertEqual(first.wait(10), 0)
            self.assertEqual(editor.find_windows(harness.CAPTION), [editor.window])
            mv.wait_for_map(editor, model, (4, 2), "the paste answered No")

    def test_wrong_title_or_use_reaches_nothing(self):
        sender = os.path.join(harness.bin_dir(), "qesendkey")
        cases = [
            ([harness.CAPTION + " ", "39_0"], 1),
            (["♪ソルテア", "39_0"], 1),
            ([harness.TORKA_CAPTION, "39_0"], 1),
            ([harness.CAPTION], 2),
            ([harness.CAPTION, "39_0", "40_0"], 2),
        ]
        with self.editor() as editor:
            for arguments, status in cases:
                result = subprocess.run([sender] + arguments, env=editor.env,
                                        capture_output=True, timeout=15)
                self.assertEqual(result.returncode, status, arguments)
            mv.wait_for_map(editor, mv.MapModel(12, 10), (0, 0), "after the misdirected commands")
            send(self, editor, "40_0")
            mv.wait_for_map(editor, mv.MapModel(12, 10), (0, 1), "the right title")


class ChannelTest(harness.EditorTestCase):

    def test_a_channel_left_by_a_dead_editor_is_taken_over(self):
        def leave_stale_socket(editor):
            folder = os.path.join(editor.runtime, "pellwick")
            os.mkdir(folder, 0o700)
            name = hashlib.sha256(harness.CAPTION.encode("utf-8")).hexdigest()[:32]
            stale = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
            stale.bind(os.path.join(folder, name))
            stale.close()      # the file stays, with nobody listening

        with self.editor(prepare=leave_stale_socket) as editor:
            send(self, editor, "39_0")
            mv.wait_for_map(editor, mv.MapModel(12, 10), (1, 0), "command after take-over")

    def test_a_second_editor_leaves_the_first_ones_channel_alone(self):
        with self.editor() as editor:
            second = editor.start_helper([os.path.join(editor.program, "qevoltrek")],
                                         stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            other = harness.wait_until(
                lambda: [w for w in editor.find_windows(harness.CAPTION) if w != editor.window],
                timeout=20, what="the second editor's window")[0]
            # Both are centred; bring the first back on top to see its map.
            editor.run(["xdotool", "windowraise", str(editor.window)])
            send(self, editor, "40_0")
            mv.wait_for_map(editor, mv.MapModel(12, 10), (0, 1), "command with two editors")
            # The second one ends; the first keeps its channel.
            second.terminate()
            self.assertEqual(second.wait(20), 0)
            harness.wait_until(lambda: other not in editor.find_windows(harness.CAPTION),
                               what="the second editor's window to go")
            send(self, editor, "39_0")
            mv.wait_for_map(editor, mv.MapModel(12, 10), (1, 1), "command after the second ended")


if __name__ == "__main__":
    harness.main()
