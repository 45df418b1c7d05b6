"""Weaving and encoding lose no dot, add none and move none, on every model and quality of both builds."""

import unittest

import numpy as np

from escp_decoder import decode
from gateway_stream import raster_stream
from printing import MODELS, PageTest, noise, stagger

X, Y = 21, 5  # five pixels past a place where the head can start
WIDE = [(1440, 720), (1440, 720), (720, 720), (720, 720), (360, 720)]
DESKTOP = [(1440, 720), (1440, 720), (720, 720), (720, 720), (720, 360), (360, 360)]
RESOLUTIONS = {
    "10000": WIDE, "10600": WIDE, "older 10000": WIDE[:4] + [(720, 360)],
    "5500": [(1440, 720), (1440, 720), (720, 720), (720, 360)], "1270": DESKTOP, "2000": DESKTOP,
}
# The rows that the paper creeps at the top until every row class has had its passes: at least 40 rows of 360 to the
# inch, and for the desktop models' eight passes in rows of six 120 rows. The 5500 weaves itself.
# The rows of one band, which the head has nozzles for, by model number.
NOZZLES = {0: 48, 1: 1, 2: 180, 3: 48, 4: 180}
LEADS = {(1440, 720): 80, (720, 720): 80, (360, 720): 80, (720, 360): 40, (360, 360): 40}


def lead_of(name, quality, resolution):
    if "5500" in name:
        return 0
    return 120 if name.endswith(("1270", "2000")) and quality == 0 else LEADS[resolution]


class Dots(PageTest):
    def assert_prints_the_screened_dots(self, name, program, build, number, options, pixels, lead, resolution):
        across, down = resolution[0] // 360, resolution[1] // 360
        stream = self.send(program, build, *options, stream=raster_stream(pixels, x=X, y=Y))
        page = decode(stream, dots_per_inch=resolution[0], stagger=stagger(number, resolution[1]))
        self.assertEqual((page.ended, page.resolution), (True, resolution))
        expected = self.screened(program, build, options, pixels, 5 * across)
        top, left = lead + Y * down, 16 * across
        window = (top, left, top + expected.shape[1], left + expected.shape[2])
        self.assertEqual(page.ink_bounds(), (top, X * across, window[2], (X + pixels.shape[1]) * across))
        self.assertTrue(np.array_equal(page.planes(window), expected))
        self.assertLessEqual(max(len(band.packed) for band in page.bands), NOZZLES[number])
        return page

    def test_every_model_and_quality_prints_each_dot_once_in_its_place(self):
        pixels = noise(400, 13)  # taller than the head
        for name, program, build, number in MODELS:
            qualities = RESOLUTIONS[name.removeprefix("older ") if name != "older 10000" else name]
            for quality, resolution in enumerate(qualities):
                with self.subTest(model=name, quality=quality):
                    self.assert_prints_the_screened_dots(name, program, build, number, ["-d", quality, "-w", 10, "-h", 30],
                                                         pixels, lead_of(name, quality, resolution), resolution)


if __name__ == "__main__":
    unittest.main()
