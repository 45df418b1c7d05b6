"""The contour geometry against shapely and plain formulas: areas, orientations and nesting of built sets, convex hulls,
offsets, and Bézier curves and arcs flattened within their tolerance, also after mirroring and quarter turns."""

import json
import math
import random
import subprocess
import unittest

import numpy as np
from shapely.geometry import MultiPoint, Point, Polygon
from shapely.ops import unary_union

from product import TOOLS

TOOL = TOOLS / "contour_tool"


def ask(**request):
    done = subprocess.run([TOOL], input=json.dumps(request), capture_output=True, text=True, check=True)
    return json.loads(done.stdout)


def star(rng, cx, cy, radius, points=12, clockwise=False):
    """A simple polygon: points at growing angles around a centre, at random distances."""
    angles = sorted(rng.uniform(0, 2 * math.pi) for _ in range(points))
    outline = [(cx + radius * rng.uniform(0.5, 1) * math.cos(a), cy + radius * rng.uniform(0.5, 1) * math.sin(a))
               for a in angles]
    return outline[::-1] if clockwise else outline


def signed_area(points):
    return Polygon(points).area * (1 if Polygon(points).exterior.is_ccw else -1)


class BuiltSets(unittest.TestCase):
    def test_areas_orientations_and_nesting_match(self):
        rng = random.Random(7)
        for trial in range(20):
            polygons = []
            for _ in range(rng.randint(1, 4)):
                cx, cy, r = rng.uniform(200, 800), rng.uniform(200, 800), rng.uniform(60, 150)
                polygons.append(star(rng, cx, cy, r, clockwise=rng.random() < 0.5))
                if rng.random() < 0.6:
                    polygons.append(star(rng, cx, cy, r * 0.3, clockwise=rng.random() < 0.5))
            got = ask(**{"do": "build", "polylines": [[[x, y, 0] for x, y in p] for p in polygons], "flags": 8})
            entries = got["entries"]
            self.assertEqual(len(entries), len(polygons), trial)
            areas = [e["area"] for e in entries]
            self.assertEqual(areas, sorted(areas, reverse=True))
            shapes = [Polygon(polygons[e["id"]]) for e in entries]
            for place, entry in enumerate(entries):
                shape = shapes[place]
                self.assertAlmostEqual(entry["area"], shape.area, delta=1e-4 * shape.area)
                self.assertEqual(entry["sign"], 1 if shape.exterior.is_ccw else -1)
                first = Point(polygons[entry["id"]][0])
                holders = [i for i, other in enumerate(shapes) if i != place and other.contains(first)]
                self.assertEqual(entry["interior"], holders[-1] + 1 if holders else 0, trial)

    def test_interiors_are_dropped_unless_kept(self):
        outer = [(0, 0), (100, 0), (100, 100), (0, 100)]
        inner = [(40, 40), (60, 40), (60, 60), (40, 60)]
        flat = [(200, 0), (210, 0), (220, 0)]
        polylines = [[[x, y, 0] for x, y in p] for p in (inner, outer, flat, [(0, 0), (5, 5)])]
        self.assertEqual([e["id"] for e in ask(**{"do": "build", "polylines": polylines, "flags": 8})["entries"]],
                         [1, 0])
        self.assertEqual([e["id"] for e in ask(**{"do": "build", "polylines": polylines, "flags": 0})["entries"]],
                         [1])


class Hulls(unittest.TestCase):
    def check(self, points):
        hull = ask(**{"do": "hull", "points": points})["hull"]
        expected = MultiPoint(points).convex_hull
        self.assertTrue(Polygon(hull).exterior.is_ccw)
        self.assertAlmostEqual(Polygon(hull).area, expected.area, delta=1e-6 * expected.area)
        lowest = min(np.float32(p[1]) for p in points)
        self.assertEqual(hull[0][1], lowest)
        got = {(np.float32(x), np.float32(y)) for x, y in hull}
        for x, y in expected.exterior.coords:
            self.assertIn((np.float32(x), np.float32(y)), got)

    def test_random_sets(self):
        rng = random.Random(11)
        for _ in range(30):
            self.check([[round(rng.uniform(0, 500), 3), round(rng.uniform(0, 500), 3)]
                        for _ in range(rng.randint(3, 60))])

    def test_upright_rectangles_close(self):
        rng = random.Random(12)
        for _ in range(20):
            x, y = rng.randint(0, 100), rng.randint(0, 100)
            w, h = rng.randint(5, 300), rng.randint(5, 300)
            corners = [[x, y], [x + w, y], [x + w, y + h], [x, y + h]]
            inside = [[rng.uniform(x + 1, x + w - 1), rng.uniform(y + 1, y + h - 1)] for _ in range(5)]
            points = corners + inside
            rng.shuffle(points)
            self.check(points)


