"""Gallery wraps, borders and solid and frame backgrounds: their previews against a numpy model that mirrors the
picture into the margins and converts it with LittleCMS, and their prints, through the real print server, scheduler,
engine and gateway into a TIFF file, against the previews made from the full picture."""

import base64
import json
import subprocess
import unittest

import numpy as np
from PIL import Image

from picture_files import write_tiff
from printing import Studio, read_tiff
from product import TOOLS
from screen_colours import MEAN_DELTA_E, TAIL_DELTA_E, lab, unit, without_display_flare

TOOL = TOOLS / "page_job_tool"
DPI = 360
# The printer's margin on a Letter sheet; regions stand on whole dots from it.
MARGIN = 0.117
MONITOR = "sRGB Color Space Profile.icm"
PERCEPTUAL, RELATIVE = 0, 1
# A picture of 108 x 72 dots and wraps, as deep on either side, whose margins reach from half the picture to twice it.
PICTURE_INCHES = (0.3, 0.2)
WRAPS = [(0.15, 0.1, 0.15, 0.1), (0.3, 0.05, 0.3, 0.05), (0.6, 0.4, 0.6, 0.4)]


def picture():
    """Hues and lightness changing across and down, uneven, so that a wrongly mirrored margin shows, and nowhere near
    the paper's white."""
    h, w = round(PICTURE_INCHES[1] * DPI), round(PICTURE_INCHES[0] * DPI)
    y, x = np.mgrid[0:h, 0:w].astype(np.float64)
    red = 30 + 190 * (x / (w - 1)) ** 1.5
    green = 210 - 160 * y / (h - 1)
    blue = 50 + 120 * np.sin(x / 9 + y / 13) ** 2
    return np.stack([red, green, blue], axis=-1).round().astype(np.uint8)


def border_picture():
    """A frame of its own colours around where the picture goes, 0.6 x 0.5 inches; opaque, so that it covers what it
    frames."""
    h, w = round(0.5 * DPI), round(0.6 * DPI)
    y, x = np.mgrid[0:h, 0:w].astype(np.float64)
    return np.stack([90 + 120 * y / (h - 1), 60 + 40 * np.cos(x / 17), 180 - 130 * x / (w - 1)],
                    axis=-1).round().astype(np.uint8)


# The other picture as a background that fills the area around the picture at its own size.
PICTURE_BACKGROUND = {"type": "picture", "extras": [0.15, 0.15, 0.15, 0.15]}


def on_dots(inches):
    return MARGIN + round((inches - MARGIN) * DPI) / DPI


def tificc(source, target, intent, pixels_in, pixels_out, bits=16):
    subprocess.run(["tificc", f"-w{bits}", f"-t{intent}", f"-i{source}", f"-o{target}", pixels_in, pixels_out],
                   check=True, capture_output=True)


def inked(shown, threshold=3):
    return np.linalg.norm(shown - lab(np.ones(3)), axis=-1) > threshold


def bounds(mask):
    rows, columns = np.flatnonzero(mask.any(axis=1)), np.flatnonzero(mask.any(axis=0))
    return rows[0], rows[-1] + 1, columns[0], columns[-1] + 1


