"""The cast panel's colour wheel and strips, computed here from their definitions: the wheel by the hue and
saturation of each pixel's place, the strips by the cast of each hue's weights and the panel's gamma of 1.8."""

import colorsys
import math
import subprocess
import unittest

import numpy

from product import TOOLS

PROBE = TOOLS / "cast_probe"


def wheel(size, pastel):
    radius = size // 2
    pixels = numpy.full((size, size), 0x00FFFFFF, dtype=numpy.uint32)
    for i in range(size):
        for j in range(size):
            a, b = i - radius, j - radius
            if a * a + b * b > radius * radius:
                continue
            hue = math.degrees(math.atan2(b, a)) % 360
            saturation = math.hypot(a, b) / radius / (2 if pastel else 1)
            r, g, bl = colorsys.hsv_to_rgb(hue / 360, saturation, 1)
            x, y = radius + a, radius - b
            if 0 <= x < size and 0 <= y < size:
                pixels[y, x] = 0xFF000000 | int(255 * r) << 16 | int(255 * g) << 8 | int(255 * bl)
    return pixels


def cast(colour, white, colour_table, pastel_table):
    x = numpy.array(colour, dtype=float)
    weights = numpy.array(
        [
            max(0, min(x[0], x[1]) - x[2]),  # blue
            max(0, x[0] - max(x[1], x[2])),  # cyan
            max(0, min(x[0], x[2]) - x[1]),  # green
            max(0, x[2] - max(x[0], x[1])),  # yellow
            max(0, min(x[1], x[2]) - x[0]),  # red
            max(0, x[1] - max(x[0], x[2])),  # magenta
        ]
    )
    lightness = 0 if white == x.min() else (white - min(x.max(), white)) / white
    pastel = 4 * lightness**2
    v = x + 2 * colour_table @ weights + 2 * pastel * (pastel_table @ weights)
    return numpy.clip(numpy.trunc(v + 0.5), 0, 65535)


def shown(ink):
    value = numpy.trunc(((65535 - ink) / 65535) ** (1 / 1.8) * 255 + 0.5)
    return numpy.where(value < 1, 0, numpy.minimum(value, 255))


def strips(slot, pastel, colour, white, set_values):
    colour_table, pastel_table = numpy.zeros((3, 6)), numpy.zeros((3, 6))
    for channel, at, table, value in set_values:
        (pastel_table if table else colour_table)[channel, at] = value
    result = []
    for k in range(3):
        for j in range(256):
            c, p = colour_table.copy(), pastel_table.copy()
            (p if pastel else c)[k, slot] = 2 * j / 255 - 1
            result.append(shown(cast(colour, white, c, p)))
    return numpy.array(result)


class CastPanel(unittest.TestCase):
    def test_the_wheel_has_its_hues_around_the_white_centre(self):
        for size, pastel in [(96, False), (96, True), (57, False)]:
            with self.subTest(size=size, pastel=pastel):
                run = subprocess.run([PROBE, "wheel", str(size), str(int(pastel))], check=True, capture_output=True)
                got = numpy.frombuffer(run.stdout, dtype="<u4").reshape(size, size)
                want = wheel(size, pastel)
                self.assertTrue(numpy.array_equal(got >> 24, want >> 24))
                difference = numpy.abs(got.view(numpy.uint8).astype(int) - want.view(numpy.uint8).astype(int))
                # Sector and fraction computed another way may tip a truncation by one.
                self.assertLessEqual(difference.max(), 1)
                self.assertGreater((difference == 0).mean(), 0.99)
                if size == 96 and not pastel:
                    self.assertEqual(got[48, 48], 0xFFFFFFFF)
                    self.assertEqual(got[48, 95] >> 16 & 0xFF, 255)
                    self.assertLess(got[48, 95] & 0xFFFF, 0x0606)

    def test_each_strip_sweeps_one_coefficient_of_the_picked_hue(self):
        cases = [
            # A cyan, the table for all colours, with other coefficients set.
            (1, False, (40000, 10000, 10000), 65535, [(1, 1, 0, 0.3), (2, 4, 1, -0.5), (0, 1, 1, 0.2)]),
            # A light blue through the pastel table, and a white level below full.
            (0, True, (9000, 8000, 1000), 52000, [(0, 0, 0, -0.25)]),
            # A neutral: no weight, three uniform strips.
            (3, False, (20000, 20000, 20000), 65535, []),
        ]
        for slot, pastel, colour, white, values in cases:
            with self.subTest(slot=slot, colour=colour):
                arguments = [str(v) for value in values for v in value]
                run = subprocess.run(
                    [PROBE, "strips", str(slot), str(int(pastel)), *map(str, colour), str(white), *arguments],
                    check=True,
                    capture_output=True,
                )
                got = numpy.frombuffer(run.stdout, dtype=numpy.uint8).reshape(768, 3).astype(int)
                want = strips(slot, pastel, colour, white, values)
                self.assertLessEqual(numpy.abs(got - want).max(), 1)
                if not values:
                    self.assertEqual(len(numpy.unique(got, axis=0)), 1)


if __name__ == "__main__":
    unittest.main()
