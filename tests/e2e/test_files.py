#!/usr/bin/python3
"""Maps saved, opened and deleted through the file panel, PNG exports handed to other
programs, the clipboard read by another process and the preview window, all through the
real window: toolbar clicks, typed names, boxes answered with keys, files read back with
Pillow."""

import contextlib
import io
import json
import os
import resource
import shutil
import subprocess
import sys
import tempfile
import unittest
import urllib.parse

from PIL import Image, ImageChops

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import harness  # noqa: E402
import mapview as mv  # noqa: E402

# The file panel lies at the window's top-left, inside a one-pixel frame.
NAME_FIELD = (1 + 24 + 96, 1 + 296 + 9)
ACTION_BUTTON = (1 + 232 + 28, 1 + 288 + 16)
DELETE_BUTTON = (1 + 232 + 28, 1 + 72 + 16)
FIRST_LISTED = (1 + 24 + 40, 1 + 72 + 10)
CLOSE_IMAGE = (1 + 256 + 24, 1 + 24)
PANEL_FACE = (295, 150)          # panel background; the viewport's green when it is closed
COPY_IMAGE = mv.toolbar_centre("copy")
PREVIEW_IMAGE = mv.toolbar_centre("preview")
PNG_OPEN_IMAGE = (176 + 24, mv.BOTTOM_ROW_TOP + 24)
PNG_PAINT_IMAGE = (120 + 24, mv.BOTTOM_ROW_TOP + 24)
PREVIEW_CAPTION = "♪ソルテア（プレビュー）"


def data_path(editor, *parts):
    return editor.home_path("地図_Data", *parts)


def patterned(size, seed=0):
    image = Image.new("RGB", size)
    image.putdata([((x * 7 + seed) & 0xFF, (y * 5 + seed) & 0xFF, (x + y) & 0xFF)
                   for y in range(size[1]) for x in range(size[0])])
    return image


def read_picture(path):
    with Image.open(path) as image:
        return image.convert("RGB")


def open_panel(editor, image):
    editor.click(*mv.toolbar_centre(image))
    editor.wait_for_screen(lambda shot: shot.getpixel(PANEL_FACE) != mv.GREEN,
                           what="the file panel to open")


def wait_panel_closed(editor):
    editor.wait_for_screen(lambda shot: shot.getpixel(PANEL_FACE) == mv.GREEN,
                           what="the file panel to close")


def type_name(editor, name, delay=40):
    """Types over the name field (the panel selects its text when it opens)."""
    editor.click(*NAME_FIELD)
    editor.key("ctrl+a")
    editor.type(name, delay=delay)


def wait_saved_alone(editor, name):
    """Waits until the data folder holds the saved file and nothing else: a save removes its
    hidden helper file just after the map takes its name."""
    harness.wait_until(lambda: os.listdir(data_path(editor)) == [name],
                       what="%s alone in the data folder" % name)
    return data_path(editor, name)


def wait_box(editor, title, timeout=10):
    return harness.wait_until(lambda: editor.find_windows(title), timeout=timeout,
                              what="the box titled %s" % title)[0]


def answer_box(editor, title, keys):
    """Waits for the box, answers it with keys in it and waits until it has gone."""
    box = wait_box(editor, title)
    editor.key(*keys.split(), window=box)
    harness.wait_until(lambda: box not in editor.find_windows(title), timeout=10,
                       what="the box titled %s to close" % title)


def no_box(editor, title, wait=0.5):
    try:
        harness.wait_until(lambda: editor.find_windows(title), timeout=wait)
    except TimeoutError:
        return True
    return False


def map_with_tile(editor, col, row):
    """Places tile (col, row) of the first page in cell (0, 0) of the 12 x 10 map, waits
    until it shows and returns the map's model."""
    model = mv.MapModel(12, 10)
    mv.place_tile(editor, col, row)
    model.place(0, 0, mv.sheet_cell(mv.load_sheet("amapiconA0.bmp"), col, row))
    mv.wait_for_map(editor, model, (0, 0), "a tile placed")
    return model


