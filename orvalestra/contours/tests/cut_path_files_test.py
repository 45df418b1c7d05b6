"""Cut lines that picture files carry, read through the real converters: Photoshop documents whose saved paths are
written here by the format's rules, and a PDF whose second page of three strokes its cut lines in a cut colour. Each
contour must follow its path's Béziers, computed here, within half a pixel, and take the cut overrides of its name,
which a region that places the document carries into its job."""

import base64
import json
import struct
import subprocess
import tempfile
import unittest
from pathlib import Path

import numpy as np

from pdf_files import Pdf, spot
from picture_files import write_psd
from printing import Studio
from product import TOOLS

TOOL = TOOLS / "contour_tool"
JOB_TOOL = TOOLS / "page_job_tool"
# The picture's size as the layout reads it; the document's own pixels may be fewer.
WIDTH, HEIGHT = 400, 300
KAPPA = 0.5523
FIXED = 1 << 24


def ask(request):
    done = subprocess.run([TOOL], input=json.dumps(request), capture_output=True, text=True, timeout=60)
    if done.returncode != 0:
        raise AssertionError(done.stderr)
    return json.loads(done.stdout)


def ellipse(cx, cy, rx, ry, turn=0.0):
    """Four knots (preceding control, anchor, leaving control) of an ellipse, in fractions of the picture."""
    knots = []
    for quarter in range(4):
        t = turn + quarter * np.pi / 2
        anchor = np.array([cx + rx * np.cos(t), cy + ry * np.sin(t)])
        tangent = np.array([-rx * np.sin(t), ry * np.cos(t)]) * KAPPA
        knots.append((anchor - tangent, anchor, anchor + tangent))
    return knots


def lumpy(cx, cy, radius, count, seed):
    """A closed outline of `count` knots round a centre, with controls of uneven length and direction."""
    rng = np.random.default_rng(seed)
    knots = []
    for i in range(count):
        t = 2 * np.pi * i / count
        anchor = np.array([cx, cy]) + radius * rng.uniform(0.85, 1.1) * np.array([np.cos(t), np.sin(t)])
        turned = t + rng.uniform(-0.3, 0.3)
        tangent = radius * np.array([-np.sin(turned), np.cos(turned)])
        knots.append((anchor - tangent * rng.uniform(0.2, 0.5), anchor, anchor + tangent * rng.uniform(0.2, 0.5)))
    return knots


def wave(y, count):
    """An open line of knots across the picture."""
    knots = []
    for i in range(count):
        anchor = np.array([0.1 + 0.8 * i / (count - 1), y + (0.04 if i % 2 else -0.04)])
        tangent = np.array([0.05, 0.03 if i % 2 else -0.03])
        knots.append((anchor - tangent, anchor, anchor + tangent))
    return knots


def stored(value):
    """A fraction as the document stores it: 8.24 fixed point."""
    return int(round(value * FIXED))


def path_resource(subpaths):
    """Path records of 26 bytes: the fill rule, then per subpath its length record and its knots, each point as
    vertical then horizontal. A subpath is (closed, knots)."""
    records = struct.pack(">H24x", 6) + struct.pack(">HH22x", 8, 0)
    for closed, knots in subpaths:
        records += struct.pack(">HH22x", 0 if closed else 3, len(knots))
        for preceding, anchor, leaving in knots:
            selector = 1 if closed else 4
            coordinates = [stored(v) for point in (preceding, anchor, leaving) for v in (point[1], point[0])]
            records += struct.pack(">H6i", selector, *coordinates)
    return records


def cubics(closed, knots):
    """The subpath's cubic segments as their four points in the layout's pixels: y counted upward from the bottom."""
    def pixels(point):
        x, y = (stored(v) / FIXED for v in point)
        return np.array([x * WIDTH, HEIGHT - y * HEIGHT])

    pairs = list(zip(knots, knots[1:] + (knots[:1] if closed else [])))
    return [[pixels(a[1]), pixels(a[2]), pixels(b[0]), pixels(b[1])] for a, b in pairs]


def curve_points(segments, per_segment=2000):
    t = np.linspace(0, 1, per_segment)[:, None]
    return np.concatenate([(1 - t) ** 3 * p0 + 3 * (1 - t) ** 2 * t * p1 + 3 * (1 - t) * t ** 2 * p2 + t ** 3 * p3
                           for p0, p1, p2, p3 in segments])


