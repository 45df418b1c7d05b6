"""The canvas's painting of JSON layouts at 100 pixels an inch against a model of its own: each copy of a picture in
one colour covers the rectangle that the layout's rules give it, and nothing of its colour falls between the copies;
the page's hatch shows in the margins only, never over the printable area; a page widened by a negative margin shows
its paper grey and no hatch; a selected region is framed in red and an unselected one is not; the tool bar's flips
turn the drawn picture over."""

import json
import subprocess
import tempfile
import unittest
from pathlib import Path

import numpy as np
from PIL import Image

from product import TOOLS

TOOL = TOOLS / "canvas_paint_tool"
PX = 100  # pixels an inch
WHITE = (255, 255, 255)
GREY_PAPER = (192, 192, 192)


def draw(layout):
    with tempfile.TemporaryDirectory() as folder:
        out = Path(folder) / "canvas.png"
        done = subprocess.run([TOOL], input=json.dumps(dict(layout, out=str(out))), capture_output=True, text=True,
                              check=True)
        pixels = np.asarray(Image.open(out).convert("RGBA"))
    return pixels, json.loads(done.stdout)


def copies(region):
    """The rectangles, in pixels, of a region's copies: laid out left to right and top to bottom, spaced apart."""
    across, down = region.get("copies", (1, 1))
    space_x, space_y = region.get("spacing", (0, 0))
    w, h = region["width"], region["height"]
    return [((region["x"] + i * (w + space_x)) * PX, (region["y"] + j * (h + space_y)) * PX, w * PX, h * PX)
            for j in range(down) for i in range(across)]


def extent(region):
    across, down = region.get("copies", (1, 1))
    space_x, space_y = region.get("spacing", (0, 0))
    return (region["x"] * PX, region["y"] * PX, (across * region["width"] + (across - 1) * space_x) * PX,
            (down * region["height"] + (down - 1) * space_y) * PX)


def inside(box, by):
    x, y, w, h = (round(v) for v in box)
    return slice(y + by, y + h - by), slice(x + by, x + w - by)


def is_colour(pixels, colour):
    return np.all(pixels[..., :3] == colour, axis=-1)


def hatch(pixels):
    """The page's pink hatch: red above green and blue, which are alike."""
    rgb = pixels[..., :3].astype(int)
    return (rgb[..., 0] > rgb[..., 1] + 20) & (abs(rgb[..., 1] - rgb[..., 2]) < 8) & (pixels[..., 3] > 0)


PICTURES = [
    # From a preview of 300 pixels an inch (drawn smaller than its pixels) and one of 100 (drawn as it stands).
    {"x": 1, "y": 2.5, "width": 3, "height": 2, "colour": [40, 90, 160], "preview_dpi": 300, "selected": True},
    {"x": 1, "y": 5, "width": 1.5, "height": 1, "colour": [150, 60, 150], "copies": [3, 2], "spacing": [0.25, 0.5]},
    {"x": 5.5, "y": 8, "width": 1.2, "height": 1.6, "colour": [60, 140, 60], "preview_dpi": 72,
     "copies": [2, 1], "spacing": [0, 0]},
]


