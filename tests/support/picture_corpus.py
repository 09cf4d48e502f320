#!/usr/bin/python3
"""Pictures in the variants users meet, written by Pillow and ImageMagick (/usr/bin/convert),
for the tests of the picture loader, the PNG reader, opening, importing and pasting.

    picture_corpus.py write FOLDER     writes the pictures into FOLDER with two lists:
        corpus.tsv   file, reference, tolerance: each picture with Pillow's decoding of it laid
                     over white (reference.png), which the editor must match within the
                     tolerance (JPEG decoders may round differently; 16-bit channels may round
                     to either neighbouring 8-bit value)
        bounds.tsv   file, use (drawn or map), outcome (ok, too-large, cut-short, excess-data),
                     width, height: pictures just inside and just outside each bound, in every
                     format, files whose headers lie and files whose data far exceeds what
                     their picture needs
    picture_corpus.py compare BMP PPM  reads a BMP file with Pillow and with ImageMagick and
                                       compares both with the pixels of a binary PPM file

A few variants no tool writes (a 4-bit run-length BMP, a top-down BMP, a V4 header, icons with
palette images, headers that lie, data beyond the picture) are made here from pictures the
tools wrote, byte by byte.
The decode-cost model below mirrors the loader's; the bounds test pins that the two agree and
that what the model lets in really decodes within the memory it allows.
"""

import hashlib
import io
import os
import struct
import subprocess
import sys
import zlib

from PIL import Image, ImageOps

CONVERT = "/usr/bin/convert"
HERE = os.path.dirname(os.path.abspath(__file__))
PNGSUITE = os.path.join(HERE, "..", "data", "pictures", "pngsuite")

# The bounds (src/base/PictureBounds.h).
MAX_SIDE = 16384
MAX_PIXELS = 32 * 1024 * 1024
MAX_MAP_PIXELS = 16 * 1024 * 1024
MAX_DECODE_BYTES = 192 * 1024 * 1024


def pixel_bytes(width, height, bits):
    return (width * bits + 31) // 32 * 4 * height


def conversion_bytes(width, height, bits):
    return 0 if bits == 32 else pixel_bytes(width, height, 32)


# ---------------------------------------------------------------------------------------------
# Sources


def pattern(size):
    """A picture whose neighbouring pixels all differ."""
    width, height = size
    image = Image.new("RGB", size)
    image.putdata([((x * 37 + y * 3) & 0xFF, (y * 29 + x) & 0xFF, ((x ^ y) * 11) & 0xFF)
                   for y in range(height) for x in range(width)])
    return image


def translucent(size):
    """The pattern with an alpha ramp: opaque, half and fully transparent parts."""
    image = pattern(size).convert("RGBA")
    width, height = size
    image.putalpha(Image.frombytes("L", size, bytes(
        255 if x < width // 3 else (x * 255 // width if y % 2 else 0)
        for y in range(height) for x in range(width))))
    return image


def over_white(image):
    """A decoded picture laid over white, as opaque 8-bit RGB."""
    if image.mode in ("I", "I;16", "I;16B"):
        image = image.point(lambda v: v / 257).convert("L")
    rgba = image.convert("RGBA")
    white = Image.new("RGBA", rgba.size, (255, 255, 255, 255))
    return Image.alpha_composite(white, rgba).convert("RGB")


def decoded(path, icon_size=None, upright=False):
    """Pillow's decoding: the first frame of a GIF, the icon image of that size, a JPEG turned
    as its orientation tag says when `upright`."""
    with Image.open(path) as image:
        if icon_size:
            return over_white(image.ico.getimage(icon_size))
        image.seek(0)
        image.load()
        if upright:
            image = ImageOps.exif_transpose(image)
        return over_white(image)


