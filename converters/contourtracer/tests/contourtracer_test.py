"""contourtracer against independent references: a polygon (-f) is simplified as shapely's Douglas-Peucker simplifies
the same closed line, bitmaps come out exactly as potrace itself traces them, and inputs that are no polygon or
arguments it does not take end with exit code 2."""

import math
import os
import random
import struct
import subprocess
import tempfile
import unittest
from pathlib import Path

from shapely.geometry import LineString

from product import PRODUCT
from requirements import require_programs

TRACER = PRODUCT / "contourtracer"
POLYGON_ARGUMENTS = ["-b", "dxf", "-f", "-a", "1.0", "-O", "0.2", "-o", "-", "-"]


def polygon_input(points, width=500, height=400, count=None):
    head = struct.pack("<iii", len(points) if count is None else count, width, height)
    return head + b"".join(struct.pack("<ff", x, y) for x, y in points)


def run(arguments, data=b"", **options):
    return subprocess.run([TRACER, *arguments], input=data, capture_output=True, timeout=30, **options)


def polylines(dxf):
    """The vertices of each POLYLINE, read by the layout: VERTEX 8 lines on, ten lines each, until SEQEND."""
    lines = dxf.decode().split("\n")
    found = []
    at = 0
    while "POLYLINE" in lines[at:]:
        start = lines.index("POLYLINE", at)
        end = lines.index("SEQEND", start)
        vertices = []
        for v in range(start + 8, end, 10):
            assert lines[v] == "VERTEX", lines[v]
            groups = {int(lines[v + k]): float(lines[v + k + 1]) for k in (3, 5, 7)}
            vertices.append((groups[10], groups[20], groups[42]))
        assert (end - start - 8) % 10 == 0
        found.append(vertices)
        at = end
    return found


def noisy_outline(rng, n):
    """A star-shaped polygon with points on a wobbly circle, as an offset outline has them."""
    points = []
    for k in range(n):
        angle = 2 * math.pi * k / n
        radius = 150 + 20 * math.sin(5 * angle) + rng.uniform(-0.3, 0.3)
        points.append((250 + radius * math.cos(angle), 200 + radius * math.sin(angle)))
    return points


class Polygons(unittest.TestCase):
    def test_simplification_keeps_what_douglas_peucker_keeps(self):
        rng = random.Random(44)
        for trial in range(10):
            # Stored as floats, as the input carries them.
            points = [struct.unpack("<ff", struct.pack("<ff", x, y)) for x, y in noisy_outline(rng, 400 + trial * 90)]
            done = run(POLYGON_ARGUMENTS, polygon_input(points))
            self.assertEqual(done.returncode, 0, done.stderr)
            [got] = polylines(done.stdout)
            self.assertTrue(all(b == 0 for _, _, b in got))
            expected = list(LineString(points + [points[0]]).simplify(0.2, preserve_topology=False).coords)[:-1]
            self.assertEqual(len(got), len(expected), trial)
            for (x, y, _), (ex, ey) in zip(got, expected):
                self.assertAlmostEqual(x, ex, delta=1e-4)
                self.assertAlmostEqual(y, ey, delta=1e-4)

    def test_collinear_points_go_and_corners_stay(self):
        square = [(0, 0), (50, 0.1), (100, 0), (100, 50), (100, 100), (50, 100), (0, 100), (0, 50)]
        done = run(POLYGON_ARGUMENTS, polygon_input(square))
        self.assertEqual([(x, y) for x, y, _ in polylines(done.stdout)[0]], [(0, 0), (100, 0), (100, 100), (0, 100)])

    def test_inputs_that_are_no_polygon_are_refused(self):
        triangle = [(0, 0), (10, 0), (0, 10)]
        cases = {
            "two points": polygon_input(triangle[:2]),
            "too many points": polygon_input(triangle, count=10_000_001),
            "a negative count": polygon_input(triangle, count=-3),
            "fewer points than announced": polygon_input(triangle, count=4),
            "a point that is not a number": polygon_input([(0, 0), (math.nan, 0), (0, 10)]),
            "an infinite point": polygon_input([(0, 0), (math.inf, 0), (0, 10)]),
            "a short head": b"\x03\x00\x00",
        }
        for name, data in cases.items():
            done = run(POLYGON_ARGUMENTS, data)
            self.assertEqual(done.returncode, 2, name)
            self.assertIn(b"no polygon", done.stderr, name)
            self.assertEqual(done.stdout, b"", name)

    def test_arguments_it_does_not_take_are_refused(self):
        cases = [["-b", "svg", "-f", "-o", "-", "-"], ["-b", "dxf", "-f", "-o", "out.dxf", "-"],
                 ["-b", "dxf", "-f", "-o", "-", "in.bmp"], ["-b", "dxf", "-f", "-k", "0.5", "-o", "-", "-"],
                 ["-b", "dxf", "-O", "x", "-o", "-", "-"], ["-b", "dxf", "-z", "-o", "-", "-"]]
        for arguments in cases:
            self.assertEqual(run(arguments).returncode, 2, arguments)


