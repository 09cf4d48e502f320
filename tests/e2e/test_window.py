#!/usr/bin/python3
"""The main window as it first appears on a real X server, and the folders the editor
prepares when it starts."""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import harness  # noqa: E402
import mapview as mv  # noqa: E402
from PIL import Image  # noqa: E402


def region_colours(shot, box):
    return set(shot.crop(box).getdata())


def content_box(shot, box, background):
    """Bounding box (window coordinates) of the pixels in `box` that differ from
    `background`, or None."""
    region = shot.crop(box)
    mask = Image.new("L", region.size, 0)
    mask.putdata([0 if p == background else 255 for p in region.getdata()])
    found = mask.getbbox()
    if not found:
        return None
    return (found[0] + box[0], found[1] + box[1], found[2] + box[0], found[3] + box[1])


def expected_viewport(model, cursor=(0, 0)):
    """The whole viewport for a map that fits: green, the teal shadow 4 pixels right and
    down, the black frame, and the map with grid and cursor."""
    _, _, width, height = mv.VIEWPORT
    outer_w, outer_h = mv.outer_size(model.cols, model.rows)
    x, y = mv.canvas_outer_origin(model.cols, model.rows)
    x -= mv.VIEWPORT[0]
    y -= mv.VIEWPORT[1]
    view = Image.new("RGB", (width, height), mv.GREEN)
    view.paste(mv.TEAL, (x + 4, y + 4, x + 4 + outer_w, y + 4 + outer_h))
    view.paste(mv.BLACK, (x, y, x + outer_w, y + outer_h))
    view.paste(mv.expected_view(model, cursor), (x + 1, y + 1))
    return view


class MainWindowTest(harness.EditorTestCase):

    def test_window_as_it_first_appears(self):
        with self.editor() as editor:
            self.assertEqual(editor.find_windows(harness.CAPTION), [editor.window])
            self.assertEqual(editor.window_title(editor.window), "♪ソルテア[Pellwick♪ミルタ]")
            self.assertEqual(tuple(editor.size), mv.WINDOW_SIZE)
            # Centred on the 1280 x 1024 screen (a half pixel either way is fine).
            for got, screen, inner in zip(editor.origin, harness.SCREEN_SIZE, mv.WINDOW_SIZE):
                self.assertLessEqual(abs(got - (screen - inner) / 2), 1)

            shot = editor.screenshot()

            with self.subTest("viewport: background, shadow, frame, white map, grid, cursor"):
                left, top, width, height = mv.VIEWPORT
                viewport = shot.crop((left, top, left + width, top + height))
                self.assertEqual(mv.canvas_outer_origin(12, 10), (313, 153))
                expected = expected_viewport(mv.MapModel(12, 10))
                self.assertEqual(mv.difference(viewport, expected), (0, None))

            with self.subTest("window background and hidden canvas scroll bars"):
                for box in ((0, 64, 798, 72),             # between the bar and the palette
                            (224, 72, 232, 517),          # between the palette and viewport
                            (781, 64, 798, 573),          # where the vertical bar would be
                            (232, 556, 798, 573),         # where the horizontal bar would be
                            (232, 488, 798, 517)):
                    self.assertEqual(region_colours(shot, box), {mv.GREEN}, box)

            with self.subTest("version bar with the version right-aligned"):
                self.assertEqual(region_colours(shot, (0, 0, 640, 16)), {mv.BAR_GREY})
                self.assertEqual(region_colours(shot, (336, 16, 648, 64)), {mv.BAR_GREY})
                text = content_box(shot, (640, 0, 798, 16), mv.BAR_GREY)
                self.assertIsNotNone(text, "no version text in the bar")
                # Light green text on the dark bar, ending five blanks short of the edge.
                inked = [p for p in shot.crop(text).getdata() if p != mv.BAR_GREY]
                self.assertTrue(all(g >= r and g >= b for r, g, b in inked)
                                and any(g > 230 and g - r > 40 for r, g, b in inked),
                                "the version text is not light green")
                gap = mv.WINDOW_SIZE[0] - text[2]
                self.assertTrue(8 <= gap <= 40, "the version text ends %d px from the edge" % gap)
                self.assertGreater(text[2] - text[0], 30, "the version text is too short")

            with self.subTest("toolbar images"):
                for name, x in mv.TOOLBAR.items():
                    drawn = content_box(shot, (x, 16, x + 48, 64), mv.BAR_GREY)
                    self.assertIsNotNone(drawn, name)
                    self.assertGreaterEqual(drawn[2] - drawn[0], 36, name)
                    self.assertGreaterEqual(drawn[3] - drawn[1], 36, name)
                for x in mv.BOTTOM_ROW:
                    drawn = content_box(shot, (x, 517, x + 48, 565), mv.GREEN)
                    self.assertIsNotNone(drawn, x)
                    self.assertGreaterEqual(drawn[2] - drawn[0], 36, x)
                # Nothing else on the green below the palette and left of the viewport.
                self.assertEqual(region_colours(shot, (0, 488, 232, 517)), {mv.GREEN})
                self.assertEqual(region_colours(shot, (0, 565, 232, 573)), {mv.GREEN})
                self.assertEqual(region_colours(shot, (0, 72, 8, 573)), {mv.GREEN})

            with self.subTest("palette: page 0 with the marker on tile (0, 0)"):
                page = mv.load_sheet("amapiconA0.bmp")
                tools = mv.load_sheet("amapiconB0.bmp")
                expected, height = mv.expected_strip(page, tools)
                self.assertEqual(height, mv.PALETTE_FRAME[3])
                self.assertEqual(mv.difference(mv.palette_strip_of(shot, height), expected),
                                 (0, None))
                # The page button and the palette's scroll bar fill the frame's right strip:
                # of the frame's light cyan at most the button's rounded corners show.
                for box in ((200, 72, 224, 121), (200, 121, 224, 488)):
                    self.assertGreater(len(region_colours(shot, box)), 1, box)
                strip = list(shot.crop((200, 72, 224, 488)).getdata())
                self.assertLessEqual(strip.count((192, 255, 255)), 16)


