#!/usr/bin/python3
"""Pictures are decoded in the helper process (qevdecode): pictures crafted to cost the decoders
far more than their headers show are opened from the file panel, imported with the tool cell
and pasted, each refused with a box while the editor keeps answering key commands and stays
under its memory ceiling; a photo whose orientation is stored as a LONG value is imported
turned; and a helper that never answers leaves the window alive until Esc ends it."""

import io
import os
import struct
import sys
import zlib

from PIL import Image

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import harness  # noqa: E402
from test_files import answer_box, open_file  # noqa: E402
from test_pictures import answer_caption_box, memory_kib, sanitized  # noqa: E402
from test_tools import IMPORT_CELL, Session  # noqa: E402

CEILING_KIB = 400 * 1024


def png_chunk(kind, body):
    return (struct.pack(">I", len(body)) + kind + body +
            struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF))


def png_with_texts(count):
    """A 1 x 1 PNG with `count` compressed texts of nearly 8 MB: the decoder keeps each."""
    text = zlib.compress(b"a" * 7900000, 9)
    png = b"\x89PNG\r\n\x1a\n" + png_chunk(b"IHDR", struct.pack(">IIBBBBB", 1, 1, 8, 0, 0, 0, 0))
    for i in range(count):
        png += png_chunk(b"zTXt", b"Comment%d\x00\x00" % i + text)
    return png + png_chunk(b"IDAT", zlib.compress(b"\x00\x00")) + png_chunk(b"IEND", b"")


def icon_around(png):
    return (struct.pack("<HHH", 0, 1, 1) + struct.pack("<BBBBHHII", 1, 1, 0, 0, 1, 32,
                                                       len(png), 22) + png)


def gif_with_hidden_frame(width, height):
    """A zero-size control block makes Qt's reader skip the 2 x 2 frame a simpler reader sees
    and decode a width x height one."""
    gif = b"GIF89a" + struct.pack("<HHBBB", 0, 0, 0x80, 0, 0) + b"\0\0\0\xff\xff\xff"
    gif += b"\x21\xf9\x00"
    gif += b"\x2c" + struct.pack("<HHHHB", 0, 0, 2, 2, 0) + b"\x02" + bytes([32]) + bytes(33)
    gif += b"\x00"
    gif += b"\x2c" + struct.pack("<HHHHB", 0, 0, width, height, 0) + b"\x02"
    gif += (b"\xff" + b"\x44" * 255) * 64
    return gif + b"\x00;"


def jpeg_segment(code, body):
    return b"\xff" + bytes([code]) + struct.pack(">H", len(body) + 2) + body


def jpeg_missing_components(width, height):
    frame = struct.pack(">BHHB", 8, height, width, 4) + b"".join(
        bytes([i, 0x11, 0]) for i in range(1, 5))
    return (b"\xff\xd8" + jpeg_segment(0xC0, frame) +
            jpeg_segment(0xDA, b"\x01\x01\x00\x00\x3f\x00") + b"\x11" * 64 + b"\xff\xd9")


def jpeg_bytes(picture):
    out = io.BytesIO()
    picture.save(out, "JPEG", quality=95)
    return out.getvalue()


def jpeg_with_comments(count):
    jpeg = jpeg_bytes(Image.new("RGB", (32, 32), (200, 40, 90)))
    return jpeg[:2] + jpeg_segment(0xFE, b"c" * 65533) * count + jpeg[2:]


def jpeg_turned_by_long(picture):
    """A JPEG whose Exif orientation 6 (turned a quarter clockwise) is a LONG value."""
    tiff = b"II" + struct.pack("<HI", 42, 8) + struct.pack("<H", 1) + struct.pack(
        "<HHII", 0x0112, 4, 1, 6) + struct.pack("<I", 0)
    jpeg = jpeg_bytes(picture)
    return jpeg[:2] + jpeg_segment(0xE1, b"Exif\x00\x00" + tiff) + jpeg[2:]


