"""Backgrounds and a boundary given through their dialogs in the layout program's real window on a virtual display,
typed into by xdotool, and printed by the panel's Print button through the real server, scheduler, engine and
gateway to a TIFF file: a solid background, a frame on its matte, a picture read by the opening thread and a solid
boundary around a picture print where the canvas draws them, as far out as the typed extents reach, and in the
colours the canvas shows."""

import unittest

import numpy as np
from PIL import Image

import window_print_test as window
from picture_files import write_tiff
from printing import read_tiff
from screen_colours import MEAN_DELTA_E, lab, unit

PRINTER_PROFILE = "rgb_printer.icm"
RED, GREEN = [200, 30, 40], [40, 170, 60]
# Inches on the Letter page; each extent a whole number of the printer's 360 dots.
CASES = [
    {"name": "solid", "file": "solid.tif", "x": 1.0, "y": 1.0, "extents": [0.25, 0.25, 0.5, 0.125],
     "background": {"type": 1}},
    {"name": "frame", "file": "frame.tif", "x": 4.5, "y": 1.0, "extents": [0.3, 0.3, 0.3, 0.3],
     "background": {"type": 0, "thickness": 0.1}},
    {"name": "boundary", "file": "bounded.tif", "x": 1.5, "y": 5.0, "extents": [0.5, 0.5, 0.5, 0.5]},
    # A picture of the area's own shape, 3 by 2.2 inches, which fills it however it is fitted.
    {"name": "picture", "file": "pictured.tif", "x": 4.8, "y": 5.0, "extents": [0.3, 0.3, 0.3, 0.3],
     "background": {"type": 2, "file": "paper.tif"}},
]
SIZE = (2.4, 1.6)


def on_dots(inches):
    return window.MARGIN + round((inches - window.MARGIN) * 360) / 360


class DialogBackgroundsPrint(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        window.open_window_studio(cls, "epson3880")
        picture = window.smooth_picture(864, 576)
        pictures = []
        for case in CASES:
            entry = {"path": str(write_tiff(cls.studio.scratch / case["file"], picture)), "x": on_dots(case["x"]),
                     "y": on_dots(case["y"]), "width": SIZE[0], "height": SIZE[1]}
            if "background" in case:
                entry["background"] = dict(case["background"], extents=case["extents"])
                if "file" in case["background"]:
                    shown = window.smooth_picture(300, 220)[::-1, ::-1].copy()
                    entry["background"]["path"] = str(write_tiff(cls.studio.scratch / case["background"]["file"],
                                                                 shown))
            pictures.append(entry)
        layout = {"pictures": pictures, "background_colour": RED, "matte_colour": GREEN,
                  "boundary": {"around": 2, "extents": CASES[2]["extents"], "solid": True}}
        window.WindowPrint.display = cls.display
        cls.answer, prints = window.WindowPrint.print_in_window(cls.studio, layout, printer_profile=PRINTER_PROFILE)
        printed = window.WindowPrint.printed(cls.studio, prints)
        cls.page = window.WindowPrint.seen(cls.studio, printed, PRINTER_PROFILE)
        cls.drawn = lab(unit(np.asarray(Image.open(cls.studio.scratch / "layout.png").convert("RGB"))))

    def box(self, case):
        """The picture's block and the box its extents reach out to, in the print's dots."""
        names = [name.rsplit("/", 1)[-1] for name in self.answer["files"]]
        left, top, width, height = self.answer["blocks"][names.index(case["file"])]
        dpi = width / SIZE[0]
        e = [round(extent * dpi) for extent in case["extents"]]
        return (left, top, width, height), (left - e[0], top - e[1], width + e[0] + e[2], height + e[1] + e[3])

    def test_each_prints_as_far_out_as_its_extents_where_the_canvas_draws_it(self):
        self.assertEqual(self.page.shape, self.drawn.shape)
        for case in CASES:
            _, (left, top, width, height) = self.box(case)
            for shown, on in ((self.page, "print"), (self.drawn, "canvas")):
                with self.subTest(case["name"], on=on):
                    inked = window.paper_distance(shown) > 10
                    # Two dots of paper round the box, ink within it up to its edges.
                    around = inked[top - 3:top + height + 3, left - 3:left + width + 3]
                    self.assertFalse(around[[0, 1, -2, -1]].any() or around[:, [0, 1, -2, -1]].any())
                    inside = around[4:-4, 4:-4]
                    self.assertTrue(inside[[0, -1]].all() and inside[:, [0, -1]].all())

    def test_each_prints_in_the_colours_of_the_canvas(self):
        for case in CASES:
            (pl, pt, pw, ph), (left, top, width, height) = self.box(case)
            ring = np.zeros(self.page.shape[:2], bool)
            ring[top + 2:top + height - 2, left + 2:left + width - 2] = True
            ring[pt - 2:pt + ph + 2, pl - 2:pl + pw + 2] = False
            delta = np.linalg.norm(self.page - self.drawn, axis=-1)[ring]
            print(f"{case['name']}: mean ΔE76 {delta.mean():.3f} over {delta.size} pixels around the picture")
            with self.subTest(case["name"]):
                self.assertGreater(delta.size, 1000)
                self.assertLess(delta.mean(), MEAN_DELTA_E)

    def test_a_frame_is_a_band_of_its_thickness_on_its_matte(self):
        (pl, pt, pw, ph), (left, top, width, height) = self.box(CASES[1])
        dpi = pw / SIZE[0]
        band = round(CASES[1]["background"]["thickness"] * dpi)
        row = pt + ph // 2
        for shown, on in ((self.page, "print"), (self.drawn, "canvas")):
            with self.subTest(on=on):
                line = shown[row, left:pl]
                # The band's colour from its outer edge to its inner one, then the matte's up to the picture.
                self.assertLess(np.linalg.norm(line[2:band - 2] - line[band // 2], axis=-1).max(), 3)
                self.assertLess(np.linalg.norm(line[band + 2:-2] - line[(band + len(line)) // 2], axis=-1).max(), 3)
                self.assertGreater(np.linalg.norm(line[band // 2] - line[(band + len(line)) // 2]), 40)
                # Red and green as the dialog was preset: a* of the band positive, of the matte negative.
                self.assertGreater(line[band // 2][1], 30)
                self.assertLess(line[(band + len(line)) // 2][1], -30)


if __name__ == "__main__":
    unittest.main()
