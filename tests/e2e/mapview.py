"""What the editor's window should show: its layout in window coordinates, a model of the
map image, and the on-screen look of the map (grid dots and cell cursor over the image)
and of the palette strip (sheet page with the selection marker, tool sheet beneath); and
the few actions through the window that several tests share (settings panel, size fields).

The tests keep a MapModel of every edit they make and compare the screen with
expected_view(model, cursor) pixel for pixel, so a wrong tile, a stray pixel, a missing
grid dot or a cursor in the wrong cell all show up as a difference.
"""

import math
import os

from PIL import Image, ImageChops

import harness

CELL = 32
WINDOW_SIZE = (798, 573)

WHITE = (255, 255, 255)
BLACK = (0, 0, 0)
RED = (255, 0, 0)
GREEN = (192, 255, 192)     # window and viewport background
BAR_GREY = (64, 64, 64)     # version bar
TEAL = (0, 128, 128)        # drop shadow and torka banner text
GRID_GREY = (192, 192, 192)

VIEWPORT = (232, 72, 549, 484)          # left, top, width, height
PALETTE_FRAME = (8, 72, 216, 416)
PALETTE_ROWS = 13                       # whole cells the frame shows
PAGE_BUTTON = (200, 72, 24, 49)
PALETTE_BAR = (200, 121, 24, 367)
V_SCROLL_BAR = (781, 64, 17, 492)
H_SCROLL_BAR = (232, 556, 549, 17)
TOOLBAR = {"new": 0, "open": 48, "save": 96, "copy": 144, "undo": 192, "preview": 240,
           "print": 288, "homepage": 648, "manual": 696, "settings": 744}
TOOLBAR_TOP = 16
BOTTOM_ROW = (8, 64, 120, 176)
BOTTOM_ROW_TOP = 517
SETTINGS_PANEL = (416, 64, 281, 353)
# Inside the settings panel (the panel's one-pixel border comes first).
WIDTH_FIELD = (416 + 1 + 112 + 16, 64 + 1 + 128 + 9)
HEIGHT_FIELD = (416 + 1 + 200 + 16, 64 + 1 + 128 + 9)
SETTINGS_CLOSE = (416 + 1 + 232 + 24, 64 + 1 + 24)

# The grid is laid out once for a 1024 x 768 canvas (a 1022 x 766 drawing surface); each
# line is dotted from its first pixel on, every other pixel.
GRID_END = (1022, 766)


def toolbar_centre(name):
    return TOOLBAR[name] + 24, TOOLBAR_TOP + 24


def outer_size(cols, rows):
    return CELL * cols + 2, CELL * rows + 2


def canvas_outer_origin(cols, rows, scroll=(0, 0)):
    """Window coordinates of the canvas frame's top-left: centred in a direction where the
    map fits the viewport (half pixels rounded down), else at the viewport's edge less
    32 pixels per scroll step."""
    left, top, width, height = VIEWPORT
    outer_w, outer_h = outer_size(cols, rows)
    x = left + math.floor((width - outer_w) / 2) if width > outer_w else left - CELL * scroll[0]
    y = top + math.floor((height - outer_h) / 2) if height > outer_h else top - CELL * scroll[1]
    return x, y


def map_origin(cols, rows, scroll=(0, 0)):
    """Window coordinates of the map image's pixel (0, 0)."""
    x, y = canvas_outer_origin(cols, rows, scroll)
    return x + 1, y + 1


def cell_centre(cols, rows, col, row, scroll=(0, 0)):
    x, y = map_origin(cols, rows, scroll)
    return x + CELL * col + CELL // 2, y + CELL * row + CELL // 2


# --- sheets ---------------------------------------------------------------------------------

def load_sheet(file_name, folder=None):
    with Image.open(os.path.join(folder or harness.bin_dir(), file_name)) as image:
        return image.convert("RGB")


def sheet_cell(sheet, col, row):
    return sheet.crop((CELL * col, CELL * row, CELL * col + CELL, CELL * row + CELL))


def sheet_cells(sheet):
    return sheet.width // CELL, sheet.height // CELL


def palette_cell_centre(col, row, scroll=0):
    """Window coordinates of the middle of strip cell (col, row) (rows of the page first,
    then of the tool sheet), with the palette scrolled by `scroll` cells."""
    left, top, _, _ = PALETTE_FRAME
    return left + CELL * col + CELL // 2, top + CELL * (row - scroll) + CELL // 2


