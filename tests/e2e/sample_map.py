"""The sample guide map: a station on the railway, a main road crossing a road and a river,
houses, a school, a post office, a park and paddies, with a pin and a "you are here" mark.
The install test composes it through the window; its screenshot is the picture of the
README and the manual (docs/make-screenshots.py)."""

import mapview as mv

COLS, ROWS = 12, 10
CURSOR = (5, 6)


def compose(editor):
    """Composes the map in a fresh editor at 12 x 10 cells, leaves the cursor at CURSOR and
    returns the Composer with the map's model."""
    composer = mv.Composer(editor, COLS, ROWS)
    tile, overlay = composer.tile, composer.overlay

    # Ground everywhere: the ground tile once, then Enter in every cell.
    tile(0, 5, 1, [(0, 0)])
    for row in range(ROWS):
        composer.fill_row(row)

    tile(0, 0, 3, [(c, 5) for c in range(COLS) if c not in (4, 9)])    # main road
    tile(0, 1, 0, [(4, r) for r in range(ROWS) if r not in (1, 5)])     # road
    tile(0, 2, 6, [(4, 5)])                                            # crossing
    tile(0, 0, 8, [(c, 1) for c in range(COLS) if c not in (4, 7, 9)])  # railway
    tile(0, 2, 9, [(4, 1)])                                            # level crossing
    tile(0, 0, 9, [(7, 1)])                                            # station
    tile(1, 1, 0, [(9, r) for r in range(ROWS) if r not in (1, 5)])     # river
    tile(1, 2, 3, [(9, 5)])                                            # road bridge
    tile(1, 4, 3, [(9, 1)])                                            # railway bridge
    tile(3, 0, 8, [(10, 7), (11, 7), (10, 8), (11, 8)])                # park
    tile(3, 1, 9, [(10, 3), (11, 3), (10, 2), (11, 2)])                # paddies
    tile(2, 0, 0, [(1, 3), (6, 7)])                                    # houses
    tile(2, 1, 0, [(2, 3), (7, 8)])
    tile(2, 3, 2, [(5, 4)])                                            # convenience store
    tile(2, 2, 3, [(1, 7)])                                            # school
    tile(2, 5, 3, [(6, 3)])                                            # post office
    tile(2, 1, 1, [(2, 7)])                                            # apartments
    tile(2, 3, 3, [(7, 3)])                                            # hospital
    overlay(8, [(5, 6)])                                               # you are here
    overlay(10, [(6, 6)])                                              # pin
    overlay(2, [(2, 5)])                                               # arrow
    composer.go(*CURSOR)
    return composer
