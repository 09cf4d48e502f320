#!/usr/bin/python3
"""The editor on Wayland itself, under Debian's weston compositor. With WAYLAND_DISPLAY set and
no X11 display the editor runs on Qt's Wayland platform.

Under the headless compositor (no input devices) it starts, shows its window, answers key
commands and ends on SIGTERM. Under the compositor's X11 back end, inside the tests' Xvfb,
real pointer and keyboard input reach it: the title bar it draws itself (only minimise and
close), the clipboard read back with wl-paste, a message box, the preview and Esc, and the
close box."""

import glob
import io
import os
import signal
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import harness  # noqa: E402
import mapview as mv  # noqa: E402

from PIL import Image  # noqa: E402

TITLE_BAR = (0x30, 0x30, 0x30)   # the title bar the editor draws on Wayland
TITLE_BAR_HEIGHT = 26
WINDOW_GREEN = (192, 255, 192)
MAIN_SIZE = (798, 573)


class Weston:
    """A weston compositor with its own runtime folder and socket. backend "headless" needs
    nothing; "x11" draws into an X server, whose input it passes on to its clients."""

    def __init__(self, backend, x_display=None):
        self.runtime = tempfile.mkdtemp(prefix="qev-weston-")
        os.chmod(self.runtime, 0o700)
        self.socket = os.path.join(self.runtime, "wayland-qev")
        env = {key: value for key, value in os.environ.items()
               if not key.startswith(("XDG_", "WAYLAND", "DISPLAY"))}
        env["XDG_RUNTIME_DIR"] = self.runtime
        command = ["weston", "--backend=%s-backend.so" % backend, "--socket=wayland-qev",
                   "--idle-time=0", "--use-pixman", "--width=%d" % harness.SCREEN_SIZE[0],
                   "--height=%d" % harness.SCREEN_SIZE[1]]
        if backend == "headless":
            command.append("--debug")  # lets weston-screenshooter take pictures
        else:
            env["DISPLAY"] = x_display
        self.env = env
        self.log = open(os.path.join(self.runtime, "weston.log"), "wb")
        self.process = subprocess.Popen(command, env=env, stdin=subprocess.DEVNULL,
                                        stdout=self.log, stderr=subprocess.STDOUT,
                                        preexec_fn=harness._end_with_parent)
        harness.wait_until(self._ready, timeout=30, what="weston to start")

    def _ready(self):
        if self.process.poll() is not None:
            raise RuntimeError("weston exited with %d" % self.process.returncode)
        return os.path.exists(self.socket)

    def client_env(self, env):
        """An editor's environment for this compositor: Wayland, and no X11 display."""
        env = dict(env)
        env.pop("DISPLAY", None)
        env.pop("QT_QPA_PLATFORM", None)
        env["WAYLAND_DISPLAY"] = self.socket
        return env

    def screenshot(self):
        """The compositor's output (headless: through weston-screenshooter)."""
        folder = tempfile.mkdtemp(dir=self.runtime)
        subprocess.run(["weston-screenshooter"], env=dict(self.env, WAYLAND_DISPLAY=self.socket),
                       cwd=folder, check=True, timeout=20, capture_output=True)
        (path,) = glob.glob(os.path.join(folder, "*.png"))
        with Image.open(path) as shot:
            return shot.convert("RGB")

    def stop(self):
        if self.process.poll() is None:
            self.process.terminate()
            self.process.wait(10)
        self.log.close()
        subprocess.run(["rm", "-rf", self.runtime], check=False)


def start_on_wayland(editor, weston):
    """Starts the prepared editor on the compositor; returns once it answers key commands."""
    editor.env = weston.client_env(editor.env)
    editor._log = open(editor._log_path, "wb")
    editor.process = subprocess.Popen(
        [os.path.join(editor.program, "qevoltrek")], env=editor.env, cwd=editor.home,
        stdin=subprocess.DEVNULL, stdout=editor._log, stderr=subprocess.STDOUT,
        preexec_fn=harness._end_with_parent)

    def answers():
        if not editor.running():
            raise RuntimeError("the editor ended:\n" + editor.output())
        return editor.send_key_command("0_0").returncode == 0  # a key that does nothing
    harness.wait_until(answers, timeout=30, what="the editor to answer key commands")


def title_bars(shot, width):
    """The top-left corners of the title bars at least that wide on the screen, top first."""
    data = shot.tobytes()
    stride = shot.width * 3
    run = bytes(TITLE_BAR) * width
    found = []
    for y in range(1, shot.height - TITLE_BAR_HEIGHT):
        row = data[y * stride:(y + 1) * stride]
        start = row.find(run)
        while start >= 0 and start % 3:
            start = row.find(run, start + 1)
        if start < 0:
            continue
        x = start // 3
        if shot.getpixel((x, y - 1)) != TITLE_BAR and \
                shot.getpixel((x, y + TITLE_BAR_HEIGHT - 1)) == TITLE_BAR and \
                shot.getpixel((x, y + TITLE_BAR_HEIGHT)) != TITLE_BAR:
            found.append((x, y))
    return found


def cursor_cells(shot, client):
    """Where the cell cursor is on the 12 x 10 map of a main window whose client area (below
    its title bar) starts at `client`."""
    ox, oy = mv.map_origin(12, 10)
    left, top = client[0] + ox, client[1] + oy
    return mv.cursor_cells(shot.crop((left, top, left + 384, top + 320)))