class Backgrounds(unittest.TestCase):
    def lay_out(self, studio, regions, printer):
        frame = border_picture()
        other = {"picture": str(write_tiff(studio.scratch / "border.tif", frame)), "width": frame.shape[1],
                 "height": frame.shape[0], "inches": [0.6, 0.5], "pixels": base64.b64encode(frame.tobytes()).decode()}
        for region in regions:
            if "border" in region:
                region["border"] = other
            if region.get("background", {}).get("type") == "picture":
                region["background"].update(other)
        pixels = picture()
        tiff = write_tiff(studio.scratch / "picture.tif", pixels)
        prints = studio.scratch / "prints"
        prints.mkdir(exist_ok=True)
        request = {"picture": str(tiff), "width": pixels.shape[1], "height": pixels.shape[0], "preview_step": 1,
                   "pixels": base64.b64encode(pixels.tobytes()).decode(),
                   "source_profile": str(studio.colour / "sRGB.icc"), "printer_profile": str(studio.colour / printer),
                   "print_to": str(prints), "folder": str(studio.scratch), "regions": regions}
        subprocess.run([TOOL], input=json.dumps(request), capture_output=True, text=True, check=True)
        layout = lab(unit(np.asarray(Image.open(studio.scratch / "layout.png").convert("RGB"))))
        return pixels, layout, prints

    def studio(self):
        studio = self.enterContext(Studio("epson3880"))
        (studio.colour / "sRGB.icc").write_bytes((studio.colour / MONITOR).read_bytes())
        return studio

    def model(self, studio, pixels, printer):
        """The picture as the screen shows it printed: LittleCMS in 16-bit stages from sRGB to the printer, then to
        the monitor, and the display step from its formula."""
        source = write_tiff(studio.scratch / "model.tif", pixels.astype(np.uint16) * 257)
        printed, seen = studio.scratch / "model_printed.tif", studio.scratch / "model_seen.tif"
        tificc(studio.colour / "sRGB.icc", studio.colour / printer, PERCEPTUAL, source, printed)
        tificc(studio.colour / printer, studio.colour / MONITOR, RELATIVE, printed, seen)
        return lab(without_display_flare(unit(read_tiff(seen))))

    def assert_close(self, got, expected, what):
        delta = np.linalg.norm(got - expected, axis=-1)
        mean, tail = delta.mean(), np.percentile(delta, 99)
        print(f"{what}: mean ΔE76 {mean:.3f}, 99th percentile {tail:.3f} over {delta.size} pixels")
        self.assertLess(mean, MEAN_DELTA_E, what)
        self.assertLess(tail, TAIL_DELTA_E, what)

    def test_a_wrap_previews_the_picture_mirrored_into_its_margins_as_littlecms_converts_it(self):
        for printer in "rgb_printer.icm", "cmyk_printer.icm":
            for extras in WRAPS:
                with self.subTest(printer=printer, margins=extras), Studio("epson3880") as studio:
                    (studio.colour / "sRGB.icc").write_bytes((studio.colour / MONITOR).read_bytes())
                    # Without the source's flare, which LittleCMS lacks.
                    region = {"x": on_dots(1.5), "y": on_dots(1.5), "width": PICTURE_INCHES[0],
                              "height": PICTURE_INCHES[1], "background": {"type": "wrap", "extras": list(extras)},
                              "shadow_point": 0}
                    pixels, layout, _ = self.lay_out(studio, [region], printer)
                    left, top, right, bottom = (round(e * DPI) for e in extras)
                    wrapped = np.pad(pixels, ((top, bottom), (left, right), (0, 0)), mode="symmetric")
                    # The canvas draws the wrap where the picture and its margins go.
                    first, last, start, end = bounds(inked(layout))
                    self.assertEqual((last - first, end - start), wrapped.shape[:2])
                    shown = lab(unit(np.asarray(Image.open(studio.scratch / "background-0.png").convert("RGB"))))
                    self.assertEqual(shown.shape, wrapped.shape)
                    self.assert_close(shown, self.model(studio, wrapped, printer), f"{printer}, margins {extras}")

    def test_a_border_and_a_background_picture_preview_as_littlecms_converts_them(self):
        for printer in "rgb_printer.icm", "cmyk_printer.icm":
            for kind in "border", "background":
                with self.subTest(printer=printer, kind=kind), Studio("epson3880") as studio:
                    (studio.colour / "sRGB.icc").write_bytes((studio.colour / MONITOR).read_bytes())
                    region = {"x": on_dots(1.5), "y": on_dots(1.5), "width": PICTURE_INCHES[0],
                              "height": PICTURE_INCHES[1], "shadow_point": 0,
                              kind: True if kind == "border" else dict(PICTURE_BACKGROUND)}
                    self.lay_out(studio, [region], printer)
                    shown = lab(unit(np.asarray(Image.open(studio.scratch / f"{kind}-0.png").convert("RGB"))))
                    self.assert_close(shown, self.model(studio, border_picture(), printer), f"{printer}, {kind}")

    def test_wraps_and_fills_print_as_their_previews_show_them(self):
        regions = [
            {"x": on_dots(1.0), "y": on_dots(1.0), "width": PICTURE_INCHES[0], "height": PICTURE_INCHES[1],
             "background": {"type": "wrap", "extras": list(WRAPS[1])}},
            {"x": on_dots(4.0), "y": on_dots(1.0), "width": PICTURE_INCHES[0], "height": PICTURE_INCHES[1],
             "background": {"type": "wrap", "extras": list(WRAPS[2])}},
            {"x": on_dots(1.0), "y": on_dots(4.0), "width": PICTURE_INCHES[0], "height": PICTURE_INCHES[1],
             "background": {"type": "solid", "colour": [40, 120, 200], "extras": [0.2, 0.2, 0.2, 0.2]}},
            {"x": on_dots(4.0), "y": on_dots(4.0), "width": PICTURE_INCHES[0], "height": PICTURE_INCHES[1],
             "background": {"type": "frame", "colour": [160, 40, 60], "matte": [90, 200, 120],
                            "frame_width": 0.1, "extras": [0.3, 0.3, 0.3, 0.3]}},
            {"x": on_dots(6.5), "y": on_dots(2.5), "width": PICTURE_INCHES[0], "height": PICTURE_INCHES[1],
             "border": True},
            {"x": on_dots(6.5), "y": on_dots(5.0), "width": PICTURE_INCHES[0], "height": PICTURE_INCHES[1],
             "background": dict(PICTURE_BACKGROUND)},
        ]
        for printer in "rgb_printer.icm", "cmyk_printer.icm":
            with self.subTest(printer=printer), Studio("epson3880") as studio:
                (studio.colour / "sRGB.icc").write_bytes((studio.colour / MONITOR).read_bytes())
                _, layout, prints = self.lay_out(studio, regions, printer)
                # The drawings travel with the job as the print-server client sends them, to the studio's first job.
                for side in sorted(studio.scratch.glob("side-*")):
                    studio.travelling_file(f"texts/t-1-{side.name.split('-')[1]}", side.read_bytes())
                studio.print_through_queue((studio.scratch / "job.txt").read_bytes())
                [printed] = prints.iterdir()
                seen = studio.scratch / "seen.tif"
                tificc(studio.colour / printer, studio.colour / MONITOR, RELATIVE, printed, seen)
                page = lab(without_display_flare(unit(read_tiff(seen))))
                self.assertEqual(page.shape, layout.shape)
                boxes = [self.box(region) for region in regions]
                for number, (region, box) in enumerate(zip(regions, boxes)):
                    kind = region["background"]["type"] if "background" in region else "border"
                    inside = np.ones(page[box].shape[:2], bool)
                    inside[[0, -1], :] = inside[:, [0, -1]] = False
                    if kind == "border":
                        # The border covers its picture: it prints as its preview shows it.
                        shown = lab(unit(np.asarray(Image.open(studio.scratch / f"border-{number}.png").convert("RGB"))))
                    elif kind == "picture":
                        # Around the picture, the background picture's preview at its own size.
                        shown = lab(unit(np.asarray(Image.open(studio.scratch / f"background-{number}.png")
                                                    .convert("RGB"))))
                        top, left = (round(e * DPI) for e in region["background"]["extras"][1::-1])
                        inside[top - 1:top + round(region["height"] * DPI) + 1,
                               left - 1:left + round(region["width"] * DPI) + 1] = False
                    elif kind == "wrap":
                        # The wrap's preview, made from the full picture, against the dots that print it.
                        preview = np.asarray(Image.open(studio.scratch / f"background-{number}.png").convert("RGB"))
                        shown = lab(unit(preview))
                    else:
                        # A fill and the picture inside it, as the canvas draws them, but at their edges.
                        shown = layout[box]
                    self.assertEqual(shown.shape, page[box].shape)
                    self.assert_close(page[box][inside], shown[inside], f"{printer}, {kind} {number}")
                # Nothing prints beside them.
                covered = np.zeros(page.shape[:2], bool)
                for rows, columns in boxes:
                    covered[rows.start - 1:rows.stop + 1, columns.start - 1:columns.stop + 1] = True
                self.assertFalse(inked(page)[~covered].any())

    @staticmethod
    def box(region):
        """The dots of the printable area that a region covers with its background or its border."""
        x, y = (round((region[axis] - MARGIN) * DPI) for axis in ("x", "y"))
        if "border" in region:
            width, height = (round(inches * DPI) for inches in region["border"]["inches"])
            return slice(y, y + height), slice(x, x + width)
        left, top, right, bottom = (round(e * DPI) for e in region["background"]["extras"])
        width, height = (round(region[size] * DPI) for size in ("width", "height"))
        return slice(y - top, y + height + bottom), slice(x - left, x + width + right)


if __name__ == "__main__":
    unittest.main()