def mask_and(image, box, colour):
    """ANDs every pixel of `box` with `colour`, as the selection marker is drawn."""
    region = image.crop(box)
    channels = [channel.point(lambda v, c=c: v & c) for channel, c in zip(region.split(), colour)]
    image.paste(Image.merge("RGB", channels), box)


PLAIN_CELL_FRAME = (150, 150, 150)


def frame_plain_cells(strip, page):
    """Draws the thin grey frame the palette puts round each plain (one-colour) page cell."""
    pixels = strip.load()
    for row in range(page.height // CELL):
        for col in range(page.width // CELL):
            cell = page.crop((CELL * col, CELL * row, CELL * (col + 1), CELL * (row + 1)))
            if len(cell.getcolors(1) or []) != 1:
                continue
            x0, y0 = CELL * col, CELL * row
            for i in range(CELL):
                for x, y in ((x0 + i, y0), (x0 + i, y0 + CELL - 1),
                             (x0, y0 + i), (x0 + CELL - 1, y0 + i)):
                    pixels[x, y] = PLAIN_CELL_FRAME


def expected_strip(page, tools, marker=(0, 0), scroll=0):
    """The palette strip as the frame shows it: page over tool sheet, plain page cells
    framed in grey, the marker (fill AND RGB(255,255,192), 3-pixel frame AND red) on the
    selected page cell, scrolled by whole cells. Returns (picture of 192 x visible height,
    visible height)."""
    strip = Image.new("RGB", (page.width, page.height + tools.height), WHITE)
    strip.paste(page, (0, 0))
    frame_plain_cells(strip, page.convert("RGB"))
    x0, y0 = CELL * marker[0], CELL * marker[1]
    mask_and(strip, (x0 + 3, y0 + 3, x0 + CELL - 3, y0 + CELL - 3), (255, 255, 192))
    x1, y1 = x0 + CELL, y0 + CELL
    for box in ((x0, y0, x1, y0 + 3), (x0, y1 - 3, x1, y1),
                (x0, y0 + 3, x0 + 3, y1 - 3), (x1 - 3, y0 + 3, x1, y1 - 3)):
        mask_and(strip, box, RED)
    strip.paste(tools, (0, page.height))
    top = CELL * scroll
    height = min(PALETTE_FRAME[3], strip.height - top)
    return strip.crop((0, top, strip.width, top + height)), height


def palette_strip_of(shot, height):
    left, top, _, _ = PALETTE_FRAME
    return shot.crop((left, top, left + 192, top + height))


def wait_for_palette_scroll(editor, scroll, page=0):
    """Waits until the palette shows sheet page `page` over the tool sheet scrolled by
    `scroll` cells, so that a click computed for that position lands on the cell meant: the
    wheel's notches reach the editor one by one, and the palette can still stand where an
    earlier notch left it (or not have moved at all) when the screen is first read. The
    selection marker may lie on any one cell of the page."""
    sheet = load_sheet("amapiconA%d.bmp" % page, editor.program)
    tools = load_sheet("amapiconB0.bmp", editor.program)
    page_rows = sheet_cells(sheet)[1]
    strip = Image.new("RGB", (sheet.width, sheet.height + tools.height), WHITE)
    strip.paste(sheet, (0, 0))
    frame_plain_cells(strip, sheet.convert("RGB"))
    strip.paste(tools, (0, sheet.height))
    top = CELL * scroll
    height = min(PALETTE_FRAME[3], strip.height - top)
    expected = strip.crop((0, top, strip.width, top + height))
    cells = [(CELL * col, CELL * row, CELL * col + CELL, min(CELL * row + CELL, height))
             for row in range((height + CELL - 1) // CELL) for col in range(strip.width // CELL)]

    def shown(shot):
        actual = palette_strip_of(shot, height)
        differing = [box for box in cells
                     if actual.crop(box).tobytes() != expected.crop(box).tobytes()]
        # The marker lies only on the page, never on the tool sheet.
        return len(differing) <= 1 and all(scroll + box[1] // CELL < page_rows
                                           for box in differing)
    editor.wait_for_screen(shown, what="the palette scrolled to row %d" % scroll)


# --- the map --------------------------------------------------------------------------------

class MapModel:
    """The map image as the editor should hold it after the test's edits."""

    def __init__(self, cols=12, rows=10):
        self.cols, self.rows = cols, rows
        self.image = Image.new("RGB", (CELL * cols, CELL * rows), WHITE)

    def copy(self):
        other = MapModel(self.cols, self.rows)
        other.image = self.image.copy()
        return other

    def place(self, col, row, picture):
        """Paints a picture with its top-left at the cell's origin (clipped at the edge)."""
        self.image.paste(picture, (CELL * col, CELL * row))

    def clear(self, col, row):
        self.place(col, row, Image.new("RGB", (CELL, CELL), WHITE))

    def overlay(self, col, row, cell):
        """Lays an overlay cell: its pixels of the top-left pixel's colour stay transparent."""
        key = cell.getpixel((0, 0))
        for x in range(CELL):
            for y in range(CELL):
                colour = cell.getpixel((x, y))
                if colour != key:
                    self.image.putpixel((CELL * col + x, CELL * row + y), colour)

    def cell(self, col, row):
        return sheet_cell(self.image, col, row)


def expected_view(model, cursor=(0, 0), box=None):
    """The map as the viewport shows it: the image with the dotted grid and the red
    3-pixel cell cursor (round a range of cells: (col, row, cols, rows)) over it. `box` (left, top, right, bottom in map pixels) limits it
    to the part that is on screen."""
    view = model.image.copy()
    pixels = view.load()
    width, height = view.size
    for x in range(CELL, width, CELL):
        for y in range(0, min(height, GRID_END[1]), 2):
            pixels[x, y] = GRID_GREY
    for y in range(CELL, height, CELL):
        for x in range(0, min(width, GRID_END[0]), 2):
            pixels[x, y] = GRID_GREY
    # The cursor: (col, row) for one cell, (col, row, cols, rows) for a range.
    cx, cy = CELL * cursor[0], CELL * cursor[1]
    cw, ch = (CELL * cursor[2], CELL * cursor[3]) if len(cursor) == 4 else (CELL, CELL)
    for x in range(cx, cx + cw):
        for y in range(cy, cy + ch):
            if min(x - cx, y - cy, cx + cw - 1 - x, cy + ch - 1 - y) < 3:
                pixels[x, y] = RED
    return view.crop(box) if box else view


def map_view_of(shot, cols, rows, scroll=(0, 0)):
    """The part of the map on screen, and its box in map pixels."""
    ox, oy = map_origin(cols, rows, scroll)
    vl, vt, vw, vh = VIEWPORT
    left, top = max(ox, vl), max(oy, vt)
    right = min(ox + CELL * cols, vl + vw)
    bottom = min(oy + CELL * rows, vt + vh)
    box = (left - ox, top - oy, right - ox, bottom - oy)
    return shot.crop((left, top, right, bottom)), box


def cursor_cells(view):
    """Cells of a full map view whose whole 3-pixel border is red."""
    found = []
    pixels = view.load()
    for row in range(view.height // CELL):
        for col in range(view.width // CELL):
            x0, y0 = CELL * col, CELL * row
            ring = [(x0 + i, y0 + j) for i in range(CELL) for j in (0, 1, 2, 29, 30, 31)]
            ring += [(x0 + j, y0 + i) for i in range(CELL) for j in (0, 1, 2, 29, 30, 31)]
            if all(pixels[p] == RED for p in ring):
                found.append((col, row))
    return found


def difference(a, b):
    """(number of differing pixels, their bounding box) of two pictures of one size."""
    if a.size != b.size:
        return -1, None
    delta = ImageChops.difference(a, b).convert("L").point(lambda v: 255 if v else 0)
    return delta.histogram()[255], delta.getbbox()


def wait_for_map(editor, model, cursor, what, scroll=(0, 0), timeout=10):
    """Waits until the viewport shows exactly the model with the cursor at `cursor`;
    fails with the number and place of the differing pixels and where the cursor is."""
    expected_full = expected_view(model, cursor)
    state = {}

    def matches(shot):
        view, box = map_view_of(shot, model.cols, model.rows, scroll)
        state["view"], state["box"] = view, box
        return view.tobytes() == expected_full.crop(box).tobytes()
    try:
        return editor.wait_for_screen(matches, timeout=timeout, what=what)
    except AssertionError:
        count, bbox = difference(state["view"], expected_full.crop(state["box"]))
        cursors = cursor_cells(state["view"]) if state["box"][:2] == (0, 0) else "?"
        raise AssertionError(
            "%s: the map on screen differs from the expected one in %d pixels (box %s in "
            "map pixels); cursor expected at %s, found at %s" %
            (what, count, bbox, cursor, cursors)) from None


# --- actions through the window ---------------------------------------------------------

def open_settings(editor):
    editor.click(*toolbar_centre("settings"))
    # The panel's dark title bar covers the viewport's green where it opens.
    left, top, _, _ = SETTINGS_PANEL
    editor.wait_for_screen(lambda shot: shot.getpixel((left + 20, top + 20)) == BAR_GREY,
                           what="the settings panel to open")


def close_settings(editor):
    editor.click(*SETTINGS_CLOSE)
    left, top, _, _ = SETTINGS_PANEL
    editor.wait_for_screen(lambda shot: shot.getpixel((left + 20, top + 20)) != BAR_GREY,
                           what="the settings panel to close")


def type_into_field(editor, field, text):
    """Types `text` over the whole content of a field of an open panel."""
    editor.click(*field)
    editor.key("ctrl+a")
    editor.type(text)


def place_tile(editor, col, row):
    """Clicks tile (col, row) of the palette page shown (unscrolled)."""
    editor.click(*palette_cell_centre(col, row))


class Composer:
    """Composes a map through the window as a user does (clicks on map cells, the page
    button, the palette wheel, tiles and tool cells, Enter and the arrow keys) and keeps
    the model of the map it should give. The map must be cols x rows cells and the palette
    unscrolled on page 0 when it starts."""

    def __init__(self, editor, cols=12, rows=10):
        self.editor, self.cols, self.rows = editor, cols, rows
        self.model = MapModel(cols, rows)
        self.cursor = (0, 0)
        self.pages = [load_sheet("amapiconA%d.bmp" % page, editor.program) for page in range(4)]
        self.tools = load_sheet("amapiconB0.bmp", editor.program)
        self.page = 0
        self.scroll = 0
        self.selected = None   # the picture of the tile selected last
        # Scrolled this far (a multiple of the wheel's five cells), the tool sheet shows
        # under the end of the page.
        self.tool_scroll = (sheet_cells(self.pages[0])[1] // 5) * 5

    def go(self, col, row):
        self.editor.click(*cell_centre(self.cols, self.rows, col, row))
        self.cursor = (col, row)

    def show_page(self, wanted):
        while self.page != wanted:
            self.editor.click(PAGE_BUTTON[0] + PAGE_BUTTON[2] // 2,
                              PAGE_BUTTON[1] + PAGE_BUTTON[3] // 2)
            self.page = (self.page + 1) % 4

    def scroll_to(self, value):
        if self.scroll != value:
            self.editor.wheel(100, 200, (value - self.scroll) // 5)
            self.scroll = value
            wait_for_palette_scroll(self.editor, value, self.page)

    def tile(self, page, col, row, cells):
        """Clicks tile (col, row) of a sheet page with the cursor in each of the cells."""
        self.scroll_to(0)
        self.show_page(page)
        self.selected = sheet_cell(self.pages[page], col, row)
        for cell in cells:
            self.go(*cell)
            self.editor.click(*palette_cell_centre(col, row))
            self.model.place(*cell, self.selected)

    def overlay(self, index, cells):
        """Clicks overlay tile `index` of the tool sheet with the cursor in each cell."""
        self.scroll_to(self.tool_scroll)
        page_rows = sheet_cells(self.pages[0])[1]
        col, row = index % 6, index // 6
        for cell in cells:
            self.go(*cell)
            self.editor.click(*palette_cell_centre(col, page_rows + row, self.scroll))
            self.model.overlay(*cell, sheet_cell(self.tools, col, row))

    def fill_row(self, row, start=0):
        """Puts the tile selected last into the cells of a row from `start` on: a click on
        the first, then Enter, Right, Enter, ... as one stream of keys."""
        self.go(start, row)
        keys = ["Return"]
        for col in range(start + 1, self.cols):
            keys += ["Right", "Return"]
            self.model.place(col, row, self.selected)
        self.model.place(start, row, self.selected)
        self.editor.key(*keys)
        self.cursor = (self.cols - 1, row)
