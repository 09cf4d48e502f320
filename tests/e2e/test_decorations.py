#!/usr/bin/python3
"""The editor's windows under a real window manager (openbox): the window type, the size
hints and the parent each window gives, read back from the properties of the X server, and the
actions the window manager allows each window (_NET_WM_ALLOWED_ACTIONS). The main window may be
minimised but not resized or maximised; the preview, the dialogs and the boxes may be neither
resized nor maximised. (Openbox offers to minimise every dialog, whatever the dialog asks.)"""

import os
import re
import shutil
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import harness  # noqa: E402
import mapview as mv  # noqa: E402
import test_tools as tools  # noqa: E402

PREVIEW_CAPTION = "♪ソルテア（プレビュー）"
PRINT_TITLE = "印刷"
TEXT_TITLE = "文字"
GROWING = {"RESIZE", "MAXIMIZE_HORZ", "MAXIMIZE_VERT"}


class WindowManager:
    """Openbox on an X server, with a private home so that it reads and writes nothing of
    whoever runs the tests."""

    def __init__(self, display):
        self.home = tempfile.mkdtemp(prefix="qev-openbox-")
        env = {key: value for key, value in os.environ.items()
               if not key.startswith(("XDG_", "DBUS"))}
        env.update({"DISPLAY": display, "HOME": self.home,
                    "XDG_CONFIG_HOME": os.path.join(self.home, ".config"),
                    "XDG_CACHE_HOME": os.path.join(self.home, ".cache")})
        self.env = env
        self.process = subprocess.Popen(["openbox"], env=env, stdin=subprocess.DEVNULL,
                                        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                                        preexec_fn=harness._end_with_parent)
        harness.wait_until(self._running, timeout=20, what="openbox to manage the screen")

    def _running(self):
        if self.process.poll() is not None:
            raise RuntimeError("openbox exited with %d" % self.process.returncode)
        result = subprocess.run(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"], env=self.env,
                                capture_output=True, text=True, timeout=10)
        return "window id" in result.stdout

    def stop(self):
        if self.process.poll() is None:
            self.process.terminate()
            self.process.wait(10)
        shutil.rmtree(self.home, ignore_errors=True)


class Hints:
    """What a window says to the window manager, and what the window manager allows it."""

    def __init__(self, editor, window):
        text = editor.run(["xprop", "-id", str(window), "_NET_WM_WINDOW_TYPE",
                           "_NET_WM_ALLOWED_ACTIONS", "WM_TRANSIENT_FOR", "WM_NORMAL_HINTS",
                           "_NET_FRAME_EXTENTS"]).stdout.decode()
        self.types = self._atoms(text, "_NET_WM_WINDOW_TYPE", "_NET_WM_WINDOW_TYPE_")
        self.actions = self._atoms(text, "_NET_WM_ALLOWED_ACTIONS", "_NET_WM_ACTION_")
        match = re.search(r"WM_TRANSIENT_FOR\(WINDOW\): window id # (0x[0-9a-f]+)", text)
        self.transient_for = int(match.group(1), 16) if match else None
        self.minimum = self._size(text, "minimum")
        self.maximum = self._size(text, "maximum")
        match = re.search(r"_NET_FRAME_EXTENTS\(CARDINAL\) = (\d+), (\d+), (\d+), (\d+)", text)
        self.frame = tuple(int(n) for n in match.groups()) if match else (0, 0, 0, 0)

    @staticmethod
    def _atoms(text, name, prefix):
        match = re.search(name + r"\(ATOM\) = (.*)", text)
        return [atom.strip().replace(prefix, "") for atom in match.group(1).split(",")] \
            if match else []

    @staticmethod
    def _size(text, which):
        match = re.search(r"program specified %s size: (\d+) by (\d+)" % which, text)
        return (int(match.group(1)), int(match.group(2))) if match else None


