#!/usr/bin/python3
"""The editor as a user installs and uses it: `cmake --install` into a temporary prefix, the
desktop entry and the metainfo checked by the desktop's own validators, the editor started
from the installed launcher, a map composed with clicks and keys, saved, exported as PNG,
the editor closed and started again, the map opened, and the pictures compared pixel by
pixel.

Environment, besides harness.py's:
  QEV_BUILD_DIR       the build folder to install (default: QEV_BIN_DIR's parent)
  QEV_CMAKE           the cmake to install with (default: cmake on PATH)
  QEV_SCREENSHOT_DIR  when set, the window with the composed map is saved there as
                      window.png (docs/make-screenshots.py)
"""

import configparser
import os
import re
import shutil
import subprocess
import sys
import tempfile
import unittest
import urllib.parse
import xml.etree.ElementTree as ElementTree

from PIL import Image

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import harness  # noqa: E402
import mapview as mv  # noqa: E402
import sample_map  # noqa: E402
import test_files as files  # noqa: E402

APP_ID = "jp.pellwick.qevoltrek"
MAP_NAME = "駅前の案内図"
FIRST_LISTED = (1 + 24 + 60, 1 + 72 + 10)   # the first name of the file panel's list
PREFIX = None


def setUpModule():
    global PREFIX
    build = os.environ.get("QEV_BUILD_DIR") or os.path.dirname(harness.bin_dir().rstrip("/"))
    PREFIX = tempfile.mkdtemp(prefix="qev-install-")
    subprocess.run([os.environ.get("QEV_CMAKE", "cmake"), "--install", build,
                    "--prefix", PREFIX], check=True, stdout=subprocess.DEVNULL)


def tearDownModule():
    shutil.rmtree(PREFIX, ignore_errors=True)


def installed(*parts):
    return os.path.join(PREFIX, *parts)


def desktop_entry():
    entry = configparser.ConfigParser(interpolation=None)
    entry.optionxform = str
    entry.read(installed("share", "applications", APP_ID + ".desktop"), encoding="utf-8")
    return entry["Desktop Entry"]


class InstalledFilesTest(unittest.TestCase):

    def test_program_folder_and_launchers(self):
        program = installed("lib", "qevoltrek")
        for name in harness.PROGRAM_FILES + ("voltrek_img/window.png",):
            self.assertTrue(os.path.isfile(os.path.join(program, name)), name)
        for name in ("qevoltrek", "qesendkey"):
            launcher = installed("bin", name)
            self.assertTrue(os.access(launcher, os.X_OK), launcher)
        # The sender tool answers from its launcher (a link into the program folder).
        usage = subprocess.run([installed("bin", "qesendkey"), "--help"], capture_output=True,
                               text=True, check=True).stdout
        self.assertIn("usage: qesendkey", usage)
        for page in ("qevoltrek.1.gz", "qesendkey.1.gz"):
            self.assertTrue(os.path.isfile(installed("share", "man", "man1", page)), page)

    def test_desktop_entry_and_metainfo_pass_their_validators(self):
        desktop = installed("share", "applications", APP_ID + ".desktop")
        metainfo = installed("share", "metainfo", APP_ID + ".metainfo.xml")
        for command in (["desktop-file-validate", desktop],
                        ["appstreamcli", "validate", "--no-net", "--pedantic", metainfo]):
            result = subprocess.run(command, capture_output=True, text=True)
            # Not even a hint: appstreamcli passes a file with remarks (I:, P:) too.
            self.assertEqual(result.returncode, 0, result.stdout + result.stderr)
            self.assertNotRegex(result.stdout, r"(?m)^[EWIP]: |: (error|warning|hint): ")

        entry = desktop_entry()
        self.assertIn("Graphics", entry["Categories"].split(";"))
        self.assertEqual(entry["Name[ja]"], "♪ソルテア")
        for key in ("Name", "Comment", "Comment[ja]"):
            self.assertTrue(entry.get(key), key)
        # The entry starts the installed launcher.
        for key in ("Exec", "TryExec"):
            self.assertTrue(os.path.isfile(installed("bin", entry[key].split()[0])), key)

        component = ElementTree.parse(metainfo).getroot()
        self.assertEqual(component.findtext("id"), APP_ID)
        self.assertEqual(component.findtext("launchable"), APP_ID + ".desktop")
        shot = urllib.parse.urlparse(component.findtext("screenshots/screenshot/image"))
        self.assertEqual(shot.scheme, "https")

        # The icon the entry names, as SVG and as PNG of the size its folder says.
        self.assertTrue(os.path.isfile(installed(
            "share", "icons", "hicolor", "scalable", "apps", entry["Icon"] + ".svg")))
        for size in (48, 64, 128, 256):
            path = installed("share", "icons", "hicolor", "%dx%d" % (size, size), "apps",
                             entry["Icon"] + ".png")
            with Image.open(path) as icon:
                self.assertEqual((icon.format, icon.size), ("PNG", (size, size)), path)


