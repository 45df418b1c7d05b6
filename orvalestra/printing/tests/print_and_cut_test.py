"""Print and cut from the layout: two stepped pictures, one with a traced contour and one with an SVG contour, are
written as Print writes them, queued and printed by the real print server, scheduler and engine, and cut from the
saved job by the scheduler through the engine's cut mode on the stand-in cutter. Every copy is cut along its own
picture's outline, measured on the print from its registration marks; the two pictures differ, so a copy numbered into
the other picture's contours would be cut wrong."""

import base64
import json
import subprocess
import sys
import unittest

import numpy as np

from product import PRODUCT, SOURCE, TOOLS, wait_until

# The cut mode's own tests measure cuts on prints; these measure the layout's the same way.
sys.path.append(str(SOURCE / "tests"))
from cutter_test import DPI, MARGIN, SHEET, TOLERANCE_MM, cut_in_pixels, cut_origin, farthest, outline, printed_boxes
from picture_files import write_tiff
from print_protocol import Wire
from printing import StandInGateway, Studio, read_tiff
from stand_in_cutter import StandInCutter

TOOL = TOOLS / "page_job_tool"


def triangle_picture():
    """Dark below the diagonal from the top right to the bottom left: a right angle at the top left."""
    columns, rows = np.meshgrid(np.arange(300), np.arange(200))
    pixels = np.where((columns / 300 + rows / 200 <= 1)[..., None], 40, 255).astype(np.uint8)
    return np.repeat(pixels, 3, axis=2)


def right_angle_at_top_right(box):
    """Points along the outline of the mirrored triangle in `box`."""
    left, top, right, bottom = box
    ring = [(left, top), (right, top), (right, bottom), (left, top)]
    return np.concatenate([np.linspace(a, b, 1000) for a, b in zip(ring, ring[1:])])


class PrintAndCut(unittest.TestCase):
    def test_each_copy_is_cut_along_its_pictures_contour_as_the_map_numbers_them(self):
        studio = self.enterContext(Studio())
        gateway = StandInGateway(studio.scratch / "older", "gw_stylus10000")
        studio.install_printer("Older", gateway.path)
        studio.add_example_profiles()
        pixels = triangle_picture()
        tiff = write_tiff(studio.scratch / "triangle.tif", pixels)
        mirrored = np.ascontiguousarray(pixels[:, ::-1])
        mirrored_tiff = write_tiff(studio.scratch / "mirrored.tif", mirrored)
        drawing = studio.scratch / "mirrored.svg"
        drawing.write_text('<svg xmlns="http://www.w3.org/2000/svg" width="30" height="20">'
                           '<path d="M0,0 L30,0 L30,20 Z"/></svg>')
        out = studio.scratch / "out"
        out.mkdir()
        cutter = self.enterContext(StandInCutter())
        # Listed from the bottom: the lower picture, mirrored, has 3 copies and the SVG contour, the upper 2 and a
        # traced one.
        regions = [
            {"x": 0.6, "y": 3.6, "width": 1.5, "height": 1.0, "svg_contour": str(drawing), "steps": 3,
             "spacing": [0.2, 0], "picture": str(mirrored_tiff),
             "pixels": base64.b64encode(mirrored.tobytes()).decode()},
            {"x": 0.6, "y": 1.6, "width": 1.5, "height": 1.0, "triangle_contour": True, "steps": 2,
             "spacing": [0.3, 0]},
        ]
        request = {"picture": str(tiff), "width": pixels.shape[1], "height": pixels.shape[0], "preview_step": 2,
                   "pixels": base64.b64encode(pixels.tobytes()).decode(),
                   "source_profile": str(studio.colour / "sRGB.icc"),
                   "printer_profile": str(studio.colour / "luster3880.icc"), "print_to": str(out),
                   "folder": str(studio.scratch), "regions": regions, "dpi": DPI, "sheet": list(SHEET),
                   "margin": MARGIN, "cutter": {"connection": cutter.address, "model": 1}}
        subprocess.run([TOOL], input=json.dumps(request), capture_output=True, text=True, check=True)
        job = studio.scratch / "job.txt"
        text = job.read_text()
        entries = [line.split(":", 1)[1] for line in text.splitlines() if line.startswith("CUT_CONTOUR_MAP_ENTRY:")]
        self.assertEqual(entries, [" 4 1 0", " 3 1 0", " 2 1 1", " 1 1 1", " 0 1 1"])

        # Printed through the queue as Print sends it, then cut from the saved job by the scheduler.
        with Wire.over_pipes(studio) as wire:
            number = wire.add("Older", job.read_bytes())
            wire.schedule("Older")
            wait_until(lambda: not wire.jobs("Older") or not wire.status("Older").enabled, "the queue", 200)
            self.assertEqual(wire.jobs("Older"), [], wire.log())
        [printed] = out.glob("*.tif")
        page = read_tiff(printed)
        saved = studio.queue_folder("Older") / "saved" / f"d-{number}"
        self.assertIn("CUT_DATA: 5", saved.read_text())
        studio.run(PRODUCT / "spool/sched", "-p", "Older", "-U", f"r-{number}")

        # The rows between the registration marks, across the whole sheet.
        window = (0, DPI, page.shape[1], (SHEET[1] - 2) * DPI)
        boxes = printed_boxes(page, window)
        self.assertEqual(len(boxes), 5)
        cut = cut_in_pixels(cutter.plot(), cut_origin(page))
        # The two upper copies show the triangle, the three lower ones its mirror image.
        expected = np.concatenate([outline("triangle", box) for box in boxes[:2]] +
                                  [right_angle_at_top_right(box) for box in boxes[2:]])
        tolerance = TOLERANCE_MM / 25.4 * DPI
        self.assertLess(farthest(cut, expected), tolerance, "the cut strays from the print")
        self.assertLess(farthest(expected, cut), tolerance, "part of an outline is not cut")


if __name__ == "__main__":
    unittest.main()
