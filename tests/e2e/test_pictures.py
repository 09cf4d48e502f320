#!/usr/bin/python3
"""Pictures whose headers lie and legitimate pictures at the bounds, through the real window:
opened from the file panel, pasted with the key command Shift+F12 and imported with the tool
cell; then a map at its bound edited, previewed, saved, exported and printed. Every refusal is
a box that names the reason; the editor answers key commands all along; what a tool no longer
needs is freed (the resident memory falls back after an import and a paste); and the peak
resident memory of the process (VmHWM) stays under the ceiling of 400 MiB. The figures
measured after each step are printed; under AddressSanitizer they are not checked. (Names typed
through xdotool are plain ASCII: it cannot type every kanji reliably.)"""

import os
import sys

from PIL import Image

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.join(HERE, "..", "support"))

import harness  # noqa: E402
import mapview as mv  # noqa: E402
import picture_corpus as corpus  # noqa: E402
from test_files import (PNG_OPEN_IMAGE, PREVIEW_CAPTION, PREVIEW_IMAGE, answer_box,  # noqa: E402
                        open_file, save_as, write_recorder)
from test_print import START, Dialog, documents, out_folder  # noqa: E402
from test_tools import IMPORT_CELL, Session  # noqa: E402

CEILING_KIB = 400 * 1024
# What may stay resident after a tool has let its picture go: allocator slack, not the
# picture (the pictures here take 64 to 128 MiB).
LEFT_OVER_KIB = 24 * 1024


def answer_caption_box(editor):
    """Answers the box titled with the main window's caption (a question or a warning)."""
    box = harness.wait_until(
        lambda: [w for w in editor.find_windows(harness.CAPTION) if w != editor.window],
        timeout=30, what="a box titled with the caption")[0]
    editor.key("Return", window=box)
    harness.wait_until(lambda: box not in editor.find_windows(harness.CAPTION), timeout=10,
                       what="the box to close")


def sanitized(editor):
    """Whether the editor runs with AddressSanitizer, whose shadow memory and quarantine of
    freed blocks make its memory figures say nothing of the editor's own."""
    with open("/proc/%d/maps" % editor.process.pid) as maps:
        return "libasan" in maps.read()


def memory_kib(editor):
    """(resident now, peak resident) of the editor's process."""
    values = {}
    with open("/proc/%d/status" % editor.process.pid) as status:
        for line in status:
            key, _, rest = line.partition(":")
            if key in ("VmRSS", "VmHWM"):
                values[key] = int(rest.split()[0])
    return values["VmRSS"], values["VmHWM"]


