"""Runs the real editor under a private X server and drives it as a user does.

Each `Editor` gets its own folders (HOME, XDG_CONFIG_HOME, XDG_RUNTIME_DIR, Desktop) in a
temporary folder, and by default its own Xvfb, so tests can run side by side. Mouse and
keyboard go through xdotool (XTEST, the same path as a real device), key commands through
the `qesendkey` tool beside the editor, and what the window shows is read back from
screenshots of the X server.

Window coordinates are the window's client area: (0, 0) is the top-left pixel inside the
window. Every wait polls with a deadline; nothing relies on a fixed sleep.

Environment:
  QEV_BIN_DIR        the program folder of the build (editor, qesendkey, sheets, manual)
  QEV_E2E_ARTIFACTS  where a failing test leaves its screenshots and the editor's output
                     (default: /tmp/qev-e2e-artifacts)
"""

import ctypes
import io
import json
import os
import re
import select
import shutil
import signal
import subprocess
import tempfile
import time
import unittest

from PIL import Image

CAPTION = "♪ソルテア[Pellwick♪ミルタ]"
TORKA_CAPTION = "♪トゥルカ[Pellwick♪ミルタ]"
PYTHON = "/usr/bin/python3"
IMPORT = "/usr/bin/import"
HERE = os.path.dirname(os.path.abspath(__file__))
SCREEN_SIZE = (1280, 1024)

# Files that make up the program folder when the editor is run from a copy of it.
PROGRAM_FILES = ("qevoltrek", "qesendkey", "qevdecode", "qevprint.so", "voltrek.htm") + tuple(
    "amapicon%s.%s" % (sheet, kind) for sheet in ("A0", "A1", "A2", "A3", "B0")
    for kind in ("bmp", "txt"))


def _end_with_parent():
    """Run in a child before it starts: the child gets SIGTERM when the test process dies,
    so a test killed by a time-out leaves no X server or editor behind."""
    libc = ctypes.CDLL(None, use_errno=True)
    libc.prctl(1, signal.SIGTERM)  # PR_SET_PDEATHSIG


def bin_dir():
    folder = os.environ.get("QEV_BIN_DIR")
    if not folder:
        raise RuntimeError("QEV_BIN_DIR is not set: it must name the build's bin folder")
    return folder


def artifacts_root():
    return os.environ.get("QEV_E2E_ARTIFACTS", "/tmp/qev-e2e-artifacts")


def wait_until(predicate, timeout=10.0, interval=0.05, what="the condition"):
    """Calls predicate until it returns a true value and returns that value; raises
    TimeoutError naming `what` when the deadline passes."""
    deadline = time.monotonic() + timeout
    while True:
        value = predicate()
        if value:
            return value
        if time.monotonic() >= deadline:
            raise TimeoutError("timed out after %.1f s waiting for %s" % (timeout, what))
        time.sleep(interval)


def title_regex(title):
    """An anchored POSIX extended regex that matches exactly `title` (for xdotool search)."""
    return "^" + re.sub(r"([][\\.^$*+?(){}|])", r"\\\1", title) + "$"


class XServer:
    """A private Xvfb. The server picks a free display number itself (-displayfd), so
    servers started side by side never collide."""

    def __init__(self, log_path=None):
        read_end, write_end = os.pipe()
        log = open(log_path, "wb") if log_path else subprocess.DEVNULL
        try:
            self.process = subprocess.Popen(
                ["Xvfb", "-displayfd", str(write_end), "-screen", "0",
                 "%dx%dx24" % SCREEN_SIZE, "-noreset", "-nolisten", "tcp"],
                pass_fds=(write_end,), stdout=log, stderr=log, stdin=subprocess.DEVNULL,
                preexec_fn=_end_with_parent)
        finally:
            os.close(write_end)
            if log is not subprocess.DEVNULL:
                log.close()
        try:
            number = self._read_display_number(read_end)
        except Exception:
            self.stop()
            raise
        finally:
            os.close(read_end)
        self.display = ":%d" % number

    def _read_display_number(self, fd):
        text = b""
        deadline = time.monotonic() + 30
        while not text.endswith(b"\n"):
            left = deadline - time.monotonic()
            if left <= 0 or self.process.poll() is not None:
                raise RuntimeError("Xvfb did not start")
            ready, _, _ = select.select([fd], [], [], left)
            if ready:
                chunk = os.read(fd, 64)
                if not chunk:
                    raise RuntimeError("Xvfb closed -displayfd without a display number")
                text += chunk
        return int(text.strip())

    def stop(self):
        if self.process.poll() is None:
            self.process.terminate()
            try:
                self.process.wait(10)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.stop()
        return False


