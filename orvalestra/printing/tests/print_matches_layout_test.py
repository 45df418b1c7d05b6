"""A page laid out as the canvas holds it and printed as Print queues it, through the real print server, scheduler,
engine and gateway to a TIFF file: the print shows each picture where the layout's own drawing of the page shows it,
cropped, turned, mirrored and stepped alike, and in the colours the preview shows through the monitor profile."""

import base64
import json
import subprocess
import tempfile
import unittest
from pathlib import Path

import numpy as np
from PIL import Image

from picture_files import write_tiff
from printing import Studio, read_tiff
from product import TOOLS
from screen_colours import MEAN_DELTA_E, TAIL_DELTA_E, lab, unit, without_display_flare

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


# What the colour comparison adds: a copy at half opacity over the paper.
# The printer's margin on a Letter sheet; the colour comparison puts its copies on whole dots from it, where the
# preview's edges fall on whole pixels too.
MARGIN = 0.117
COLOUR_REGIONS = [dict(region, x=MARGIN + round((region["x"] - MARGIN) * 360) / 360,
                       y=MARGIN + round((region["y"] - MARGIN) * 360) / 360)
                  for region in REGIONS + [{"x": 3.0, "y": 6.0, "width": 2.4, "height": 1.6, "opacity": 128}]]


