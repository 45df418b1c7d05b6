"""The tone graph draws each curve as the print applies it: its 105 points follow the natural cubic spline through the
knots from the first knot's input to the last, upside down and clamped to the graph."""

import json
import subprocess
import unittest

import numpy as np
from scipy.interpolate import CubicSpline

from product import TOOLS

PROBE = TOOLS / "tints_probe"


class ToneGraphPolyline(unittest.TestCase):
    def test_points_follow_the_natural_spline(self):
        cases = [
            [[0, 0], [0.5, 0.5], [1, 1]],
            [[0, 0.05], [1 / 3, 0.4], [0.7, 0.81], [1, 1]],
            [[0.1, 0.9], [0.4, 0.2], [0.6, 0.95], [0.85, 0.1]],
            [[i / 16, 0.5 + 0.45 * np.sin(i)] for i in range(17)],
            [[0.2, 0], [0.8, 1]],
        ]
        for knots in cases:
            with self.subTest(knots=len(knots)):
                run = subprocess.run([PROBE, "polyline", "-", json.dumps(knots)], capture_output=True, text=True,
                                     check=True, timeout=60)
                points = np.array(json.loads(run.stdout)["points"])
                self.assertEqual(points.shape, (105, 2))
                xs = np.float32([k[0] for k in knots]).astype(float)
                ys = np.float32([k[1] for k in knots]).astype(float)
                spline = CubicSpline(xs, ys, bc_type="natural")
                np.testing.assert_allclose(points[:, 0], np.linspace(xs[0], xs[-1], 105), atol=1e-6)
                np.testing.assert_allclose(points[:, 1], np.clip(1 - spline(points[:, 0]), 0, 1), atol=1e-4)


if __name__ == "__main__":
    unittest.main()