def second_tile(editor, model, col, row):
    """Moves the cursor right from cell (0, 0), places tile (col, row) there, waits until it
    shows and returns the changed model."""
    editor.key("Right")
    mv.place_tile(editor, col, row)
    changed = model.copy()
    changed.place(1, 0, mv.sheet_cell(mv.load_sheet("amapiconA0.bmp"), col, row))
    mv.wait_for_map(editor, changed, (1, 0), "a second tile")
    return changed


def save_as(editor, name, delay=40):
    open_panel(editor, "save")
    type_name(editor, name, delay)
    editor.key("Return")


def open_file(editor, name):
    open_panel(editor, "open")
    type_name(editor, name)
    editor.key("Return")


class FilePanelTest(harness.EditorTestCase):

    def test_save_overwrite_open_and_delete(self):
        with self.editor() as editor:
            model = map_with_tile(editor, 1, 2)

            # A name with a colon is widened whole; the file holds the map image only.
            save_as(editor, "a:b.bmp")
            wait_panel_closed(editor)
            saved = wait_saved_alone(editor, "ａ：ｂ．ｂｍｐ")
            self.assertEqual(read_picture(saved).tobytes(), model.image.tobytes())

            # Saving over it asks; No keeps the file, the default Yes replaces it. The name
            # field still holds the cleaned name, selected.
            changed = second_tile(editor, model, 3, 4)
            open_panel(editor, "save")
            editor.key("Return")
            answer_box(editor, "保存", "alt+n")
            wait_panel_closed(editor)
            self.assertEqual(read_picture(saved).tobytes(), model.image.tobytes())
            open_panel(editor, "save")
            editor.key("Return")
            answer_box(editor, "保存", "Return")
            harness.wait_until(
                lambda: read_picture(saved).tobytes() == changed.image.tobytes(),
                what="the file replaced")

            # Opening a 100 x 100 picture gives 3 x 3 cells showing its top-left corner.
            picture = patterned((100, 100), 3)
            picture.save(data_path(editor, "p100.bmp"))
            open_file(editor, "p100.bmp")
            small = mv.MapModel(3, 3)
            small.image = picture.crop((0, 0, 96, 96))
            mv.wait_for_map(editor, small, (0, 0), "the 100 x 100 picture opened")

            # A map written by another program opens at its own size.
            other = patterned((384, 320), 9)
            other.save(data_path(editor, "other.bmp"))
            open_file(editor, "other.bmp")
            opened = mv.MapModel(12, 10)
            opened.image = other
            mv.wait_for_map(editor, opened, (0, 0), "a 384 x 320 picture opened")

            # 2000 x 100 asks for 62 x 3 cells, which the size rule refuses: the canvas
            # keeps the picture's size, and saving it (no valid size in the fields) writes
            # it as it is.
            wide = patterned((2000, 100), 5)
            wide.save(data_path(editor, "wide.bmp"))
            open_file(editor, "wide.bmp")
            wait_panel_closed(editor)
            save_as(editor, "wide again")
            harness.wait_until(lambda: os.path.exists(data_path(editor, "wide again")),
                               what="the wide map saved")
            self.assertEqual(read_picture(data_path(editor, "wide again")).tobytes(),
                             wide.tobytes())

            # Deleting asks, with No as the answer Enter gives; Yes keeps the panel open and
            # empties the companion folder.
            companion = data_path(editor, "p100.bmp.files")
            os.makedirs(os.path.join(companion, "sub"))
            for name in ("a.png", "b", os.path.join("sub", "c")):
                with open(os.path.join(companion, name), "w") as handle:
                    handle.write("x")
            open_panel(editor, "open")
            type_name(editor, "p100.bmp")
            editor.click(*DELETE_BUTTON)
            answer_box(editor, "削除", "Return")
            self.assertTrue(os.path.exists(data_path(editor, "p100.bmp")), "Enter deleted")
            editor.click(*DELETE_BUTTON)
            answer_box(editor, "削除", "y")
            harness.wait_until(lambda: not os.path.exists(data_path(editor, "p100.bmp")),
                               what="the file deleted")
            self.assertEqual(os.listdir(companion), ["sub"])
            self.assertTrue(os.path.exists(os.path.join(companion, "sub", "c")))
            self.assertNotEqual(editor.screenshot().getpixel(PANEL_FACE), mv.GREEN,
                                "the panel stays open after deleting")

    def test_bad_names_and_files_change_nothing(self):

        def prepare(editor):
            os.makedirs(data_path(editor, "sub"))
            patterned((96, 96)).save(editor.home_path("outside.bmp"))
            patterned((96, 96)).save(data_path(editor, "sub", "inner.bmp"))
            patterned((96, 96)).save(data_path(editor, "m1.bmp"))
            os.symlink(editor.home_path("outside.bmp"), data_path(editor, "link"))
            with open(data_path(editor, "corrupt.bmp"), "wb") as handle:
                handle.write(b"BM this is no bitmap")
        with self.editor(prepare=prepare) as editor:
            model = map_with_tile(editor, 2, 2)
            before = sorted(os.listdir(data_path(editor)))

            # A file that is no picture is told, and the map stays.
            open_file(editor, "corrupt.bmp")
            answer_box(editor, "開く", "Return")
            mv.wait_for_map(editor, model, (0, 0), "after opening a corrupt file")

            # Names are plain file names in the data folder; wild cards are ordinary
            # characters. Opening any other name finds no file, deleting it stops without
            # a question.
            for name in ("../outside.bmp", "sub/inner.bmp", "link", "*", "m?.bmp", "..",
                         "missing.bmp"):
                with self.subTest(name=name):
                    open_file(editor, name)
                    answer_box(editor, "開く", "Return")
                    mv.wait_for_map(editor, model, (0, 0), "after opening %r" % name)
                    open_panel(editor, "open")
                    type_name(editor, name)
                    editor.click(*DELETE_BUTTON)
                    self.assertTrue(no_box(editor, "削除"), "deleting %r asked" % name)
                    editor.click(*CLOSE_IMAGE)
                    wait_panel_closed(editor)
            self.assertEqual(sorted(os.listdir(data_path(editor))), before)
            self.assertTrue(os.path.exists(editor.home_path("outside.bmp")))

            # With the data folder gone the save fails, is told and writes nothing.
            shutil.rmtree(data_path(editor))
            save_as(editor, "map")
            answer_box(editor, "保存", "Return")
            self.assertFalse(os.path.exists(data_path(editor)))
            mv.wait_for_map(editor, model, (0, 0), "after the failed save")

    def test_full_disk_keeps_the_old_file_and_starts_nothing(self):
        old = patterned((384, 320), 1)
        limit = 1024  # a 12 x 10 map takes 368 KiB as BMP and some KiB as PNG with a tile

        def prepare(editor):
            os.makedirs(data_path(editor))
            old.save(data_path(editor, "map"), "BMP")
            bin_folder = editor.home_path("fakebin")
            os.makedirs(bin_folder)
            for program in ("xdg-open", "mtpaint"):
                write_recorder(os.path.join(bin_folder, program),
                               editor.home_path("started.txt"))
            editor.env["PATH"] = bin_folder + os.pathsep + editor.env["PATH"]
        with self.editor(prepare=prepare) as editor:
            # Only the editor's files are limited, as on a full disk (the editor catches
            # SIGXFSZ, so a write past the limit fails instead of ending it).
            _, hard = resource.getrlimit(resource.RLIMIT_FSIZE)
            resource.prlimit(editor.process.pid, resource.RLIMIT_FSIZE, (limit, hard))
            mv.place_tile(editor, 1, 1)
            save_as(editor, "map")
            answer_box(editor, "保存", "Return")   # replace it?
            answer_box(editor, "保存", "Return")   # could not be saved
            self.assertEqual(read_picture(data_path(editor, "map")).tobytes(), old.tobytes())
            self.assertEqual(os.listdir(data_path(editor)), ["map"])

            for image in (PNG_OPEN_IMAGE, PNG_PAINT_IMAGE):
                editor.click(*image)
                answer_box(editor, "png保存", "Return")
                self.assertTrue(no_box(editor, "png保存"), "a second box followed")
            self.assertEqual(os.listdir(editor.desktop), [])
            self.assertFalse(os.path.exists(editor.home_path("started.txt")))

    def test_a_read_only_map_is_not_replaced(self):
        old = patterned((384, 320), 1)

        def prepare(editor):
            os.makedirs(data_path(editor))
            old.save(data_path(editor, "駅前"), "BMP")
            os.chmod(data_path(editor, "駅前"), 0o444)
        with self.editor(prepare=prepare) as editor:
            mv.place_tile(editor, 1, 1)
            # The name is taken from the list: xdotool types kanji by remapping a key, which
            # a client may miss.
            open_panel(editor, "save")
            editor.click(*FIRST_LISTED)
            editor.key("Return")
            answer_box(editor, "保存", "Return")   # replace it? Yes
            box = wait_box(editor, "保存")
            self.assertIn("読み取り専用", box_text(editor, box))
            answer_box(editor, "保存", "Return")
            self.assertEqual(read_picture(data_path(editor, "駅前")).tobytes(), old.tobytes())
            self.assertEqual(os.stat(data_path(editor, "駅前")).st_mode & 0o777, 0o444)
            self.assertEqual(os.listdir(data_path(editor)), ["駅前"])


