"""Detection passes over pictures that Pillow draws, anti-aliased at 300 pixels an inch, judged by shapely: the traced
outlines lie on the drawn ones, holes come as interior contours, and offsets, notches and wraps are shapely's buffers and
hulls of the drawn shapes, also on a picture of fewer pixels an inch than the trace asks for. The contours judged are
those that the pass keeps, saved as a contour file and deciphered and parsed here."""

import json
import os
import math
import shutil
import struct
import subprocess
import tempfile
import unittest
import xml.etree.ElementTree as ElementTree
from pathlib import Path

from PIL import Image, ImageDraw
from shapely import affinity
from shapely.geometry import Point, Polygon, box
from shapely.ops import unary_union

from contour_files_test import DEFAULT_KEY, decrypt
from product import TOOLS
from requirements import require_programs

TOOL = TOOLS / "contour_tool"
PPI = 300
SIZE = 960  # 3.2 inches
CENTRE = SIZE / 2
SUPERSAMPLE = 4
DETAILS = (64, 127, 254)


def disk():
    return Point(CENTRE, CENTRE).buffer(375, 256)


def turned_square():
    return affinity.rotate(box(CENTRE - 300, CENTRE - 300, CENTRE + 300, CENTRE + 300), 30)


def star():
    points = []
    for k in range(10):
        radius = 420 if k % 2 == 0 else 200
        angle = math.pi / 2 + k * math.pi / 5
        points.append((CENTRE + radius * math.cos(angle), CENTRE - radius * math.sin(angle)))
    return Polygon(points)


def ring():
    return Point(CENTRE, CENTRE).buffer(375, 256).difference(Point(CENTRE, CENTRE).buffer(180, 256))


def c_shape():
    """A ring cut open on the right by a gap of 0.04 inch."""
    gap = 0.04 * PPI
    whole = Point(CENTRE, CENTRE).buffer(360, 256).difference(Point(CENTRE, CENTRE).buffer(210, 256))
    return whole.difference(box(CENTRE, CENTRE - gap / 2, SIZE, CENTRE + gap / 2))


SHAPES = {"disk": disk, "turned square": turned_square, "star": star, "ring": ring, "C": c_shape}


def draw(shape, size=SIZE, scale=1.0):
    """Black on white, anti-aliased by drawing large and reducing."""
    big = Image.new("L", (size * SUPERSAMPLE, size * SUPERSAMPLE), 255)
    pen = ImageDraw.Draw(big)
    polygons = getattr(shape, "geoms", [shape])
    factor = SUPERSAMPLE * scale
    for polygon in polygons:
        pen.polygon([(x * factor, y * factor) for x, y in polygon.exterior.coords], fill=0)
        for hole in polygon.interiors:
            pen.polygon([(x * factor, y * factor) for x, y in hole.coords], fill=255)
    return big.resize((size, size), Image.BOX).convert("RGB")


def arc_points(x1, y1, x2, y2, bulge, step=0.5):
    """A DXF bulge arc from its start to its end, the end left out."""
    if abs(bulge) <= 1e-5:
        return [(x1, y1)]
    angle = 4 * math.atan(bulge)
    dx, dy = x2 - x1, y2 - y1
    chord = math.hypot(dx, dy)
    if chord == 0:
        return [(x1, y1)]
    radius = chord / (2 * math.sin(abs(angle) / 2))
    # Counterclockwise arcs (positive bulges) have their centre on the chord's left, arcs under a half turn.
    offset = (chord / 2) / math.tan(angle / 2)
    cx = (x1 + x2) / 2 - dy / chord * offset
    cy = (y1 + y2) / 2 + dx / chord * offset
    start = math.atan2(y1 - cy, x1 - cx)
    steps = max(2, int(math.ceil(abs(angle) * radius / step)))
    return [(cx + radius * math.cos(start + angle * i / steps), cy + radius * math.sin(start + angle * i / steps))
            for i in range(steps)]


def saved_entries(path):
    """The contours of a contour file as its format has them: a big-endian length, the cipher text of the document, and
    in the document each entry's segments and interior flag."""
    data = path.read_bytes()
    (length,) = struct.unpack(">I", data[:4])
    document = ElementTree.fromstring(decrypt(DEFAULT_KEY, data[4:4 + length]).rstrip(b"\0").decode())
    entries = []
    for element in document.find("contours").findall("ContourEntry"):
        segments = [[float(segment.findtext(name)) for name in ("x1", "y1", "x2", "y2", "x3", "y3", "bulge")]
                    for segment in element.find("Segments").findall("Segment")]
        entries.append({"segments": segments, "interior": int(element.findtext("interior"))})
    return entries


def region(entries):
    """What the outlines enclose: the outer ones less the holes."""
    traced = unary_union([outline(e) for e in entries if not e["interior"]])
    for e in entries:
        if e["interior"]:
            traced = traced.difference(outline(e))
    return traced


CORNER_REACH = 4


