"""The cut mode: a page printed to a file and then cut on the stand-in cutter, measured from the printed marks; job
files; and the failures that must stop a cut."""

import math
import random
import struct
import subprocess
import time
import unittest

import numpy as np
from PIL import Image

from cutter_commands import interpret
from job_descriptions import block, description, lines, tiles
from picture_files import write_tiff
from printing import ENGINE, PRINTER, StandInGateway, Studio, read_tiff
from product import PRODUCT
from stand_in_cutter import HANG_UP, StandInCutter

DPI = 200
STEPS_PER_INCH = 254
SHEET = (6, 7)
MARGIN = 0.1
# The accuracy asked of a cut, measured on the print.
TOLERANCE_MM = 0.2


def cut_block(connection="USB", model=1, shape=0, radius=0.125, contours="", **keywords):
    values = {"CUT_PARAMS_TYPE": f" {shape}", "CUT_PARAMS_MODEL": f" {model}", "CUT_PARAMS_CONNECTION": connection,
              "CUT_PARAMS_SPREAD": " 0.0000", "CUT_PARAMS_RADIUS": f" {radius:.4f}", "CUT_HANGER_SPACING": " 0.7500",
              "CUT_HANGER_SIZE": " 0.0000", "CUT_PARAMS_BOTH": " 0", "CUT_NO_CONTOUR_SORT": " 0",
              "CUT_PARAMS_STDMOVE": f" {1 if contours else 0}", "CUT_REGISTRATION_OFF": " 0",
              "CUT_CONTOURS": f" {1 if contours else 0}"}
    values.update(keywords)
    return "CUT_PARAMS:\n" + lines(**values) + contours + "CUT_PARAMS_END:\n"


def triangle_contour():
    """The right angle at the top left corner of the picture, written as the layout program writes it: fractions of
    the picture, y from its top edge."""
    points = [(0, 0), (1, 0), (0, 1)]
    data = " ".join(f"{x:f} {y:f} 0.000000" for x, y in points)
    # Of two pictures, the upper is entry 1: entries are numbered from the lowest picture up.
    return (f"CONTOURS: 0 1\nCONTOUR: 0 0 3 -1 -1 -1 1\nCONTOUR_DATA: 3 {data} \nCONTOUR_END:\nCONTOURS_END:\n"
            "CUT_CONTOUR_MAP: 1\nCUT_CONTOUR_MAP_ENTRY: 1 1 0\nCUT_CONTOUR_MAP_END:\n")


def svg_contour(path, orientation=0):
    """An SVG file as the picture's contour; entry 0 is the picture."""
    return (f"CONTOURS: 0 1\nCONTOUR: 2 -1 -1 -1 -1 -1 1\nCONTOUR_DATA_SVG:{path}\nCONTOUR_SVG_ROTATE:{orientation}\n"
            "CONTOUR_END:\nCONTOURS_END:\nCUT_CONTOUR_MAP: 1\nCUT_CONTOUR_MAP_ENTRY: 0 1 0\nCUT_CONTOUR_MAP_END:\n")


def dark(page):
    return page.max(axis=2) < page.max() // 2


def runs(mask):
    """The stretches of true values, as (begin, end)."""
    edges = np.flatnonzero(np.diff(np.concatenate([[0], mask.astype(int), [0]])))
    return list(zip(edges[::2], edges[1::2]))


def cut_origin(page, dpi=DPI):
    """The outer corner of the top left registration mark, in pixels of a print at `dpi`."""
    corner = dark(page[:dpi, :dpi])
    return np.array([np.flatnonzero(corner.any(axis=0))[0], np.flatnonzero(corner.any(axis=1))[0]], float)


def cut_in_pixels(plot, origin, dpi=DPI):
    """Points along the blade's path, on a print at `dpi`."""
    return origin + plot.samples(0.5) * dpi / STEPS_PER_INCH


def printed_boxes(page, window):
    """The boxes of the pictures in a part of the print: left, top, right, bottom in pixels."""
    left, top, right, bottom = window
    inked = page[top:bottom, left:right].min(axis=2) < page.max() * 0.9
    return [(left + c0, top + r0, left + c1, top + r1) for r0, r1 in runs(inked.any(axis=1))
            for c0, c1 in runs(inked[r0:r1].any(axis=0))]


