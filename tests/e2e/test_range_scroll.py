#!/usr/bin/python3
"""A range on a map larger than the viewport: a drag held beyond the viewport's edge scrolls
the map towards the pointer, a cell at a time, and the range follows it to the map's end."""

import io
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import harness  # noqa: E402
import mapview as mv  # noqa: E402
from PIL import Image  # noqa: E402

# The largest map's scroll bars at their ends: 32 x 24 cells in the 549 x 484 viewport.
SCROLL_END = (16, 10)


class RangeScrollTest(harness.EditorTestCase):

    def test_a_drag_held_past_the_corner_selects_to_the_end_of_a_large_map(self):
        page = mv.load_sheet("amapiconA0.bmp")
        model = mv.MapModel(32, 24)
        with self.editor() as editor:
            mv.open_settings(editor)
            mv.type_into_field(editor, mv.WIDTH_FIELD, "32")
            mv.type_into_field(editor, mv.HEIGHT_FIELD, "24")
            mv.close_settings(editor)
            mv.wait_for_map(editor, model, (0, 0), "the largest map")

            # Pressed on cell (1, 1) and held beyond the viewport's bottom-right corner.
            left, top, width, height = mv.VIEWPORT
            sx, sy = editor.screen_point(*mv.cell_centre(32, 24, 1, 1))
            ex, ey = editor.screen_point(left + width + 6, top + height + 6)
            editor.run(["xdotool", "mousemove", str(sx), str(sy), "mousedown", "1",
                        "mousemove", str((sx + ex) // 2), str((sy + ey) // 2),
                        "mousemove", str(ex), str(ey)])
            mv.wait_for_map(editor, model, (1, 1, 31, 23), "the map scrolled to its end",
                            scroll=SCROLL_END, timeout=30)
            editor.run(["xdotool", "mouseup", "1"])

            # A tile over the whole range, seen whole on the clipboard.
            mv.place_tile(editor, 1, 2)
            for row in range(1, 24):
                for col in range(1, 32):
                    model.place(col, row, mv.sheet_cell(page, 1, 2))
            mv.wait_for_map(editor, model, (1, 1, 31, 23), "the tile over the range",
                            scroll=SCROLL_END)
            editor.key("ctrl+c")

            def clipboard():
                result = editor.run(["xclip", "-selection", "clipboard", "-t", "image/png",
                                     "-o"], check=False)
                return result.stdout if result.returncode == 0 and result.stdout else None
            with Image.open(io.BytesIO(harness.wait_until(clipboard, what="the copied map"))) \
                    as copied:
                self.assertEqual(copied.convert("RGB").tobytes(), model.image.tobytes())


if __name__ == "__main__":
    harness.main()
