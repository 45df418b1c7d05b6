"""A picture saved with its contour as a Photoshop document, placed again: the document keeps the source's embedded
profile, the region reads the contour back from it as placing it does, the job carries the contour at the fractions it
was saved at, and the print made through the real server, scheduler and engine is cut along the saved line on the
stand-in cutter, measured on the print from its registration marks."""

import base64
import json
import struct
import subprocess
import sys
import unittest
import zlib

import numpy as np
from psd_tools import PSDImage

from product import PRODUCT, SOURCE, TOOLS, wait_until

sys.path.append(str(SOURCE / "tests"))
from cutter_test import (DPI, MARGIN, SHEET, TOLERANCE_MM, cut_in_pixels, cut_origin, dark, farthest, outline,
                         printed_boxes)
from print_protocol import Wire
from printing import StandInGateway, Studio, read_tiff
from stand_in_cutter import StandInCutter

CONTOUR_TOOL = TOOLS / "contour_tool"
JOB_TOOL = TOOLS / "page_job_tool"
WIDTH, HEIGHT = 120, 80
# The dark block of the picture and the contour saved round it, in pixels from the lower left.
SQUARE = [[20, 20, 0], [100, 20, 0], [100, 60, 0], [20, 60, 0]]


def png_with_profile(path, rgb, profile):
    """An 8-bit RGB PNG with the profile in its iCCP chunk, written by the format's rules."""
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

    header = struct.pack(">IIBBBBB", rgb.shape[1], rgb.shape[0], 8, 2, 0, 0, 0)
    raw = b"".join(b"\x00" + row.tobytes() for row in rgb)
    path.write_bytes(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"iCCP", b"source\x00\x00" +
                                                                           zlib.compress(profile)) +
                     chunk(b"IDAT", zlib.compress(raw)) + chunk(b"IEND", b""))


class SavedContourPrint(unittest.TestCase):
    def test_a_saved_picture_placed_again_is_cut_where_its_contour_was_saved(self):
        studio = self.enterContext(Studio())
        gateway = StandInGateway(studio.scratch / "older", "gw_stylus10000")
        studio.install_printer("Older", gateway.path)
        studio.add_example_profiles()
        profile = (studio.colour / "sRGB.icc").read_bytes()
        rgb = np.full((HEIGHT, WIDTH, 3), 190, np.uint8)
        rgb[20:60, 20:100] = 30
        source = studio.scratch / "photo.png"
        png_with_profile(source, rgb, profile)

        saved = studio.scratch / "photo_withContour.psd"
        done = subprocess.run([CONTOUR_TOOL], input=json.dumps(
            {"do": "topsd", "program": str(PRODUCT / "filters" / "pngraster"), "arguments": ["-profile", str(source)],
             "target": str(saved), "polylines": [SQUARE], "size": [WIDTH, HEIGHT],
             "parameters": {"MinimalContourDiameter": 0.1}}), capture_output=True, text=True, check=True)
        self.assertEqual(json.loads(done.stdout)["code"], 0, done.stdout)
        psd = PSDImage.open(saved)
        self.assertEqual(psd.image_resources.get_data(1039), profile)
        np.testing.assert_array_equal(np.round(psd.numpy("color") * 255).astype(np.uint8), rgb)

        out = studio.scratch / "out"
        out.mkdir()
        cutter = self.enterContext(StandInCutter())
        request = {"picture": str(saved), "width": WIDTH, "height": HEIGHT,
                   "pixels": base64.b64encode(rgb.tobytes()).decode(),
                   "source_profile": str(studio.colour / "sRGB.icc"),
                   "printer_profile": str(studio.colour / "luster3880.icc"), "print_to": str(out),
                   "folder": str(studio.scratch), "dpi": DPI, "sheet": list(SHEET), "margin": MARGIN,
                   "regions": [{"x": 0.6, "y": 1.6, "width": 2.4, "height": 1.6, "file_contours": True}],
                   "cutter": {"connection": cutter.address, "model": 1}}
        subprocess.run([JOB_TOOL], input=json.dumps(request), capture_output=True, text=True, check=True)
        job = studio.scratch / "job.txt"
        text = job.read_text()
        # The square in fractions of the picture, y from its top edge, as the job keeps a traced contour.
        [data] = [line for line in text.splitlines() if line.startswith("CONTOUR_DATA:")]
        values = [float(v) for v in data.split()[1:]]
        self.assertEqual(values[0], 4)
        corners = np.array(values[1:]).reshape(4, 3)[:, :2]
        expected = [(x / WIDTH, (HEIGHT - y) / HEIGHT) for x, y, _ in SQUARE]
        self.assertEqual(sorted(np.round(corners, 6).tolist()), sorted(np.round(expected, 6).tolist()))

        with Wire.over_pipes(studio) as wire:
            number = wire.add("Older", job.read_bytes())
            wire.schedule("Older")
            wait_until(lambda: not wire.jobs("Older") or not wire.status("Older").enabled, "the queue", 200)
            self.assertEqual(wire.jobs("Older"), [], wire.log())
        [printed] = out.glob("*.tif")
        page = read_tiff(printed)
        studio.run(PRODUCT / "spool/sched", "-p", "Older", "-U", f"r-{number}")

        window = (0, DPI, page.shape[1], (SHEET[1] - 2) * DPI)
        [picture] = printed_boxes(page, window)
        left, top, right, bottom = picture
        # The dark block, where the contour was saved: a sixth of the picture in from the sides, a quarter from the
        # top and the bottom.
        block = (left + (right - left) / 6, top + (bottom - top) / 4, right - (right - left) / 6,
                 bottom - (bottom - top) / 4)
        inked = dark(page[top:bottom, left:right])
        rows, columns = np.flatnonzero(inked.any(axis=1)), np.flatnonzero(inked.any(axis=0))
        np.testing.assert_allclose([left + columns[0], top + rows[0], left + columns[-1] + 1, top + rows[-1] + 1],
                                   block, atol=1.5)
        cut = cut_in_pixels(cutter.plot(), cut_origin(page))
        tolerance = TOLERANCE_MM / 25.4 * DPI
        expected_cut = outline("rectangle", block)
        self.assertLess(farthest(cut, expected_cut), tolerance, "the cut strays from the saved line")
        self.assertLess(farthest(expected_cut, cut), tolerance, "part of the saved line is not cut")


if __name__ == "__main__":
    unittest.main()