def outline(shape, box, radius=0.0):
    """Points along the outline that a shape around `box` should have, in pixels."""
    left, top, right, bottom = box
    t = np.linspace(0, 2 * math.pi, 2000, endpoint=False)
    if shape == "ellipse":
        return np.stack([(left + right) / 2 + (right - left) / 2 * np.cos(t),
                         (top + bottom) / 2 + (bottom - top) / 2 * np.sin(t)], axis=1)
    corners = {"rectangle": [(left, top), (right, top), (right, bottom), (left, bottom)],
               "triangle": [(left, top), (right, top), (left, bottom)]}.get(shape)
    if corners:
        ring = corners + corners[:1]
        return np.concatenate([np.linspace(a, b, 1000) for a, b in zip(ring, ring[1:])])
    # A rounded rectangle: the points at the radius from the box shrunk by the radius, outside it.
    inner = (left + radius, top + radius, right - radius, bottom - radius)
    ring = np.concatenate([outline("rectangle", inner) + radius * np.stack([np.cos(a), np.sin(a)]) for a in t[::20]])
    nearest = np.stack([np.clip(ring[:, 0], inner[0], inner[2]), np.clip(ring[:, 1], inner[1], inner[3])], axis=1)
    return ring[np.abs(np.hypot(*(ring - nearest).T) - radius) < 0.25]