class InstalledEditorTest(harness.EditorTestCase):

    def prepare(self, editor):
        # A stand-in for the desktop's default application, which gets the PNG export.
        stand_ins = editor.home_path("stand-ins")
        os.makedirs(stand_ins)
        self.started = editor.home_path("started.txt")
        files.write_recorder(os.path.join(stand_ins, "xdg-open"), self.started)
        editor.env["PATH"] = stand_ins + os.pathsep + editor.env["PATH"]

    def assert_started_from_program_folder(self, editor):
        executable = os.readlink("/proc/%d/exe" % editor.process.pid)
        self.assertEqual(executable, installed("lib", "qevoltrek", "qevoltrek"))
        self.assertEqual(editor.settings, editor.home_path(".config", "qevoltrek"))
        self.assertTrue(os.path.isdir(editor.settings))
        # The desktop matches the window to its entry by the window's class.
        wm_class = editor.run(["xprop", "-id", str(editor.window), "WM_CLASS"]).stdout.decode()
        self.assertEqual(re.findall(r'"([^"]*)"', wm_class)[-1],
                         desktop_entry()["StartupWMClass"])

    def test_compose_save_export_close_and_open_again(self):
        with self.editor(installed=PREFIX, prepare=self.prepare) as editor:
            self.assert_started_from_program_folder(editor)
            composer = sample_map.compose(editor)
            model = composer.model
            shot = mv.wait_for_map(editor, model, sample_map.CURSOR, "the composed map")
            if os.environ.get("QEV_SCREENSHOT_DIR"):
                shot.save(os.path.join(os.environ["QEV_SCREENSHOT_DIR"], "window.png"))

            # The name is pasted, as from an input method's window: xdotool types text of
            # other scripts by remapping a key, and a client may miss the first remapped key.
            subprocess.run(["xclip", "-selection", "clipboard", "-i"], input=MAP_NAME.encode(),
                           env=editor.env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                           check=True)
            files.open_panel(editor, "save")
            editor.click(*files.NAME_FIELD)
            editor.key("ctrl+a", "ctrl+v", "Return")
            files.wait_panel_closed(editor)
            saved = files.read_picture(files.data_path(editor, MAP_NAME))
            self.assertEqual(saved.tobytes(), model.image.tobytes(), "the saved map")

            editor.click(*files.PNG_OPEN_IMAGE)
            files.answer_box(editor, "png保存", "Return")
            harness.wait_until(lambda: os.path.exists(self.started),
                               what="the default application to get the PNG")
            (png_name,) = os.listdir(editor.desktop)
            exported = files.read_picture(os.path.join(editor.desktop, png_name))
            self.assertEqual(exported.tobytes(), model.image.tobytes(), "the exported PNG")

            editor.close_window()
            self.assertEqual(editor.wait_exit(), 0, editor.output())

            # Started again, the editor shows a new map until the saved one is opened.
            editor.start()
            self.assert_started_from_program_folder(editor)
            mv.wait_for_map(editor, mv.MapModel(), (0, 0), "a new map after the restart")
            files.open_panel(editor, "open")
            editor.click(*FIRST_LISTED)
            editor.click(*files.ACTION_BUTTON)
            opened = mv.MapModel()
            opened.image = exported
            mv.wait_for_map(editor, opened, (0, 0), "the saved map opened again")


if __name__ == "__main__":
    harness.main()