def bitmap(width, height, ink):
    """A 24-bit Windows bitmap, rows from the top down, as the contouring pass makes them."""
    stride = (width + 1) * 3 // 4 * 4
    rows = b"".join(
        b"".join(b"\x00\x00\x00" if ink(x, y) else b"\xff\xff\xff" for x in range(width)).ljust(stride, b"\x00")
        for y in range(height))
    info = struct.pack("<IiiHHIIiiII", 40, width, -height, 1, 24, 0, len(rows), 2520, 2520, 0, 0)
    return b"BM" + struct.pack("<IHHI", 54 + len(rows), 0, 0, 54) + info + rows


class Bitmaps(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        require_programs("potrace")

    def test_potrace_traces_with_a_whole_speckle_size(self):
        image = bitmap(60, 40, lambda x, y: (8 <= x < 30 and 5 <= y < 30 and not (14 <= x < 20 and 12 <= y < 20))
                       or (x - 45) ** 2 + (y - 20) ** 2 < 64 or (x, y) == (2, 2))
        ours = run(["-b", "dxf", "-a", "1.0", "-O", "0.1", "-k", "0.950000", "-t", "12.750000", "-o", "-", "-"], image)
        self.assertEqual(ours.returncode, 0, ours.stderr)
        theirs = subprocess.run(["potrace", "-b", "dxf", "-a", "1.0", "-O", "0.1", "-k", "0.950000", "-t", "12",
                                 "-o", "-", "-"], input=image, capture_output=True, timeout=30, check=True)
        self.assertEqual(ours.stdout, theirs.stdout)
        # The square with its hole and the disk; the lone pixel is a speckle.
        self.assertEqual(len(polylines(ours.stdout)), 3)

    def test_a_speckle_size_past_any_integer_is_the_largest_one(self):
        image = bitmap(60, 40, lambda x, y: (x - 30) ** 2 + (y - 20) ** 2 < 100)
        ours = run(["-b", "dxf", "-k", "0.5", "-t", "1e300", "-o", "-", "-"], image)
        self.assertEqual(ours.returncode, 0, ours.stderr)
        theirs = subprocess.run(["potrace", "-b", "dxf", "-k", "0.5", "-t", "2147483647", "-o", "-", "-"], input=image,
                                capture_output=True, timeout=30, check=True)
        self.assertEqual(ours.stdout, theirs.stdout)
        self.assertEqual(polylines(ours.stdout), [])

    def test_without_potrace_it_says_so(self):
        with tempfile.TemporaryDirectory() as empty:
            done = run(["-b", "dxf", "-k", "0.5", "-t", "1", "-o", "-", "-"], bitmap(4, 4, lambda x, y: x == y),
                       env=dict(os.environ, PATH=empty))
        self.assertEqual(done.returncode, 127)
        self.assertIn(b"cannot run potrace", done.stderr)


if __name__ == "__main__":
    unittest.main()
