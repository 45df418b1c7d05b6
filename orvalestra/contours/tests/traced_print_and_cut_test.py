"""Print and cut of contours traced in the layout program's window, started by the window's print tool as the program
starts it, on a virtual display. Each picture is traced in the contouring window that its menu entry opens, its panel
set by xdotool's presses and keys, and the window's close hands the contours to the picture; the cutter is chosen in
the panel's cut item and the popup of its gear, copies are typed into the Step and Repeat item, and the panel's Print
button sends the page through the window's print-server client, the real server, scheduler and engine to a gateway
that writes a file. The saved job is cut by the scheduler through the engine's cut mode on the stand-in cutter.

Measured on the print from its registration marks: a disk and a six-petal flower traced at Extreme are cut on their
printed edges, and traced at Normal with an offset of 1/8 inch on those edges grown by 1/8 inch. A flower stepped 3
by 2 shows a cut line round each copy on the canvas where the job's fractions put it, and cutting both boundaries and
contours adds the shape round each copy, on the canvas and under the blade."""

import json
import math
import os
import shutil
import subprocess
import sys
import unittest
from pathlib import Path

import numpy as np
from PIL import Image
from scipy.spatial import cKDTree
from skimage.measure import find_contours

from picture_files import write_tiff
from printing import PRINTER, Studio, read_tiff
from product import PRODUCT, SOURCE, TOOLS
from requirements import require_programs
from stand_in_cutter import StandInCutter

sys.path.append(str(SOURCE / "tests"))
from cutter_test import TOLERANCE_MM, cut_in_pixels, cut_origin, printed_boxes  # noqa: E402

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "shell" / "tests"))
from startup_test import Display  # noqa: E402

TOOL = TOOLS / "window_print_tool"
PRINTER_PROFILE = "rgb_printer.icm"
# The printer's resolution, in which the print and the job's places are counted.
DPI = 360
# The canvas's cut lines are drawn at 100 pixels an inch.
LINES_PPI = 100
# 1.5 inches at 240 pixels an inch: Extreme traces them as they are.
SIDE, PPI = 360, 240
INCHES = SIDE / PPI
EXTREME = {"detail": "Extreme", "threshold": 50, "diameter": 0.2, "offset": 0}
NORMAL_OFFSET = {"detail": "Normal", "threshold": 50, "diameter": 0.2, "offset": 0.125}
# The second model of the cutter list, one reached over the network.
MODEL = 1
# Of the stepped flower: its copies, the spacing between them and the spread of the shape cut round each.
STEPS, REPEATS, SPACING, SPREAD = 3, 2, 0.3, 0.1


def shape_picture(flower, ground=235):
    """Black on gray: a disk of radius 0.6 inch, or a flower of six petals round a disk, each petal a disk of radius
    0.22 inch whose centre is 0.38 inch from the middle, so that neighbours overlap and meet at a corner."""
    rows, columns = np.mgrid[:SIDE, :SIDE] + 0.5
    x, y = columns - SIDE / 2, rows - SIDE / 2
    if flower:
        inside = np.hypot(x, y) < 0.3 * PPI
        for k in range(6):
            a = math.pi / 3 * k
            inside |= np.hypot(x - 0.38 * PPI * math.cos(a), y - 0.38 * PPI * math.sin(a)) < 0.22 * PPI
    else:
        inside = np.hypot(x, y) < 0.6 * PPI
    return np.repeat(np.where(inside, 20, ground).astype(np.uint8)[..., None], 3, axis=2)


def edge_points(part, level, left, top):
    """The printed edge in a part of the print: where its lightest channel crosses `level`, followed between pixel
    centres by skimage's `find_contours`; in page pixels, a pixel spanning [i, i + 1)."""
    lines = find_contours(part.max(axis=2).astype(np.float64), level)
    points = np.concatenate(lines)
    return np.stack([left + points[:, 1] + 0.5, top + points[:, 0] + 0.5], axis=1)


def nearest_distances(points, targets):
    """Each point's distance to its nearest target."""
    return cKDTree(targets).query(points)[0]


def along(points, spacing):
    """Points no farther apart than `spacing` on the polyline through `points`."""
    return np.concatenate([np.linspace(a, b, max(2, math.ceil(math.dist(a, b) / spacing) + 1))
                           for a, b in zip(points, points[1:])])


