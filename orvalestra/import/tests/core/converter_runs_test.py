"""The layout program's converter runs on real converters: the converter that reads a file whatever its suffix, the
preview, the whole picture turned, and the full-resolution read, judged by Pillow and by numpy models."""

import subprocess
import tempfile
import unittest
from pathlib import Path

import numpy as np
from PIL import Image

from picture_files import CMYK, noise, write_png, write_psd, write_tiff
from product import PRODUCT, TOOLS

PROBE = TOOLS / "converter_probe"
FILTERS = PRODUCT / "filters"
# The quarter-turn codes as numpy's turns to the left.
TURNS = {0: 0, 1: 1, 2: 2, 3: 3}


def probe(*arguments):
    return subprocess.run([PROBE, *map(str, arguments)], capture_output=True, text=True, timeout=120)


def picture_of(result, out):
    """The pixels and alpha that the probe wrote, as arrays of rows and columns."""
    if result.returncode != 0:
        raise AssertionError(f"the probe ended with {result.returncode}: {result.stderr}")
    words = result.stdout.split()
    fields = dict(zip(words[::2], map(int, words[1::2])))
    data = out.read_bytes()
    dtype = np.dtype("<u2" if fields["bytes"] == 2 else "u1")
    shape = (fields["rows"], fields["columns"], fields["channels"])
    pixels = np.frombuffer(data, dtype, int(np.prod(shape))).reshape(shape)
    alpha = np.frombuffer(data[pixels.nbytes:], "u1").reshape(shape[:2]) if fields["alpha"] else None
    return fields["kind"], pixels, alpha


def flattened(pixels, ink):
    """Colour over the paper, truncated, alpha being the first sample: white for RGB, no ink for CMYK."""
    full = np.iinfo(pixels.dtype).max
    alpha = pixels[..., :1].astype(np.uint64)
    paper = 0 if ink else full
    return ((pixels[..., 1:].astype(np.uint64) * alpha + paper * (full - alpha)) // full).astype(pixels.dtype)


class ConverterRuns(unittest.TestCase):
    def setUp(self):
        self.folder = Path(tempfile.mkdtemp())
        rgb = noise(37, 53, 3, seed=4)
        self.rgb = rgb
        # Each file carries a suffix that names another converter.
        self.files = {
            1: write_tiff(self.folder / "tiff.png", rgb),
            4: self.jpeg(self.folder / "jpeg.tif", rgb),
            5: write_psd(self.folder / "psd.jpg", rgb, 3),
            6: write_png(self.folder / "png.psd", rgb, 2),
        }

    @staticmethod
    def jpeg(path, pixels):
        Image.fromarray(pixels).save(path, "JPEG", quality=95)
        return path

    def expected(self, kind):
        if kind == 4:
            return np.asarray(Image.open(self.files[4]).convert("RGB"))
        return np.asarray(Image.open(self.files[kind]).convert("RGB")) if kind != 5 else self.rgb

    def test_the_first_converter_that_reads_a_file_names_its_kind_whatever_the_suffix(self):
        out = self.folder / "out"
        for kind, path in self.files.items():
            with self.subTest(kind=kind):
                found, pixels, alpha = picture_of(probe("preview", FILTERS, path, 4096, out), out)
                self.assertEqual(found, kind)
                self.assertIsNone(alpha)
                # The preview has sides of a multiple of 4, so it is the picture stretched a little; its size says it.
                self.assertEqual(pixels.shape, (40, 56, 3))

    def test_whole_pictures_equal_pillows_pixels_turned(self):
        out = self.folder / "out"
        for kind in self.files:
            for code, turns in TURNS.items():
                with self.subTest(kind=kind, code=code):
                    _, pixels, _ = picture_of(probe("turned", FILTERS, kind, self.files[kind], code, out), out)
                    expected = np.rot90(self.expected(kind), turns)
                    difference = np.abs(pixels.astype(int) - expected.astype(int))
                    # Two JPEG decoders may round their transforms apart by a level.
                    self.assertLessEqual(difference.max(), 1 if kind == 4 else 0)

    def hires(self, path, columns, rows, channels, depth, code, where):
        out = self.folder / f"hires-{where}-{code}"
        result = probe("hires", FILTERS, 1, path, columns, rows, channels, depth, code, where, out)
        dtype = np.dtype("<u2" if depth == 2 else "u1")
        shape = (rows, columns, channels) if code in (0, 2) else (columns, rows, channels)
        return result, np.frombuffer(out.read_bytes(), dtype).reshape(shape)

    def test_full_resolution_reads_equal_a_model_in_memory_and_in_work_files(self):
        cases = {
            "rgb 8": (noise(13, 21, 3, seed=5), False, ()),
            "rgb 16": (noise(13, 21, 3, np.uint16, seed=6), False, ()),
            "cmyk 8": (noise(13, 21, 4, seed=7), True, ()),
            "rgba 8": (noise(13, 21, 4, seed=8), False, (2,)),
            "rgba 16": (noise(13, 21, 4, np.uint16, seed=9), False, (2,)),
            "cmyka 16": (noise(13, 21, 5, np.uint16, seed=10), True, (2,)),
        }
        for name, (stored, ink, extra) in cases.items():
            path = write_tiff(self.folder / (name.replace(" ", "") + ".tif"), stored,
                              photometric=CMYK if ink else None, extra=extra)
            # The stream puts alpha first.
            delivered = np.concatenate([stored[..., -1:], stored[..., :-1]], axis=2) if extra else stored
            model = flattened(delivered, ink) if extra else delivered
            channels, depth = model.shape[2], stored.itemsize
            for code, turns in TURNS.items():
                for where in ("memory", "file"):
                    with self.subTest(name=name, code=code, where=where):
                        result, held = self.hires(path, 21, 13, channels, depth, code, where)
                        self.assertEqual(result.stdout.strip(), "complete", result.stderr)
                        np.testing.assert_array_equal(held, np.rot90(model, turns))

    def test_a_file_that_changed_since_it_was_measured_fails_and_says_so(self):
        path = write_tiff(self.folder / "changed.tif", noise(13, 21, 3, seed=11))
        for where in ("memory", "file"):
            result, held = self.hires(path, 21, 14, 3, 1, 1, where)
            self.assertEqual(result.returncode, 1)
            self.assertIn("21 x 13", result.stdout)
            self.assertFalse(held.any())


if __name__ == "__main__":
    unittest.main()