class FoldersTest(harness.EditorTestCase):

    def test_folders_prepared_at_start(self):
        def qepath(text):
            def prepare(editor):
                os.makedirs(os.path.join(editor.root, "maps"))
                with open(editor.home_path("qepath.txt"), "w") as out:
                    out.write(text.replace("ROOT", editor.root))
            return prepare

        cases = [
            # (what, options, settings folder, data folder), folders relative to HOME or
            # to the run's root folder (ROOT)
            ("built program folder", {}, ".config/bin", "地図_Data"),
            ("program folder named guide", {"program_folder": "guide"}, ".config/guide",
             "地図_Data"),
            ("qepath.txt names a folder", {"prepare": qepath('"ROOT/maps/",second\n')},
             ".config/bin", "ROOT/maps/地図_Data"),
            ("qepath.txt names a missing folder", {"prepare": qepath("ROOT/none/\n")},
             ".config/bin", "地図_Data"),
        ]
        for what, options, settings, data in cases:
            with self.subTest(what), self.editor(**options) as editor:
                def place(path):
                    return (path.replace("ROOT", editor.root) if path.startswith("ROOT")
                            else editor.home_path(path))
                self.assertTrue(os.path.isdir(place(settings)), settings)
                self.assertEqual(editor.settings, place(settings))
                self.assertTrue(os.path.isdir(place(data)), data)
                # Only the folders the rules name are made.
                made = sorted(name for name in os.listdir(editor.config))
                self.assertEqual(made, [os.path.basename(settings)])
                if data != "地図_Data":
                    self.assertFalse(os.path.exists(editor.home_path("地図_Data")))
                self.assertEqual(editor.stop(), 0)


if __name__ == "__main__":
    harness.main()