class NamesTest(harness.EditorTestCase):

    def test_undo_after_opening_a_small_map_then_saving_keeps_the_map(self):
        with self.editor() as editor:
            model = map_with_tile(editor, 1, 1)
            editor.key("Right")
            mv.place_tile(editor, 4, 4)
            patterned((100, 100), 2).save(data_path(editor, "small"), "BMP")
            open_file(editor, "small")
            small = mv.MapModel(3, 3)
            small.image = patterned((100, 100), 2).crop((0, 0, 96, 96))
            mv.wait_for_map(editor, small, (0, 0), "the small map opened")
            # Undo brings back the map before the second tile, at its own 12 x 10 cells,
            # while the size fields (and the viewport) stay at 3 x 3; saving keeps it as it
            # is, in the file and on the screen.
            opened = editor.screenshot().tobytes()
            editor.click(*mv.toolbar_centre("undo"))
            editor.wait_for_screen(lambda shot: shot.tobytes() != opened, what="the undo")
            before = editor.wait_settled()
            save_as(editor, "ekimae")
            harness.wait_until(lambda: os.path.exists(data_path(editor, "ekimae")),
                               what="the saved map")
            self.assertEqual(read_picture(data_path(editor, "ekimae")).tobytes(),
                             model.image.tobytes())
            wait_panel_closed(editor)
            # Once the save's notice has gone by itself, the window is as it was.
            editor.wait_for_screen(lambda shot: shot.tobytes() == before.tobytes(),
                                   what="the window as before the save")

    def test_dotted_and_long_names(self):
        with self.editor() as editor:
            model = map_with_tile(editor, 2, 3)
            # A leading dot would hide the file: the name is widened and listed.
            save_as(editor, ".koen")
            wait_saved_alone(editor, "．ｋｏｅｎ")
            # It is the list's first entry, and opens from there.
            open_panel(editor, "open")
            editor.click(*FIRST_LISTED)
            editor.key("Return")
            wait_panel_closed(editor)
            self.assertTrue(no_box(editor, "開く"), "the widened name did not open")

            # A name of 250 letters saves, and saves over itself after the question.
            long_name = "a" * 250
            save_as(editor, long_name, delay=8)
            harness.wait_until(lambda: os.path.exists(data_path(editor, long_name)),
                               what="the long name saved")
            changed = second_tile(editor, model, 5, 5)
            open_panel(editor, "save")
            editor.key("Return")                    # the field still holds the long name
            answer_box(editor, "保存", "Return")   # replace it?
            harness.wait_until(
                lambda: read_picture(data_path(editor, long_name)).tobytes()
                == changed.image.tobytes(), what="the long name saved over")
            self.assertTrue(no_box(editor, "保存"), "saving over the long name failed")

            # 256 bytes are more than a file name may hold here: told, nothing written.
            before = sorted(["．ｋｏｅｎ", long_name])
            harness.wait_until(lambda: sorted(os.listdir(data_path(editor))) == before,
                               what="the two maps alone in the data folder")
            save_as(editor, "b" * 256, delay=8)
            answer_box(editor, "保存", "Return")
            self.assertEqual(sorted(os.listdir(data_path(editor))), before)