class CanvasPainting(unittest.TestCase):
    def test_copies_cover_their_rectangles_and_the_hatch_stays_in_the_margins(self):
        for margins in ([0.25, 0.25, 0.25, 0.5], [0.5, 1.0, 0.75, 0.25]):
            with self.subTest(margins=margins):
                layout = {"page": [8.5, 11], "margins": margins, "regions": PICTURES}
                pixels, placed = draw(layout)
                self.assertEqual(placed["pages"], [[0, 0]])
                taken = np.zeros(pixels.shape[:2], bool)
                for region, item in zip(PICTURES, placed["regions"]):
                    colour = tuple(region["colour"])
                    self.assertEqual([round(v / 10) for v in item], [round(v) for v in extent(region)], region)
                    drawn = is_colour(pixels, colour)
                    expected = np.zeros_like(drawn)
                    for copy in copies(region):
                        self.assertTrue(drawn[inside(copy, 1)].all(), (region, copy))
                        expected[inside(copy, -1)] = True
                    self.assertFalse((drawn & ~expected).any(), region)
                    taken[inside(extent(region), -2)] = True

                left, top, right, bottom = (m * PX for m in margins)
                width, length = 8.5 * PX, 11 * PX
                printable = np.zeros_like(taken)
                printable[inside((left, top, width - left - right, length - top - bottom), 2)] = True
                pink = hatch(pixels)
                self.assertFalse((pink & printable & ~taken).any())
                margin_band = np.zeros_like(taken)
                margin_band[inside((0, 0, width, length), 2)] = True
                margin_band &= ~printable
                margin_band[inside((left, top, width - left - right, length - top - bottom), -2)] = False
                self.assertGreater(pink[margin_band].mean(), 0.02)
                self.assertTrue((pixels[printable & ~taken][:, :3] == pixels[printable & ~taken][:, :1]).all(),
                                "the printable area is white or grey only")

    def test_a_selected_region_is_framed_and_an_unselected_one_is_not(self):
        pixels, _ = draw({"page": [8.5, 11], "margins": [0.25] * 4, "regions": PICTURES})
        for region in PICTURES:
            x, y, w, h = (round(v) for v in extent(region))
            edge = pixels[y - 1:y + 1, x + w // 4:x + 3 * w // 4, :3].astype(int)
            red = (edge[..., 0] > edge[..., 1] + 60) & (edge[..., 0] > edge[..., 2] + 60)
            if region.get("selected"):
                self.assertTrue(red.any(axis=1).any() and red.mean() > 0.45, region)
            else:
                self.assertFalse(red.any(), region)

    def test_a_page_widened_by_a_negative_margin_shows_grey_paper_and_no_hatch(self):
        pixels, _ = draw({"page": [8.5, 11], "margins": [-0.25, 0.25, 0.25, 0.5], "regions": PICTURES[:1]})
        # The margins' outline is red on such a page; its smoothed edges are the only reddish pixels.
        rgb = pixels[..., :3].astype(int)
        near_line = (rgb[..., 0] > 200) & (rgb[..., 1] < 80)
        for _ in range(2):
            grown = near_line.copy()
            grown[1:] |= near_line[:-1]
            grown[:-1] |= near_line[1:]
            grown[:, 1:] |= near_line[:, :-1]
            grown[:, :-1] |= near_line[:, 1:]
            near_line = grown
        x, y, w, h = (round(v) for v in extent(PICTURES[0]))
        near_line[y - 2:y + h + 2, x - 2:x + w + 2] = True  # the selection frame
        self.assertTrue(near_line.any())
        self.assertFalse((hatch(pixels) & ~near_line).any())
        self.assertGreater(is_colour(pixels, GREY_PAPER).sum(), 0.25 * PX * 11 * PX)

    def test_the_tool_bars_flips_reverse_the_drawn_rows_or_each_row(self):
        quadrants = np.array([[[200, 40, 40], [40, 160, 40]], [[40, 40, 200], [220, 200, 40]]])
        region = {"x": 1, "y": 1, "width": 2, "height": 1.5, "quadrants": quadrants.reshape(4, 3).tolist()}
        cases = [([], quadrants), (["Flip Horizontally"], np.flipud(quadrants)),
                 (["Flip Vertically"], np.fliplr(quadrants)),
                 (["Flip Horizontally", "Flip Vertically"], quadrants[::-1, ::-1])]
        for pressed, expected in cases:
            with self.subTest(pressed=pressed):
                pixels, _ = draw({"page": [8.5, 11], "margins": [0.25] * 4,
                                  "regions": [dict(region, tool_bar=pressed)]})
                x, y, w, h = (round(v) for v in extent(region))
                for row in range(2):
                    for column in range(2):
                        # Each quadrant's inside, clear of the smoothed seams.
                        quarter = pixels[y + row * h // 2 + 5:y + (row + 1) * h // 2 - 5,
                                         x + column * w // 2 + 5:x + (column + 1) * w // 2 - 5, :3]
                        # The preview goes through the display's colours: each quadrant is nearest its own.
                        distance = np.abs(quarter.reshape(-1, 1, 3).astype(int) -
                                          quadrants.reshape(1, 4, 3)).sum(axis=-1)
                        nearest = quadrants.reshape(4, 3)[distance.argmin(axis=1)]
                        self.assertTrue((nearest == expected[row, column]).all(), (pressed, row, column))
                        self.assertLess(distance.min(axis=1).max(), 60, (pressed, row, column))

if __name__ == "__main__":
    unittest.main()