CRAFTED = {
    "texts.png": png_with_texts(20),
    "texts.ico": icon_around(png_with_texts(20)),
    "hidden.gif": gif_with_hidden_frame(4095, 8192),
    "components.jpg": jpeg_missing_components(4096, 8192),
    "comments.jpg": jpeg_with_comments(1000),
}


class DecodingTest(harness.EditorTestCase):

    def test_crafted_pictures_are_refused_and_the_editor_lives(self):
        def prepare(editor):
            data = editor.home_path("地図_Data")
            pictures = editor.home_path("pictures")
            for folder in (data, pictures, editor.settings):
                os.makedirs(folder, exist_ok=True)
            for name, data_bytes in CRAFTED.items():
                for folder in (data, pictures):
                    with open(os.path.join(folder, name), "wb") as out:
                        out.write(data_bytes)
            # Pasting needs the hand-over file of a sibling program.
            open(os.path.join(editor.settings, "vapp5m.sys"), "wb").close()
            with open(os.path.join(pictures, "turned.jpg"), "wb") as out:
                out.write(jpeg_turned_by_long(Image.new("RGB", (64, 32), (20, 90, 200))))
            editor.pictures = pictures

        with self.editor(prepare=prepare) as editor:
            def alive():
                # Answering at all is what counts here; how fast is for the benchmarks.
                result = editor.send_key_command("39_0", timeout=120)
                self.assertEqual(result.returncode, 0, "the editor did not answer")

            for name in CRAFTED:
                open_file(editor, name)
                answer_box(editor, "開く", "Return")
                alive()

                session = Session(editor)
                dialog = session.click_tool(IMPORT_CELL)
                session.answer(dialog, os.path.join(editor.pictures, name))
                answer_caption_box(editor)
                alive()

                with open(os.path.join(editor.pictures, name), "rb") as source:
                    with open(editor.settings_path("mmap.sys"), "wb") as out:
                        out.write(source.read())
                sender = editor.send_key_command("123_1", wait=False)
                answer_caption_box(editor)
                self.assertEqual(sender.wait(20), 0)
                alive()

            # A photo whose orientation is a LONG value is read and turned, so a picture
            # taller than wide is fitted: the question is whether to fit it into the cell.
            session = Session(editor)
            dialog = session.click_tool(IMPORT_CELL)
            before = session.windows()
            session.answer(dialog, os.path.join(editor.pictures, "turned.jpg"))
            session.answer(session.wait_window(before, "画像読込"), None, "Return")
            alive()

            _, peak = memory_kib(editor)
            print("peak resident memory: %.1f MiB" % (peak / 1024.0))
            if not sanitized(editor):
                self.assertLess(peak, CEILING_KIB)

    def test_esc_ends_a_helper_that_never_answers(self):
        def prepare(editor):
            data = editor.home_path("地図_Data")
            os.makedirs(data, exist_ok=True)
            Image.new("RGB", (64, 64), (10, 200, 30)).save(os.path.join(data, "map.bmp"))
            # A stand-in for the helper that takes its picture (a spare its request), tells it
            # has and never answers. Start-up reads only the program's own sheets, in the
            # editor, so the first helper is the one for the map.
            helper = os.path.join(editor.program, "qevdecode")
            os.rename(helper, helper + ".real")
            with open(helper, "w") as out:
                out.write('#!/bin/sh\n'
                          'if [ "$1" = --spare ]; then\n'
                          '  read request || exit 0\n'
                          'fi\n'
                          'touch "$HOME/helper-started"\n'
                          'exec sleep 1000\n')
            os.chmod(helper, 0o755)

        with self.editor(program_folder="program", prepare=prepare) as editor:
            started = editor.home_path("helper-started")
            open_file(editor, "map.bmp")
            harness.wait_until(lambda: os.path.exists(started), timeout=20,
                               what="the helper to take the request")
            editor.key("Escape")
            answer_box(editor, "開く", "Return")
            result = editor.send_key_command("39_0", timeout=60)
            self.assertEqual(result.returncode, 0, "the editor did not answer")


if __name__ == "__main__":
    harness.main()
