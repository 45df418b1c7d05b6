"""Display converters interpolate their grid outputs inside one simplex of each cell: the cell and the position in it
come from the sample's place on the grid, and the simplex from the order of the positions, largest first."""

import shutil
import subprocess
import tempfile
import unittest
from pathlib import Path

import numpy

from product import TOOLS

PROBE = TOOLS / "display_converter_probe"


def expected(grid, grid_points, pixels):
    """The interpolation as barycentric weights along the simplex's path: corner 0, then one channel stepped after
    another by falling fraction, to the far corner."""
    channels = pixels.shape[1]
    n = grid_points
    values = pixels.astype(numpy.int64)
    cells = numpy.where(values == 255, n - 2, values * (n - 1) // 255)
    fractions = numpy.where(values == 255, 1.0, (values * (n - 1) % 255) / 255.0)
    order = numpy.argsort(-fractions, axis=1, kind="stable")
    sorted_fractions = numpy.take_along_axis(fractions, order, axis=1)
    # Grid point numbers with channel 0 varying fastest.
    strides = n ** numpy.arange(channels)
    corner = (cells * strides).sum(axis=1)
    weights = numpy.concatenate(
        [1 - sorted_fractions[:, :1], sorted_fractions[:, :-1] - sorted_fractions[:, 1:], sorted_fractions[:, -1:]],
        axis=1,
    )
    result = weights[:, :1] * grid[corner]
    for step in range(channels):
        corner = corner + strides[order[:, step]]
        result += weights[:, step + 1 : step + 2] * grid[corner]
    return numpy.trunc(result + 0.5).astype(numpy.int64)


class DisplayConverters(unittest.TestCase):
    def setUp(self):
        self.folder = Path(tempfile.mkdtemp())
        self.addCleanup(shutil.rmtree, self.folder)
        self.random = numpy.random.default_rng(1103)

    def convert(self, grid, grid_points, pixels, bits=8):
        (self.folder / "grid").write_bytes(grid.astype("<f4").tobytes())
        (self.folder / "pixels").write_bytes(pixels.astype("<u2" if bits == 16 else "u1").tobytes())
        run = subprocess.run(
            [PROBE, str(pixels.shape[1]), str(grid_points), self.folder / "grid", self.folder / "pixels", str(bits)],
            check=True,
            capture_output=True,
        )
        return numpy.frombuffer(run.stdout, dtype=numpy.uint8).reshape(-1, 3).astype(numpy.int64)

    def check(self, channels, grid_points, pixels, bits=8, grid=None):
        if grid is None:
            grid = self.random.uniform(0, 255, size=(grid_points**channels, 3))
        got = self.convert(grid, grid_points, pixels, bits)
        eight = pixels >> 8 if bits == 16 else pixels
        want = expected(grid.astype(numpy.float32).astype(numpy.float64), grid_points, eight)
        difference = numpy.abs(got - want)
        # Single-precision solving may put a value that lies within a rounding of a half on the other side.
        self.assertLessEqual(difference.max(), 1)
        self.assertGreater((difference == 0).mean(), 0.999)
        return grid, got

    def test_cells_and_simplices_of_each_kind(self):
        cases = [
            ("gray", 1, 256, numpy.arange(256).reshape(-1, 1)),
            ("rgb", 3, 11, self.random.integers(0, 256, size=(30000, 3))),
            ("cmyk", 4, 10, self.random.integers(0, 256, size=(30000, 4))),
        ]
        for name, channels, grid_points, pixels in cases:
            with self.subTest(name):
                self.check(channels, grid_points, pixels)

    def test_sixteen_bits_count_by_their_high_byte(self):
        for channels, grid_points in [(3, 11), (4, 10)]:
            with self.subTest(channels=channels):
                self.check(channels, grid_points, self.random.integers(0, 65536, size=(5000, channels)), bits=16)

    def test_grid_points_and_the_last_sample_give_their_grid_outputs(self):
        # 0, 51, 102, 153, 204 and 255 lie on the points of an 11-point grid; 255 lies in the last cell at its end.
        on_grid = numpy.array([0, 51, 102, 153, 204, 255])
        pixels = numpy.stack(numpy.meshgrid(on_grid, on_grid, on_grid, indexing="ij"), axis=-1).reshape(-1, 3)
        # Outputs a quarter away from a half, so that the rounding of single precision cannot tip them.
        grid = numpy.floor(self.random.uniform(0, 255, size=(11**3, 3))) + self.random.choice([0.25, 0.75], (11**3, 3))
        grid, got = self.check(3, 11, pixels, grid=grid)
        index = (pixels * 10 // 255 * 11 ** numpy.arange(3)).sum(axis=1)
        numpy.testing.assert_array_equal(got, numpy.trunc(grid[index] + 0.5))

    def test_a_grid_of_another_size_is_refused(self):
        (self.folder / "grid").write_bytes(numpy.zeros(11**3 * 3 - 1, dtype="<f4").tobytes())
        (self.folder / "pixels").write_bytes(bytes(3))
        run = subprocess.run(
            [PROBE, "3", "11", self.folder / "grid", self.folder / "pixels", "8"], capture_output=True, text=True
        )
        self.assertEqual(run.returncode, 1)
        self.assertIn("grid", run.stderr)


if __name__ == "__main__":
    unittest.main()