@contextlib.contextmanager
def fat_folder(test):
    """A folder on a FAT file system image mounted for the test (vfat through the kernel,
    else exFAT through FUSE); neither makes unnamed temporary files. Needs root."""
    if os.getuid() != 0:
        raise unittest.SkipTest("mounting a file system image needs root")
    work = tempfile.mkdtemp(prefix="qev-e2e-fat-")
    image, mount = os.path.join(work, "fat.img"), os.path.join(work, "mnt")
    os.mkdir(mount)
    loop = None
    try:
        with open(image, "wb") as handle:
            handle.truncate(32 * 1024 * 1024)
        quiet = dict(stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        if subprocess.run(["/sbin/mkfs.vfat", image], **quiet).returncode == 0 and \
                subprocess.run(["mount", "-o", "loop,utf8", image, mount], **quiet) \
                .returncode == 0:
            kind = "vfat"
        else:
            subprocess.run(["/sbin/mkfs.exfat", image], check=True, **quiet)
            loop = subprocess.run(["losetup", "-f", "--show", image], check=True,
                                  capture_output=True, text=True).stdout.strip()
            if subprocess.run(["mount.exfat-fuse", loop, mount], **quiet).returncode != 0:
                raise unittest.SkipTest("neither vfat nor exFAT can be mounted here")
            kind = "exfat"
        try:
            yield mount, kind
        finally:
            subprocess.run(["umount", mount], **quiet)
    finally:
        if loop:
            subprocess.run(["losetup", "-d", loop])
        shutil.rmtree(work, ignore_errors=True)


class FileSystemTest(harness.EditorTestCase):

    def test_save_killed_part_way_on_a_fat_file_system(self):
        earlier = patterned((384, 320), 8)
        with fat_folder(self) as (mount, kind):
            data = os.path.join(mount, "地図_Data")

            def prepare(editor, kill=False):
                with open(editor.home_path("qepath.txt"), "w") as handle:
                    handle.write(mount + "/\n")
                if kill:
                    # The editor dies at the first write into the data folder.
                    editor.env.update({
                        "LD_PRELOAD": os.environ["QEV_WRITEFAULT"],
                        "QEV_FAULT_FOLDER": data + "/", "QEV_FAULT_CALL": "write",
                        "QEV_FAULT_AT": "1", "QEV_FAULT_ACTION": "kill",
                        "ASAN_OPTIONS": os.environ.get("ASAN_OPTIONS", "")
                        + ":verify_asan_link_order=0"})
            with self.editor(prepare=lambda e: prepare(e, kill=True)) as editor:
                earlier.save(os.path.join(data, "郵便局"), "BMP")
                map_with_tile(editor, 1, 2)
                open_panel(editor, "save")
                editor.click(*FIRST_LISTED)
                editor.key("Return")
                answer_box(editor, "保存", "Return")   # replace it?
                editor.wait_exit(20)
            left = [name for name in os.listdir(data) if name != "郵便局"]
            self.assertEqual(len(left), 1, "on %s: %s" % (kind, left))
            self.assertTrue(left[0].startswith("."), left)
            self.assertEqual(read_picture(os.path.join(data, "郵便局")).tobytes(),
                             earlier.tobytes())

            # The next editor never lists it and removes it when it reads the folder; the
            # earlier map opens as it was.
            with self.editor(prepare=prepare) as editor:
                open_panel(editor, "open")
                editor.click(*FIRST_LISTED)
                editor.key("Return")
                opened = mv.MapModel(12, 10)
                opened.image = earlier
                mv.wait_for_map(editor, opened, (0, 0), "the earlier map")
                self.assertEqual(os.listdir(data), ["郵便局"])


def write_recorder(path, record):
    """A stand-in program that appends its name and arguments to `record`, one line per
    start, and the signals it was started with ignored or blocked to `record`.signals.

    The masks are read by the process the editor started itself, through exec: a shell that
    starts grep as a child blocks every signal around its own vfork, and the child can read
    that passing mask instead of the one the shell was started with."""
    with open(path, "w") as script:
        script.write("#!/bin/sh\nprintf '%%s %%s\\n' \"$(basename \"$0\")\" \"$*\" >> '%s'\n"
                     "exec grep -E '^Sig(Ign|Blk):' /proc/self/status >> '%s.signals'\n"
                     % (record, record))
    os.chmod(path, 0o755)


def started_signals(record):
    """The ignored and blocked signal masks of each program the recorders saw started."""
    with open(record + ".signals") as lines:
        return [line.split() for line in lines]


def box_text(editor, box):
    """The text of a message box, copied with Ctrl+C as the user can copy it."""
    editor.key("ctrl+c", window=box)

    def copied():
        result = editor.run(["xclip", "-selection", "clipboard", "-o"], check=False)
        return result.stdout.decode() if result.returncode == 0 and result.stdout else None
    return harness.wait_until(copied, what="the box's text on the clipboard")


class ExportTest(harness.EditorTestCase):

    def test_a_document_or_picture_that_does_not_open_is_told(self):
        # A desktop where the opener finds no application, as xdg-open says when none is
        # installed.
        def prepare(editor):
            bin_folder = editor.home_path("fakebin")
            os.makedirs(bin_folder)
            opener = os.path.join(bin_folder, "xdg-open")
            with open(opener, "w") as script:
                script.write("#!/bin/sh\n"
                             "echo \"xdg-open: no method available for opening '$1'\" >&2\n"
                             "exit 3\n")
            os.chmod(opener, 0o755)
            editor.env["PATH"] = bin_folder + os.pathsep + editor.env["PATH"]
        with self.editor(prepare=prepare) as editor:
            editor.click(*mv.toolbar_centre("manual"))
            # The box carries the main window's title.
            (box,) = harness.wait_until(
                lambda: [w for w in editor.find_windows(harness.CAPTION) if w != editor.window],
                what="the box over the main window")
            text = box_text(editor, box)
            self.assertIn("説明書を開けませんでした", text)
            self.assertIn(os.path.join(editor.program, "voltrek.htm"), text)
            editor.key("Return", window=box)

            editor.click(*PNG_OPEN_IMAGE)
            answer_box(editor, "png保存", "Return")
            box = wait_box(editor, "png保存")
            text = box_text(editor, box)
            (png,) = os.listdir(editor.desktop)
            self.assertIn("保存した画像を開けませんでした", text)
            self.assertIn(os.path.join(editor.desktop, png), text)
            editor.key("Return", window=box)

    def test_png_export_opens_the_viewer_and_the_paint_program(self):
        record = {}

        def prepare(editor):
            bin_folder = editor.home_path("fakebin")
            os.makedirs(bin_folder)
            record["path"] = editor.home_path("started.txt")
            for program in ("xdg-open", "mtpaint", "gimp"):
                write_recorder(os.path.join(bin_folder, program), record["path"])
            editor.env["PATH"] = bin_folder + os.pathsep + editor.env["PATH"]

        def started():
            try:
                with open(record["path"]) as handle:
                    return [line.rstrip("\n") for line in handle]
            except FileNotFoundError:
                return []
        with self.editor(prepare=prepare) as editor:
            model = map_with_tile(editor, 4, 3)

            editor.click(*PNG_OPEN_IMAGE)
            box = wait_box(editor, "png保存")
            pngs = os.listdir(editor.desktop)
            self.assertEqual(len(pngs), 1)
            self.assertRegex(pngs[0], r"^\d{4}年\d\d月\d\d日_\d\d時\d\d分\d\d秒\.png$")
            self.assertEqual(started(), [], "the viewer started before the box closed")
            png = os.path.join(editor.desktop, pngs[0])
            with Image.open(png) as image:
                self.assertEqual(image.format, "PNG")
                self.assertEqual(image.convert("RGB").tobytes(), model.image.tobytes())
            editor.key("Return", window=box)
            harness.wait_until(lambda: started(), what="the default application")
            self.assertEqual(urllib.parse.unquote(started()[0]), "xdg-open file://" + png)

            editor.click(*PNG_PAINT_IMAGE)
            answer_box(editor, "png保存", "Return")
            harness.wait_until(lambda: len(started()) == 2, what="the paint program")
            # The first paint program found, mtpaint before gimp, gets the file's path.
            self.assertIn(started()[1], ["mtpaint " + os.path.join(editor.desktop, name)
                                         for name in os.listdir(editor.desktop)])
            # Both start with every signal at its default, none ignored or blocked.
            harness.wait_until(lambda: len(started_signals(record["path"])) == 4,
                               what="the signals of both programs")
            self.assertEqual(started_signals(record["path"]),
                             [["SigBlk:", "0" * 16], ["SigIgn:", "0" * 16]] * 2)

    def test_export_makes_the_missing_desktop_folder(self):
        # No desktop folder yet, and the user's folder settings place it elsewhere, as a
        # Japanese desktop does.
        def prepare(editor):
            shutil.rmtree(editor.desktop)
            with open(os.path.join(editor.config, "user-dirs.dirs"), "w") as dirs:
                dirs.write('XDG_DESKTOP_DIR="$HOME/デスクトップ"\n')
            write_recorder(editor.home_path("xdg-open"), editor.home_path("started.txt"))
            editor.env["PATH"] = editor.home + os.pathsep + editor.env["PATH"]
        with self.editor(prepare=prepare) as editor:
            model = map_with_tile(editor, 2, 5)
            editor.click(*PNG_OPEN_IMAGE)
            answer_box(editor, "png保存", "Return")
            desktop = editor.home_path("デスクトップ")
            pngs = harness.wait_until(lambda: os.path.isdir(desktop) and os.listdir(desktop),
                                      what="the PNG on the new desktop folder")
            self.assertEqual(read_picture(os.path.join(desktop, pngs[0])).tobytes(),
                             model.image.tobytes())
            self.assertFalse(os.path.exists(editor.desktop))
            harness.wait_until(lambda: os.path.exists(editor.home_path("started.txt")),
                               what="the viewer")

    def test_copy_puts_a_picture_other_programs_paste(self):
        with self.editor() as editor:
            model = map_with_tile(editor, 5, 6)
            editor.key("Right")
            mv.wait_for_map(editor, model, (1, 0), "the cursor moved off the tile")
            editor.click(*COPY_IMAGE)

            def clipboard(target):
                result = editor.run(["xclip", "-selection", "clipboard", "-t", target, "-o"],
                                    check=False)
                return result.stdout if result.returncode == 0 else None
            targets = harness.wait_until(lambda: clipboard("TARGETS"),
                                         what="the clipboard to hold the map").decode()
            self.assertIn("image/png", targets.split())
            for target in ("image/png", "image/bmp"):
                with Image.open(io.BytesIO(clipboard(target))) as image:
                    self.assertEqual(image.convert("RGB").tobytes(), model.image.tobytes(),
                                     "%s differs from the map" % target)
            self.assertTrue(editor.running())

    def test_copy_outlives_the_editor_under_a_clipboard_manager(self):
        for ignore in (False, True):
            with self.subTest(ignore=ignore), self.editor() as editor:
                record = os.path.join(editor.root, "clipman.jsonl")
                editor.start_helper([harness.PYTHON, os.path.join(harness.HERE, "xclient.py"),
                                     "clipman", "--record", record]
                                    + (["--ignore"] if ignore else []))

                def kinds():
                    try:
                        with open(record) as lines:
                            return [json.loads(line)["kind"] for line in lines]
                    except FileNotFoundError:
                        return []
                harness.wait_until(lambda: "ready" in kinds(), what="the clipboard manager")
                model = map_with_tile(editor, 3, 1)
                editor.click(*COPY_IMAGE)
                harness.wait_until(lambda: editor.run(
                    ["xclip", "-selection", "clipboard", "-t", "TARGETS", "-o"],
                    check=False).returncode == 0, what="the clipboard to hold the map")
                editor.close_window()
                # A manager that never answers holds the exit up for a bounded time only.
                self.assertEqual(editor.wait_exit(20), 0, editor.output())
                if ignore:
                    continue
                harness.wait_until(lambda: "owner" in kinds(), what="the manager to take over")
                for target in ("image/png", "image/bmp"):
                    pasted = editor.run(["xclip", "-selection", "clipboard", "-t", target, "-o"])
                    with Image.open(io.BytesIO(pasted.stdout)) as image:
                        self.assertEqual(image.convert("RGB").tobytes(), model.image.tobytes(),
                                         "%s pasted after the editor closed" % target)


class PreviewTest(harness.EditorTestCase):

    def picture_box(self, editor, window):
        """The box of the picture in the preview window: everything not light green."""
        shot = editor.grab(window)
        background = Image.new("RGB", shot.size, mv.GREEN)
        mask = ImageChops.difference(shot, background).convert("L").point(
            lambda v: 255 if v else 0)
        return shot, mask.getbbox()

    def test_preview_fills_the_screen_and_zooms_on_clicks(self):
        with self.editor() as editor:
            model = map_with_tile(editor, 5, 2)
            colours = set(model.image.getdata())
            for round_ in range(2):
                editor.click(*PREVIEW_IMAGE)
                window = harness.wait_until(lambda: editor.find_windows(PREVIEW_CAPTION),
                                            what="the preview window")[0]
                self.assertEqual(editor.window_title(window), PREVIEW_CAPTION)
                (left, top), size = editor.geometry(window)
                self.assertEqual(size, harness.SCREEN_SIZE)
                sizes = []
                for click in range(4 if round_ == 0 else 1):
                    expected = [(386, 322), (772, 644), (193, 161), (386, 322)][click]

                    def shown():
                        shot, box = self.picture_box(editor, window)
                        return (shot, box) if box and (box[2] - box[0], box[3] - box[1]) \
                            == expected else None
                    shot, box = harness.wait_until(shown, what="the picture at %s" % (expected,))
                    sizes.append(expected)
                    centre = ((box[0] + box[2]) // 2, (box[1] + box[3]) // 2)
                    self.assertLessEqual(abs(centre[0] - size[0] // 2), 1)
                    self.assertLessEqual(abs(centre[1] - size[1] // 2), 1)
                    # Crisp at every zoom: only the map's own colours (and white, the top
                    # rows of white cells) are shown.
                    self.assertLessEqual(set(shot.crop(box).getdata()), colours | {mv.WHITE},
                                         "smoothed at %s" % (expected,))
                    subprocess.run(["xdotool", "mousemove", str(left + centre[0]),
                                    str(top + centre[1]), "click", "1"], env=editor.env,
                                   check=True, timeout=20)
                    # Keep two clicks apart from a double-click.
                    harness.wait_until(lambda: self.picture_box(editor, window)[1] != box,
                                       what="the zoom to change")
                editor.close_window(window)
                harness.wait_until(lambda: not editor.find_windows(PREVIEW_CAPTION),
                                   what="the preview window to close")
            # The main window takes input again.
            editor.key("Right")
            mv.wait_for_map(editor, model, (1, 0), "a key after the preview")


if __name__ == "__main__":
    harness.main()