def farthest(points, targets):
    """The largest distance from a point to its nearest target."""
    worst = 0.0
    for chunk in np.array_split(points, max(1, len(points) // 500)):
        worst = max(worst, np.hypot(*(chunk[:, None, :] - targets[None, :, :]).transpose(2, 0, 1)).min(axis=1).max())
    return worst


class CutterTest(unittest.TestCase):
    def setUp(self):
        self.studio = self.enterContext(Studio())
        # A gateway of this family writes no files: the engine writes the page to PRINT_TO_FILE itself.
        self.gateway = StandInGateway(self.studio.scratch / "older", "gw_stylus10000")
        self.studio.install_printer("Older", self.gateway.path)
        self.out = self.studio.scratch / "out"
        self.out.mkdir()

    def cut_mode(self, request, *options, check=True):
        return self.studio.run(ENGINE, "-U", *options, "-N", request, check=check)

    def print_job(self, blocks, job=5, **cut):
        text = description(*blocks, page=SHEET, DPI=DPI, PAGE_MARGINS=(MARGIN,) * 4, PRINT_TO_FILE=self.out,
                           after_header=cut_block(**cut))
        request = self.studio.request(text, job)
        self.studio.run(ENGINE, "-c", "Older", "-N", request)
        printed = self.out / "job.tif"
        page = read_tiff(printed)
        printed.unlink()
        return request, page

    def picture(self, name, pixels):
        return write_tiff(self.studio.scratch / name, pixels)

    def grey_picture(self, width, height):
        return self.picture(f"grey{width}x{height}.tif", np.full((height, width, 3), 120, np.uint8))

    def assert_cut_on_print(self, shape, page, plot, boxes, radius=0.0):
        origin = cut_origin(page)
        cut = cut_in_pixels(plot, origin)
        expected = np.concatenate([outline(shape, box, radius) for box in boxes])
        tolerance = TOLERANCE_MM / 25.4 * DPI
        self.assertLess(farthest(cut, expected), tolerance, "the cut strays from the print")
        self.assertLess(farthest(expected, cut), tolerance, "part of the outline is not cut")

    def test_the_cut_lies_on_the_printed_outline(self):
        picture = self.grey_picture(240, 160)
        window = (DPI, DPI, (SHEET[0] - 1) * DPI, (SHEET[1] - 2) * DPI)
        for shape, number in [("rectangle", 0), ("rounded", 1), ("ellipse", 2)]:
            with self.subTest(shape), StandInCutter() as cutter:
                request, page = self.print_job([block(picture, (300, 330, 240, 160))], shape=number, radius=0.2,
                                               connection=cutter.address)
                self.cut_mode(request)
                boxes = printed_boxes(page, window)
                self.assertEqual(len(boxes), 1)
                self.assert_cut_on_print(shape, page, cutter.plot(), boxes, radius=0.2 * DPI)

        with self.subTest("tiled copies"), StandInCutter() as cutter:
            copies = block(picture, **tiles((260, 300, 240, 160), copies=(2, 3), spacing=(30, 20), dpi=DPI))
            request, page = self.print_job([copies], connection=cutter.address)
            self.cut_mode(request)
            boxes = printed_boxes(page, window)
            self.assertEqual(len(boxes), 6)
            self.assert_cut_on_print("rectangle", page, cutter.plot(), boxes)

        with self.subTest("asymmetric contour"), StandInCutter() as cutter:
            columns, rows = np.meshgrid(np.arange(300), np.arange(200))
            pixels = np.where((columns / 300 + rows / 200 <= 1)[..., None], 40, 255).astype(np.uint8)
            triangle = self.picture("triangle.tif", np.repeat(pixels, 3, axis=2))
            lower = block(picture, (300, 600, 240, 160))
            request, page = self.print_job([block(triangle, (320, 300, 300, 200)), lower], connection=cutter.address,
                                           contours=triangle_contour())
            self.cut_mode(request)
            triangle_box, rectangle_box = printed_boxes(page, window)
            plot = cutter.plot()
            origin = cut_origin(page)
            cut = cut_in_pixels(plot, origin)
            expected = np.concatenate([outline("triangle", triangle_box), outline("rectangle", rectangle_box)])
            tolerance = TOLERANCE_MM / 25.4 * DPI
            self.assertLess(farthest(cut, expected), tolerance, "the cut strays from the print")
            self.assertLess(farthest(expected, cut), tolerance, "part of the outline is not cut")

        with self.subTest("SVG contour"), StandInCutter() as cutter:
            # The same right angle at the top left, drawn upside down and turned back by the orientation.
            drawing = self.studio.scratch / "triangle.svg"
            drawing.write_text('<svg xmlns="http://www.w3.org/2000/svg" width="30" height="20">'
                               '<path d="M0,20 L30,20 L0,0 Z"/></svg>')
            request, page = self.print_job([block(triangle, (320, 300, 300, 200))], connection=cutter.address,
                                           contours=svg_contour(drawing, orientation=5))
            self.cut_mode(request)
            self.assert_cut_on_print("triangle", page, cutter.plot(), printed_boxes(page, window))

    def test_the_print_carries_the_jobs_barcode(self):
        request, page = self.print_job([block(self.grey_picture(240, 160), (300, 330, 240, 160))], job=42)
        picture = self.studio.scratch / "page.png"
        Image.fromarray((page >> 8).astype(np.uint8) if page.dtype == np.uint16 else page).save(picture)
        found = subprocess.run(["zbarimg", "--raw", "-q", picture], capture_output=True, text=True)
        self.assertEqual(found.stdout.split(), ["D00000042"])
        text = request.read_text()
        self.assertEqual(text.count("CUT_DATA:"), 1)
        self.assertIn("REG_MARKS: 4 2 ", text)
        # A reprint replaces the block.
        self.studio.run(ENGINE, "-c", "Older", "-N", request)
        self.assertEqual(request.read_text(), text)

    def test_a_job_printed_through_the_queue_is_cut_and_saved_through_the_scheduler(self):
        picture = self.grey_picture(240, 160)
        with StandInCutter() as cutter:
            text = description(block(picture, (300, 330, 240, 160)), page=SHEET, DPI=DPI,
                               PAGE_MARGINS=(MARGIN,) * 4, after_header=cut_block(connection=cutter.address))
            job = self.studio.print_through_queue(text)
            saved = self.studio.queue / "saved" / f"d-{job}"
            self.assertIn("CUT_DATA: 1", saved.read_text())
            self.studio.run(PRODUCT / "spool/sched", "-p", PRINTER, "-U", f"r-{job}")
            self.assertEqual(len(cutter.plot().strokes), 4)
        self.studio.run(PRODUCT / "spool/sched", "-p", PRINTER, "-o", self.out, "-u", f"r-{job}")
        self.assertTrue((self.out / f"D{job:08d}.xpf").exists())

    def test_saving_a_job_gives_a_cutter_job_file(self):
        picture = self.grey_picture(240, 160)
        text = description(block(picture, (300, 330, 240, 160)), page=SHEET, DPI=DPI, PAGE_MARGINS=(MARGIN,) * 4,
                           after_header=cut_block(CUT_REGISTRATION_OFF=" 1"))
        request = self.studio.request(text, 42)
        printed = self.studio.run(ENGINE, "-c", "Older", "-N", request)
        self.assertIn(b"In blind cut mode", printed.stdout)
        self.assertFalse((self.out / "job.tif").exists())
        self.cut_mode(request, "-u", self.out)
        data = (self.out / "D00000042.xpf").read_bytes()
        self.assertEqual(data[:15], b"\x89GRAPHTEC XPF\r\n")
        self.assertEqual(data[20:31], b"Orvalestra\0")
        self.assertEqual(struct.unpack_from("<2i", data, 52), (-192, -90))
        self.assertEqual(data[60:70], b"D00000042\0")
        self.assertEqual(struct.unpack_from("<I", data, 80), (256,))
        self.assertEqual(data[256:270], b"COMMAND_PART\r\n")
        self.assertEqual(struct.unpack_from("<I", data, 276), (len(data) - 384,))
        self.assertEqual(data[382:384], b"\r\n")
        commands = data[384:]
        self.assertTrue(commands.startswith(b"TC1007,4,20,TC1007,8,1,TC1004,11,0\x03TC1008,2,2000\x03"))
        with_marks = self.studio.request(text.replace("CUT_REGISTRATION_OFF: 1", "CUT_REGISTRATION_OFF: 0"), 43)
        self.studio.run(ENGINE, "-c", "Older", "-N", with_marks)
        self.cut_mode(with_marks, "-u", self.out)
        marked = (self.out / "D00000043.xpf").read_bytes()[384:]
        self.assertTrue(marked.startswith(b"TC1007,4,20,TC1007,8,1,TC1004,11,0\x03TC1008,2,0\x03M145,94\x03TB99,"), marked[:80])
        self.assertTrue(commands.endswith(b"TB0,H\x03"))
        self.assertEqual(len(interpret(commands).strokes), 4)

    def test_shared_edges_of_random_layouts_are_cut_once_and_travel_goes_round_the_pictures(self):
        chooser = random.Random(3)
        for layout in range(12):
            # Half-inch cells, so that the edges fall on whole steps; neighbours share edges.
            cells = {(column, row) for column in range(8) for row in range(8) if chooser.random() < 0.5}
            boxes = []
            for column, row in sorted(cells, key=lambda cell: cell[::-1]):
                if (column, row) not in cells:
                    continue
                width = 2 if (column + 1, row) in cells and chooser.random() < 0.3 else 1
                cells.discard((column + 1, row)) if width == 2 else None
                boxes.append((column * 0.5, row * 0.5, (column + width) * 0.5, (row + 1) * 0.5))
            entries = "".join(f"CUT_ENTRY: 0 4 0 {l} {r} {t} {b}\n" for l, t, r, b in boxes)
            request = self.studio.request(f"CUT_DATA: {len(boxes)}\nCUT_REGISTRATION_OFF: 1\n{entries}CUT_DATA_END:\n",
                                          layout)
            self.cut_mode(request, "-u", self.out)
            plot = interpret((self.out / f"D{layout:08d}.xpf").read_bytes()[384:])
            with self.subTest(layout=layout):
                self.check_edges(plot, [tuple(round(v * STEPS_PER_INCH) for v in box) for box in boxes])

    def check_edges(self, plot, boxes):
        # The union of all edges, line by line, as stretches of steps.
        wanted = {}
        for left, top, right, bottom in boxes:
            for line, stretch in [(("y", top), (left, right)), (("y", bottom), (left, right)),
                                  (("x", left), (top, bottom)), (("x", right), (top, bottom))]:
                wanted.setdefault(line, set()).update(range(*stretch))
        cut = {}
        for stroke in plot.strokes:
            for (x0, y0), (x1, y1) in zip(stroke.points, stroke.points[1:]):
                line, stretch = ((("y", y0), (x0, x1)) if y0 == y1 else (("x", x0), (y0, y1)))
                self.assertTrue(x0 == x1 or y0 == y1, "a cut that is not along an edge")
                steps = range(int(min(stretch)), int(max(stretch)))
                already = cut.setdefault(line, set())
                self.assertFalse(already & set(steps), f"cut twice on {line}")
                already.update(steps)
        self.assertEqual(cut, wanted)
        for start, end in plot.travels:
            for left, top, right, bottom in boxes:
                middle = (start + end) / 2
                self.assertFalse(left < middle[0] < right and top < middle[1] < bottom and
                                 (start[0] == end[0] or start[1] == end[1]),
                                 f"a move from {start} to {end} across {left, top, right, bottom}")
                self.assertTrue(start[0] == end[0] or start[1] == end[1] or
                                not (left < start[0] < right or left < end[0] < right), "a slanted move")


class CutFailureTest(unittest.TestCase):
    def setUp(self):
        self.studio = self.enterContext(Studio())

    def request(self, connection, job=7, entries="CUT_ENTRY: 0 4 0 1 2 1 2\n", registration=0):
        text = (f"CUT_PARAMS_MODEL: 1\nCUT_PARAMS_CONNECTION:{connection}\nCUT_REGISTRATION_OFF: {registration}\n"
                f"REG_MARKS: 4 2 4.5 5.5 0.4 0.4\nCUT_DATA: 1\n{entries}CUT_DATA_END:\n")
        return self.studio.request(text, job)

    def assert_fails(self, request, seconds):
        start = time.monotonic()
        result = self.studio.run(ENGINE, "-U", "-N", request, check=False)
        self.assertEqual(result.returncode, 1)
        errors = [line for line in result.stderr.decode().splitlines() if line.startswith("Error: ")]
        self.assertEqual(len(errors), 1, result.stderr)
        self.assertLess(time.monotonic() - start, seconds)
        self.assertTrue(result.stdout.endswith(b"Finished cut job.\n"), result.stdout)
        return errors[0]

    def test_a_cut_that_cannot_be_trusted_stops_with_an_error_and_cuts_nothing(self):
        with StandInCutter({"ESC.C11": [0, 10, 0, 10]}) as cutter:
            self.assertIn("registration marks", self.assert_fails(self.request(cutter.address), 20))
            self.assertEqual(cutter.texts().count("ESC.C10:"), 1)
            self.assertEqual(cutter.plot().strokes, [])
        with StandInCutter({"TC1008,2,0": [HANG_UP]}) as cutter:
            self.assertIn("Cutter communication error", self.assert_fails(self.request(cutter.address), 60))
            self.assertEqual(cutter.plot().strokes, [])
        # Hanging up in the middle of the cut: what was sent after it is lost.
        with StandInCutter({"D": [HANG_UP]}) as cutter:
            self.assertIn("Cutter communication error", self.assert_fails(self.request(cutter.address), 60))
            self.assertNotIn("TB0", cutter.texts())
        with StandInCutter(silent=True) as cutter:
            self.assertIn("Cutter communication error", self.assert_fails(self.request(cutter.address), 90))
            self.assertEqual(cutter.plot().strokes, [])
        with StandInCutter() as cutter:
            self.assertIn("can't parse CUT_ENTRY", self.assert_fails(
                self.request(cutter.address, entries="CUT_ENTRY: 0 4 0 1 2\n"), 20))
            self.assertEqual(cutter.connections, 0)
        self.assertIn("couldn't connect", self.assert_fails(self.request("127.0.0.1"), 20))
        self.assertIn("couldn't read the cut request", self.assert_fails(self.studio.scratch / "d-404", 20))

    def test_a_job_file_that_cannot_be_written_is_an_error_and_leaves_nothing(self):
        request = self.request("USB", job=9)
        result = self.studio.run(ENGINE, "-U", "-u", self.studio.scratch / "gone", "-N", request, check=False)
        self.assertEqual(result.returncode, 1)
        self.assertIn(b"Error: couldn't write the cutter job file", result.stderr)
        self.assertIn(b"D00000009.xpf", result.stderr)
        self.assertFalse((self.studio.scratch / "gone").exists())

    def test_a_request_without_cut_data_cuts_nothing_and_succeeds(self):
        request = self.studio.request("CUT_DATA: 0\nCUT_DATA_END:\n", 8)
        result = self.studio.run(ENGINE, "-U", "-N", request)
        self.assertIn(b"No cut data", result.stdout)


if __name__ == "__main__":
    unittest.main()
