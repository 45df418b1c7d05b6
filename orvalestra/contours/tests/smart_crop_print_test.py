"""A picture cropped in the smart crop window of the layout program's real window, to a photo size and then with its
frame dragged, printed by the panel's Print button through the real server, scheduler, engine and gateway to a TIFF
file: the print has the photo size and shows the part of the picture that the canvas shows, in its colours."""

import sys
import unittest
from pathlib import Path

import numpy as np
from PIL import Image

from picture_files import write_tiff
from screen_colours import MEAN_DELTA_E, TAIL_DELTA_E, lab, unit

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "printing" / "tests"))
import window_print_test as window  # noqa: E402

PRINTER_PROFILE = "rgb_printer.icm"
DPI = 360
# The fourth photo size, 7 inches wide and 5 high, on a 3 by 1.5 picture: full height, its middle 7/5 * 1.5 / 3 of the
# width, then moved 20 pixels of the window to the right.
PHOTO_SIZE, SIZE = 3, (7.0, 5.0)
PICTURE = (3.0, 1.5)


class SmartCropPrint(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        window.open_window_studio(cls, "epson3880")
        # Hues change across the whole width, so that a crop shifted by a pixel of the preview shows.
        picture = window.smooth_picture(1080, 540)
        entry = {"path": str(write_tiff(cls.studio.scratch / "field.tif", picture)),
                 "x": window.MARGIN + 0.5, "y": window.MARGIN + 0.5, "width": PICTURE[0], "height": PICTURE[1],
                 "smart_crop": {"photo_size": PHOTO_SIZE, "move": [20, 0]}}
        window.WindowPrint.display = cls.display
        cls.answer, prints = window.WindowPrint.print_in_window(cls.studio, {"pictures": [entry]},
                                                                printer_profile=PRINTER_PROFILE)
        printed = window.WindowPrint.printed(cls.studio, prints)
        cls.page = window.WindowPrint.seen(cls.studio, printed, PRINTER_PROFILE)
        cls.drawn = lab(unit(np.asarray(Image.open(cls.studio.scratch / "layout.png").convert("RGB"))))

    def test_the_print_has_the_photo_size(self):
        [(_, _, width, height)] = self.answer["blocks"]
        self.assertLessEqual(abs(width - SIZE[0] * DPI), 1)
        self.assertLessEqual(abs(height - SIZE[1] * DPI), 1)

    def test_the_print_shows_the_cropped_part_in_the_colours_of_the_canvas(self):
        self.assertEqual(self.page.shape, self.drawn.shape)
        [(left, top, width, height)] = self.answer["blocks"]
        inside = np.zeros(self.page.shape[:2], bool)
        inside[top + 1:top + height - 1, left + 1:left + width - 1] = True
        delta = np.linalg.norm(self.page - self.drawn, axis=-1)[inside]
        print(f"mean ΔE76 {delta.mean():.3f}, 99th percentile {np.percentile(delta, 99):.3f} over {delta.size} pixels")
        self.assertLess(delta.mean(), MEAN_DELTA_E)
        self.assertLess(np.percentile(delta, 99), TAIL_DELTA_E)
        # Across the block the hue runs on from where the crop begins: the print's left edge is not the picture's.
        row = self.page[top + height // 2, left + 2:left + width - 2]
        self.assertGreater(np.linalg.norm(row[0] - row[-1]), 10)


if __name__ == "__main__":
    unittest.main()
