"""Pages as the printer receives them: every screened dot once, in its place, and a print that looks like the raster."""

import subprocess
import tempfile
import unittest

import numpy as np

from gateway_stream import Gateways, raster_stream
from photograph import photograph
from product import TOOLS
from rtl_decoder import decode
from tcp_sink import TcpSink

MODELS = ["hp5060", "hp5042", "HP130", "HP90", "HP30"]
# Quality index, resolution, PJL quality.
QUALITIES = [(0, 1200, "ON", "HIGH"), (1, 600, "OFF", "HIGH"), (2, 600, "OFF", "NORMAL"), (3, 600, "OFF", "DRAFT"),
             (4, 600, "OFF", "NORMAL"), (5, 600, "OFF", "DRAFT"), (6, 300, "OFF", "HIGH"), (7, 300, "OFF", "NORMAL"),
             (8, 300, "OFF", "DRAFT")]
PAPER = ["-w", 8, "-h", 10]


def noise(rows, columns, samples=3, dtype=np.uint16):
    return np.random.default_rng(5).integers(0, np.iinfo(dtype).max, (rows, columns, samples), dtype)


def ramp(rows, columns, samples=3):
    """White on the left to full ink on the right, in 16 bits."""
    values = np.linspace(65535, 0, columns).astype(np.uint16)
    return np.broadcast_to(values[None, :, None], (rows, columns, samples)).copy()


class PageTest(unittest.TestCase):
    def setUp(self):
        self.sink = self.enterContext(TcpSink())
        self.gateways = Gateways(self.enterContext(tempfile.TemporaryDirectory()), self.sink.device)

    def print_page(self, model, *options, stream):
        result = self.gateways.run(model, *options, stream=stream)
        self.assertEqual(result.returncode, 0, result.stderr.decode())
        page = decode(self.sink.job())
        self.assertTrue(page.ended and page.form_feed and not page.aborted)
        return page

    def screened(self, model, *options, stream):
        """The levels [ink, row, column] that the halftoning alone makes, and where they start."""
        output = subprocess.run([str(word) for word in (TOOLS / "designjet_screen", model, *options)], input=stream,
                                env=self.gateways.env, capture_output=True, check=True)
        sizes, levels = output.stdout.split(b"\n", 1)
        rows, columns, x, y = map(int, sizes.split())
        return np.frombuffer(levels, np.uint8).reshape(rows, 6, columns).transpose(1, 0, 2), x, y