class PictureMemoryTest(harness.EditorTestCase):

    def setUp(self):
        self.printing = bool(out_folder() and os.environ.get("CUPS_SERVER"))
        self.figures = []

    def note(self, editor, step):
        resident, peak = memory_kib(editor)
        self.figures.append((step, resident, peak))
        return resident

    def tearDown(self):
        for step, resident, peak in self.figures:
            print("%-48s resident %6.1f MiB  peak %6.1f MiB" % (step, resident / 1024.0,
                                                                 peak / 1024.0))

    def test_lying_and_large_pictures_stay_under_the_ceiling(self):
        def prepare(editor):
            data = editor.home_path("地図_Data")
            pictures = editor.home_path("pictures")
            bin_folder = editor.home_path("fakebin")
            for folder in (data, pictures, editor.settings, bin_folder):
                os.makedirs(folder, exist_ok=True)
            lying = {
                os.path.join(data, "huge-claim.bmp"):
                    corpus.bmp_file(corpus.info_header(100000, 100000, 24), b"", b""),
                os.path.join(data, "small-lie.bmp"): corpus.rle8_claiming(8192, 8192),
                os.path.join(pictures, "lie.png"): corpus.png_claiming(100000, 100000),
                os.path.join(pictures, "lie.bmp"): corpus.rle8_claiming(8192, 8192),
                os.path.join(editor.settings, "vapp5m.sys"): b"",
            }
            for path, data_bytes in lying.items():
                with open(path, "wb") as out:
                    out.write(data_bytes)
            corpus.gif(os.path.join(data, "big.gif"), (8000, 8000))
            corpus.bmp_1bit(os.path.join(data, "big-map.bmp"), (4096, 4096))
            corpus.jpeg_colour(os.path.join(pictures, "photo.jpg"), (8192, 4096))
            corpus.gif(os.path.join(pictures, "paste.gif"), (8192, 4096))
            # The most memory a decoding may take: a progressive JPEG's coefficients.
            corpus.jpeg_progressive_444(os.path.join(pictures, "progressive.jpg"), (4096, 4912))
            editor.pictures = pictures
            # The exported picture's viewer: a stand-in that only records its start.
            write_recorder(os.path.join(bin_folder, "xdg-open"),
                           editor.home_path("started.txt"))
            editor.env["PATH"] = bin_folder + os.pathsep + editor.env["PATH"]

        with self.editor(prepare=prepare) as editor:
            # Alive means it answers at all: how fast is a figure for the benchmarks, and a
            # sanitizer build on a busy machine may take well over 10 s after a large picture.
            def alive():
                result = editor.send_key_command("39_0", timeout=120)
                self.assertEqual(result.returncode, 0, "the editor did not answer")

            def paste(source):
                os.replace(source, editor.settings_path("mmap.sys"))
                sender = editor.send_key_command("123_1", wait=False)
                answer_caption_box(editor)
                self.assertEqual(sender.wait(20), 0)

            def import_picture(name, question):
                session = Session(editor)
                dialog = session.click_tool(IMPORT_CELL)
                before = session.windows()
                session.answer(dialog, os.path.join(editor.pictures, name))
                if question:
                    session.answer(session.wait_window(before, question), None, "Return")
                else:
                    answer_caption_box(editor)

            measured = not sanitized(editor)
            base = self.note(editor, "started")

            # Opening files that claim huge pictures: refused, with the reason, in a box.
            for name in ("huge-claim.bmp", "small-lie.bmp", "big.gif"):
                open_file(editor, name)
                answer_box(editor, "開く", "Return")
                alive()
            self.note(editor, "lying files opened")

            # A picture at the bound pasted (asked, answered Yes), then one that lies.
            paste(os.path.join(editor.pictures, "paste.gif"))
            alive()
            after = self.note(editor, "8192 x 4096 GIF pasted")
            if measured:
                self.assertLess(after - base, LEFT_OVER_KIB, "the pasted picture was kept")
            paste(os.path.join(editor.pictures, "lie.bmp"))   # its reason, in a box
            alive()

            # A photo at the bound imported and fitted into a cell, then a PNG that lies.
            import_picture("photo.jpg", "画像読込")
            alive()
            after = self.note(editor, "8192 x 4096 JPEG imported")
            if measured:
                self.assertLess(after - base, LEFT_OVER_KIB, "the imported picture was kept")
            import_picture("lie.png", None)     # its reason, in a box
            alive()

            # A map at its bound: opened, edited (its undo snapshot then a copy of its own),
            # previewed, saved, exported and printed.
            open_file(editor, "big-map.bmp")
            editor.wait_settled()
            self.note(editor, "4096 x 4096 map opened")
            self.assertEqual(editor.send_key_command("46_0").returncode, 0)  # Delete
            self.note(editor, "map edited")
            editor.click(*PREVIEW_IMAGE)
            preview = harness.wait_until(lambda: editor.find_windows(PREVIEW_CAPTION),
                                         what="the preview window")[0]
            editor.wait_settled()
            editor.close_window(preview)
            harness.wait_until(lambda: not editor.find_windows(PREVIEW_CAPTION),
                               what="the preview window to close")
            self.note(editor, "map previewed")
            save_as(editor, "big-map-copy")
            saved = editor.home_path("地図_Data", "big-map-copy")
            harness.wait_until(lambda: os.path.exists(saved), what="the map to be saved")
            with Image.open(saved) as picture:
                self.assertEqual(picture.size, (4096, 4096))
            self.note(editor, "map saved")
            editor.click(*PNG_OPEN_IMAGE)
            answer_box(editor, "png保存", "Return")
            harness.wait_until(lambda: os.path.exists(editor.home_path("started.txt")),
                               what="the viewer of the export")
            self.note(editor, "map exported")
            if self.printing:
                earlier = documents()
                editor.click(*mv.toolbar_centre("print"))
                dialog = Dialog(editor)
                dialog.click(START)
                dialog.wait_closed()
                harness.wait_until(lambda: [d for d in documents() if d not in earlier],
                                   timeout=60, what="the printed document")
                self.note(editor, "map printed")
            # The worst case: the largest decoding while the edited map and its snapshot are
            # held.
            import_picture("progressive.jpg", "画像読込")
            self.note(editor, "4096 x 4912 progressive JPEG imported")
            alive()

            _, peak = memory_kib(editor)
            if measured:
                self.assertLess(peak, CEILING_KIB, "the editor took %d KiB" % peak)
            self.assertTrue(editor.running())


if __name__ == "__main__":
    harness.main()
