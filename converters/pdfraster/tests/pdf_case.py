"""What the tests of pdfraster share."""

import os
import tempfile
import unittest
from pathlib import Path
from unittest import mock

import numpy as np

from converter_stream import convert

PROFILES = Path("/usr/share/color/icc/ghostscript")
PRESS = PROFILES / "default_cmyk.icc"
GRAY = PROFILES / "default_gray.icc"
WIDE_RGB = PROFILES / "a98.icc"
SRGB = PROFILES / "srgb.icc"
PROCESS = ["Cyan", "Magenta", "Yellow", "Black"]
# One pixel for each point.
AT_72_DPI = ("-tn", 0, "-dpi", 72)


def noise(*shape):
    return np.random.default_rng(sum(shape)).integers(0, 256, shape, np.uint8)


def plane_options(names):
    return ["-separ", *[word for name in names for word in ("-sc", name)]]


def read_planes(stream, count):
    """An array of planes, rows and columns; 255 is no ink."""
    rows, columns = stream.header.data_rows, stream.header.data_columns
    return np.frombuffer(stream.take(rows * count * columns), np.uint8).reshape(rows, count, columns).swapaxes(0, 1)


class PdfCase(unittest.TestCase):
    """Each test has a folder of its own, which is also the data root."""

    def setUp(self):
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.enterContext(mock.patch.dict(os.environ, ZEDIDIRI=str(self.folder)))

    def save(self, pdf, catalogue=""):
        return pdf.save(self.folder / "page.pdf", catalogue)

    def install_blend_profile(self):
        (self.folder / "color").mkdir()
        (self.folder / "color/DefCmykBlend.icm").write_bytes(PRESS.read_bytes())

    def stream(self, path, *options):
        return convert("pdfraster", *AT_72_DPI, *options, path)

    def pixels(self, path, *options):
        stream = self.stream(path, *options)
        stream.profile()
        pixels = stream.pixels()
        self.assertEqual(stream.rest(), b"")
        return pixels

    def planes(self, path, names, *options):
        stream = self.stream(path, *plane_options(names), *options)
        stream.profile()
        planes = read_planes(stream, stream.count())
        self.assertEqual(stream.rest(), b"")
        return planes

    def assert_close(self, actual, expected, levels=0):
        difference = np.abs(np.asarray(actual, np.int16) - np.asarray(expected, np.int16))
        self.assertLessEqual(difference.max(), levels, f"at {np.unravel_index(difference.argmax(), difference.shape)}")
