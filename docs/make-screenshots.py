#!/usr/bin/python3
"""Draws a small sample map in the real editor (under a private X server, through real
clicks and key commands) and saves the window as the screenshot of the README and the
manual. Run from the repository after a build:

    QEV_BIN_DIR=build/bin /usr/bin/python3 docs/make-screenshots.py
"""

import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "tests", "e2e"))

import harness  # noqa: E402
import mapview as mv  # noqa: E402

COLS, ROWS = 12, 10
TOOL_SCROLL = 15  # the palette scrolled so that the tool sheet shows under the page's end


def main():
    with harness.Editor(name="screenshots") as editor:
        page = [0]
        scroll = [0]

        def go(col, row):
            editor.click(*mv.cell_centre(COLS, ROWS, col, row))

        def show_page(wanted):
            while page[0] != wanted:
                editor.click(mv.PAGE_BUTTON[0] + 12, mv.PAGE_BUTTON[1] + 24)
                page[0] = (page[0] + 1) % 4

        def scroll_to(value):
            if scroll[0] != value:
                notches = (value - scroll[0]) // 5
                editor.wheel(100, 200, notches)
                scroll[0] = value

        def tile(p, col, row, cells):
            """Places tile (col, row) of page p in each of the map cells."""
            scroll_to(0)
            show_page(p)
            for map_col, map_row in cells:
                go(map_col, map_row)
                editor.click(*mv.palette_cell_centre(col, row))

        def overlay(index, cells):
            scroll_to(TOOL_SCROLL)
            for map_col, map_row in cells:
                go(map_col, map_row)
                editor.click(*mv.palette_cell_centre(index % 6, 16 + index // 6, TOOL_SCROLL))

        # Ground everywhere: the ground tile once, then Enter in every cell.
        tile(0, 5, 1, [(0, 0)])
        for row in range(ROWS):
            for col in range(COLS):
                go(col, row)
                editor.send_key_command("13_0")

        tile(0, 0, 3, [(c, 5) for c in range(COLS) if c not in (4, 9)])   # main road
        tile(0, 1, 0, [(4, r) for r in range(ROWS) if r not in (1, 5)])    # road
        tile(0, 2, 6, [(4, 5)])                                           # crossing
        tile(0, 0, 8, [(c, 1) for c in range(COLS) if c not in (4, 7, 9)])  # railway
        tile(0, 2, 9, [(4, 1)])                                           # level crossing
        tile(0, 0, 9, [(7, 1)])                                           # station
        tile(1, 1, 0, [(9, r) for r in range(ROWS) if r not in (1, 5)])    # river
        tile(1, 2, 3, [(9, 5)])                                           # road bridge
        tile(1, 4, 3, [(9, 1)])                                           # railway bridge
        tile(3, 0, 8, [(10, 7), (11, 7), (10, 8), (11, 8)])               # park
        tile(3, 1, 9, [(10, 3), (11, 3), (10, 2), (11, 2)])               # paddies
        tile(2, 0, 0, [(1, 3), (6, 7)])                                   # houses
        tile(2, 1, 0, [(2, 3), (7, 8)])
        tile(2, 3, 2, [(5, 4)])                                           # convenience store
        tile(2, 2, 3, [(1, 7)])                                           # school
        tile(2, 5, 3, [(6, 3)])                                           # post office
        tile(2, 1, 1, [(2, 7)])                                           # apartments
        tile(2, 3, 3, [(7, 3)])                                           # hospital
        overlay(8, [(5, 6)])                                              # you are here
        overlay(10, [(6, 6)])                                             # pin
        overlay(2, [(2, 5)])                                              # arrow
        go(5, 6)
        shot = editor.wait_settled()
        for path in (os.path.join(HERE, "window.png"),
                     os.path.join(HERE, "..", "assets", "manual", "img", "window.png")):
            shot.save(path)
            print("wrote", os.path.normpath(path))


if __name__ == "__main__":
    main()
