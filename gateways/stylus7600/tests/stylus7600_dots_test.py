"""Weaving and encoding lose no dot, add none and move none."""

import subprocess
import unittest

import numpy as np

from escp_decoder import decode
from gateway_stream import raster_stream
from printing import PageTest
from product import SANITIZED, TOOLS

X, Y = 21, 5  # five pixels past a place where the head can start
PRO = [(2880, 1440), (1440, 720), (1440, 720), (720, 720), (360, 720)]
X900 = [(2880, 1440), (720, 1440), (720, 1440), (720, 720), (360, 720)]
SURECOLOR = [(2880, 1440), (1440, 720), (720, 720), (360, 720)]
PHOTO = [(2880, 1440), (1440, 1440), (1440, 720), (720, 720)]
# Models that take the same commands; the resolution of each quality; the rows from the head's start to the roll's
# printable area (the SureColor printers start an inch above the paper, as on sheets).
FAMILIES = [
    ("3880 3800", PRO, [0] * 5),
    ("4800 7800 9800", PRO, [0] * 5),
    ("4880 7880 9880", PRO, [0] * 5),
    ("11880", PRO, [0] * 5),
    ("9600", PRO, [0] * 5),
    ("4900 7900 9900", X900, [0] * 5),
    ("7890 9890", X900, [0] * 5),
    ("P600", SURECOLOR, [1440 + 168, 720 + 84, 720 + 84, 720 + 84]),
    ("P800", SURECOLOR, [1440 + 168, 720 + 84, 720 + 84, 720 + 84]),
    ("2880 2400", PHOTO, [168, 168, 84, 84]),
]


def noise(rows, columns, samples=3, dtype=np.uint8):
    return np.random.default_rng(7).integers(0, np.iinfo(dtype).max, (rows, columns, samples), dtype)


class Dots(PageTest):
    def screened(self, command, pixels, leading_dots):
        """The dots [ink, row, column] of the ink pipeline alone."""
        output = subprocess.run([str(word) for word in (TOOLS / "stylus7600_screen", leading_dots, *command)],
                                input=raster_stream(pixels), env=self.gateways.env, capture_output=True, check=True)
        sizes, packed = output.stdout.split(b"\n", 1)
        planes, bits, rows, row_bytes = map(int, sizes.split())
        dots = np.unpackbits(np.frombuffer(packed, np.uint8).reshape(rows, planes, row_bytes), axis=2)
        if bits == 2:
            dots = dots[..., ::2] * 2 + dots[..., 1::2]
        return np.pad(dots.transpose(1, 0, 2), [(0, 10 - planes), (0, 0), (0, 0)])

    def assert_prints_the_screened_dots(self, command, resolution, lead, pixels):
        across, down = resolution[0] // 360, resolution[1] // 360
        stream = self.send(*command, stream=raster_stream(pixels, x=X, y=Y))
        page = decode(stream)
        self.assertEqual((page.ended, page.resolution), (True, resolution))
        expected = self.screened(command, pixels, 5 * across)
        top, left = lead + Y * down, 16 * across
        window = (top, left, top + expected.shape[1], left + expected.shape[2])
        self.assertEqual(page.ink_bounds(), (top, X * across, window[2], (X + pixels.shape[1]) * across))
        self.assertTrue(np.array_equal(page.planes(window), expected))
        return stream

    def test_every_model_and_quality_prints_each_dot_once_in_its_place(self):
        for numbers, resolutions, leads in FAMILIES:
            first, *others = ["epson" + number for number in numbers.split()]
            for quality, (resolution, lead) in enumerate(zip(resolutions, leads)):
                with self.subTest(model=first, quality=quality):
                    pixels = noise(450 if lead else 20, 13)  # taller than the head, where that matters
                    stream = self.assert_prints_the_screened_dots([first, "-d", quality], resolution, lead, pixels)
                    # The others run the same code, so they would show the sanitizers nothing new.
                    for model in [] if SANITIZED else others:
                        sent = self.send(model, "-d", quality, stream=raster_stream(pixels, x=X, y=Y))
                        self.assertTrue(sent == stream, model)

    def test_so_do_sheets_dye_and_rasters_of_inks(self):
        cases = [
            (["epsonP800", "-d", 1, "-c"], (1440, 720), 720 + 84, noise(450, 13)),
            (["epsonP800", "-d", 4, "-cb", "-h", 1.2], (2880, 1440), 1440 - 140, noise(450, 13)),
            (["epson2880", "-d", 2, "-cb"], (1440, 720), 720 - 89, noise(450, 13)),
            (["epson2400", "-d", 9], (1440, 1440), 168, noise(450, 13)),
            (["epson4800", "-d", 3, "-I", 2], (720, 720), 32, noise(250, 13)),
            (["epson9900", "-d", 1, "-I", 2], (720, 1440), 128, noise(250, 13)),
            (["gw_stylus7600", "-d", 3, "-I", 9], (720, 720), 16, noise(250, 13)),
            (["epson4800", "-d", 12], (1440, 1440), 0, noise(20, 13)),
            (["epson9900", "-d", 3], (720, 720), 0, noise(20, 13, 10, np.uint16)),
        ]
        for command, resolution, lead, pixels in cases:
            with self.subTest(command):
                self.assert_prints_the_screened_dots(command, resolution, lead, pixels)

    def test_the_weave_uses_the_whole_head_in_even_steps(self):
        page = self.print_page("epsonP800", pixels=noise(1000, 8))
        self.assertEqual({(band.row_step, band.column_step) for band in page.bands}, {(8, 4)})
        self.assertEqual(max(len(band.packed) for band in page.bands), 180)
        self.assertEqual(sum(page.feeds[48:56]), 8 * 40)

    def test_rows_are_compressed_only_where_that_pays(self):
        for pixels, compressed in ((noise(4, 13), False), (np.pad(noise(4, 13, 4), [(0, 0), (0, 500), (0, 0)]), True)):
            page = self.print_page("epson3880", "-d", 4, pixels=pixels)
            self.assertIn(compressed, {band.compressed for band in page.bands})

    def test_white_and_empty_rasters_get_no_dot(self):
        for model in ("epson3880", "epsonP800"):
            for shape in ((30, 40, 3), (0, 40, 3), (30, 0, 3)):
                with self.subTest(model=model, shape=shape):
                    self.assertEqual(self.print_page(model, pixels=np.full(shape, 255, np.uint8)).bands, [])

    def test_the_bytes_do_not_depend_on_the_threads_or_on_an_announced_block(self):
        pixels = noise(400, 300)
        for model in ("epson3880", "epsonP800"):
            alone = self.send(model, "-d", 1, stream=raster_stream(pixels), env={"OV_THREADS": "1"})
            shared = self.send(model, "-d", 1, stream=raster_stream(pixels, block=b"<job/>"), env={"OV_THREADS": "5"})
            self.assertTrue(alone == shared)


if __name__ == "__main__":
    unittest.main()