def cmyk_decoded(path):
    """A CMYK JPEG's inks as Pillow reads them, turned into light the way ImageMagick turns
    them: each channel (1 - ink) x (1 - black). Pillow's own conversion subtracts the black
    instead, which does not give back the RGB the file was made from."""
    with Image.open(path) as image:
        cmyk = image.convert("CMYK")
    out = Image.new("RGB", cmyk.size)
    out.putdata([tuple(((255 - ink) * (255 - k) + 127) // 255 for ink in (c, m, y))
                 for c, m, y, k in cmyk.getdata()])
    return out


def convert(*arguments):
    subprocess.run([CONVERT, *arguments], check=True)


# ---------------------------------------------------------------------------------------------
# Byte-level variants


def bmp_parts(data):
    header_size = struct.unpack_from("<I", data, 14)[0]
    offset = struct.unpack_from("<I", data, 10)[0]
    return header_size, offset


def top_down(data, width, height):
    """A bottom-up BMP with its rows in the other order and a negative height."""
    _, offset = bmp_parts(data)
    bits = struct.unpack_from("<H", data, 28)[0]
    stride = (width * bits + 31) // 32 * 4
    rows = [data[offset + stride * r:offset + stride * (r + 1)] for r in range(height)]
    out = bytearray(data[:offset]) + b"".join(reversed(rows))
    struct.pack_into("<i", out, 22, -height)
    return bytes(out)


def v4_from_v5(data):
    """A BMP with a 124-byte header cut to the 108-byte header of the same layout."""
    header_size, offset = bmp_parts(data)
    assert header_size == 124
    out = bytearray(data[:14 + 108]) + data[14 + 124:]
    struct.pack_into("<I", out, 14, 108)
    struct.pack_into("<I", out, 10, offset - 16)
    struct.pack_into("<I", out, 2, len(out))
    return bytes(out)


def bmp_file(info, palette, pixels):
    offset = 14 + len(info) + len(palette)
    return b"BM" + struct.pack("<IHHI", offset + len(pixels), 0, 0, offset) + info + palette \
        + pixels


def info_header(width, height, bits, compression=0, colours=0, image_bytes=0):
    return struct.pack("<IiiHHIIiiII", 40, width, height, 1, bits, compression, image_bytes,
                       2835, 2835, colours, 0)


def palette_bytes(image, colours):
    rgb = image.getpalette()[:3 * colours] if image.mode == "P" else [0, 0, 0, 255, 255, 255]
    rgb += [0] * (3 * colours - len(rgb))
    return b"".join(bytes((rgb[3 * i + 2], rgb[3 * i + 1], rgb[3 * i], 0))
                    for i in range(colours))


def rle4(image):
    """A 4-bit run-length BMP of a picture of at most 16 colours: runs where pixels repeat,
    absolute stretches where they do not, an end of line after every row."""
    width, height = image.size
    indices = list(image.getdata())
    codes = bytearray()
    for y in reversed(range(height)):
        row = indices[y * width:(y + 1) * width]
        x = 0
        while x < width:
            run = 1
            while x + run < width and run < 255 and row[x + run] == row[x]:
                run += 1
            if run >= 3 or width - x < 3:
                codes += bytes((run, (row[x] << 4) | row[x]))
                x += run
                continue
            count = min(width - x, 16)
            stretch = row[x:x + count] + [0]
            packed = bytes((stretch[i] << 4) | stretch[i + 1] for i in range(0, count, 2))
            codes += bytes((0, count)) + packed + (b"\0" if len(packed) % 2 else b"")
            x += count
        codes += b"\0\0"
    codes += b"\0\1"
    return bmp_file(info_header(width, height, 4, 2, 16, len(codes)),
                    palette_bytes(image, 16), bytes(codes))


def bmp16_555(image):
    """A 16-bit BMP without bit fields (5 bits each of red, green and blue)."""
    width, height = image.size
    stride = (width * 16 + 31) // 32 * 4
    rows = []
    for y in reversed(range(height)):
        row = b"".join(struct.pack("<H", (r >> 3) << 10 | (g >> 3) << 5 | (b >> 3))
                       for r, g, b in (image.getpixel((x, y)) for x in range(width)))
        rows.append(row + b"\0" * (stride - len(row)))
    return bmp_file(info_header(width, height, 16), b"", b"".join(rows))


def icon_file(images):
    """An icon file of (entry width, entry height, bit count, image bytes) images."""
    directory = struct.pack("<HHH", 0, 1, len(images))
    offset = 6 + 16 * len(images)
    entries, data = b"", b""
    for width, height, bits, payload in images:
        entries += struct.pack("<BBBBHHII", width & 0xFF, height & 0xFF, 0, 0, 1, bits,
                               len(payload), offset + len(data))
        data += payload
    return directory + entries + data


def icon_dib(image, bits):
    """A palette image as an icon's BMP: header with the doubled height, palette, colour rows
    and an all-opaque mask."""
    width, height = image.size
    stride = (width * bits + 31) // 32 * 4
    if bits == 4:
        indices = image.tobytes() + b"\0"
        packed = b"".join(bytes((indices[y * width + x] << 4) | (indices[y * width + x + 1]
                                                                 if x + 1 < width else 0)
                                for x in range(0, width, 2)) for y in range(height))
        raw, raw_stride = packed, (width + 1) // 2
    else:
        raw = image.convert("1").tobytes() if bits == 1 else image.tobytes()
        raw_stride = (width * bits + 7) // 8
    rows = [raw[y * raw_stride:(y + 1) * raw_stride].ljust(stride, b"\0")
            for y in reversed(range(height))]
    mask = bytes((width + 31) // 32 * 4 * height)
    return info_header(width, 2 * height, bits, colours=1 << bits) + \
        palette_bytes(image, 1 << bits) + b"".join(rows) + mask


def png_bytes(image, **options):
    out = io.BytesIO()
    image.save(out, "PNG", **options)
    return out.getvalue()


def png_claiming(width, height):
    """A PNG whose header claims a size its little data does not have."""
    ihdr = struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + png_chunk(b"IHDR", ihdr) + \
        png_chunk(b"IDAT", zlib.compress(b"\0" * 16)) + png_chunk(b"IEND", b"")


def png_chunk(kind, body):
    return struct.pack(">I", len(body)) + kind + body + \
        struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF)


def png_unpacking_to(length):
    """A PNG of one grey pixel whose picture data unpacks to `length` bytes."""
    ihdr = struct.pack(">IIBBBBB", 1, 1, 8, 0, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + png_chunk(b"IHDR", ihdr) + \
        png_chunk(b"IDAT", zlib.compress(bytes(length), 9)) + png_chunk(b"IEND", b"")


def gif_frame(data, width, height):
    """A GIF with its first frame's size changed (its codes left as they are)."""
    at = 13 + (3 * (2 << (data[10] & 7)) if data[10] & 0x80 else 0)
    while data[at] == 0x21:
        at += 2
        while data[at]:
            at += 1 + data[at]
        at += 1
    out = bytearray(data)
    struct.pack_into("<HH", out, at + 5, width, height)
    return bytes(out)


def repeated_last_scan(data, count):
    """A progressive JPEG with its last scan repeated until it has `count` scans."""
    last = data.rindex(b"\xff\xda")
    scans = data.count(b"\xff\xda")
    return data[:last] + data[last:-2] * (count - scans + 1) + b"\xff\xd9"


def rle8_claiming(width, height):
    """A 1 KB run-length BMP that claims a large picture: a few runs, then the end."""
    codes = b"\xff\x01" * 500 + b"\0\1"
    return bmp_file(info_header(width, height, 8, 1, 2, len(codes)), b"\0\0\0\0\xff\xff\xff\0",
                    codes)


def gif_screen(data, width, height):
    """A GIF with its logical screen size changed."""
    out = bytearray(data)
    struct.pack_into("<HH", out, 6, width, height)
    return bytes(out)


def jpeg_frame(data, width, height):
    """A JPEG with the size in its frame header changed."""
    at = 2
    while True:
        code, length = data[at + 1], struct.unpack_from(">H", data, at + 2)[0]
        if 0xC0 <= code <= 0xCF and code not in (0xC4, 0xC8, 0xCC):
            out = bytearray(data)
            struct.pack_into(">HH", out, at + 5, height, width)
            return bytes(out)
        at += 2 + length


# ---------------------------------------------------------------------------------------------
# The interoperability corpus


class PictureFolder:
    """A folder of pictures and the list of them that the tests read."""

    def __init__(self, folder):
        self.folder = folder
        self.rows = []

    def path(self, name):
        return os.path.join(self.folder, name)

    def write_bytes(self, name, data):
        with open(self.path(name), "wb") as out:
            out.write(data)

    def read_bytes(self, name):
        with open(self.path(name), "rb") as source:
            return source.read()

    def write_list(self, name):
        with open(self.path(name), "w") as out:
            for row in self.rows:
                out.write("\t".join(str(field) for field in row) + "\n")


class Corpus(PictureFolder):

    def add(self, name, reference, tolerance=0):
        reference.save(self.path(name + ".ref.png"))
        self.rows.append((name, name + ".ref.png", tolerance))


def write_bmps(c, picture, colours16, bilevel):
    picture.save(c.path("src.ppm"))
    colours16.save(c.path("src16.png"))
    width, height = picture.size

    bilevel.save(c.path("bmp-1bit-pillow.bmp"))
    convert(c.path("src16.png"), "-type", "bilevel", "BMP3:" + c.path("bmp-1bit-im.bmp"))
    convert(c.path("src16.png"), "-type", "palette", "BMP3:" + c.path("bmp-4bit-im.bmp"))
    picture.quantize(200).save(c.path("bmp-8bit-pillow.bmp"))
    convert(c.path("src.ppm"), "-colors", "200", "-compress", "RLE",
            "BMP3:" + c.path("bmp-rle8-im.bmp"))
    c.write_bytes("bmp-rle4.bmp", rle4(colours16))
    convert(c.path("src.ppm"), "-define", "bmp:subtype=RGB565", "BMP:" + c.path("bmp-565-im.bmp"))
    c.write_bytes("bmp-555.bmp", bmp16_555(picture))
    picture.save(c.path("bmp-24bit-pillow.bmp"))
    convert(c.path("src.ppm"), "BMP3:" + c.path("bmp-24bit-im.bmp"))
    convert(c.path("src.ppm"), "BMP:" + c.path("bmp-v5-im.bmp"))
    c.write_bytes("bmp-v4.bmp", v4_from_v5(c.read_bytes("bmp-v5-im.bmp")))
    translucent(picture.size).save(c.path("translucent.png"))
    convert(c.path("translucent.png"), "BMP:" + c.path("bmp-32bit-alpha-im.bmp"))
    convert(c.path("translucent.png"), "-define", "bmp3:alpha=true",
            "BMP3:" + c.path("bmp-32bit-im.bmp"))
    convert(c.path("src.ppm"), "BMP2:" + c.path("bmp-os2-im.bmp"))
    convert(c.path("src16.png"), "-type", "palette", "BMP2:" + c.path("bmp-os2-4bit-im.bmp"))
    c.write_bytes("bmp-top-down.bmp", top_down(c.read_bytes("bmp-24bit-pillow.bmp"), width,
                                                height))
    for name in ("bmp-1bit-pillow.bmp", "bmp-1bit-im.bmp", "bmp-4bit-im.bmp",
                 "bmp-8bit-pillow.bmp", "bmp-rle8-im.bmp", "bmp-24bit-pillow.bmp", "bmp-24bit-im.bmp", "bmp-v5-im.bmp",
                 "bmp-v4.bmp", "bmp-32bit-alpha-im.bmp", "bmp-32bit-im.bmp", "bmp-os2-im.bmp",
                 "bmp-os2-4bit-im.bmp", "bmp-top-down.bmp"):
        c.add(name, decoded(c.path(name)))
    # 5- and 6-bit channels spread over 0 to 255 may round to either neighbour.
    for name in ("bmp-565-im.bmp", "bmp-555.bmp"):
        c.add(name, decoded(c.path(name)), 1)
    # Pillow 9.4 misreads the last pixel of a 4-bit run-length row that ends in a run; the
    # reference is the picture the file was made from, as ImageMagick reads it.
    c.add("bmp-rle4.bmp", colours16.convert("RGB"))
    # The last row lacks only its padding (the width is odd): every pixel is there.
    c.write_bytes("bmp-lacks-padding.bmp", c.read_bytes("bmp-24bit-pillow.bmp")[:-1])
    c.add("bmp-lacks-padding.bmp", decoded(c.path("bmp-24bit-pillow.bmp")))


def write_jpegs(c, picture):
    # Both decoders are libjpeg-turbo's, but the colour conversion and upsampling may round
    # a level apart; CMYK is converted here, not by the same code.
    tolerance = 2
    picture.save(c.path("jpeg-baseline-pillow.jpg"), quality=90)
    convert(c.path("src.ppm"), "-quality", "90", c.path("jpeg-baseline-im.jpg"))
    picture.save(c.path("jpeg-progressive-pillow.jpg"), quality=90, progressive=True)
    convert(c.path("src.ppm"), "-interlace", "JPEG", c.path("jpeg-progressive-im.jpg"))
    picture.save(c.path("jpeg-444-pillow.jpg"), quality=95, subsampling=0)
    picture.convert("L").save(c.path("jpeg-grey-pillow.jpg"))
    for name in ("jpeg-baseline-pillow.jpg", "jpeg-baseline-im.jpg", "jpeg-progressive-pillow.jpg",
                 "jpeg-progressive-im.jpg", "jpeg-444-pillow.jpg", "jpeg-grey-pillow.jpg"):
        c.add(name, decoded(c.path(name)), tolerance)
    convert(c.path("src.ppm"), "-colorspace", "CMYK", c.path("jpeg-cmyk-im.jpg"))
    c.add("jpeg-cmyk-im.jpg", cmyk_decoded(c.path("jpeg-cmyk-im.jpg")), tolerance)
    # Turned by the orientation tag, as viewers show them.
    for orientation in range(2, 9):
        exif = Image.Exif()
        exif[0x0112] = orientation
        name = "jpeg-orientation-%d.jpg" % orientation
        picture.save(c.path(name), quality=90, exif=exif.tobytes())
        c.add(name, decoded(c.path(name), upright=True), tolerance)
    # The tag as other writers store it: a LONG value, in either byte order; an XMP segment
    # before the Exif one; only in the second directory (the thumbnail's), which viewers do not
    # turn the picture by.
    picture.save(c.path("plain.jpg"), quality=90)
    plain = c.read_bytes("plain.jpg")
    xmp = jpeg_segment(0xE1, b"http://ns.adobe.com/xap/1.0/\x00<x:xmpmeta/>")
    variants = {
        "jpeg-orientation-long-le.jpg": [exif_segment("<", [(0x0112, 4, 6)])],
        "jpeg-orientation-long-be.jpg": [exif_segment(">", [(0x0112, 4, 8)])],
        "jpeg-orientation-after-xmp.jpg": [xmp, exif_segment("<", [(0x0112, 3, 6)])],
        "jpeg-orientation-second-directory.jpg":
            [exif_segment("<", [(0x0100, 3, 16)], [(0x0112, 3, 6)])],
    }
    for name, segments in variants.items():
        c.write_bytes(name, plain[:2] + b"".join(segments) + plain[2:])
        c.add(name, decoded(c.path(name), upright=True), tolerance)
    # Without the end marker, the picture data whole.
    for whole, name in (("jpeg-baseline-pillow.jpg", "jpeg-lacks-end-marker.jpg"),
                        ("jpeg-progressive-pillow.jpg", "jpeg-progressive-lacks-end-marker.jpg")):
        data = c.read_bytes(whole)
        assert data.endswith(b"\xff\xd9")
        c.write_bytes(name, data[:-2])
        c.add(name, decoded(c.path(whole)), tolerance)


def write_gifs(c, picture):
    indexed = picture.quantize(64)
    indexed.save(c.path("gif-pillow.gif"), interlace=False)
    indexed.save(c.path("gif-interlaced-pillow.gif"), interlace=True)
    indexed.save(c.path("gif-transparent-pillow.gif"), transparency=5, interlace=False)
    frames = [indexed, pattern(picture.size).rotate(90, expand=False).quantize(64),
              picture.transpose(Image.Transpose.FLIP_LEFT_RIGHT).quantize(64)]
    frames[0].save(c.path("gif-frames-pillow.gif"), save_all=True, append_images=frames[1:],
                   duration=100, loop=0)
    convert(c.path("src.ppm"), "-colors", "100", "-interlace", "GIF",
            c.path("gif-interlaced-im.gif"))
    for name in ("gif-pillow.gif", "gif-interlaced-pillow.gif", "gif-transparent-pillow.gif",
                 "gif-frames-pillow.gif", "gif-interlaced-im.gif"):
        c.add(name, decoded(c.path(name)))


def write_icons(c, picture, colours16, bilevel):
    square = picture.resize((64, 64))
    square.save(c.path("icon-sizes-pillow.ico"), sizes=[(16, 16), (24, 24), (32, 32), (48, 48),
                                                         (64, 64)])
    c.add("icon-sizes-pillow.ico", decoded(c.path("icon-sizes-pillow.ico"), (32, 32)))
    translucent((32, 32)).save(c.path("icon-alpha-pillow.ico"), sizes=[(32, 32)])
    c.add("icon-alpha-pillow.ico", decoded(c.path("icon-alpha-pillow.ico"), (32, 32)))
    square.save(c.path("square.png"))
    # No 32 x 32 image: the largest smaller one.
    convert(c.path("square.png"), "-define", "icon:auto-resize=16,24,48",
            c.path("icon-no-32-im.ico"))
    c.add("icon-no-32-im.ico", decoded(c.path("icon-no-32-im.ico"), (24, 24)))
    # Only larger images: the first.
    convert(c.path("square.png"), "-define", "icon:auto-resize=48,64", c.path("icon-large-im.ico"))
    c.add("icon-large-im.ico", decoded(c.path("icon-large-im.ico"), (48, 48)))
    # Palette images of 1, 4 and 8 bits, the 32 x 32 one among others.
    small16 = colours16.resize((32, 32))
    c.write_bytes("icon-palettes.ico", icon_file([
        (16, 16, 4, icon_dib(colours16.resize((16, 16)), 4)),
        (32, 32, 4, icon_dib(small16, 4)),
        (48, 48, 8, icon_dib(picture.resize((48, 48)).quantize(200), 8))]))
    c.add("icon-palettes.ico", decoded(c.path("icon-palettes.ico"), (32, 32)))
    c.write_bytes("icon-1bit.ico", icon_file([(32, 32, 1, icon_dib(bilevel.resize((32, 32)), 1))]))
    c.add("icon-1bit.ico", decoded(c.path("icon-1bit.ico"), (32, 32)))


def write_pngs(c, picture):
    for name in sorted(os.listdir(PNGSUITE)):
        if name.endswith(".png") and not name.startswith("x") and ".ref." not in name:
            with open(os.path.join(PNGSUITE, name), "rb") as source:
                c.write_bytes(name, source.read())
            c.add(name, decoded(c.path(name)), 1)
    translucent(picture.size).save(c.path("png-alpha-pillow.png"))
    convert(c.path("translucent.png"), "-depth", "16", "PNG64:" + c.path("png-16bit-im.png"))
    convert(c.path("src.ppm"), "-interlace", "PNG", c.path("png-interlaced-im.png"))
    for name in ("png-alpha-pillow.png", "png-16bit-im.png", "png-interlaced-im.png"):
        c.add(name, decoded(c.path(name)), 1)


def write_corpus(folder):
    c = Corpus(folder)
    picture = pattern((37, 23))
    colours16 = picture.quantize(16)
    bilevel = picture.convert("1")
    write_bmps(c, picture, colours16, bilevel)
    write_jpegs(c, picture)
    write_gifs(c, picture)
    write_icons(c, picture, colours16, bilevel)
    write_pngs(c, picture)
    c.write_list("corpus.tsv")


# ---------------------------------------------------------------------------------------------
# Pictures at the bounds


# What the decoders spend on each byte of text they keep beside the picture (PictureFacts.h).
KEPT_TEXT_FACTOR = 6


def kept_text_bytes(folder, make):
    """The bytes of text and profile data the loader counts as kept in a picture that `make`
    writes (any size writes the same): a PNG's text chunks, a JPEG's comment, Exif and profile
    segments (with their length fields). The sample is written into `folder` and removed."""
    path = folder.path("sample" + make.suffix)
    make(path, (16, 16))
    with open(path, "rb") as source:
        data = source.read()
    os.remove(path)
    kept = 0
    if data.startswith(b"\x89PNG"):
        at = 8
        while at + 8 <= len(data):
            length, kind = struct.unpack(">I4s", data[at:at + 8])
            if kind == b"tEXt":
                kept += length
            at += 12 + length
        return kept
    at = 2
    while at + 4 <= len(data) and data[at] == 0xFF and data[at + 1] != 0xDA:
        length = struct.unpack(">H", data[at + 2:at + 4])[0]
        if data[at + 1] in (0xFE, 0xE1, 0xE2):
            kept += length
        at += 2 + length
    return kept


def largest_height(width, cost_of_height):
    """The tallest picture of that width whose decoding stays within MAX_DECODE_BYTES."""
    low, high = 1, MAX_SIDE
    while low < high:
        middle = (low + high + 1) // 2
        if cost_of_height(middle) <= MAX_DECODE_BYTES:
            low = middle
        else:
            high = middle - 1
    return low


class Bounds(PictureFolder):

    def row(self, name, use, outcome, size):
        self.rows.append((name, use, outcome, size[0], size[1]))

    def pair(self, maker, stem, use, inside, outside):
        """A picture just inside a bound and one just outside, made by maker(path, size)."""
        for size, outcome in ((inside, "ok"), (outside, "too-large")):
            name = "%s-%dx%d%s" % (stem, size[0], size[1], maker.suffix)
            maker(self.path(name), size)
            self.row(name, use, outcome, size)

    def lying(self, name, data, use="drawn", outcome="too-large", size=(0, 0)):
        self.write_bytes(name, data)
        self.row(name, use, outcome, size)


def maker(suffix):
    def wrap(function):
        function.suffix = suffix
        return function
    return wrap


@maker(".bmp")
def bmp_1bit(path, size):
    Image.new("1", size, 1).save(path)


@maker(".jpg")
def jpeg_colour(path, size):
    Image.new("RGB", size, (200, 40, 90)).save(path, quality=50)


@maker(".jpg")
def jpeg_grey(path, size):
    Image.new("L", size, 90).save(path, quality=50)


def jpeg_segment(code, body):
    return b"\xff" + bytes([code]) + struct.pack(">H", len(body) + 2) + body


def exif_segment(order, first, second=None):
    """An Exif segment whose first directory holds `first` and, when given, a second one
    `second`: entries (tag, type, value) of one SHORT (3) or LONG (4) value each."""
    def directory(entries, following):
        data = struct.pack(order + "H", len(entries))
        for tag, kind, value in entries:
            packed = struct.pack(order + "HH", value, 0) if kind == 3 else struct.pack(
                order + "I", value)
            data += struct.pack(order + "HHI", tag, kind, 1) + packed
        return data + struct.pack(order + "I", following)
    head = (b"II" if order == "<" else b"MM") + struct.pack(order + "HI", 42, 8)
    if second is None:
        return jpeg_segment(0xE1, b"Exif\0\0" + head + directory(first, 0))
    first_size = len(directory(first, 0))
    return jpeg_segment(0xE1, b"Exif\0\0" + head + directory(first, 8 + first_size) +
                        directory(second, 0))


@maker(".jpg")
def jpeg_progressive_444(path, size):
    Image.new("RGB", size, (200, 40, 90)).save(path, quality=50, progressive=True,
                                               subsampling=0)


@maker(".jpg")
def jpeg_turned(path, size):
    exif = Image.Exif()
    exif[0x0112] = 6
    Image.new("RGB", (size[1], size[0]), (200, 40, 90)).save(path, quality=50,
                                                            exif=exif.tobytes())


@maker(".gif")
def gif(path, size):
    image = Image.new("P", size, 1)
    image.putpalette([0, 0, 0, 255, 0, 0] + [0] * 762)
    image.save(path, interlace=False)


@maker(".png")
def png_rgb(path, size):
    Image.new("RGB", size, (10, 200, 30)).save(path, compress_level=1)


@maker(".png")
def png_16bit(path, size):
    source = path + ".ppm"
    Image.new("RGB", size, (10, 200, 30)).save(source)
    convert(source, "-depth", "16", "-alpha", "set", "PNG64:" + path)
    os.remove(source)


@maker(".ico")
def icon_png(path, size):
    with open(path, "wb") as out:
        out.write(icon_file([(0, 0, 32, png_bytes(Image.new("RGB", size, (10, 200, 30)),
                                                    compress_level=1))]))


def write_bounds(folder):
    b = Bounds(folder)
    # The side: 16384 pixels each way.
    for make in (bmp_1bit, jpeg_grey, gif, png_rgb, icon_png):
        b.pair(make, "side", "drawn", (MAX_SIDE, 1), (MAX_SIDE + 1, 1))
    # The pixels: 32 Mi pixels in all.
    for make in (bmp_1bit, jpeg_colour, gif, png_rgb, icon_png):
        b.pair(make, "pixels", "drawn", (8192, 4096), (8192, 4097))
    # The map: 16 Mi pixels.
    for make in (bmp_1bit, jpeg_colour, gif, icon_png):
        b.pair(make, "map", "map", (4096, 4096), (4096, 4097))
    # The decoding's memory, where a format needs more than the picture: a progressive JPEG's
    # coefficients, a turned JPEG's second picture, 16-bit PNG channels, a grey JPEG made 32-bit.
    width = 4096

    def progressive_cost(h):
        blocks = (width + 7) // 8 * ((h + 7) // 8)
        return pixel_bytes(width, h, 32) + 3 * blocks * 128
    h = largest_height(width, progressive_cost)
    b.pair(jpeg_progressive_444, "memory-progressive", "drawn", (width, h), (width, h + 1))
    texts = KEPT_TEXT_FACTOR * kept_text_bytes(b, jpeg_turned)
    h = largest_height(width, lambda h: 2 * pixel_bytes(width, h, 32) + texts)
    b.pair(jpeg_turned, "memory-turned", "drawn", (width, h), (width, h + 1))
    texts = KEPT_TEXT_FACTOR * kept_text_bytes(b, png_16bit)
    h = largest_height(width, lambda h: pixel_bytes(width, h, 64) + pixel_bytes(width, h, 32) +
                       texts)
    b.pair(png_16bit, "memory-16bit", "drawn", (width, h), (width, h + 1))
    # Headers that lie: a huge size with little or no data behind it.
    b.lying("lie-bmp-100000.bmp", bmp_file(info_header(100000, 100000, 24), b"", b""))
    b.lying("lie-rle8-8192.bmp", rle8_claiming(8192, 8192))
    b.lying("lie-png-100000.png", png_claiming(100000, 100000))
    small_gif = io.BytesIO()
    Image.new("P", (8, 8), 0).save(small_gif, "GIF")
    # The decoder makes a picture of the logical screen's size, whatever the frames' sizes.
    b.lying("lie-gif-screen.gif", gif_screen(small_gif.getvalue(), 8000, 8000))
    b.lying("lie-gif-screen-2000.gif", gif_screen(small_gif.getvalue(), 2000, 2000),
            outcome="ok", size=(2000, 2000))
    gif(b.path("gif-8000.gif"), (8000, 8000))
    b.row("gif-8000.gif", "drawn", "too-large", (8000, 8000))
    small_jpeg = io.BytesIO()
    Image.new("RGB", (16, 16), (1, 2, 3)).save(small_jpeg, "JPEG")
    b.lying("lie-jpeg-65000.jpg", jpeg_frame(small_jpeg.getvalue(), 65000, 65000))
    b.lying("lie-icon-bmp.ico", icon_file([(0, 0, 24, info_header(100000, 200000, 24))]))
    b.lying("lie-icon-png.ico", icon_file([(0, 0, 32, png_claiming(100000, 100000))]))
    b.lying("lie-icon-bytes.ico", icon_file([(16, 16, 32, png_bytes(Image.new("RGB", (16, 16))))])
            [:-40], outcome="cut-short", size=(16, 16))
    # Data far beyond what the picture needs, which decoders would work through for minutes:
    # a PNG of one pixel whose data unpacks to 4 MiB, a GIF frame of one pixel whose codes
    # spell 160000, a JPEG of 300 scans.
    b.lying("bomb.png", png_unpacking_to(4 * 1024 * 1024), outcome="excess-data", size=(1, 1))
    big_gif = io.BytesIO()
    Image.new("P", (400, 400), 1).save(big_gif, "GIF")
    b.lying("bomb.gif", gif_frame(gif_screen(big_gif.getvalue(), 1, 1), 1, 1),
            outcome="excess-data", size=(1, 1))
    progressive = io.BytesIO()
    pattern((16, 16)).save(progressive, "JPEG", progressive=True)
    b.lying("scans.jpg", repeated_last_scan(progressive.getvalue(), 300), outcome="excess-data",
            size=(16, 16))
    b.write_list("bounds.tsv")


# ---------------------------------------------------------------------------------------------
# Reading back what the editor wrote


def read_ppm(path):
    with open(path, "rb") as source:
        data = source.read()
    fields = data.split(maxsplit=4)
    assert fields[0] == b"P6" and fields[3] == b"255"
    return Image.frombytes("RGB", (int(fields[1]), int(fields[2])), fields[4])


def compare(bmp, ppm):
    expected = read_ppm(ppm)
    with Image.open(bmp) as image:
        pillow = image.convert("RGB")
    magick = Image.open(io.BytesIO(subprocess.run([CONVERT, bmp, "ppm:-"], check=True,
                                                  capture_output=True).stdout)).convert("RGB")
    failures = [reader for reader, picture in (("Pillow", pillow), ("ImageMagick", magick))
                if picture.size != expected.size or picture.tobytes() != expected.tobytes()]
    for reader in failures:
        print("%s reads %s differently" % (reader, bmp))
    return 1 if failures else 0


def main():
    if len(sys.argv) == 3 and sys.argv[1] == "write":
        folder = sys.argv[2]
        # Written again only when this script or the suite's files have changed.
        with open(os.path.abspath(__file__), "rb") as script:
            version = hashlib.sha1(script.read() + "".join(sorted(os.listdir(PNGSUITE)))
                                   .encode()).hexdigest()
        stamp = os.path.join(folder, "written-by")
        if os.path.exists(stamp):
            with open(stamp) as written:
                if written.read() == version:
                    return 0
        for part, write in (("corpus", write_corpus), ("bounds", write_bounds)):
            os.makedirs(os.path.join(folder, part), exist_ok=True)
            write(os.path.join(folder, part))
        with open(stamp, "w") as out:
            out.write(version)
        return 0
    if len(sys.argv) == 4 and sys.argv[1] == "compare":
        return compare(sys.argv[2], sys.argv[3])
    print(__doc__)
    return 2


if __name__ == "__main__":
    sys.exit(main())