class Offsets(unittest.TestCase):
    def test_areas_match_buffers(self):
        rng = random.Random(5)
        shapes = [[(0, 0), (200, 0), (200, 120), (0, 120)]]
        shapes += [star(rng, 300, 300, 150, points=16, clockwise=rng.random() < 0.5) for _ in range(12)]
        for shape in shapes:
            for clockwise in (False, True):
                outline = shape[::-1] if clockwise else shape
                for d in (-8.0, -2.5, 2.5, 8.0, 20.0):
                    got = ask(**{"do": "offset", "polygon": [[x, y, 0] for x, y in outline], "delta": d})
                    area = abs(sum(signed_area(p[:-1]) for p in got["polygons"]))
                    expected = Polygon(outline).buffer(d).area
                    self.assertAlmostEqual(area, expected, delta=0.01 * expected, msg=(d, clockwise))
                    for polygon in got["polygons"]:
                        self.assertEqual(polygon[0], polygon[-1])

    def test_a_polygon_shrunk_past_its_middle_vanishes(self):
        square = [[0, 0, 0], [20, 0, 0], [20, 20, 0], [0, 20, 0]]
        self.assertEqual(ask(**{"do": "offset", "polygon": square, "delta": -10.5})["polygons"], [])


def bezier(points, t):
    p0, p1, p2, p3 = (np.array(p, dtype=float) for p in points)
    t = t[:, None]
    return (1 - t) ** 3 * p0 + 3 * (1 - t) ** 2 * t * p1 + 3 * (1 - t) * t ** 2 * p2 + t ** 3 * p3


def distances_to_polyline(samples, polyline):
    """The distance of each sample from the nearest edge of the polyline."""
    best = np.full(len(samples), np.inf)
    line = np.array(polyline, dtype=float)
    for a, b in zip(line[:-1], line[1:]):
        ab = b - a
        length = float(ab @ ab)
        t = np.zeros(len(samples)) if length == 0 else np.clip((samples - a) @ ab / length, 0, 1)
        best = np.minimum(best, np.linalg.norm(samples - (a + t[:, None] * ab), axis=1))
    return best


class Flattening(unittest.TestCase):
    def test_beziers_stay_within_tolerance(self):
        rng = random.Random(3)
        for trial in range(40):
            points = [[rng.uniform(0, 400), rng.uniform(0, 400)] for _ in range(4)]
            if trial % 5 == 0:
                points[3] = list(points[0])
            for tolerance in (0.5, 2.0):
                got = ask(**{"do": "bezier", "points": points, "tolerance": tolerance})
                line = got["points"]
                self.assertTrue(got["done"])
                self.assertEqual(line[0], [np.float32(v) for v in points[0]])
                self.assertEqual(line[-1], [np.float32(v) for v in points[3]])
                curve = bezier(points, np.linspace(0, 1, 4001))
                self.assertLessEqual(distances_to_polyline(curve, line).max(), tolerance * 1.01, (trial, tolerance))
                # Every point of the polyline lies on or near the curve's hull.
                hull = MultiPoint([tuple(p) for p in points]).convex_hull.buffer(tolerance)
                self.assertTrue(all(hull.contains(Point(p)) for p in line))

    def test_an_infinite_control_point_is_refused(self):
        got = ask(**{"do": "bezier", "points": [[0, 0], [1e39, 0], [1, 1], [2, 2]], "tolerance": 0.5})
        self.assertFalse(got["done"])
        self.assertEqual(got["points"], [])


def moved(point, moves, size):
    """A point after the moves, as a picture of `size` is mirrored and turned."""
    (x, y), (w, h) = point, size
    for move in moves:
        if move[0] == "flip":
            x, y = (w - x, y) if move[1] else (x, h - y)
        elif move[0] == "scale":
            x, y, w, h = x * move[1] / w, y * move[2] / h, move[1], move[2]
        elif move[1]:
            x, y, w, h = h - y, x, h, w
        else:
            x, y, w, h = y, w - x, h, w
    return x, y