class Peer:
    """A running standin for a sibling program (xclient.py peer)."""

    def __init__(self, editor, title):
        self.title = title
        self.record_path = os.path.join(editor.root, "peer-%d.jsonl" % len(editor.helpers))
        self.process = editor.start_helper(
            [PYTHON, os.path.join(HERE, "xclient.py"), "peer", "--title", title,
             "--record", self.record_path], stdout=subprocess.DEVNULL)
        ready = wait_until(lambda: self._ready(), timeout=20, what="the standin window")
        self.window = ready["window"]

    def _ready(self):
        if self.process.poll() is not None:
            raise RuntimeError("the standin exited with %d" % self.process.returncode)
        return next((r for r in self.records() if r["kind"] == "ready"), None)

    def records(self):
        try:
            with open(self.record_path) as record:
                return [json.loads(line) for line in record if line.strip()]
        except FileNotFoundError:
            return []

    def frames(self):
        return [(r["dwData"], r["cbData"], bytes.fromhex(r["bytes"]))
                for r in self.records() if r["kind"] == "frame"]

    def events(self):
        """The kinds of everything recorded after start-up, in order."""
        return [r["kind"] for r in self.records() if r["kind"] != "ready"]


class Editor:
    """One run of the editor with private folders.

    args            the editor's command line (a list of arguments)
    program_folder  None: run the build's executable from QEV_BIN_DIR (its settings folder
                    is then ~/.config/bin); a name: run a copy of the program folder under
                    that name (settings folder ~/.config/<name>)
    installed       the prefix of an installed editor: start it, and send key commands,
                    through the launchers in <prefix>/bin as a user does; the program folder
                    is then <prefix>/lib/qevoltrek
    prepare         called with the Editor before the editor starts, to put files in place
    xserver         an XServer to share; None starts a private one
    name            names the folder that keeps a failing run's screenshots

    Use it as a context manager: the editor, its helpers, the X server (when private) and
    the folders are always cleaned up. The last screenshot and the editor's output are
    kept under QEV_E2E_ARTIFACTS/<name> (with the whole screen when the block raised);
    EditorTestCase removes them again when its test passes.
    """

    def __init__(self, args=(), program_folder=None, prepare=None, xserver=None,
                 name="editor", start=True, installed=None):
        self.args = list(args)
        self.name = re.sub(r"[^A-Za-z0-9_.-]+", "_", name)
        self.root = tempfile.mkdtemp(prefix="qev-e2e-")
        self.home = os.path.join(self.root, "home")
        self.config = os.path.join(self.home, ".config")
        self.runtime = os.path.join(self.root, "runtime")
        self.desktop = os.path.join(self.home, "Desktop")
        os.makedirs(self.desktop)
        os.makedirs(self.config)
        os.mkdir(self.runtime, 0o700)
        os.chmod(self.runtime, 0o700)

        if program_folder:
            self.program = os.path.join(self.root, program_folder)
            os.mkdir(self.program)
            for file_name in PROGRAM_FILES:
                shutil.copy2(os.path.join(bin_dir(), file_name), self.program)
        elif installed:
            self.program = os.path.join(installed, "lib", "qevoltrek")
        else:
            self.program = bin_dir()
        launchers = os.path.join(installed, "bin") if installed else self.program
        self.launcher = os.path.join(launchers, "qevoltrek")
        self.sendkey = os.path.join(launchers, "qesendkey")
        self.settings = os.path.join(self.config, os.path.basename(self.program.rstrip("/")))

        self.process = None
        self.window = None
        self.origin = None
        self.last_screenshot = None
        self.helpers = []
        self._own_xserver = xserver is None
        self.xserver = xserver
        self._log_path = os.path.join(self.root, "editor.log")
        self.artifacts = os.path.join(artifacts_root(), self.name)
        shutil.rmtree(self.artifacts, ignore_errors=True)
        try:
            if self._own_xserver:
                self.xserver = XServer(os.path.join(self.root, "xvfb.log"))
            self.env = self._environment()
            if prepare:
                prepare(self)
            if start:
                self.start()
        except BaseException:
            self.keep_artifacts()
            self.cleanup()
            raise

    # --- environment and processes ------------------------------------------------------

    def _environment(self):
        env = {key: value for key, value in os.environ.items()
               if not key.startswith(("QT_", "XDG_", "LC_", "WAYLAND"))}
        env.update({
            "DISPLAY": self.xserver.display,
            "HOME": self.home,
            "XDG_CONFIG_HOME": self.config,
            "XDG_RUNTIME_DIR": self.runtime,
            "XDG_DATA_HOME": os.path.join(self.home, ".local", "share"),
            "XDG_CACHE_HOME": os.path.join(self.home, ".cache"),
            "LANG": "C.UTF-8",
            "LC_ALL": "C.UTF-8",
            "QT_QPA_PLATFORM": "xcb",
        })
        # Keep the editor off the session of whoever runs the tests.
        for name in ("XAUTHORITY", "DBUS_SESSION_BUS_ADDRESS", "SESSION_MANAGER"):
            env.pop(name, None)
        return env

    def run(self, command, timeout=20, check=True):
        """Runs an X client (xdotool, xwininfo, ...) against this editor's display."""
        result = subprocess.run(command, env=self.env, capture_output=True, timeout=timeout)
        if check and result.returncode != 0:
            raise RuntimeError("%s failed (%d): %s" % (
                " ".join(command), result.returncode, result.stderr.decode(errors="replace")))
        return result

    def start(self):
        # Keep the pointer off every window (the editor is centred, a standin peer lies at
        # the top-left), so no hover highlight shows and no window takes the focus by it.
        self.run(["xdotool", "mousemove", str(SCREEN_SIZE[0] - 4),
                  str(SCREEN_SIZE[1] - 4)])
        if getattr(self, "_log", None):
            self._log.close()
        self._log = open(self._log_path, "ab")
        self.process = subprocess.Popen(
            [self.launcher] + self.args, env=self.env,
            cwd=self.home, stdin=subprocess.DEVNULL, stdout=self._log, stderr=subprocess.STDOUT,
            preexec_fn=_end_with_parent)
        self.window = wait_until(lambda: self._main_window(), timeout=30,
                                 what="the editor's window")
        self.origin, self.size = self.geometry(self.window)
        self.focus()
        self.wait_settled()

    def _main_window(self):
        if self.process.poll() is not None:
            raise RuntimeError("the editor exited with %d before showing its window:\n%s"
                               % (self.process.returncode, self.output()))
        windows = self.find_windows(CAPTION)
        return windows[0] if windows else None

    def find_windows(self, title):
        """Visible top-level windows whose title is exactly `title`, oldest first."""
        result = self.run(["xdotool", "search", "--onlyvisible", "--name", title_regex(title)],
                          check=False)
        found = [int(line) for line in result.stdout.split()]
        return [window for window in sorted(found) if self.window_title(window) == title]

    def window_title(self, window):
        result = self.run(["xprop", "-id", str(window), "_NET_WM_NAME"], check=False)
        match = re.search(rb'= "(.*)"\s*$', result.stdout)
        return match.group(1).decode("utf-8", errors="replace") if match else None

    def geometry(self, window):
        """((left, top), (width, height)) of a window's client area on the screen."""
        text = self.run(["xwininfo", "-id", str(window)]).stdout.decode()

        def field(label):
            return int(re.search(label + r":\s+(-?\d+)", text).group(1))
        return ((field("Absolute upper-left X"), field("Absolute upper-left Y")),
                (field("Width"), field("Height")))

    def output(self):
        """What the editor has written to stdout and stderr so far."""
        try:
            with open(self._log_path, "rb") as log:
                return log.read().decode(errors="replace")
        except OSError:
            return ""

    def running(self):
        return self.process is not None and self.process.poll() is None

    def stop(self, sig=signal.SIGTERM, timeout=15):
        """Sends `sig` to the editor (by its pid) and returns its exit status."""
        if self.running():
            self.process.send_signal(sig)
        return self.wait_exit(timeout)

    def wait_exit(self, timeout=15):
        try:
            return self.process.wait(timeout)
        except subprocess.TimeoutExpired:
            raise TimeoutError("the editor did not exit within %d s" % timeout)

    def close_window(self, window=None):
        """Asks the window to close as its close box does (WM_DELETE_WINDOW)."""
        subprocess.run([PYTHON, os.path.join(HERE, "xclient.py"), "close",
                        str(window or self.window)], env=self.env, check=True, timeout=20)

    def start_helper(self, command, **kwargs):
        """Starts a helper process in this editor's environment; it is ended on cleanup."""
        process = subprocess.Popen(command, env=self.env, stdin=subprocess.DEVNULL,
                                   preexec_fn=_end_with_parent, **kwargs)
        self.helpers.append(process)
        return process

    def start_peer(self, title=TORKA_CAPTION):
        """Starts a standin for a sibling program: a window titled `title` that records the
        key-command frames sent to that title (see xclient.py)."""
        return Peer(self, title)

    # --- input ----------------------------------------------------------------------------

    def screen_point(self, x, y):
        return self.origin[0] + x, self.origin[1] + y

    def move(self, x, y):
        sx, sy = self.screen_point(x, y)
        self.run(["xdotool", "mousemove", str(sx), str(sy)])

    # Each pointer command ends with a query of the pointer, which the X server answers only
    # once it has carried out everything the command sent: without it, the release of a click
    # can reach the server after the next command's move (another connection), and the editor
    # sees the button held while the pointer moves.
    SETTLE = ["getmouselocation"]

    def click(self, x, y, button=1):
        """Clicks at window coordinates (x, y)."""
        sx, sy = self.screen_point(x, y)
        self.run(["xdotool", "mousemove", str(sx), str(sy), "click", str(button)] + self.SETTLE)

    def drag(self, start, end, button=1):
        """Presses at window point `start`, moves to `end` with the button held (by way of
        the midpoint) and releases there."""
        sx, sy = self.screen_point(*start)
        ex, ey = self.screen_point(*end)
        self.run(["xdotool", "mousemove", str(sx), str(sy), "mousedown", str(button),
                  "mousemove", str((sx + ex) // 2), str((sy + ey) // 2),
                  "mousemove", str(ex), str(ey), "mouseup", str(button)] + self.SETTLE)

    def double_click(self, x, y, button=1):
        sx, sy = self.screen_point(x, y)
        self.run(["xdotool", "mousemove", str(sx), str(sy),
                  "click", "--repeat", "2", "--delay", "60", str(button)] + self.SETTLE)

    def wheel(self, x, y, notches):
        """Turns the wheel with the pointer at (x, y): a positive number of notches turns it
        towards the user (content moves up, button 5), a negative one away (button 4)."""
        sx, sy = self.screen_point(x, y)
        button = "5" if notches > 0 else "4"
        self.run(["xdotool", "mousemove", str(sx), str(sy),
                  "click", "--repeat", str(abs(notches)), "--delay", "40", button] + self.SETTLE)

    def focus(self, window=None):
        self.run(["xdotool", "windowfocus", "--sync", str(window or self.window)])

    def key(self, *names, window=None):
        """Presses keys (xdotool names: Right, Delete, shift+space, ...) in the focused
        window, after giving the focus to `window` (default: the main window)."""
        self.focus(window)
        self.run(["xdotool", "key", "--delay", "30"] + list(names))

    def type(self, text, window=None, delay=40):
        self.focus(window)
        self.run(["xdotool", "type", "--delay", str(delay), text], timeout=60)

    def send_key_command(self, text, title=CAPTION, wait=True, timeout=20):
        """Sends a key command through qesendkey. With wait, returns the finished process
        (returncode, stdout, stderr); without, the running process (for commands that ask
        a question the test answers first)."""
        command = [self.sendkey, title, text]
        if not wait:
            return self.start_helper(command, stdout=subprocess.PIPE, stderr=subprocess.PIPE)
        return subprocess.run(command, env=self.env, capture_output=True, timeout=timeout)

    # --- what the screen shows ------------------------------------------------------------

    def grab(self, window="root"):
        """What the screen shows in a window's area (the X server has no compositing, so
        a window lying over it shows too), as an RGB picture."""
        data = self.run([IMPORT, "-silent", "-window", str(window), "-depth", "8",
                         "ppm:-"]).stdout
        return Image.open(io.BytesIO(data)).convert("RGB")

    def screen(self):
        """The whole screen."""
        return self.grab("root")

    def screenshot(self):
        """The main window's client area (window coordinates)."""
        shot = self.grab(self.window)
        if shot.size != tuple(self.size):
            raise RuntimeError("a screenshot of the window is %dx%d, not %dx%d" %
                               (shot.size + tuple(self.size)))
        self.last_screenshot = shot
        return shot

    def pixel(self, x, y):
        return self.screenshot().getpixel((x, y))

    def wait_for_screen(self, predicate, timeout=10, what="the expected picture"):
        """Takes screenshots until predicate(screenshot) is true and returns that
        screenshot; on time-out raises AssertionError naming `what` (the last screenshot
        is kept for diagnosis if the test fails)."""
        holder = {}

        def check():
            holder["shot"] = self.screenshot()
            return predicate(holder["shot"])
        try:
            wait_until(check, timeout=timeout, interval=0.05, what=what)
        except TimeoutError as error:
            raise AssertionError(str(error)) from None
        return holder["shot"]

    def wait_settled(self, timeout=10):
        """Waits until two screenshots in a row are equal (the window has painted)."""
        previous = {"shot": None}

        def same():
            shot = self.screenshot()
            equal = previous["shot"] is not None and shot.tobytes() == previous["shot"].tobytes()
            previous["shot"] = shot
            return equal
        wait_until(same, timeout=timeout, what="the window to settle")
        return self.last_screenshot

    # --- files of the private HOME --------------------------------------------------------

    def home_path(self, *parts):
        return os.path.join(self.home, *parts)

    def settings_path(self, *parts):
        return os.path.join(self.settings, *parts)

    def read_file(self, path):
        with open(path, "rb") as handle:
            return handle.read()

    # --- cleanup ------------------------------------------------------------------------

    def keep_artifacts(self, at_failure=True):
        """Saves the last screenshot the test looked at (last.png), the editor's output
        (editor.log) and, at a failure, the whole screen as it is now."""
        os.makedirs(self.artifacts, exist_ok=True)
        if self.last_screenshot is not None:
            self.last_screenshot.save(os.path.join(self.artifacts, "last.png"))
        if at_failure:
            try:
                if getattr(self, "env", None):
                    self.screen().save(os.path.join(self.artifacts, "screen-at-failure.png"))
            except Exception:  # the X server may be gone; keep what there is
                pass
        with open(os.path.join(self.artifacts, "editor.log"), "w") as log:
            log.write(self.output())

    def cleanup(self):
        for helper in self.helpers:
            if helper.poll() is None:
                helper.terminate()
                try:
                    helper.wait(5)
                except subprocess.TimeoutExpired:
                    helper.kill()
                    helper.wait()
            for stream in (helper.stdout, helper.stderr):
                if stream:
                    stream.close()
        if self.running():
            self.process.kill()
            self.process.wait()
        if getattr(self, "_log", None):
            self._log.close()
        if self._own_xserver and self.xserver:
            self.xserver.stop()
        shutil.rmtree(self.root, ignore_errors=True)

    def __enter__(self):
        return self

    def __exit__(self, exc_type, exc, traceback):
        # The run's last screenshot and output are kept whatever happened: a test may have
        # failed in a subtest without raising here. EditorTestCase removes them again when
        # its test passes.
        try:
            self.keep_artifacts(at_failure=exc_type is not None)
        finally:
            self.cleanup()
        return False


class EditorTestCase(unittest.TestCase):
    """Tests of one file share an X server; each test starts its own editor with fresh
    folders through self.editor(...)."""

    @classmethod
    def setUpClass(cls):
        cls.xserver = XServer()

    @classmethod
    def tearDownClass(cls):
        cls.xserver.stop()

    def editor(self, **options):
        options.setdefault("name", "%s-%d" % (self.id(), len(self._editors)))
        options.setdefault("xserver", self.xserver)
        editor = Editor(**options)
        self._editors.append(editor)
        return editor

    def run(self, result=None):
        self._editors = []
        result = result if result is not None else self.defaultTestResult()
        problems = len(result.failures) + len(result.errors)
        try:
            return super().run(result)
        finally:
            # A test that passed keeps nothing; a failing one keeps every run's screenshots.
            if len(result.failures) + len(result.errors) == problems:
                for editor in self._editors:
                    shutil.rmtree(editor.artifacts, ignore_errors=True)


def main():
    unittest.main(verbosity=2)
