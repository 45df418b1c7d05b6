"""A page laid out as the canvas holds it and printed as Print queues it, through the real print server, scheduler,
engine and gateway to a TIFF file: the print shows each picture where the layout's own drawing of the page shows it,
cropped, turned, mirrored and stepped alike."""

import base64
import json
import subprocess
import unittest

import numpy as np
from PIL import Image

from picture_files import write_tiff
from printing import Studio, read_tiff
from product import TOOLS

TOOL = TOOLS / "page_job_tool"
WHITE, CYAN, MAGENTA, YELLOW, BLACK = (255, 255, 255), (0, 255, 255), (255, 0, 255), (255, 255, 0), (0, 0, 0)
REFERENCES = np.array([WHITE, CYAN, MAGENTA, YELLOW, BLACK], np.float64)
# Inches and fractions: every way the canvas places a picture that the print must follow.
REGIONS = [
    {"x": 0.5, "y": 0.5, "width": 2.4, "height": 1.6},
    {"x": 3.5, "y": 0.5, "width": 2.4, "height": 1.6, "crop": [0.125, 0.25, 0.5, 0.5], "turns": 1},
    {"x": 5.5, "y": 0.5, "width": 2.4, "height": 1.6, "mirror": True},
    {"x": 0.5, "y": 3.5, "width": 1.2, "height": 0.8, "steps": 2.5, "repeats": 2, "spacing": [0.2, 0.15]},
    {"x": 5.0, "y": 3.5, "width": 2.4, "height": 1.6, "crop": [0.25, 0.125, 0.5, 0.75], "turns": 3,
     "mirror": True},
]


def picture():
    """Four inks in uneven quarters, so that any turn or mirror shows."""
    pixels = np.empty((80, 120, 3), np.uint8)
    pixels[:30, :50], pixels[:30, 50:] = CYAN, MAGENTA
    pixels[30:, :50], pixels[30:, 50:] = YELLOW, BLACK
    return pixels


def classes(rgb):
    """Each pixel's nearest of white and the four inks."""
    distances = ((rgb[..., None, :].astype(np.float64) - REFERENCES) ** 2).sum(axis=-1)
    return distances.argmin(axis=-1)


def near(mask, by):
    out = mask.copy()
    for dy in range(-by, by + 1):
        for dx in range(-by, by + 1):
            out |= np.roll(np.roll(mask, dy, 0), dx, 1)
    return out


class PrintMatchesLayout(unittest.TestCase):
    def test_each_picture_prints_where_and_as_the_layout_shows_it(self):
        studio = self.enterContext(Studio("epson3880"))
        for name, stand_in in [("sRGB.icc", "sRGB Color Space Profile.icm"), ("luster3880.icc", "defaultprinter.icm")]:
            (studio.colour / name).write_bytes((studio.colour / stand_in).read_bytes())
        pixels = picture()
        tiff = write_tiff(studio.scratch / "quarters.tif", pixels)
        prints = studio.scratch / "prints"
        prints.mkdir()
        # The canvas shows a preview of half the picture's pixels; the print reads the picture itself.
        request = {"picture": str(tiff), "width": pixels.shape[1], "height": pixels.shape[0], "preview_step": 2,
                   "pixels": base64.b64encode(pixels.tobytes()).decode(),
                   "source_profile": str(studio.colour / "sRGB.icc"),
                   "printer_profile": str(studio.colour / "luster3880.icc"),
                   "print_to": str(prints), "folder": str(studio.scratch), "regions": REGIONS}
        answer = subprocess.run([TOOL], input=json.dumps(request), capture_output=True, text=True, check=True)
        answer = json.loads(answer.stdout)
        blocks = answer["blocks"]
        self.assertEqual(len(blocks), len(REGIONS))
        studio.print_through_queue((studio.scratch / "job.txt").read_bytes())
        [printed] = prints.iterdir()

        page = read_tiff(printed)
        page = (page / 257).round() if page.dtype == np.uint16 else page
        layout = np.asarray(Image.open(studio.scratch / "layout.png").convert("RGB"))
        self.assertEqual(page.shape[:2], layout.shape[:2])
        on_print, on_layout = classes(page[..., :3]), classes(layout)

        # Each block's box holds ink to its edges, on the print as on the layout.
        for left, top, width, height in blocks:
            with self.subTest(box=(left, top, width, height)):
                for shown in on_print, on_layout:
                    inked = shown[top:top + height, left:left + width] != 0
                    self.assertTrue(inked[[0, -1], :].any(axis=1).all() and inked[:, [0, -1]].any(axis=0).all())
        # Inside, the same ink stands at every pixel but along the edges between inks, where both smooth their
        # scaling.
        differs = on_print != on_layout
        edges = np.zeros_like(differs)
        for ink in range(len(REFERENCES)):
            here = on_layout == ink
            edges |= near(here, 2) & near(~here, 2)
        self.assertEqual((differs & ~edges).sum(), 0)
        self.assertLess(differs.mean(), 0.01)
        # Nothing prints outside the pictures' copies, and the layout shows nothing there either.
        covered = np.zeros_like(differs)
        for left, top, width, height in answer["extents"]:
            covered[top:top + height, left:left + width] = True
        for shown in on_print, on_layout:
            self.assertFalse((shown[~covered] != 0).any())


if __name__ == "__main__":
    unittest.main()