def arc(start, end, bulge, pieces=32):
    """The points from `start` to `end` of a segment with a DXF bulge, the tangent of a quarter of its turn, in a
    frame whose turn from x to y is positive; a bulge of 0 is the straight line."""
    start, end = np.asarray(start, float), np.asarray(end, float)
    chord = end - start
    length = math.hypot(*chord)
    if abs(bulge) < 1e-5 or length == 0:
        return np.stack([start, end])
    turn = 4 * math.atan(bulge)
    normal = np.array([-chord[1], chord[0]]) / length
    centre = (start + end) / 2 + normal * length / 2 * (1 - bulge * bulge) / (2 * bulge)
    first = math.atan2(*(start - centre)[::-1])
    radius = math.hypot(*(start - centre))
    angles = first + turn * np.linspace(0, 1, pieces + 1)
    return centre + radius * np.stack([np.cos(angles), np.sin(angles)], axis=1)


def job_blocks(text):
    """The job's picture blocks' placements, in the order written: each a dict of its placement keywords."""
    blocks, current = [], None
    for line in text.splitlines():
        keyword, _, value = line.partition(":")
        if keyword == "FILENAME":
            current = {}
            blocks.append(current)
        elif current is not None and keyword in ("POSITION", "TILESX", "TILESY", "TILEIMGWIDTH", "TILEIMGHEIGHT",
                                                 "TILEXSPACE", "TILEYSPACE"):
            current[keyword] = [float(number) for number in value.split()]
    return blocks


def job_contours(text):
    """The cut block's contour blocks by number, each a list of contours: (closed, [(x, y, bulge), ...]), the points
    fractions of the printed part of a copy, y down from its top."""
    blocks, contours, numbers = {}, None, []
    closed = True
    for line in text.splitlines():
        keyword, _, value = line.partition(":")
        fields = value.split()
        if keyword == "CONTOURS":
            contours = blocks.setdefault(int(fields[0]), [])
        elif keyword == "CONTOUR":
            numbers, closed = [], fields[-1] == "1"
        elif keyword == "CONTOUR_DATA":
            numbers += [float(number) for number in fields[1:]]
        elif keyword == "CONTOUR_END":
            contours.append((closed, np.reshape(numbers, (-1, 3))))
    return blocks


def copy_boxes(block, margins):
    """Each copy's printed part on the sheet in inches from its top left: left, top, width, height. The block's
    position counts from the page's left and top margins; the first copy stands there, each next one a copy and a
    spacing on."""
    left, top = margins[0] + block["POSITION"][0] / DPI, margins[2] + block["POSITION"][1] / DPI
    width, height = block["TILEIMGWIDTH"][0], block["TILEIMGHEIGHT"][0]
    return [(left + i * (width + block["TILEXSPACE"][0]), top + j * (height + block["TILEYSPACE"][0]), width, height)
            for j in range(round(block["TILESY"][0])) for i in range(round(block["TILESX"][0]))]


def drawn_lines(text, spread=None):
    """The cut lines that the job's fractions give, as Python draws them on the sheet at 100 pixels an inch: for every
    copy of a block with contours, each contour placed on the copy with its arcs flattened, and with `spread`, the
    rectangle round the copy grown by it. A list of point arrays, one a copy, each point no more than a tenth of a
    pixel from the next."""
    contours = job_contours(text)
    blocks = job_blocks(text)
    [margins] = [[float(number) for number in line.split(":")[1].split()] for line in text.splitlines()
                 if line.startswith("PAGE_MARGINS:")]
    # Every picture here has contours: the cut block numbers them in the blocks' own order, top of the stacking first.
    assert len(contours) == len(blocks), (len(contours), len(blocks))
    copies = []
    for number, block in enumerate(blocks):
        for left, top, width, height in copy_boxes(block, margins):
            lines = []
            for closed, points in contours.get(number, []):
                placed = np.stack([left + points[:, 0] * width, top + points[:, 1] * height], axis=1) * LINES_PPI
                ends = len(points) if closed else len(points) - 1
                for k in range(ends):
                    lines.append(along(arc(placed[k], placed[(k + 1) % len(points)], points[k, 2]), 0.1))
            if spread is not None:
                box = np.array([[left - spread, top - spread], [left + width + spread, top - spread],
                                [left + width + spread, top + height + spread], [left - spread, top + height + spread],
                                [left - spread, top - spread]]) * LINES_PPI
                lines.append(along(box, 0.1))
            copies.append(np.concatenate(lines))
    return copies