def corners_of(shape, turn=math.radians(30)):
    """The vertices of a polygon's rings where the outline turns by more than `turn`."""
    found = []
    for polygon in getattr(shape, "geoms", [shape]):
        for ring in [polygon.exterior, *polygon.interiors]:
            points = list(ring.coords)[:-1]
            for k, (x, y) in enumerate(points):
                (px, py), (nx, ny) = points[k - 1], points[(k + 1) % len(points)]
                before, after = math.atan2(y - py, x - px), math.atan2(ny - y, nx - x)
                if abs((after - before + math.pi) % (2 * math.pi) - math.pi) > turn:
                    found.append((x, y))
    return found


def along(line, step=0.25):
    """Points along a line or lines, `step` apart."""
    for part in getattr(line, "geoms", [line]):
        for k in range(int(part.length / step) + 1):
            yield part.interpolate(k * step)


def outline(entry):
    points = []
    for s in entry["segments"]:
        points.extend(arc_points(s[0], s[1], s[2], s[3], s[6]))
    return Polygon(points)


class Detection(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        require_programs("potrace")
        cls.folder = Path(tempfile.mkdtemp(prefix="contour-detection-"))
        cls.pictures = {}
        # A data root of the test's own, without a key of its own: the files are enciphered under the product's.
        cls.root = cls.folder / "root"
        cls.root.mkdir()
        cls.saved = 0

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(cls.folder, ignore_errors=True)

    def detect(self, name, size=SIZE, ppi=PPI, overlay=None, **parameters):
        key = (name, size)
        if key not in self.pictures:
            path = self.folder / f"{name}-{size}.raw"
            path.write_bytes(draw(SHAPES[name](), size, size / SIZE).tobytes())
            self.pictures[key] = path
        request = {"do": "detect", "pixels": str(self.pictures[key]), "width": size, "height": size, "ppi": ppi,
                   "parameters": {"Threshold": 0.5, **parameters}}
        if overlay is not None:
            path = self.folder / "overlay.raw"
            path.write_bytes(overlay)
            request["overlay"] = str(path)
        type(self).saved += 1
        saved = self.folder / f"kept-{self.saved}.ovcontour"
        request["save"] = str(saved)
        done = subprocess.run([TOOL], input=json.dumps(request), capture_output=True, text=True, timeout=120,
                              env=dict(os.environ, ZEDIDIRI=str(self.root)))
        self.assertEqual(done.returncode, 0, done.stderr)
        answer = json.loads(done.stdout)
        self.assertTrue(answer["finished"])
        self.assertEqual(answer["outcome"], 0, answer["message"])
        answer["kept"] = saved_entries(saved)
        return answer

    @staticmethod
    def on_bitmap(shape, answer, size=SIZE):
        """The drawn shape in trace pixels, y upward."""
        width, height = answer["bitmap"]
        sx, sy = width / size, height / size
        shape = affinity.scale(shape, sx * size / SIZE, sy * size / SIZE, origin=(0, 0))
        return affinity.affine_transform(shape, [1, 0, 0, -1, 0, height])

    def assertLike(self, traced, expected, area=0.01, distance=1.5, what=""):
        self.assertAlmostEqual(traced.area, expected.area, delta=area * expected.area, msg=what)
        self.assertLessEqual(traced.hausdorff_distance(expected), distance, what)

    def test_outlines_lie_on_the_drawn_shapes_at_every_detail(self):
        for name, shape in SHAPES.items():
            for dpi in DETAILS:
                what = f"{name} at {dpi}"
                answer = self.detect(name, Dpi=dpi)
                self.assertEqual(answer["bitmap"], [round(dpi * SIZE / PPI)] * 2, what)
                entries = answer["kept"]
                self.assertEqual(answer["result"]["entries"], [], what)
                expected = self.on_bitmap(shape(), answer)
                polygons = getattr(expected, "geoms", [expected])
                holes = sum(len(p.interiors) for p in polygons)
                self.assertEqual(len(entries), len(polygons) + holes, what)
                self.assertEqual([e["interior"] != 0 for e in entries], [False] * len(polygons) + [True] * holes, what)
                traced = unary_union([outline(e) for e in entries if not e["interior"]])
                for e in entries:
                    if e["interior"]:
                        traced = traced.difference(outline(e))
                self.assertLike(traced, expected, distance=2.5 if name == "star" else 1.5, what=what)

    def test_a_higher_threshold_lies_just_outside(self):
        for name, shape in SHAPES.items():
            for dpi in DETAILS:
                answer = self.detect(name, Dpi=dpi)
                half = region(answer["kept"])
                most = region(self.detect(name, Dpi=dpi, Threshold=0.95)["kept"])
                corners = [Point(c) for c in corners_of(self.on_bitmap(shape(), answer))]
                inward = max((most.boundary.distance(p) for p in along(half.boundary) if not most.covers(p)),
                             default=0.0)
                outward = {"edge": 0.0, "corner": 0.0}
                for p in along(most.boundary):
                    near = "corner" if any(p.distance(c) < CORNER_REACH for c in corners) else "edge"
                    outward[near] = max(outward[near], half.boundary.distance(p))
                print(f"{name} at {dpi}: 95 % lies outside 50 % by {outward['edge']:.2f} px at most along the edges, "
                      f"{outward['corner']:.2f} px at the corners, and inside it by {inward:.2f} px")
                with self.subTest(shape=name, dpi=dpi):
                    # The picture's edges, anti-aliased and scaled to the trace's size, pass from white to black
                    # within a pixel, so the bitmap at 95 % has at most one pixel more than the one at 50 % along an
                    # edge, and one diagonal pixel more in a step or a corner. The tracer fits each bitmap with curves
                    # of its own, which lie up to a tenth of a pixel further apart along the edges, and half a pixel
                    # inward here and there; its corner threshold rounds the star's points off, the more the thinner
                    # they are, so at half the threshold by most. These inputs give the same curves at every run.
                    self.assertLessEqual(inward, 0.5)
                    self.assertLessEqual(outward["edge"], 1.15)
                    self.assertLessEqual(outward["corner"], 2.2 if name == "star" else 1.6)

    def test_offsets_are_buffers_in_the_bitmaps_own_pixels(self):
        cases = [("disk", SIZE, PPI, 64), ("ring", SIZE, PPI, 127), ("turned square", SIZE, PPI, 64),
                 # 40 pixels an inch: traced at its own size, so an inch is 40 bitmap pixels, not 64.
                 ("disk", 128, 40, 64)]
        for name, size, ppi, dpi in cases:
            for inches in (1 / 8, -1 / 16):
                what = f"{name} at {ppi} ppi, offset {inches}"
                # The ring's hole, grown into by an eighth, is less than the inch across that contours are cut from
                # by default: a smaller least diameter keeps it in the file.
                answer = self.detect(name, size=size, ppi=ppi, Dpi=dpi, Offset=inches, MinimalContourDiameter=0.2)
                pixels_per_inch = answer["bitmap"][0] / (size / ppi)
                if ppi < dpi:
                    self.assertEqual(answer["bitmap"], [size, size], what)
                expected = self.on_bitmap(SHAPES[name](), answer, size).buffer(inches * pixels_per_inch, 64)
                entries = answer["kept"]
                polygons = getattr(expected, "geoms", [expected])
                self.assertEqual(len(entries), len(polygons) + sum(len(p.interiors) for p in polygons), what)
                traced = unary_union([outline(e) for e in entries if not e["interior"]])
                for e in entries:
                    if e["interior"]:
                        traced = traced.difference(outline(e))
                self.assertLike(traced, expected, distance=3, what=what)

    def test_excluded_interiors_leave_no_hole(self):
        answer = self.detect("ring", Dpi=64, Offset=1 / 8, ExcludeInteriors=True)
        self.assertEqual([e["interior"] for e in answer["kept"]], [0])

    def test_a_notch_closes_the_gap_of_the_c(self):
        notch, offset = 0.03, -1 / 64
        for dpi in (127, 254):
            answer = self.detect("C", Dpi=dpi, Notch=notch, Offset=offset)
            n, d = notch * dpi, offset * dpi
            closed = self.on_bitmap(c_shape(), answer).buffer(n, 64).buffer(d - n, 64)
            # Closing the gap makes a ring of the C; the cut follows its outside, the hole being no outline that
            # was traced.
            self.assertEqual(len(closed.interiors), 1)
            entries = answer["kept"]
            self.assertEqual(len(entries), 1, dpi)
            self.assertLike(outline(entries[0]), Polygon(closed.exterior), distance=3, what=f"C at {dpi}")
            # Without the notch the cut runs into the gap, as deep as the ring is thick.
            open_c = self.detect("C", Dpi=dpi, Offset=offset)["kept"]
            self.assertGreater(outline(open_c[0]).hausdorff_distance(Polygon(closed.exterior)), 0.3 * dpi, dpi)

    def test_a_wrap_is_the_convex_hull_of_the_outline(self):
        for name in ("star", "C"):
            plain = self.detect(name, Dpi=127)["kept"][0]
            wrapped = self.detect(name, Dpi=127, IsWrap=True)["kept"]
            self.assertEqual(len(wrapped), 1, name)
            self.assertLike(outline(wrapped[0]), outline(plain).convex_hull, distance=1.0, what=name)

    def test_drawn_ink_is_traced_with_the_picture(self):
        width = round(64 * SIZE / PPI)
        # A bar of ink from the disk's edge to the bitmap's right side; an opaque colour, whatever it is, replaces
        # the picture there.
        words = [0] * (width * width)
        for y in range(width // 2 - 3, width // 2 + 3):
            for x in range(width // 2, width - 4):
                words[y * width + x] = 0xFF102030
        answer = self.detect("disk", Dpi=64, overlay=struct.pack(f"<{len(words)}I", *words))
        entries = answer["kept"]
        self.assertEqual(len(entries), 1)
        expected = unary_union([self.on_bitmap(disk(), answer),
                                box(width / 2, width - (width / 2 + 3), width - 4, width - (width / 2 - 3))])
        self.assertLike(outline(entries[0]), expected, area=0.02, distance=2.0)


if __name__ == "__main__":
    unittest.main()
