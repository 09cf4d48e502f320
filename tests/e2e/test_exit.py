#!/usr/bin/python3
"""Ending the editor: every close request ends it at once with status 0 and without a
question; with a command line the map is handed to the sibling ♪トゥルカ (files in the
settings folder and the key command 122_1), in torka mode with the banner shown and the
sibling's window brought to the front."""

import os
import signal
import subprocess
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import harness  # noqa: E402
import mapview as mv  # noqa: E402
from PIL import Image  # noqa: E402

BANNER = (2, 0, 705, 12)          # where the torka banner's text lies
HANDOFF_FRAME = (0, 6, b"122_1\0")
# FocusIn details that follow the pointer rather than a focus change made for a window.
POINTER_DETAILS = {5, 6, 7}


def with_peer(editor):
    editor.peer = editor.start_peer(harness.TORKA_CAPTION)


def edit_the_map(editor):
    """Places two tiles and returns the map model."""
    page = mv.load_sheet("amapiconA0.bmp")
    model = mv.MapModel(12, 10)
    editor.click(*mv.palette_cell_centre(2, 2))
    model.place(0, 0, mv.sheet_cell(page, 2, 2))
    editor.key("Right", "Down")
    editor.click(*mv.palette_cell_centre(4, 6))
    model.place(1, 1, mv.sheet_cell(page, 4, 6))
    mv.wait_for_map(editor, model, (1, 1), "two tiles placed")
    return model


def banner_ink(shot):
    return sum(1 for p in shot.crop(BANNER).getdata() if p == mv.TEAL)


def focus_changes(peer):
    return [r["detail"] for r in peer.records()
            if r["kind"] == "focus" and r["detail"] not in POINTER_DETAILS]


class CloseRequestTest(harness.EditorTestCase):

    def test_every_close_request_ends_the_editor_without_a_question(self):
        requests = [
            ("close box", None),
            ("SIGTERM", signal.SIGTERM),
            ("SIGINT", signal.SIGINT),
            ("SIGHUP", signal.SIGHUP),
        ]
        for what, sig in requests:
            with self.subTest(what), self.editor(prepare=with_peer) as editor:
                edit_the_map(editor)     # unsaved changes ask nothing either
                if sig is None:
                    editor.close_window()
                    status = editor.wait_exit(20)
                else:
                    status = editor.stop(sig, 20)
                self.assertEqual(status, 0, editor.output())
                # Started without a command line: nothing handed over.
                self.assertEqual(os.listdir(editor.settings), [])
                self.assertEqual(editor.peer.frames(), [])
                self.assertEqual(focus_changes(editor.peer), [])


class HandOffTest(harness.EditorTestCase):

    def check_bmp(self, path, model):
        with open(path, "rb") as handle:
            self.assertEqual(handle.read(2), b"BM", path)
        with Image.open(path) as picture:
            self.assertEqual(picture.format, "BMP")
            self.assertEqual(picture.size, (384, 320))
            self.assertEqual(mv.difference(picture.convert("RGB"), model.image), (0, None),
                             "%s is not the map" % os.path.basename(path))

    def test_torka_mode_hands_the_map_to_torka(self):
        with self.editor(args=["torka"], prepare=with_peer) as editor:
            shot = editor.screenshot()
            self.assertGreater(banner_ink(shot), 50, "no teal banner text at the top")
            model = edit_the_map(editor)
            self.assertGreater(banner_ink(editor.screenshot()), 50, "the banner went away")

            editor.close_window()
            self.assertEqual(editor.wait_exit(20), 0, editor.output())

            for name in ("vapp5m.sys", "torka.sys"):
                self.check_bmp(editor.settings_path(name), model)
            self.assertEqual(editor.peer.frames(), [HANDOFF_FRAME])
            # ♪トゥルカ's window was brought to the front before the command reached it,
            # and keeps the focus now that the editor has gone.
            self.assertEqual(editor.peer.events()[-1], "frame")
            self.assertTrue(focus_changes(editor.peer), "the standin never got the focus")
            focused = editor.run(["xdotool", "getwindowfocus"]).stdout.split()
            self.assertEqual([int(w) for w in focused], [editor.peer.window])
            first_focus = editor.peer.events().index("focus")
            self.assertLess(first_focus, editor.peer.events().index("frame"))

    def test_other_command_lines_hand_over_without_torka_mode(self):
        # Anything but exactly "torka": no banner, no torka.sys, no window brought to the
        # front, but vapp5m.sys is written and 122_1 is sent all the same.
        for command_line in ("other", "Torka", " torka"):
            with self.subTest(command_line=command_line), \
                    self.editor(args=[command_line], prepare=with_peer) as editor:
                self.assertEqual(banner_ink(editor.screenshot()), 0)
                model = edit_the_map(editor)
                self.assertEqual(editor.stop(signal.SIGTERM, 20), 0, editor.output())
                self.check_bmp(editor.settings_path("vapp5m.sys"), model)
                self.assertFalse(os.path.exists(editor.settings_path("torka.sys")))
                self.assertEqual(editor.peer.frames(), [HANDOFF_FRAME])
                self.assertEqual(focus_changes(editor.peer), [])

    def test_settings_folder_turned_read_only_is_told_and_keeps_the_earlier_files(self):
        if os.getuid() != 0:
            raise unittest.SkipTest("mounting a file system needs root")
        earlier = Image.new("RGB", (96, 96), (0, 0, 255))

        def prepare(editor):
            with_peer(editor)
            os.makedirs(editor.settings)
            subprocess.run(["mount", "-t", "tmpfs", "-o", "size=4m", "tmpfs", editor.settings],
                           check=True)
            earlier.save(editor.settings_path("vapp5m.sys"), "BMP")
        with self.editor(args=["torka"], prepare=prepare) as editor:
            try:
                edit_the_map(editor)
                subprocess.run(["mount", "-o", "remount,ro", editor.settings], check=True)
                editor.close_window()
                box = harness.wait_until(lambda: editor.find_windows("♪ソルテア"),
                                         what="the box telling the hand-off failed")[0]
                editor.key("Return", window=box)
                self.assertEqual(editor.wait_exit(20), 0, editor.output())
                self.assertEqual(os.listdir(editor.settings), ["vapp5m.sys"])
                with Image.open(editor.settings_path("vapp5m.sys")) as kept:
                    self.assertEqual(kept.convert("RGB").tobytes(), earlier.tobytes())
                # ♪トゥルカ is not told to take a picture that is not there.
                self.assertEqual(editor.peer.frames(), [])
            finally:
                subprocess.run(["umount", editor.settings])

    def test_torka_mode_without_torka_running(self):
        # The hand-off skips what cannot be done: the files are written all the same.
        with self.editor(args=["torka"]) as editor:
            model = edit_the_map(editor)
            self.assertEqual(editor.stop(signal.SIGTERM, 20), 0, editor.output())
            for name in ("vapp5m.sys", "torka.sys"):
                self.check_bmp(editor.settings_path(name), model)


if __name__ == "__main__":
    harness.main()
