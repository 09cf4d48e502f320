#!/usr/bin/python3
"""Writes the pictures that the import tests read, with Pillow and ImageMagick (/usr/bin/convert),
and the references that Pillow decodes from them. Run it from this folder; the files it writes
are kept in the repository, so the tests do not need either tool.

The pattern: pixel (x, y) of a pattern picture has the colour
    (40 * (x % 6), 50 * (y % 5), 255 if (x + y) % 2 else 0)
(60 colours, so that GIF and icon palettes hold it exactly). The "blocks" pictures repeat each
pattern column twice: pixel (x, y) has the pattern colour of (x // 2, y).
"""

import os
import subprocess

from PIL import Image

CONVERT = "/usr/bin/convert"


def pattern(x, y):
    return (40 * (x % 6), 50 * (y % 5), 255 if (x + y) % 2 else 0)


def picture(size, colour_of):
    image = Image.new("RGB", size)
    image.putdata([colour_of(x, y) for y in range(size[1]) for x in range(size[0])])
    return image


def with_imagemagick(source, target, *options):
    subprocess.run([CONVERT, source, *options, target], check=True)


def white_reference(name):
    """Pillow's decoding of a picture, laid over white, as a lossless reference."""
    with Image.open(name) as image:
        rgba = image.convert("RGBA")
    white = Image.new("RGBA", rgba.size, (255, 255, 255, 255))
    Image.alpha_composite(white, rgba).convert("RGB").save(name + ".ref.png")


def main():
    pattern32 = picture((32, 32), pattern)
    pattern32.save("pattern32.png")                       # Pillow PNG
    pattern32.save("pattern32.gif")                       # Pillow GIF
    pattern32.save("pattern32.ico", sizes=[(32, 32)])     # Pillow icon (a PNG inside)
    pattern32.save("pattern32.jpg", quality=95)           # Pillow JPEG
    pattern32.save("pattern32-progressive.jpg", quality=95, progressive=True)
    white_reference("pattern32.jpg")
    pattern32.save("pattern-source.ppm")
    with_imagemagick("pattern-source.ppm", "BMP3:pattern32-im.bmp")       # 24-bit BMP
    with_imagemagick("pattern-source.ppm", "pattern32-im.png", "-strip")
    with_imagemagick("pattern-source.ppm", "pattern32-im.ico")            # BMP inside
    with_imagemagick("pattern-source.ppm", "BMP3:pattern32-rle.bmp", "-colors", "60",
                     "-compress", "RLE")                                   # 8-bit RLE BMP
    os.remove("pattern-source.ppm")

    blocks = picture((64, 16), lambda x, y: pattern(x // 2, y))
    blocks.save("blocks64x16.png")
    blocks.save("blocks-source.ppm")
    with_imagemagick("blocks-source.ppm", "BMP3:blocks64x16-im.bmp")
    os.remove("blocks-source.ppm")

    picture((20, 20), pattern).save("pattern20.gif")
    picture((33, 10), pattern).save("pattern33x10.png")
    picture((10, 33), pattern).save("pattern10x33.gif")

    # A photo-like picture larger than a cell, with a transparent corner, as an icon.
    logo = Image.new("RGBA", (48, 48), (0, 128, 255, 255))
    logo.paste((0, 0, 0, 0), (0, 0, 8, 8))
    logo.save("logo48.ico", sizes=[(48, 48)])

    for name in sorted(os.listdir("pngsuite")):
        if name.endswith(".png") and not name.startswith("x") and ".ref." not in name:
            white_reference(os.path.join("pngsuite", name))


if __name__ == "__main__":
    main()
