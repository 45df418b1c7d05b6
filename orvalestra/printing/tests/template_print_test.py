"""A page template chosen as the layout type in the layout program's real window on a virtual display, placed by the
window's opening thread, its frames filled by pictures opened through the converters, and printed by the panel's
Print button through the real server, scheduler, engine and gateway to a TIFF file: a picture that fills a portrait
frame turned a quarter and one fitted unturned into a wider frame print where the frames put them, at the frames'
sizes, and where the canvas draws them."""

import os
import plistlib
import unittest
from pathlib import Path

import numpy as np
from PIL import Image

import window_print_test as window
from picture_files import write_tiff
from screen_colours import MEAN_DELTA_E, lab, unit

PRINTER_PROFILE = "rgb_printer.icm"
DPI = 360
# Inches in the template. A landscape picture of 3 by 2 fills the first frame turned and is fitted into the second,
# two thirds as high as wide, centred down it.
FILLED = {"x": 0.5, "y": 0.5, "width": 2.0, "height": 3.0, "rotate": 0, "mode": 0}
FITTED = {"x": 3.0, "y": 0.5, "width": 3.5, "height": 3.0, "rotate": 1, "mode": 1}
FITTED_HEIGHT = FITTED["width"] * 2 / 3


def template_document(frames):
    """The template as another writer makes it: plistlib's document, its own declaration and doctype."""
    record = {"Template Width": 7.0, "Template Height": 4.0}
    for index, frame in enumerate(frames):
        record[f"Frame_{index}"] = {"Frame X": frame["x"], "Frame Y": frame["y"], "Frame Width": frame["width"],
                                    "Frame Height": frame["height"], "Group Reference": -1,
                                    "Frame Contents Rotate": frame["rotate"], "Frame Contents Mode": frame["mode"]}
    return plistlib.dumps(record, fmt=plistlib.FMT_XML)


class TemplatePrint(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        window.open_window_studio(cls, "epson3880")
        folder = cls.studio.path / "templates"
        folder.mkdir(parents=True, exist_ok=True)
        (folder / "Poster.xml").write_bytes(template_document([FILLED, FITTED]))
        picture = window.smooth_picture(864, 576)
        files = [write_tiff(cls.studio.scratch / name, picture, dpi=288) for name in ("first.tif", "second.tif")]
        layout = {"template": "Poster", "pictures": [{"path": str(path)} for path in files]}
        window.WindowPrint.display = cls.display
        cls.answer, prints = window.WindowPrint.print_in_window(cls.studio, layout, printer_profile=PRINTER_PROFILE)
        printed = window.WindowPrint.printed(cls.studio, prints)
        cls.page = window.WindowPrint.seen(cls.studio, printed, PRINTER_PROFILE)
        cls.drawn = lab(unit(np.asarray(Image.open(cls.studio.scratch / "layout.png").convert("RGB"))))
        if os.environ.get("OV_SCREENSHOTS"):
            shots = Path(os.environ["OV_SCREENSHOTS"])
            Image.open(cls.studio.scratch / "layout.png").save(shots / "template_canvas.png")
            Image.open(printed).convert("RGB").save(shots / "template_print.png")

    def block(self, name):
        names = [file.rsplit("/", 1)[-1] for file in self.answer["files"]]
        self.assertIn(name, names)
        return self.answer["blocks"][names.index(name)]

    def test_the_pictures_take_their_frames_sizes_and_places(self):
        first, second = self.block("first.tif"), self.block("second.tif")
        self.assertEqual(self.answer["intents"], 1)
        for got, expected in ((first[2:], (FILLED["width"], FILLED["height"])),
                              (second[2:], (FITTED["width"], FITTED_HEIGHT))):
            self.assertAlmostEqual(got[0], expected[0] * DPI, delta=1)
            self.assertAlmostEqual(got[1], expected[1] * DPI, delta=1)
        # One frame from the other as the template says, the fitted picture centred down its frame.
        self.assertAlmostEqual(second[0] - first[0], (FITTED["x"] - FILLED["x"]) * DPI, delta=1)
        self.assertAlmostEqual(second[1] - first[1], (FITTED["height"] - FITTED_HEIGHT) / 2 * DPI, delta=1)

    def test_each_prints_where_the_canvas_draws_it_and_in_its_colours(self):
        self.assertEqual(self.page.shape, self.drawn.shape)
        for name in ("first.tif", "second.tif"):
            left, top, width, height = self.block(name)
            for shown, on in ((self.page, "print"), (self.drawn, "canvas")):
                with self.subTest(name, on=on):
                    inked = window.paper_distance(shown) > 10
                    around = inked[top - 3:top + height + 3, left - 3:left + width + 3]
                    self.assertFalse(around[[0, 1, -2, -1]].any() or around[:, [0, 1, -2, -1]].any())
                    inside = around[4:-4, 4:-4]
                    self.assertTrue(inside[[0, -1]].all() and inside[:, [0, -1]].all())
            delta = np.linalg.norm(self.page - self.drawn, axis=-1)[top + 2:top + height - 2, left + 2:left + width - 2]
            print(f"{name}: mean ΔE76 {delta.mean():.3f} over {delta.size} pixels")
            self.assertLess(delta.mean(), MEAN_DELTA_E, name)

    def test_the_turned_picture_runs_down_the_frame(self):
        # The picture darkens in green downwards and reddens across; turned a quarter counter-clockwise its across
        # runs up the page: red grows from the frame's bottom to its top.
        left, top, width, height = self.block("first.tif")
        column = self.page[top + 4:top + height - 4, left + width // 2]
        upright = self.page[self.block("second.tif")[1] + 4, self.block("second.tif")[0] + 4:
                            self.block("second.tif")[0] + self.block("second.tif")[2] - 4]
        self.assertGreater(column[0][1] - column[-1][1], 20, "a* falls down the turned picture")
        self.assertGreater(upright[-1][1] - upright[0][1], 20, "a* grows across the upright one")


if __name__ == "__main__":
    unittest.main()