class Dots(PageTest):
    def test_every_model_and_quality_prints_each_screened_dot_once_in_its_place(self):
        pixels = noise(24, 90)
        for model in MODELS:
            for quality, resolution, detail, print_quality in QUALITIES:
                with self.subTest(model=model, quality=quality):
                    # 45 pixels at 300 dpi start past a multiple of 32 dots at every resolution but 300.
                    stream = raster_stream(pixels, x=45, y=3, dpi=(300, 300))
                    # Plain paper, the medium of sheets by default, is never printed at the finest quality.
                    options = ("-d", quality, *PAPER, *(["-M", "Photo Paper"] if quality == 0 else []))
                    page = self.print_page(model, *options, stream=stream)
                    expected, x, y = self.screened(model, *options, stream=stream)
                    self.assertEqual(page.resolution, (resolution, resolution))
                    self.assertEqual((page.pjl["MAXDETAIL"], page.pjl["PRINTQUALITY"]), (detail, print_quality))
                    self.assertEqual(page.cursor, (x, y))
                    self.assertEqual(page.cursor, (45 * resolution // 300 // 32 * 32, 3 * resolution // 300))
                    levels = page.levels()[:, y:, x:]
                    self.assertEqual(levels.shape[1], 24 * resolution // 300)
                    np.testing.assert_array_equal(levels[:, :, :expected.shape[2]], expected)
                    self.assertFalse(levels[:, :, expected.shape[2]:].any())
                    # The dots begin where the image does, past the cursor's multiple of 32.
                    lead = 45 * resolution // 300 % 32
                    self.assertFalse(levels[:, :, :lead].any())
                    self.assertTrue(levels[:, :, lead:lead + 4].any())

    def test_rows_are_repeated_or_dropped_down_the_page(self):
        pixels = noise(20, 40)
        for dpi, quality, rows in (300, 1, 40), (600, 1, 20), (1200, 1, 10), (1200, 0, 20):
            with self.subTest(dpi=dpi, quality=quality):
                page = self.print_page("hp5060", "-d", quality, "-R", dpi, *PAPER,
                                       stream=raster_stream(pixels, dpi=(dpi, dpi)))
                self.assertEqual(len(page.rows), rows)

    def test_the_rasters_resolution_wins_over_the_option(self):
        stream = raster_stream(noise(10, 60), dpi=(600, 600))
        for option in "300", "1200", "720":
            self.assertEqual(len(self.print_page("hp5060", "-d", 1, "-R", option, *PAPER, stream=stream).rows), 10)

    def test_a_raster_longer_than_the_page_is_cut_at_the_pages_end(self):
        printed = {}
        for rows in 2000, 3000, 4000:  # 10 inches at 300 pixels an inch is 3000 rows, less the margins
            page = self.print_page("hp5060", "-d", 6, *PAPER, stream=raster_stream(noise(rows, 30), dpi=(300, 300)))
            printed[rows] = len(page.rows)
        self.assertEqual(printed[2000], 2000)
        self.assertEqual(printed[4000], printed[3000])
        self.assertLess(printed[3000], 3000)

    def test_a_resolution_that_the_printer_does_not_print_is_refused(self):
        for dpi in 1, 72, 2400:
            with self.subTest(dpi=dpi):
                result = self.gateways.run("hp5060", *PAPER, stream=raster_stream(noise(100, 8), dpi=(dpi, dpi)))
                self.assertEqual(result.returncode, 2)
                self.assertIn(b"Error: the printer does not print a raster of %d pixels an inch." % dpi, result.stderr)

    def test_levels_by_model_and_quality(self):
        black = np.zeros((8, 64, 3), np.uint16)
        for model, quality, levels, announced in ("hp5060", 0, 2, 2), ("hp5060", 1, 2, 4), ("HP90", 1, 3, 4):
            with self.subTest(model=model, quality=quality):
                page = self.print_page(model, "-d", quality, *PAPER, stream=raster_stream(black))
                self.assertEqual(page.levels().max(), levels)
                self.assertEqual({c.levels for c in page.components}, {announced})
                # The count before the raster configuration is that of the bytes that follow it.
                self.assertEqual(page.crd_count, 52 if model == "hp5060" else 38)


class Look(PageTest):
    def coverage(self, page):
        levels = page.levels()
        return levels.sum(axis=(0, 1)) / levels.shape[1]

    def test_white_prints_no_dot_and_black_is_black(self):
        for samples, sample_type in (3, np.uint16), (3, np.uint8), (4, np.uint16), (4, np.uint8), (6, np.uint16):
            with self.subTest(samples=samples, bits=8 * np.dtype(sample_type).itemsize):
                white = np.full((10, 50, samples), 0 if samples > 3 else np.iinfo(sample_type).max, sample_type)
                page = self.print_page("HP130", "-d", 1, *PAPER, stream=raster_stream(white, dpi=(600, 600)))
                self.assertEqual(len(page.rows), 10)
                self.assertFalse(page.levels().any())
        # Black on the left, white on the right: each pixel is read at its own place in a row of three samples.
        half = np.zeros((40, 160, 3), np.uint16)
        half[:, 80:] = 65535
        page = self.print_page("HP130", "-d", 1, *PAPER, stream=raster_stream(half, dpi=(300, 300)))
        self.assertLess(page.picture(ppi=50)[:, :12].max(), 40)
        self.assertFalse(page.levels()[:, :, 160:].any())

    def test_coverage_follows_a_ramp(self):
        for model, quality in ("hp5060", 1), ("HP30", 2), ("HP130", 0):
            with self.subTest(model=model, quality=quality):
                page = self.print_page(model, "-d", quality, *PAPER,
                                       stream=raster_stream(ramp(30, 300), dpi=(300, 300)))
                gray = page.picture(ppi=30).astype(float).mean(axis=(0, 2))[:-1]
                self.assertGreater(gray[0], 245)
                self.assertLess(gray[-1], 60)
                self.assertTrue(np.all(np.diff(gray) < 2), gray)

    def print_picture(self, model, quality, pixels, sample_type):
        stream = raster_stream(pixels.astype(sample_type) * (257 if sample_type == np.uint16 else 1), dpi=(300, 300))
        page = self.print_page(model, "-d", quality, *PAPER, stream=stream)
        return page.picture(ppi=30).astype(float)

    def test_a_photograph_looks_like_itself(self):
        pixels = photograph(300, 450)
        original = pixels.reshape(30, 10, 45, 10, 3).mean(axis=(1, 3))
        # The finest screen at 1200 dpi, three levels at 600 dpi, and the coarsest resolution.
        for model, quality in ("hp5060", 0), ("HP90", 2), ("HP30", 6):
            errors = {}
            for sample_type in np.uint8, np.uint16:
                bits = 8 * np.dtype(sample_type).itemsize
                with self.subTest(model=model, quality=quality, bits=bits):
                    printed = self.print_picture(model, quality, pixels, sample_type)[:30, :45]
                    # Without a curve file 8-bit rasters print straight and so heavy; colours must hold all the same.
                    errors[bits] = np.abs(printed - original).mean()
                    self.assertLess(errors[bits], 34)
                    for channel in range(3):
                        self.assertGreater(np.corrcoef(printed[..., channel].ravel(),
                                                       original[..., channel].ravel())[0, 1], 0.96)
            # 16-bit rasters go through the grid, which is made for this model of the print.
            with self.subTest(model=model, quality=quality):
                self.assertLess(errors[16], errors[8])

    def test_full_colours_keep_their_hue(self):
        # Red, green, blue, cyan, magenta and yellow, then three grays.
        colours = np.array([(255, 0, 0), (0, 255, 0), (0, 0, 255), (0, 255, 255), (255, 0, 255), (255, 255, 0),
                            (64, 64, 64), (128, 128, 128), (192, 192, 192)], np.uint8)
        patches = colours[None].repeat(30, axis=0).repeat(30, axis=1)
        for model, quality in ("hp5060", 0), ("HP130", 1), ("HP30", 6):
            for sample_type in np.uint8, np.uint16:
                with self.subTest(model=model, quality=quality, bits=8 * np.dtype(sample_type).itemsize):
                    printed = self.print_picture(model, quality, patches, sample_type)[1, :27].reshape(9, 3, 3)
                    printed = printed.mean(axis=1)
                    full = colours[:6] == 255
                    # What is full gets no ink, what is none as much as the colour's inks make.
                    self.assertTrue(np.all(printed[:6][full] > 250), printed[:6])
                    self.assertTrue(np.all(printed[:6][~full] < 40), printed[:6])
                    grays = printed[6:]
                    self.assertTrue(np.all(np.ptp(grays, axis=1) < 4), grays)
                    self.assertTrue(np.all(np.diff(grays.mean(axis=1)) > 30), grays)


if __name__ == "__main__":
    unittest.main()
