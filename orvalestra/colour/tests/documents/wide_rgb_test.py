"""Wide-gamut tints are CIELAB of linear ROMM RGB against the tints' white, and come back to 16-bit RGB through the
inverse matrix, truncated and held within the 16-bit range."""

import json
import subprocess
import tempfile
import unittest
from pathlib import Path

import numpy as np

from product import TOOLS

PROBE = TOOLS / "tints_probe"

M = np.array([[0.7976748465, 0.1351917082, 0.0313534088],
              [0.2880402025, 0.7118741325, 0.0000856651],
              [0, 0, 0.8252114389]])
WHITE = np.float32([0.96422, 1.0, 0.825211]).astype(float)
EPSILON = 216 / 24389
KAPPA = 24389 / 27


def lab_of(rgb):
    t = (np.asarray(rgb, float) @ M.T) / WHITE / 65535
    f = np.where(t > EPSILON, np.cbrt(t), (KAPPA * t + 16) / 116)
    return np.stack([116 * f[:, 1] - 16, 500 * (f[:, 0] - f[:, 1]), 200 * (f[:, 1] - f[:, 2])], axis=1)


def rgb_of(lab):
    lab = np.asarray(lab, float)
    fy = (lab[:, 0] + 16) / 116
    fx = fy + lab[:, 1] / 500
    fz = fy - lab[:, 2] / 200
    inverse = lambda f: np.where(f ** 3 > EPSILON, f ** 3, (116 * f - 16) / KAPPA)
    y = np.where(lab[:, 0] > KAPPA * EPSILON, fy ** 3, lab[:, 0] / KAPPA)
    xyz = np.stack([inverse(fx), y, inverse(fz)], axis=1) * WHITE * 65535
    return np.clip(np.trunc(xyz @ np.linalg.inv(M).T), 0, 65535)


class WideRgb(unittest.TestCase):
    def test_lab_and_back_follow_the_formulas(self):
        generator = np.random.default_rng(20261229)
        colours = np.concatenate([generator.integers(0, 256, (500, 3)) << 8, generator.integers(0, 65536, (500, 3)),
                                  [[0, 0, 0], [65535, 65535, 65535], [65535, 0, 0], [0, 0, 65535], [127 << 8] * 3]])
        run = subprocess.run([PROBE, "wide-lab", "-", json.dumps(colours.tolist())], capture_output=True, text=True,
                             check=True, timeout=60)
        result = json.loads(run.stdout)
        lab = np.array(result["lab"])
        np.testing.assert_allclose(lab, lab_of(colours), atol=2e-4)
        back = np.array(result["rgb"])
        # The Lab values went through single precision, so a channel may land one step away.
        np.testing.assert_allclose(back, rgb_of(np.float32(lab)), atol=1.5)
        self.assertTrue(((back >= 0) & (back <= 65535)).all())


class GrayTintPlane(unittest.TestCase):
    def test_the_plane_is_lab_at_lightness_65_in_single_precision(self):
        with tempfile.TemporaryDirectory() as folder:
            path = Path(folder) / "plane"
            subprocess.run([PROBE, "tint-plane", path], check=True, timeout=60)
            plane = np.frombuffer(path.read_bytes(), np.uint8).reshape(512, 512, 3)
        f32 = np.float32
        rows, columns = np.mgrid[0:512, 0:512].astype(np.float32)
        fy = f32(0.69827586)
        a = (columns - f32(255)) * f32(15) / f32(255)
        b = (f32(255) - rows) * f32(15) / f32(255)
        fx = fy + a / f32(500)
        fz = fy - b / f32(200)
        x, y, z = f32(0.9505) * fx ** 3, fy ** 3, f32(1.0891) * fz ** 3
        matrix = np.float32([[2.952, -1.2896, -0.4739], [-1.0851, 1.9908, 0.0372], [0.0855, -0.2694, 1.091]])
        linear = np.stack([matrix[i, 0] * x + matrix[i, 1] * y + matrix[i, 2] * z for i in range(3)], axis=-1)
        self.assertTrue(((linear > 0.15) & (linear < 0.53)).all())
        expected = np.trunc(linear ** f32(0.43103448) * f32(255) + f32(0.5))
        # Single-precision powers may differ in the last place, which moves a channel across a step at most rarely.
        difference = np.abs(plane.astype(int) - expected.astype(int))
        self.assertLessEqual(difference.max(), 1)
        self.assertLess((difference > 0).mean(), 1e-3)
        self.assertEqual(plane[255, 255].tolist(), expected[255, 255].astype(int).tolist())


if __name__ == "__main__":
    unittest.main()