def distances_to_polyline(points, polyline):
    """Each point's distance from the nearest edge of the polyline."""
    a, b = polyline[:-1], polyline[1:]
    ab = b - a
    lengths = np.maximum((ab * ab).sum(1), 1e-12)
    best = np.full(len(points), np.inf)
    for start in range(0, len(points), 500):
        p = points[start:start + 500, None, :]
        share = np.clip(((p - a) * ab).sum(2) / lengths, 0, 1)
        nearest = a + share[..., None] * ab
        best[start:start + 500] = np.sqrt(((p - nearest) ** 2).sum(2)).min(1)
    return best


def vertices(entry):
    """The polyline an entry's straight segments make, in order."""
    return np.array([s[:2] for s in entry["segments"]] + [entry["segments"][-1][2:4]], dtype=float)


class CutPathFiles(unittest.TestCase):
    def setUp(self):
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory()))

    def assert_follows(self, entry, segments, closed, what):
        """The entry's corners lie on the Béziers and no point of the Béziers lies more than half a pixel away."""
        line = vertices(entry)
        if not closed:
            # An open contour's last segment is the way back to its start, which is not cut.
            line = line[:-1]
        self.assertTrue(all(s[6] == 0 for s in entry["segments"]), what)
        curve = curve_points(segments)
        self.assertLess(distances_to_polyline(line, curve).max(), 0.01, what)
        self.assertLessEqual(distances_to_polyline(curve, line).max(), 0.5, what)

    def shapes_document(self):
        outer, hole = ellipse(0.3, 0.45, 0.22, 0.3), ellipse(0.3, 0.45, 0.08, 0.1, turn=0.4)
        lumps, inside = lumpy(0.75, 0.35, 0.12, 5, seed=4), ellipse(0.75, 0.35, 0.03, 0.04)
        line = wave(0.9, 5)
        paths = [("Shapes ovcut-a:12:8:2", [(True, outer), (True, hole)]),
                 ("OVCUT-part:TearOff", [(True, lumps)]),
                 ("x ovcut-1:20:x:3", [(False, line)]),
                 ("plain", [(True, inside)])]
        resources = [(2000 + i, name.encode(), path_resource(subpaths)) for i, (name, subpaths) in enumerate(paths)]
        # The clipping path's name and a thumbnail-free document: resources that are not paths are passed by.
        resources.append((2999, b"", b"\x05Shape\x00\x00"))
        psd = write_psd(self.folder / "shapes.psd", np.full((30, 40, 3), 200, np.uint8), 3, resources=resources)
        return psd, paths, (outer, hole, lumps, line, inside)

    def test_a_photoshop_documents_paths_give_their_contours_and_the_overrides_of_their_names(self):
        psd, paths, (outer, hole, lumps, line, inside) = self.shapes_document()

        got = ask({"do": "psdcontours", "path": str(psd), "size": [WIDTH, HEIGHT]})
        self.assertTrue(got["read"])
        self.assertEqual(got["size"], [WIDTH, HEIGHT])
        entries = got["entries"]
        # Largest first.
        areas = [e["area"] for e in entries if e["closed"]]
        self.assertEqual(areas, sorted(areas, reverse=True))
        # A hole's `interior` is one past the place of the smallest contour round it, largest first.
        expected = [  # id, closed, interior, overrides, knots
            (0, True, 0, [12, 8, 2], outer),
            (0, True, 1, [12, 8, 2], hole),
            (1, True, 0, [-1, 16, 4], lumps),
            (2, False, 0, [20, -1, -1], line),
            (3, True, 2, [-1, -1, -1], inside),
        ]
        self.assertEqual(sorted((e["id"], bool(e["closed"]), e["interior"]) for e in entries),
                         [case[:3] for case in expected])
        for ident, closed, interior, overrides, knots in expected:
            what = paths[ident][0] + (" inside" if interior and ident == 0 else "")
            [entry] = [e for e in entries if (e["id"], bool(e["closed"]), e["interior"]) == (ident, closed, interior)]
            self.assertTrue(entry["marked"], what)
            self.assertEqual([entry["force"], entry["hangerSpacing"], entry["hangerSize"]], overrides, what)
            self.assert_follows(entry, cubics(closed, knots), closed, what)

        # The layout reads no more than it asks for, the largest kept.
        few = ask({"do": "psdcontours", "path": str(psd), "size": [WIDTH, HEIGHT], "most": 2})["entries"]
        self.assertEqual([(e["id"], e["interior"]) for e in few], [(0, 0), (1, 0)])

    def test_a_placed_document_takes_its_paths_and_their_overrides_into_the_job(self):
        psd, _, _ = self.shapes_document()
        studio = self.enterContext(Studio())
        pixels = np.full((HEIGHT, WIDTH, 3), 200, np.uint8)
        request = {"picture": str(psd), "width": WIDTH, "height": HEIGHT,
                   "pixels": base64.b64encode(pixels.tobytes()).decode(),
                   "source_profile": str(studio.colour / "sRGB Color Space Profile.icm"),
                   "printer_profile": str(studio.colour / "defaultprinter.icm"), "folder": str(studio.scratch),
                   "regions": [{"x": 1, "y": 1, "width": 4, "height": 3, "file_contours": True}],
                   "cutter": {"connection": "USB", "model": 1}}
        subprocess.run([JOB_TOOL], input=json.dumps(request), capture_output=True, text=True, check=True)
        lines = (studio.scratch / "job.txt").read_text().splitlines()
        # Force, hanger spacing, hanger size and whether the line is closed, of each contour the region read. The
        # two holes are smaller than a contour of an inch at 64 pixels an inch, which is not cut; an open line is.
        settings = [[int(v) for v in line.split()[4:]] for line in lines if line.startswith("CONTOUR:")]
        self.assertEqual(sorted(settings), [[-1, 16, 4, 1], [12, 8, 2, 1], [20, -1, -1, 0]])

    def test_a_pdf_gives_the_cut_lines_of_the_page_asked_for(self):
        inks = f"/ColorSpace << /Cut {spot('ovcut-kiss:3')} /Die {spot('ovcut-1:7')} /Other {spot('Orange')} >>"
        # A page of 200 × 150 points read at 2 pixels a point; PDF pages count y upward as the contours do.
        curve = "/Cut CS 1 SCN 20 20 m 20 80 60 120 100 120 c 140 120 180 80 180 20 c h S"
        pdf = Pdf()
        pdf.page("/Cut CS 1 SCN 10 10 50 50 re S", "0 0 200 150", inks)
        pdf.page(f"{curve} /Die CS 1 SCN 90 30 m 110 30 l 110 50 l S /Other CS 1 SCN 0 0 200 150 re S", "0 0 200 150",
                 inks)
        pdf.page("/Cut CS 1 SCN 120 60 30 30 re S", "0 0 200 150", inks)
        path = pdf.save(self.folder / "three.pdf")

        got = ask({"do": "pdfcontours", "path": str(path), "page": 1, "size": [WIDTH, HEIGHT]})
        self.assertTrue(got["read"])
        entries = got["entries"]
        self.assertEqual(sorted((e["id"], e["closed"]) for e in entries), [(0, 1), (1, 0)])
        [arch] = [e for e in entries if e["closed"]]
        [die] = [e for e in entries if not e["closed"]]
        self.assertEqual([arch["force"], arch["hangerSpacing"], arch["hangerSize"]], [3, -1, -1])
        self.assertEqual(die["force"], 7)
        scale = np.array([2.0, 2.0])
        points = [np.array(p) * scale for p in [(20, 20), (20, 80), (60, 120), (100, 120), (140, 120), (180, 80),
                                                (180, 20)]]
        line = [points[6], points[6] + (points[0] - points[6]) / 3, points[6] + 2 * (points[0] - points[6]) / 3,
                points[0]]
        self.assert_follows(arch, [points[0:4], points[3:7], line], True, "the arch")
        corners = [np.array(p) * scale for p in [(90, 30), (110, 30), (110, 50)]]
        self.assert_follows(die, [[a, a + (b - a) / 3, a + 2 * (b - a) / 3, b] for a, b in zip(corners, corners[1:])],
                            False, "the open line")

        # The other pages keep their own.
        for page, box in [(0, (20, 20, 120, 120)), (2, (240, 120, 300, 180))]:
            [entry] = ask({"do": "pdfcontours", "path": str(path), "page": page, "size": [WIDTH, HEIGHT]})["entries"]
            xy = vertices(entry)
            np.testing.assert_allclose([xy[:, 0].min(), xy[:, 1].min(), xy[:, 0].max(), xy[:, 1].max()], box,
                                       atol=0.05, err_msg=f"page {page}")


if __name__ == "__main__":
    unittest.main()