class HeadlessWaylandTest(harness.EditorTestCase):

    def test_starts_answers_key_commands_and_ends(self):
        weston = Weston("headless")
        try:
            with self.editor(start=False) as editor:
                start_on_wayland(editor, weston)
                (origin,) = harness.wait_until(
                    lambda: title_bars(weston.screenshot(), MAIN_SIZE[0]),
                    timeout=20, what="the main window on the screen")
                client = (origin[0], origin[1] + TITLE_BAR_HEIGHT)
                self.assertEqual(weston.screenshot().getpixel(
                    (client[0] + 4, client[1] + MAIN_SIZE[1] - 4)), WINDOW_GREEN)
                for command in ("39_0", "39_0", "40_0"):
                    self.assertEqual(editor.send_key_command(command).returncode, 0)
                harness.wait_until(lambda: cursor_cells(weston.screenshot(), client) == [(2, 1)],
                                   what="the cursor to follow the key commands")
                self.assertEqual(editor.stop(signal.SIGTERM), 0)
        finally:
            weston.stop()


class WaylandInputTest(harness.EditorTestCase):

    def setUp(self):
        self.weston = Weston("x11", self.xserver.display)
        self.x_env = dict(os.environ, DISPLAY=self.xserver.display)
        window = harness.wait_until(
            lambda: subprocess.run(["xdotool", "search", "--class", "Weston Compositor"],
                                   env=self.x_env, capture_output=True).stdout.split(),
            what="weston's window")[0]
        subprocess.run(["xdotool", "windowfocus", "--sync", window], env=self.x_env,
                       check=True, timeout=20)

    def tearDown(self):
        self.weston.stop()

    def x(self, *command):
        subprocess.run(["xdotool"] + list(command), env=self.x_env, check=True, timeout=20)

    def shot(self):
        data = subprocess.run(["import", "-silent", "-window", "root", "-depth", "8", "ppm:-"],
                              env=self.x_env, capture_output=True, check=True,
                              timeout=20).stdout
        return Image.open(io.BytesIO(data)).convert("RGB")

    def click(self, point):
        self.x("mousemove", str(point[0]), str(point[1]), "sleep", "0.2", "click", "1")

    def test_window_clipboard_box_preview_and_close_box(self):
        with self.editor(start=False) as editor:
            start_on_wayland(editor, self.weston)
            (bar,) = harness.wait_until(lambda: title_bars(self.shot(), MAIN_SIZE[0]),
                                        timeout=20, what="the main window and its title bar")
            client = (bar[0], bar[1] + TITLE_BAR_HEIGHT)

            def at(x, y):
                return client[0] + x, client[1] + y

            # The title bar has a minimise button and a close box, and nothing else.
            # Buttons are 20 pixels wide with 4 between them, at the right end.
            shot = self.shot()
            right = bar[0] + MAIN_SIZE[0]
            marks = {x for x in range(right - 150, right)
                     for y in range(bar[1], bar[1] + TITLE_BAR_HEIGHT)
                     if shot.getpixel((x, y)) != TITLE_BAR}
            self.assertTrue(marks and min(marks) >= right - 52, sorted(marks))
            self.assertTrue(any(x < right - 28 for x in marks), "no minimise button")
            self.assertTrue(any(x >= right - 24 for x in marks), "no close box")

            # Key commands and the clipboard.
            self.click(at(*mv.toolbar_centre("copy")))

            def pasted():
                result = subprocess.run(["wl-paste", "--no-newline", "--type", "image/png"],
                                        env=editor.env, capture_output=True, timeout=20)
                return result.stdout if result.returncode == 0 and result.stdout else None
            with Image.open(io.BytesIO(harness.wait_until(pasted, what="the map on the "
                                                                   "clipboard"))) as copied:
                self.assertEqual(copied.size, (384, 320))
                self.assertEqual(copied.convert("RGB").getcolors(), [(384 * 320, mv.WHITE)])

            # A message box: the question whether to install ♪ノクリ; Esc answers No.
            self.click(at(mv.BOTTOM_ROW[0] + 24, mv.BOTTOM_ROW_TOP + 24))
            harness.wait_until(lambda: len(title_bars(self.shot(), 300)) == 2,
                               what="the question and its title bar")
            self.x("key", "Escape")
            harness.wait_until(lambda: title_bars(self.shot(), 300) == [bar],
                               what="the question to close")

            # The preview fills the work area below weston's panel; Esc closes it.
            self.click(at(*mv.toolbar_centre("preview")))
            (preview,) = harness.wait_until(
                lambda: title_bars(self.shot(), harness.SCREEN_SIZE[0]),
                what="the preview across the screen")
            shot = self.shot()
            self.assertEqual(preview[0], 0)
            self.assertEqual(shot.getpixel((4, harness.SCREEN_SIZE[1] - 4)), WINDOW_GREEN)
            self.assertEqual(shot.getpixel((4, preview[1] + TITLE_BAR_HEIGHT + 4)), WINDOW_GREEN)
            self.x("key", "Escape")
            harness.wait_until(lambda: not title_bars(self.shot(), harness.SCREEN_SIZE[0]),
                               what="Esc to close the preview")

            # The close box ends the editor, as it does under X11.
            self.click((bar[0] + MAIN_SIZE[0] - 14, bar[1] + TITLE_BAR_HEIGHT // 2))
            self.assertEqual(editor.wait_exit(20), 0)


if __name__ == "__main__":
    harness.main()