def arc_of(start, end, bulge):
    """Centre and radius of the arc from start to end with that bulge, and the angles it runs through."""
    (x1, y1), (x2, y2) = start, end
    chord = math.hypot(x2 - x1, y2 - y1)
    angle = 4 * math.atan(abs(bulge))
    radius = chord / (2 * math.sin(angle / 2))
    mx, my = (x1 + x2) / 2, (y1 + y2) / 2
    # The centre lies to the left of the chord for a counterclockwise arc of under a half turn.
    ux, uy = (x2 - x1) / chord, (y2 - y1) / chord
    towards = math.copysign(1, bulge) * radius * math.cos(angle / 2)
    cx, cy = mx - uy * towards, my + ux * towards
    a1 = math.atan2(y1 - cy, x1 - cx)
    return (cx, cy), radius, a1, math.copysign(angle, bulge)


def on_arc(point, centre, radius, start, sweep):
    """Whether the point lies on the circle within the arc's angles."""
    dx, dy = point[0] - centre[0], point[1] - centre[1]
    if abs(math.hypot(dx, dy) - radius) > 1e-3 * radius:
        return False
    turned = (math.atan2(dy, dx) - start) * math.copysign(1, sweep) % (2 * math.pi)
    return turned <= abs(sweep) + 1e-4 or turned >= 2 * math.pi - 1e-4


class Arcs(unittest.TestCase):
    OUTLINE = [(100, 50, 0.5), (300, 50, 0), (300, 250, -0.3), (100, 250, 1.6)]
    MOVES = [[], [["flip", True]], [["flip", False]], [["turn", True]], [["turn", False]],
             [["turn", True], ["flip", True]], [["flip", False], ["turn", False], ["turn", False]],
             [["scale", 800, 600]], [["turn", True], ["scale", 150, 500], ["flip", True]]]

    def test_arcs_follow_their_end_points_after_every_move(self):
        tolerance = 0.5
        size = (400, 300)
        for moves in self.MOVES:
            got = ask(**{"do": "flatten", "polylines": [[list(p) for p in self.OUTLINE]], "size": list(size),
                         "moves": moves, "tolerance": tolerance})
            (entry,), (line,) = got["entries"], got["flattened"]
            flips = sum(1 for m in moves if m[0] == "flip")
            for k, segment in enumerate(entry["segments"]):
                x1, y1, x2, y2, x3, y3, bulge, radius, cx, cy, theta1, theta2 = segment[:12]
                start = moved(self.OUTLINE[k][:2], moves, size)
                end = moved(self.OUTLINE[(k + 1) % 4][:2], moves, size)
                self.assertAlmostEqual(x1, start[0], delta=1e-3)
                self.assertAlmostEqual(y2, end[1], delta=1e-3)
                self.assertAlmostEqual(bulge, self.OUTLINE[k][2] * (-1) ** flips, places=6)
                if abs(bulge) <= 1e-5:
                    continue
                centre, r, a1, sweep = arc_of(start, end, bulge)
                self.assertAlmostEqual(radius, r, delta=1e-3 * r, msg=moves)
                self.assertAlmostEqual(cx, centre[0], delta=1e-3 * r, msg=moves)
                self.assertAlmostEqual(cy, centre[1], delta=1e-3 * r, msg=moves)
                for theta, angle in ((theta1, a1), (theta2, a1 + sweep)):
                    self.assertAlmostEqual(math.remainder(theta - angle, 2 * math.pi), 0, delta=1e-4, msg=moves)
                middle = (centre[0] + r * math.cos(a1 + sweep / 2), centre[1] + r * math.sin(a1 + sweep / 2))
                self.assertAlmostEqual(x3, middle[0], delta=1e-3 * r, msg=moves)
                self.assertAlmostEqual(y3, middle[1], delta=1e-3 * r, msg=moves)

                # The flattened points of this arc lie on it, and no chord strays from it by more than the tolerance.
                true_arc = np.array([(centre[0] + r * math.cos(a1 + sweep * t), centre[1] + r * math.sin(a1 + sweep * t))
                                     for t in np.linspace(0, 1, 2001)])
                piece = [p for p in line if on_arc(p, centre, r, a1, sweep)]
                self.assertGreaterEqual(len(piece), 3, moves)
                self.assertLessEqual(distances_to_polyline(true_arc, piece).max(), tolerance * 1.01, moves)


if __name__ == "__main__":
    unittest.main()