class TracedPrintAndCut(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        if not TOOL.exists():
            raise unittest.SkipTest("this build has no layout program")
        require_programs("Xvfb", "xdotool", "potrace", "tificc")
        cls.display = Display()
        cls.addClassCleanup(cls.display.close)

    def print_and_cut(self, pictures, both=False, spread=0.0):
        """Lays the pictures out in the window and prints and cuts the page: the print, the blade's path on it in
        page pixels, the saved job's text and the canvas's cut lines at 100 pixels an inch."""
        studio = self.enterContext(Studio("epson3880"))
        cutter = self.enterContext(StandInCutter())
        prints = studio.scratch / "prints"
        prints.mkdir()
        screenshots = studio.scratch / "screenshots"
        screenshots.mkdir()
        entries = []
        for number, picture in enumerate(pictures):
            pixels = picture.pop("pixels")
            path = write_tiff(studio.scratch / f"picture{number}.tif", pixels, dpi=PPI)
            entries.append(dict(picture, path=str(path), width=INCHES, height=INCHES))
        request = {"printer": PRINTER, "printer_profile": str(studio.colour / PRINTER_PROFILE),
                   "print_to": str(prints), "folder": str(studio.scratch), "pictures": entries,
                   "cutter": {"model": MODEL, "connection": cutter.address, "both": both, "spread": spread},
                   "screenshots": str(screenshots)}
        run = subprocess.run([TOOL], input=json.dumps(request), capture_output=True, text=True, timeout=600,
                             env=self.display.env(studio.env))
        if (studio.scratch / "cuts.png").exists():
            shutil.copy(studio.scratch / "cuts.png", screenshots)
        self.keep_screenshots(screenshots)
        self.assertEqual(run.returncode, 0, run.stdout + run.stderr[-3000:])
        left, log = studio.wait_for_queue()
        self.assertEqual(left, [], log)
        [printed] = prints.iterdir()
        page = read_tiff(printed)
        [saved] = (studio.queue / "saved").glob("d-*")
        text = saved.read_text()
        self.assertIn(f"CUT_PARAMS_CONNECTION:{cutter.address}", text)
        self.assertIn(f"CUT_PARAMS_BOTH: {int(both)}", text)
        studio.run(PRODUCT / "spool/sched", "-p", PRINTER, "-U", f"r-{saved.name[2:]}")
        cut = cut_in_pixels(cutter.plot(), cut_origin(page, DPI), DPI)
        lines = np.asarray(Image.open(studio.scratch / "cuts.png").convert("RGB")).astype(int)
        return page, cut, text, lines

    def keep_screenshots(self, folder):
        keep = os.environ.get("OV_SCREENSHOTS")
        if keep:
            for shot in folder.iterdir():
                shutil.copy(shot, Path(keep) / f"traced_{self._testMethodName[5:]}_{shot.name}")

    def printed_edges(self, page, count):
        """Each printed picture's dark edge, in reading order."""
        boxes = printed_boxes(page, (0, DPI, page.shape[1], page.shape[0] - DPI))
        self.assertEqual(len(boxes), count)
        # The light ground may print too light to count as ink: a box then ends at the shape, whose edge lies on it.
        # Half the paper's white, the line between ink and no ink that the cut mode's marks are read by too.
        level = page.max() / 2
        return boxes, [edge_points(page[top - 4:bottom + 4, left - 4:right + 4], level, left - 4, top - 4)
                       for left, top, right, bottom in boxes]

    def assert_lines_drawn_where_the_job_cuts(self, lines, text, copies, spread=None):
        """Every copy's cut lines on the canvas lie within a pixel of those that Python draws from the job, and
        nothing else is drawn. The canvas draws the contours one pixel wide and the shape two, whose pixels reach half
        a pixel farther from its line."""
        expected = drawn_lines(text, spread)
        self.assertEqual(len(expected), copies)
        # Violet or red: blue above green by a quarter of the pen's cover, which a line between two pixel centres
        # gives each of them.
        ink = lines[..., 2] - lines[..., 1] > 64
        rows, columns = np.nonzero(ink)
        drawn = np.stack([columns + 0.5, rows + 0.5], axis=1)
        self.assertGreater(len(drawn), 100 * copies)
        everything = np.concatenate(expected)
        reach = 1.0 if spread is None else 1.5
        self.assertLess(nearest_distances(drawn, everything).max(), reach, "the canvas draws a line the job lacks")
        for number, line in enumerate(expected):
            with self.subTest(copy=number):
                self.assertLess(nearest_distances(line, drawn).max(), 1.0, "the canvas lacks the job's line")

    def test_traced_at_extreme_the_cut_lies_on_the_printed_edge(self):
        page, cut, text, lines = self.print_and_cut([
            {"pixels": shape_picture(False), "x": 2.0, "y": 3.0, "contouring": EXTREME},
            {"pixels": shape_picture(True), "x": 2.0, "y": 5.0, "contouring": EXTREME}])
        _, edges = self.printed_edges(page, 2)
        edges = np.concatenate(edges)
        tolerance = TOLERANCE_MM / 25.4 * DPI
        self.assertLess(nearest_distances(cut, edges).max(), tolerance, "the cut strays from the printed edge")
        self.assertLess(nearest_distances(edges, cut).max(), tolerance, "part of a printed edge is not cut")
        self.assert_lines_drawn_where_the_job_cuts(lines, text, 2)

    def test_an_offset_of_an_eighth_cuts_the_edge_grown_by_it(self):
        page, cut, text, lines = self.print_and_cut([
            {"pixels": shape_picture(False), "x": 2.0, "y": 3.0, "contouring": NORMAL_OFFSET},
            {"pixels": shape_picture(True), "x": 2.0, "y": 5.0, "contouring": NORMAL_OFFSET}])
        grown = 0.125 * DPI
        # A trace pixel at Normal, 64 an inch, on the print.
        tolerance = TOLERANCE_MM / 25.4 * DPI + DPI / 64
        for edge in self.printed_edges(page, 2)[1]:
            centre = (edge.min(axis=0) + edge.max(axis=0)) / 2
            near = cut[np.hypot(*(cut - centre).T) < (edge.max(axis=0) - edge.min(axis=0)).max() / 2 + 1.5 * grown]
            self.assertGreater(len(near), 100)
            # Every point of this picture's cut lies an eighth of an inch from its edge...
            self.assertLess(np.abs(nearest_distances(near, edge) - grown).max(), tolerance)
            # ...and the cut goes all the way round: each direction from the middle meets it.
            directions = np.sort(np.degrees(np.arctan2(*(near - centre).T[::-1])))
            self.assertLess(np.diff(np.concatenate([directions, directions[:1] + 360])).max(), 3)
        self.assert_lines_drawn_where_the_job_cuts(lines, text, 2)

    def test_a_flower_stepped_three_by_two_is_cut_round_every_copy_and_cutting_both_adds_the_shape(self):
        # A ground dark enough to print, so that each copy's box shows on the print.
        page, cut, text, lines = self.print_and_cut(
            [{"pixels": shape_picture(True, ground=170), "x": 1.6, "y": 3.0, "contouring": EXTREME,
              "copies": {"steps": STEPS, "repeats": REPEATS, "spacing": [SPACING, SPACING]}}],
            both=True, spread=SPREAD)
        self.assertEqual(text.count("CUT_CONTOUR_MAP_ENTRY:"), STEPS * REPEATS)
        self.assert_lines_drawn_where_the_job_cuts(lines, text, STEPS * REPEATS, spread=SPREAD)

        # The blade cuts each flower's printed edge and the rectangle round its printed box, grown by the spread.
        boxes, edges = self.printed_edges(page, STEPS * REPEATS)
        grown = SPREAD * DPI
        rectangles = [along(np.array([[left - grown, top - grown], [right + grown, top - grown],
                                      [right + grown, bottom + grown], [left - grown, bottom + grown],
                                      [left - grown, top - grown]]), 0.5)
                      for left, top, right, bottom in boxes]
        expected = np.concatenate(edges + rectangles)
        tolerance = TOLERANCE_MM / 25.4 * DPI
        self.assertLess(nearest_distances(cut, expected).max(), tolerance, "the cut strays from the print")
        for number, (edge, rectangle) in enumerate(zip(edges, rectangles)):
            with self.subTest(copy=number):
                self.assertLess(nearest_distances(edge, cut).max(), tolerance, "a flower is not cut")
                self.assertLess(nearest_distances(rectangle, cut).max(), tolerance, "a shape is not cut")


if __name__ == "__main__":
    unittest.main()