class DecorationsTest(harness.EditorTestCase):

    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        cls.window_manager = WindowManager(cls.xserver.display)

    @classmethod
    def tearDownClass(cls):
        cls.window_manager.stop()
        super().tearDownClass()

    def new_window(self, editor, title, before):
        return harness.wait_until(
            lambda: next((w for w in editor.find_windows(title) if w not in before), None),
            timeout=20, what="the window %s" % title)

    def assert_fixed_dialog(self, editor, window, name):
        hints = Hints(editor, window)
        self.assertEqual(hints.types[:1], ["DIALOG"], name)
        self.assertEqual(hints.transient_for, editor.window, name + " over the main window")
        self.assertIsNotNone(hints.minimum, name)
        self.assertEqual(hints.minimum, hints.maximum, name + " keeps one size")
        self.assertIn("CLOSE", hints.actions, name)
        self.assertFalse(GROWING & set(hints.actions), "%s allows %s" % (name, hints.actions))
        return hints

    def test_each_window_offers_what_it_should(self):
        def no_printers(editor):
            editor.env["CUPS_SERVER"] = os.path.join(editor.root, "no-scheduler")
        with self.editor(prepare=no_printers) as editor:
            main = Hints(editor, editor.window)
            self.assertEqual(main.types, ["NORMAL"])
            self.assertEqual(main.minimum, (798, 573))
            self.assertEqual(main.maximum, (798, 573))
            self.assertTrue({"CLOSE", "MINIMIZE", "MOVE"} <= set(main.actions), main.actions)
            self.assertFalse(GROWING & set(main.actions), main.actions)

            # The preview fills the screen, frame and all, at one size; Esc closes it.
            editor.click(*mv.toolbar_centre("preview"))
            preview = self.new_window(editor, PREVIEW_CAPTION, [])
            hints = harness.wait_until(
                lambda: (lambda h: h if h.frame != (0, 0, 0, 0) else None)(
                    Hints(editor, preview)), what="openbox to frame the preview")
            left, right, top, bottom = hints.frame

            def fills_screen():
                (x, y), (width, height) = editor.geometry(preview)
                return (x - left, y - top, width + left + right, height + top + bottom) == \
                    (0, 0) + harness.SCREEN_SIZE
            harness.wait_until(fills_screen, what="the preview to fill the screen")
            self.assert_fixed_dialog(editor, preview, "the preview")
            editor.key("Escape", window=preview)
            harness.wait_until(lambda: not editor.find_windows(PREVIEW_CAPTION),
                               what="Esc to close the preview")

            # The road-number box, titled with the editor's long caption: one size, wide
            # enough for the title (openbox cut it short in a box 200 pixels wide).
            session = tools.Session(editor)
            box = session.click_tool(tools.PLATES[0])
            self.assertEqual(editor.window_title(box), harness.CAPTION)
            self.assert_fixed_dialog(editor, box, "the road-number box")
            self.assertGreaterEqual(editor.geometry(box)[1][0], 300)
            session.answer(box, key="Escape")

            # Without a printer, the message that says so, then the print dialog.
            editor.click(*mv.toolbar_centre("print"))
            message = self.new_window(editor, PRINT_TITLE, [])
            self.assert_fixed_dialog(editor, message, "the message box")
            editor.key("Escape", window=message)
            dialog = self.new_window(editor, PRINT_TITLE, [message])
            hints = self.assert_fixed_dialog(editor, dialog, "the print dialog")
            self.assertEqual(hints.minimum, (361, 214))
            editor.key("Escape", window=dialog)
            harness.wait_until(lambda: not editor.find_windows(PRINT_TITLE),
                               what="the print dialog to close")

            # A question: whether to install the missing ♪ノクリ.
            editor.click(mv.BOTTOM_ROW[0] + 24, mv.BOTTOM_ROW_TOP + 24)
            question = self.new_window(editor, harness.CAPTION, [editor.window])
            self.assert_fixed_dialog(editor, question, "the install question")
            editor.key("Escape", window=question)
            harness.wait_until(lambda: editor.find_windows(harness.CAPTION) == [editor.window],
                               what="the question to close")
            self.assertTrue(editor.running())


if __name__ == "__main__":
    harness.main()