def smooth_picture():
    """Hues and lightness changing slowly across and down, nowhere near the paper's white, so that the two scalings
    agree but for rounding and every pixel of a copy shows ink."""
    y, x = np.mgrid[0:80, 0:120].astype(np.float64)
    red = 40 + 170 * x / 119
    green = 200 - 150 * y / 79
    blue = 60 + 90 * (x + y) / 198
    return np.stack([red, green, blue], axis=-1).round().astype(np.uint8)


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
        studio.add_example_profiles()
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

    def lay_out_and_print(self, studio, pixels, regions, printer_profile, preview_step, **more):
        tiff = write_tiff(studio.scratch / "picture.tif", pixels)
        prints = studio.scratch / "prints"
        prints.mkdir()
        request = {"picture": str(tiff), "width": pixels.shape[1], "height": pixels.shape[0],
                   "preview_step": preview_step, "pixels": base64.b64encode(pixels.tobytes()).decode(),
                   "source_profile": str(studio.colour / "sRGB.icc"), "printer_profile": str(printer_profile),
                   "print_to": str(prints), "folder": str(studio.scratch), "regions": regions, **more}
        answer = subprocess.run([TOOL], input=json.dumps(request), capture_output=True, text=True, check=True)
        studio.print_through_queue((studio.scratch / "job.txt").read_bytes())
        [printed] = prints.iterdir()
        return json.loads(answer.stdout), printed

    printed_pages = {}

    def print_and_preview(self, profile):
        """The print seen through the monitor profile and the preview, both in CIELAB, and the tool's answer; made
        once for each printer profile."""
        if profile not in self.printed_pages:
            self.printed_pages[profile] = self.print_and_preview_once(profile)
        return self.printed_pages[profile]

    def print_and_preview_once(self, profile):
        with Studio("epson3880") as studio:
            monitor = studio.colour / "sRGB Color Space Profile.icm"
            (studio.colour / "sRGB.icc").write_bytes(monitor.read_bytes())
            answer, printed = self.lay_out_and_print(studio, smooth_picture(), COLOUR_REGIONS,
                                                     studio.colour / profile, 1)
            # The preview draws the printer's colours through the monitor profile, relative colorimetric. The screen
            # rounds the preview to 8 bits once; the print, already rounded to its file's depth, is not rounded again.
            seen = studio.scratch / "seen.tif"
            subprocess.run(["tificc", "-w16", "-t1", f"-i{studio.colour / profile}", f"-o{monitor}", printed, seen],
                           check=True, capture_output=True)
            page = lab(without_display_flare(unit(read_tiff(seen))))
            layout = lab(unit(np.asarray(Image.open(studio.scratch / "layout.png").convert("RGB"))))
        self.assertEqual(page.shape, layout.shape)
        return page, layout, answer

    def test_each_copy_prints_in_the_box_the_preview_shows(self):
        for profile in "rgb_printer.icm", "cmyk_printer.icm":
            page, layout, answer = self.print_and_preview(profile)
            # Ink: anything off the paper's white, so that a preview smoothed or shifted past its box shows.
            inked = [np.linalg.norm(shown - lab(np.ones(3)), axis=-1) > 1 for shown in (page, layout)]
            # Blocks go top of the stacking order first: the last region laid out comes first.
            for (left, top, width, height), region in zip(answer["blocks"], reversed(COLOUR_REGIONS)):
                with self.subTest(printer_profile=profile, box=(left, top, width, height)):
                    for ink in inked:
                        box = ink[top - 1:top + height + 1, left - 1:left + width + 1]
                        self.assertTrue(box[1:-1, 1:-1][[0, -1]].all() and box[1:-1, 1:-1][:, [0, -1]].all())
                        if region.get("steps", 1) == 1 and region.get("repeats", 1) == 1:
                            self.assertFalse(box[[0, -1]].any() or box[:, [0, -1]].any())

    def colour_difference(self, profile, opaque):
        """ΔE76 between print and preview, mean and 99th percentile, one pixel in from the edges of the copies that
        are (or are not) opaque."""
        page, layout, answer = self.print_and_preview(profile)
        inside = np.zeros(page.shape[:2], bool)
        # Blocks go top of the stacking order first, as the extents do.
        for (left, top, width, height), region in zip(answer["extents"], reversed(COLOUR_REGIONS)):
            if ("opacity" not in region) == opaque:
                inside[top + 1:top + height - 1, left + 1:left + width - 1] = True
        # Between the copies of a stepped picture and in its gaps lies paper, on both.
        inside &= np.linalg.norm(layout - lab(np.ones(3)), axis=-1) > 10
        delta = np.linalg.norm(page - layout, axis=-1)[inside]
        mean, tail = delta.mean(), np.percentile(delta, 99)
        print(f"{profile}, {'opaque' if opaque else 'half opacity'}: mean ΔE76 {mean:.3f}, 99th percentile "
              f"{tail:.3f} over {delta.size} pixels")
        return mean, tail

    def assert_within_bounds(self, profiles, opaque):
        for profile in profiles:
            mean, tail = self.colour_difference(profile, opaque)
            with self.subTest(printer_profile=profile):
                self.assertLess(mean, MEAN_DELTA_E)
                self.assertLess(tail, TAIL_DELTA_E)

    def test_print_shows_the_colours_of_the_preview(self):
        self.assert_within_bounds(["rgb_printer.icm"], opaque=True)

    def test_print_shows_the_colours_of_the_preview_through_a_cmyk_printer_profile(self):
        self.assert_within_bounds(["cmyk_printer.icm"], opaque=True)

    def test_a_copy_at_half_opacity_prints_as_the_preview_shows_it(self):
        self.assert_within_bounds(["rgb_printer.icm"], opaque=False)

    def test_a_copy_at_half_opacity_prints_as_the_preview_shows_it_through_a_cmyk_printer_profile(self):
        self.assert_within_bounds(["cmyk_printer.icm"], opaque=False)

    def test_crop_marks_print_where_the_preview_draws_them(self):
        with Studio("epson3880") as studio:
            (studio.colour / "sRGB.icc").write_bytes((studio.colour / "sRGB Color Space Profile.icm").read_bytes())
            answer, printed = self.lay_out_and_print(studio, smooth_picture(), COLOUR_REGIONS[:3],
                                                     studio.colour / "rgb_printer.icm", 1, crop_marks=True)
            page = unit(read_tiff(printed))
            layout = unit(np.asarray(Image.open(studio.scratch / "layout.png").convert("RGB")))
        self.assertEqual(page.shape[:2], layout.shape[:2])
        covered = np.zeros(page.shape[:2], bool)
        for left, top, width, height in answer["extents"]:
            covered[top - 1:top + height + 1, left - 1:left + width + 1] = True
        # The marks: dark strokes outside the copies.
        marks = [(shown.max(axis=-1) < 0.5) & ~covered for shown in (page, layout)]
        self.assertGreater(marks[0].sum(), 100)
        for axis in 1, 0:
            on_print, on_layout = (np.flatnonzero(mark.any(axis=axis)) for mark in marks)
            np.testing.assert_array_equal(on_print, on_layout)
        self.assertLess((marks[0] ^ marks[1]).sum(), 0.02 * marks[0].sum())

if __name__ == "__main__":
    unittest.main()
