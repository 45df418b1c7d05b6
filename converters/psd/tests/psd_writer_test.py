"""Photoshop documents written from converter streams, read back by psd-tools and by psdraster."""

import os
import resource
import signal
import struct
import subprocess
import tempfile
import unittest
from pathlib import Path

import numpy as np
from numpy.testing import assert_array_equal
from psd_tools import PSDImage

from converter_stream import CONTOUR_DOCUMENT, LAB, convert
from picture_files import noise
from product import TOOLS

GRAY, RGB, CMYK, PSD_LAB = 1, 3, 4, 9
# Odd lengths, so that both paddings show.
PROFILE = b"profile of odd length"
CONTOUR = b"contour document"[:-1]


def stream(pixels, alpha=False, lab=False, profile=b""):
    """A converter's stream of these pixels: 16-bit samples little-endian, alpha first."""
    rows, columns, samples = pixels.shape
    header = struct.pack(">10i2f", rows, columns, samples, pixels.itemsize, int(alpha), LAB if lab else 0, 0,
                         len(profile), rows, columns, 0, 0)
    return header + profile + pixels.astype(pixels.dtype.newbyteorder("<")).tobytes()


def psd_write(target, data, *options):
    return subprocess.run([TOOLS / "psd_write", target, *map(str, options)], input=data, capture_output=True,
                          timeout=60)


class PsdWriter(unittest.TestCase):
    def setUp(self):
        folder = tempfile.TemporaryDirectory()
        self.addCleanup(folder.cleanup)
        self.folder = Path(folder.name)
        self.target = self.folder / "picture_withContour.psd"

    def write(self, data, *options):
        result = psd_write(self.target, data, *options)
        self.assertEqual(result.returncode, 0, result.stderr.decode(errors="replace"))

    def test_every_kind_of_stream(self):
        contour = self.folder / "contour"
        contour.write_bytes(CONTOUR)
        for mode, colours, alpha, lab in [(GRAY, 1, False, False), (GRAY, 1, True, False), (RGB, 3, False, False),
                                          (RGB, 3, True, False), (CMYK, 4, False, False), (CMYK, 4, True, False),
                                          (PSD_LAB, 3, False, True)]:
            for dtype in np.uint8, np.uint16:
                with self.subTest(mode=mode, alpha=alpha, dtype=dtype):
                    source = noise(7, 5, colours + alpha, dtype, seed=mode)
                    self.write(stream(source, alpha, lab, PROFILE), "-contour", contour, "-dpi", 300.3)
                    psd = PSDImage.open(self.target)
                    header = psd._record.header
                    self.assertEqual((header.channels, header.height, header.width, header.depth, header.color_mode),
                                     (colours + alpha, 7, 5, 8 * source.itemsize, mode))
                    resources = psd.image_resources
                    self.assertEqual((resources.get_data(1039), resources.get_data(56027)), (PROFILE, CONTOUR))
                    resolution = resources.get_data(1005)
                    fixed = round(float(np.float32(300.3)) * 65536)
                    self.assertEqual((resolution.horizontal, resolution.horizontal_unit, resolution.width_unit,
                                      resolution.vertical, resolution.vertical_unit, resolution.height_unit),
                                     (fixed, 1, 1, fixed, 1, 1))

                    # The document keeps transparency after the colours, and CMYK as what is left of the paper.
                    full = np.iinfo(dtype).max
                    colour = source[..., alpha:]
                    expected = np.dstack([full - colour if mode == CMYK else colour, source[..., :alpha]])
                    if alpha and mode != GRAY:
                        # psd-tools takes the colours of a transparent composite as matted with white; its planes
                        # are the samples as stored.
                        planes = psd._record.image_data.get_data(header)
                        big = np.dtype(dtype).newbyteorder(">")
                        read = np.dstack([np.frombuffer(plane, big).reshape(7, 5) for plane in planes])
                    else:
                        read = np.rint(np.atleast_3d(psd.numpy()) * full).astype(dtype)
                    assert_array_equal(read, expected)

                    converted = convert("psdraster", "-profile", self.target)
                    self.assertEqual(converted.header.flags, LAB if lab else 0)
                    self.assertEqual(converted.profile(), PROFILE)
                    self.assertEqual(converted.rest(), stream(np.ascontiguousarray(colour))[48:])
                    contours = convert("psdraster", "-profile", "-contours", "-hdronly", self.target)
                    self.assertEqual((contours.header.flags, contours.rest()),
                                     (CONTOUR_DOCUMENT | (LAB if lab else 0), CONTOUR))

    def test_layout_of_the_resources(self):
        source = noise(3, 9, 3, np.uint16)
        planes = 2 * 3 * 9 * 3
        self.write(stream(source))
        data = self.target.read_bytes()
        # Colour mode data, resources, layers: all empty; then raw compression.
        self.assertEqual(data[26:40], bytes(14))
        self.assertEqual(len(data), 40 + planes)
        # The first plane, big-endian.
        self.assertEqual(data[40:44], struct.pack(">2H", *source[0, :2, 0]))

        self.write(stream(source, profile=PROFILE), "-dpi", 72)
        data = self.target.read_bytes()
        resources = 10 + 12 + len(PROFILE) + 1 + 10 + 2 + 16
        self.assertEqual(struct.unpack(">I", data[30:34])[0], resources)
        self.assertEqual(data[34:52], b"8BIM\x04\x0f\x0aICCProfile\x00")
        self.assertEqual(data[52:56], struct.pack(">I", len(PROFILE)))
        self.assertEqual(data[56 + len(PROFILE)], 0)
        self.assertEqual(data[57 + len(PROFILE):57 + len(PROFILE) + 8], b"8BIM\x03\xed\x00\x00")
        self.assertEqual(len(data), 34 + resources + 6 + planes)

    def test_rows_in_any_order_give_the_same_document(self):
        data = stream(noise(6, 11, 4, np.uint16), alpha=True, profile=PROFILE)
        self.write(data)
        top_down = self.target.read_bytes()
        self.write(data, "-bottom-up")
        self.assertEqual(self.target.read_bytes(), top_down)

    def test_a_failed_document_leaves_the_target_as_it_was(self):
        self.target.write_bytes(b"earlier document")
        good = stream(noise(4, 4, 3))
        for data, message in [(good[:-1], "ends early"), (stream(noise(4, 4, 2)), "2 colour samples"),
                              (stream(noise(2, 30001, 1)), "cannot be 30001 by 2")]:
            with self.subTest(message=message):
                result = psd_write(self.target, data)
                self.assertEqual(result.returncode, 1)
                self.assertIn(message, result.stderr.decode())
                self.assertEqual(self.target.read_bytes(), b"earlier document")
                self.assertEqual(sorted(os.listdir(self.folder)), [self.target.name])
        # A disk that fills up: the file may grow to 1000 bytes only.
        def small_disk():
            resource.setrlimit(resource.RLIMIT_FSIZE, (1000, 1000))
            signal.signal(signal.SIGXFSZ, signal.SIG_IGN)

        result = subprocess.run([TOOLS / "psd_write", self.target], input=stream(noise(40, 40, 3)),
                                capture_output=True, timeout=60, preexec_fn=small_disk)
        self.assertEqual(result.returncode, 1)
        self.assertIn("File too large", result.stderr.decode())
        self.assertEqual(self.target.read_bytes(), b"earlier document")
        self.assertEqual(sorted(os.listdir(self.folder)), [self.target.name])
        result = psd_write(self.folder / "missing" / "picture.psd", good)
        self.assertEqual(result.returncode, 1)
        self.assertIn("missing", result.stderr.decode())


if __name__ == "__main__":
    unittest.main()
