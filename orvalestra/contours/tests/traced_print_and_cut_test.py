"""Print and cut of traced contours: a disk and a six-petal flower, traced at Extreme by the real detection pass as
closing the contouring window hands them to the region, written as Print writes the job, printed through the real
print server, scheduler and engine to a file, and cut from the saved job by the scheduler through the engine's cut
mode on the stand-in cutter. Measured on the print from its registration marks, the cut lies on each picture's printed
edge; traced at Normal with an offset of 1/8 inch, on that edge grown by 1/8 inch."""

import base64
import json
import math
import subprocess
import sys
import unittest

import numpy as np
from skimage.measure import find_contours

from product import PRODUCT, SOURCE, TOOLS, wait_until

sys.path.append(str(SOURCE / "tests"))
from cutter_test import DPI, MARGIN, SHEET, TOLERANCE_MM, cut_in_pixels, cut_origin, printed_boxes
from picture_files import write_tiff
from print_protocol import Wire
from printing import StandInGateway, Studio, read_tiff
from stand_in_cutter import StandInCutter

TOOL = TOOLS / "page_job_tool"
# 1.5 inches at 240 pixels an inch: Extreme traces them as they are.
SIDE, PPI = 360, 240
INCHES = SIDE / PPI


def shape_picture(flower):
    """Black on light gray: a disk of radius 0.6 inch, or a flower of six petals round a disk, each petal a disk of
    radius 0.22 inch whose centre is 0.38 inch from the middle, so that neighbours overlap and meet at a corner."""
    rows, columns = np.mgrid[:SIDE, :SIDE] + 0.5
    x, y = columns - SIDE / 2, rows - SIDE / 2
    if flower:
        inside = np.hypot(x, y) < 0.3 * PPI
        for k in range(6):
            a = math.pi / 3 * k
            inside |= np.hypot(x - 0.38 * PPI * math.cos(a), y - 0.38 * PPI * math.sin(a)) < 0.22 * PPI
    else:
        inside = np.hypot(x, y) < 0.6 * PPI
    return np.repeat(np.where(inside, 20, 235).astype(np.uint8)[..., None], 3, axis=2)


def edge_points(part, level, left, top):
    """The printed edge in a part of the print: where its lightest channel crosses `level`, followed between pixel
    centres by skimage's `find_contours`; in page pixels, a pixel spanning [i, i + 1)."""
    lines = find_contours(part.max(axis=2).astype(np.float64), level)
    points = np.concatenate(lines)
    return np.stack([left + points[:, 1] + 0.5, top + points[:, 0] + 0.5], axis=1)


def nearest_distances(points, targets):
    """Each point's distance to its nearest target."""
    found = []
    for chunk in np.array_split(points, max(1, len(points) // 500)):
        found.append(np.hypot(*(chunk[:, None, :] - targets[None, :, :]).transpose(2, 0, 1)).min(axis=1))
    return np.concatenate(found)


class TracedPrintAndCut(unittest.TestCase):
    def print_and_cut(self, traced):
        """The disk above the flower, each traced with `traced`; the print and the blade's path in page pixels."""
        studio = self.enterContext(Studio())
        gateway = StandInGateway(studio.scratch / "older", "gw_stylus10000")
        studio.install_printer("Older", gateway.path)
        studio.add_example_profiles()
        disk, flower = shape_picture(False), shape_picture(True)
        regions = []
        for name, pixels, y in (("flower", flower, 3.2), ("disk", disk, 1.3)):
            path = write_tiff(studio.scratch / f"{name}.tif", pixels, dpi=PPI)
            regions.append({"x": 0.8, "y": y, "width": INCHES, "height": INCHES, "picture": str(path),
                            "pixels": base64.b64encode(pixels.tobytes()).decode(), "traced_contour": traced})
        out = studio.scratch / "out"
        out.mkdir()
        cutter = self.enterContext(StandInCutter())
        request = {"picture": regions[0]["picture"], "width": SIDE, "height": SIDE, "pixels": regions[0]["pixels"],
                   "source_profile": str(studio.colour / "sRGB.icc"),
                   "printer_profile": str(studio.colour / "luster3880.icc"), "print_to": str(out),
                   "folder": str(studio.scratch), "regions": regions, "dpi": DPI, "sheet": list(SHEET),
                   "margin": MARGIN, "cutter": {"connection": cutter.address, "model": 1}}
        subprocess.run([TOOL], input=json.dumps(request), capture_output=True, text=True, check=True)
        job = studio.scratch / "job.txt"
        with Wire.over_pipes(studio) as wire:
            number = wire.add("Older", job.read_bytes())
            wire.schedule("Older")
            wait_until(lambda: not wire.jobs("Older") or not wire.status("Older").enabled, "the queue", 200)
            self.assertEqual(wire.jobs("Older"), [], wire.log())
        [printed] = out.glob("*.tif")
        page = read_tiff(printed)
        studio.run(PRODUCT / "spool/sched", "-p", "Older", "-U", f"r-{number}")
        return page, cut_in_pixels(cutter.plot(), cut_origin(page))

    def printed_edges(self, page):
        """Each printed picture's dark edge, top first."""
        window = (0, DPI, page.shape[1], (SHEET[1] - 2) * DPI)
        boxes = printed_boxes(page, window)
        self.assertEqual(len(boxes), 2)
        # The light ground may print too light to count as ink: a box then ends at the shape, whose edge lies on it.
        # Half the paper's white, the line between ink and no ink that the cut mode's marks are read by too.
        level = page.max() / 2
        return [edge_points(page[top - 4:bottom + 4, left - 4:right + 4], level, left - 4, top - 4)
                for left, top, right, bottom in boxes]

    def test_traced_at_extreme_the_cut_lies_on_the_printed_edge(self):
        page, cut = self.print_and_cut({"Dpi": 254, "Threshold": 0.5, "MinimalContourDiameter": 0.2})
        edges = np.concatenate(self.printed_edges(page))
        tolerance = TOLERANCE_MM / 25.4 * DPI
        self.assertLess(nearest_distances(cut, edges).max(), tolerance, "the cut strays from the printed edge")
        self.assertLess(nearest_distances(edges, cut).max(), tolerance, "part of a printed edge is not cut")

    def test_an_offset_of_an_eighth_cuts_the_edge_grown_by_it(self):
        page, cut = self.print_and_cut({"Dpi": 64, "Threshold": 0.5, "Offset": 0.125, "MinimalContourDiameter": 0.2})
        grown = 0.125 * DPI
        # A trace pixel at Normal, 64 an inch, on the print.
        tolerance = TOLERANCE_MM / 25.4 * DPI + DPI / 64
        for edge in self.printed_edges(page):
            centre = (edge.min(axis=0) + edge.max(axis=0)) / 2
            near = cut[np.hypot(*(cut - centre).T) < (edge.max(axis=0) - edge.min(axis=0)).max() / 2 + 1.5 * grown]
            self.assertGreater(len(near), 100)
            # Every point of this picture's cut lies an eighth of an inch from its edge...
            self.assertLess(np.abs(nearest_distances(near, edge) - grown).max(), tolerance)
            # ...and the cut goes all the way round: each direction from the middle meets it.
            directions = np.sort(np.degrees(np.arctan2(*(near - centre).T[::-1])))
            self.assertLess(np.diff(np.concatenate([directions, directions[:1] + 360])).max(), 3)


if __name__ == "__main__":
    unittest.main()
