#!/usr/bin/python3
"""Seed corpora for the fuzz targets (fuzz/fuzz_*.cpp).

    make_seeds.py FOLDER    writes FOLDER/<target>/ for every target: the pictures of the
                            picture corpus (tests/support/picture_corpus.py) small enough to
                            fuzz, headers that lie and data far beyond its picture, the PNG
                            suite with its broken files, and texts for the text parsers.

Only Pillow and ImageMagick are used (through picture_corpus.py). Run again, it writes the
folders anew.
"""

import io
import os
import shutil
import struct
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "tests", "support"))

import picture_corpus as pc  # noqa: E402
from PIL import Image  # noqa: E402

# Larger pictures slow every run down and teach the fuzzer nothing the small ones do not.
MAX_SEED_BYTES = 64 * 1024


def lying_pictures():
    """Small files whose headers claim what their data does not hold."""
    small_gif = io.BytesIO()
    Image.new("P", (8, 8), 0).save(small_gif, "GIF")
    small_jpeg = io.BytesIO()
    Image.new("RGB", (16, 16), (1, 2, 3)).save(small_jpeg, "JPEG")
    progressive = io.BytesIO()
    pc.pattern((16, 16)).save(progressive, "JPEG", progressive=True)
    big_gif = io.BytesIO()
    Image.new("P", (64, 64), 1).save(big_gif, "GIF")
    return {
        "lie-bmp.bmp": pc.bmp_file(pc.info_header(100000, 100000, 24), b"", b""),
        "lie-rle8.bmp": pc.rle8_claiming(8192, 8192),
        "lie-png.png": pc.png_claiming(100000, 100000),
        "lie-gif-screen.gif": pc.gif_screen(small_gif.getvalue(), 8000, 8000),
        "lie-jpeg.jpg": pc.jpeg_frame(small_jpeg.getvalue(), 65000, 65000),
        "lie-icon-bmp.ico": pc.icon_file([(0, 0, 24, pc.info_header(100000, 200000, 24))]),
        "lie-icon-png.ico": pc.icon_file([(0, 0, 32, pc.png_claiming(100000, 100000))]),
        "bomb.png": pc.png_unpacking_to(64 * 1024),
        "bomb.gif": pc.gif_frame(pc.gif_screen(big_gif.getvalue(), 1, 1), 1, 1),
        "scans.jpg": pc.repeated_last_scan(progressive.getvalue(), 40),
    }


def picture_seeds():
    """Every small picture of the corpus and the lying ones, by name."""
    seeds = {}
    with tempfile.TemporaryDirectory() as scratch:
        pc.write_corpus(scratch)
        for name in sorted(os.listdir(scratch)):
            path = os.path.join(scratch, name)
            if name.endswith((".tsv", ".ppm")) or os.path.getsize(path) > MAX_SEED_BYTES:
                continue
            with open(path, "rb") as source:
                seeds[name] = source.read()
    # The broken files of the PNG suite, which the corpus leaves out.
    for name in sorted(os.listdir(pc.PNGSUITE)):
        if name.startswith("x") and name.endswith(".png"):
            with open(os.path.join(pc.PNGSUITE, name), "rb") as source:
                seeds[name] = source.read()
    seeds.update(lying_pictures())
    return seeds


def frame(text, dw_data=1):
    body = text.encode() + b"\0"
    return struct.pack("<II", dw_data, len(body)) + body


def text_seeds():
    key_commands = ["13_0", "65_2", "112_4", " 0 1 3 _ 0 ", "12.5_0", "13.5_0", "1e2_-1",
                    "32767_-32768", "32768_0", "+.5E1_ 1", "_", "9_\0garbage", "１３_０"]
    names = ["map.map", "a:b.bmp", ".map", "地図.map", "a\\b", "\"quoted\"", "a|b<c>d?e*f",
             "folder/name", "..", "x;y,z"]
    fields = ["C:\\maps\\town\r\n", "\"D:\\maps, old\\\",rest\r\n", "  spaced , second",
              "\"unclosed", "地図\tフォルダ\n", "\xef\xbb\xbfbom,x", "a\x01b"]
    sheet_names = ["駅前\n公園\n\n郵便局\n", "  駅前 \r\n公園", "\xef\xbb\xbf駅前\n", "駅\t前\n\r\n",
                   "\x83\x77\n公園"]
    numbers = ["12.5", " - 1 2 . 5 e 3", "1e400", "+.5E-3", "-0", "١٢", "12,5", "1e", "e5",
               "0x1F", "\t\n7"]
    return {
        "key_command": {"cmd%d" % i: t.encode() + b"\0" for i, t in enumerate(key_commands)},
        "key_frames": {
            "one": b"\x00" + frame("13_0"),
            "three": b"\x03" + frame("65_2") + frame("112_4", 7) + frame("x"),
            "pieces": b"\x01" + frame("13_0") * 4,
            "broken": b"\xff" + struct.pack("<II", 1, 0x10001) + b"13_0",
            "partial": b"\x00" + frame("13_0")[:-3],
        },
        "map_file_name": {"name%d" % i: t.encode() for i, t in enumerate(names)},
        "first_field": {"field%d" % i: t.encode("utf-8", "surrogateescape")
                        for i, t in enumerate(fields)},
        "text_lines": {"names%d" % i: t.encode("utf-8", "surrogateescape")
                       for i, t in enumerate(sheet_names)},
        "remembered_printer": {
            "printer": "Office printer\r\n\r\n\r\n\r\n\r\n".encode(),
            "japanese": "事務所のプリンタ\r\n\r\n\r\n\r\n\r\n".encode(),
            "comma": b"\"Name, with comma\",x\r\n",
            "empty": b"",
        },
        "numeric_value": dict(
            [("utf8-%d" % i, t.encode()) for i, t in enumerate(numbers)] +
            [("utf16-%d" % i, t.encode("utf-16-le")) for i, t in enumerate(numbers)]),
    }


def reply_seeds():
    """Replies of the decoding helper: three bytes that choose the size asked for (2 x 3) and
    the length of each read, one that gives how many bytes come through the pipe, those bytes,
    then what the helper left in the pixel memory."""
    def head(status, width, height):
        return b"QEVD" + struct.pack("<IIII", status, width, height, 2048)

    def reply(pipe, pixels=b""):
        return bytes([1, 2, 7, len(pipe)]) + pipe + pixels
    pixels = bytes(range(24))
    return {
        "decoded": reply(head(0, 2, 3), pixels),
        "damaged": reply(head(2, 0, 0)),
        "cut-short": reply(head(1, 0, 0)),
        "other-size": reply(head(0, 3, 2), pixels),
        "too-long": reply(head(0, 2, 3) + b"x", pixels),
        "pixels-short": reply(head(0, 2, 3), pixels[:5]),
    }


def write(folder, target, seeds):
    path = os.path.join(folder, target)
    shutil.rmtree(path, ignore_errors=True)
    os.makedirs(path)
    for name, data in seeds.items():
        with open(os.path.join(path, name), "wb") as out:
            out.write(data)


def main():
    if len(sys.argv) != 2:
        print(__doc__)
        return 2
    folder = sys.argv[1]
    pictures = picture_seeds()
    for target in ("picture_facts", "picture_load"):
        write(folder, target, pictures)
    write(folder, "picture_reply", reply_seeds())
    write(folder, "png_read", {n: d for n, d in pictures.items() if d.startswith(b"\x89PNG")})
    for target, seeds in text_seeds().items():
        write(folder, target, seeds)
    return 0


if __name__ == "__main__":
    sys.exit(main())
