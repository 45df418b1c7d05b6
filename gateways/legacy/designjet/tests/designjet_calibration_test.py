"""Calibration files correct each ink by its own drift, and only files that can be used change anything."""

import tempfile
import unittest

import numpy as np

from gateway_stream import PRINTER, Gateways, raster_stream
from rtl_decoder import decode
from tcp_sink import TcpSink

PAPER = ["-w", 8, "-h", 10]
# "Photo Paper" is media type 7, quality 1 is "Best" on the sheet models.
JOB = ["-M", "Photo Paper", "-d", 1, *PAPER]
SUFFIX = "7_Best"


def chart(gains=(1,) * 6, lines=256):
    """Input levels, then a ramp of black, cyan, magenta, yellow, light cyan and light magenta, each times its gain."""
    levels = np.arange(lines) * 257.0
    ramp = np.arange(lines) * 16.0
    return "".join(" ".join(f"{v:f}" for v in (levels[i], *(min(ramp[i] * g, 4095) for g in gains))) + "\n"
                   for i in range(lines))


class Calibration(unittest.TestCase):
    def setUp(self):
        self.sink = self.enterContext(TcpSink())
        self.gateways = Gateways(self.enterContext(tempfile.TemporaryDirectory()), self.sink.device)
        self.folder = self.gateways.root / "printers" / PRINTER
        self.folder.mkdir(parents=True)

    def files(self, reference, current):
        for prefix, text in ("O", reference), ("C", current):
            path = self.folder / f"{prefix}_{SUFFIX}"
            path.unlink(missing_ok=True)
            if text is not None:
                path.write_text(text)

    def levels(self, stream, *options):
        result = self.gateways.run("HP130", *JOB, *options, stream=stream)
        self.assertEqual(result.returncode, 0)
        return decode(self.sink.job()).levels(), result.stderr.decode()

    def test_identical_files_change_nothing_and_unusable_ones_are_ignored(self):
        stream = raster_stream(np.random.default_rng(3).integers(0, 65535, (30, 200, 3), np.uint16), dpi=(600, 600))
        plain, message = self.levels(stream)
        self.assertEqual(message, "No original calibration data found\n.")
        # This printer knows only the full chart: one of every third level is as short as any other.
        for reference, current, warned in ((chart(), chart(), False), (chart(), chart(lines=20), True),
                                           (chart(lines=86), chart(lines=86), True),
                                           (chart(), "0 1 2 nonsense\n", True), (chart(gains=[0.05] * 6), chart(), True),
                                           (chart(), None, True)):
            self.files(reference, current)
            levels, message = self.levels(stream)
            np.testing.assert_array_equal(levels, plain)
            self.assertEqual(bool(message), warned, message)

    def test_each_ink_gets_its_own_correction(self):
        for sample_type, full in (np.uint8, 255), (np.uint16, 65535):
            with self.subTest(bits=8 * np.dtype(sample_type).itemsize):
                # Cyan on the left, black on the right.
                pixels = np.zeros((40, 200, 4), sample_type)
                pixels[:, :100, 0] = full // 3
                pixels[:, 100:, 3] = full // 3
                stream = raster_stream(pixels, dpi=(600, 600))
                self.files(None, None)
                plain, _ = self.levels(stream)
                self.files(chart(), chart(gains=[1.2, 1, 1, 1, 1, 1]))
                corrected, _ = self.levels(stream)
                np.testing.assert_array_equal(corrected[:, :, :100], plain[:, :, :100])
                self.assertGreater(corrected[3, :, 100:200].sum(), 1.1 * plain[3, :, 100:200].sum())

    def test_qualities_without_a_name_have_no_calibration(self):
        self.files(chart(), chart(gains=[2] * 6))
        stream = raster_stream(np.zeros((4, 10, 3), np.uint16), dpi=(600, 600))
        for quality in 4, 8:
            result = self.gateways.run("HP130", "-M", "Plain Paper", "-d", quality, *PAPER, stream=stream)
            self.assertEqual((result.returncode, result.stderr), (0, b""))
            self.sink.job()


if __name__ == "__main__":
    unittest.main()
