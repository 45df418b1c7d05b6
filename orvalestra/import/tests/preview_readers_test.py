"""The browsers' pictures of TIFF, JPEG and Photoshop files: their sizes, their pixels as Pillow reads the files,
and the thumbnail cache that keeps them, read back with plistlib."""

import os
import plistlib
import shutil
import struct
import subprocess
import tempfile
import unittest
from pathlib import Path

import numpy as np
from PIL import Image

from picture_files import write_psd
from product import TOOLS

PROBE = TOOLS / "import_probe"


def write_tiff(path, samples, photometric, byte_order="<", extra=()):
    """An uncompressed TIFF of one strip, written by the format's rules, so that every field is as the test says."""
    samples = np.asarray(samples)
    rows, columns = samples.shape[:2]
    channels = samples.shape[2] if samples.ndim == 3 else 1
    bits = samples.dtype.itemsize * 8
    data = samples.astype(samples.dtype.newbyteorder(byte_order)).tobytes()
    entries = [(256, 4, 1, columns), (257, 4, 1, rows), (258, 3, 1, bits), (259, 3, 1, 1), (262, 3, 1, photometric),
               (273, 4, 1, 0), (277, 3, 1, channels), (278, 4, 1, rows), (279, 4, 1, len(data)), *extra]
    entries.sort()
    header = 8
    directory = 2 + 12 * len(entries) + 4
    bits_offset = header + directory
    data_offset = bits_offset + 2 * channels
    out = bytearray(b"II*\0" if byte_order == "<" else b"MM\0*")
    out += struct.pack(byte_order + "I", header)
    out += struct.pack(byte_order + "H", len(entries))
    for tag, kind, count, value in entries:
        if tag == 258:
            count, value = channels, (bits if channels == 1 else bits_offset)
        if tag == 273:
            value = data_offset
        if kind == 3 and count == 1:
            out += struct.pack(byte_order + "HHIHH", tag, kind, count, value, 0)
        else:
            out += struct.pack(byte_order + "HHII", tag, kind, count, value)
    out += struct.pack(byte_order + "I", 0)
    out += struct.pack(byte_order + "H" * channels, *[bits] * channels)
    out += data
    Path(path).write_bytes(out)


class Previews(unittest.TestCase):
    def setUp(self):
        self.folder = Path(tempfile.mkdtemp())
        self.addCleanup(shutil.rmtree, self.folder)

    def preview(self, kind, path, cache=None):
        out = self.folder / "preview.png"
        out.unlink(missing_ok=True)
        command = [PROBE, "preview", kind, path, out] + ([cache] if cache else [])
        code = subprocess.run(command, check=False).returncode
        self.assertIn(code, (0, 1))
        return Image.open(out) if code == 0 else None

    def test_gray_tiffs_look_as_pillow_shows_them_whatever_their_interpretation_depth_and_byte_order(self):
        ramp = np.arange(64 * 48).reshape(48, 64)
        for bits, photometric, order in [(b, p, o) for b in (8, 16) for p in (0, 1) for o in "<>"]:
            with self.subTest(bits=bits, photometric=photometric, order=order):
                values = (ramp * 21 % (1 << bits)).astype(np.uint8 if bits == 8 else np.uint16)
                path = self.folder / f"gray{bits}{photometric}{'le' if order == '<' else 'be'}.tif"
                write_tiff(path, values, photometric, order)
                shown = np.asarray(self.preview("tiff", path).convert("L"))
                # By the format: white is the samples' top for photometric 1 and their bottom for 0.
                high = values.astype(np.int64) >> (bits - 8)
                np.testing.assert_array_equal(shown, high if photometric == 1 else 255 - high)
                # Pillow applies the interpretation to 8-bit gray, and to 16-bit gray of photometric 1 only.
                if bits == 8 or photometric == 1:
                    read = np.asarray(Image.open(path), dtype=np.int64) >> (bits - 8)
                    np.testing.assert_array_equal(shown, read)

    def test_colour_tiffs_and_refusals(self):
        rgb = np.random.default_rng(1).integers(0, 256, (40, 60, 3), np.uint8)
        write_tiff(self.folder / "rgb.tif", rgb, 2)
        np.testing.assert_array_equal(np.asarray(self.preview("tiff", self.folder / "rgb.tif").convert("RGB")), rgb)
        # Grey with alpha has two samples; planar colour lies in planes.
        write_tiff(self.folder / "ga.tif", np.zeros((8, 8, 2), np.uint8), 1, extra=[(338, 3, 1, 2)])
        self.assertIsNone(self.preview("tiff", self.folder / "ga.tif"))
        write_tiff(self.folder / "planar.tif", rgb, 2, extra=[(284, 3, 1, 2)])
        self.assertIsNone(self.preview("tiff", self.folder / "planar.tif"))

    def test_large_and_thin_pictures_fit_into_128_and_lzw_is_read(self):
        for (width, height), expected in [((4000, 3000), (128, 96)), ((130, 10), (128, 12)), ((1000, 3), (128, 4))]:
            with self.subTest(size=(width, height)):
                picture = Image.new("RGB", (width, height), (200, 30, 90))
                picture.save(self.folder / "big.jpg", quality=95)
                picture.save(self.folder / "big.tif", compression="tiff_lzw")
                for kind, name in (("jpeg", "big.jpg"), ("tiff", "big.tif")):
                    shown = self.preview(kind, self.folder / name)
                    self.assertEqual(shown.size, expected, kind)
                    self.assertLessEqual(np.abs(np.asarray(shown.convert("RGB"), int) - (200, 30, 90)).max(), 6)

    def test_cmyk_jpegs_show_their_ink_as_colour(self):
        Image.new("CMYK", (64, 32), (0, 255, 255, 0)).save(self.folder / "red.jpg", quality=95)
        shown = np.asarray(self.preview("jpeg", self.folder / "red.jpg").convert("RGB"), int)
        self.assertLessEqual(np.abs(shown - (255, 0, 0)).max(), 8)

    def test_photoshop_documents_keep_their_proportions_unrounded_and_16_bits_look_as_8(self):
        gray = np.random.default_rng(2).integers(0, 256, (200, 300, 1), np.uint8)
        eight = write_psd(self.folder / "eight.psd", gray, 1)
        sixteen = write_psd(self.folder / "sixteen.psd", gray.astype(np.uint16) * 257, 1)
        cache = self.folder / "BThumbnailsCache"
        shown = self.preview("border", eight, cache)
        self.assertEqual(shown.size, (128, 85))
        np.testing.assert_array_equal(np.asarray(self.preview("border", sixteen).convert("L")),
                                      np.asarray(shown.convert("L")))
        with open(cache, "rb") as file:
            (entry,) = plistlib.load(file, fmt=plistlib.FMT_XML).values()
        self.assertEqual(entry["Thumbnail_WHRatio"], 1.5)

    def test_the_cache_serves_an_untouched_file_reads_a_changed_one_and_plistlib_reads_it(self):
        cache = self.folder / "ThumbnailsCache"
        path = self.folder / "sub/blue.tif"
        path.parent.mkdir()
        write_tiff(path, np.full((16, 16, 3), (0, 0, 255), np.uint8), 2)
        self.preview("tiff", path, cache)
        with open(cache, "rb") as file:
            entries = plistlib.load(file, fmt=plistlib.FMT_XML)
        self.assertEqual(len(entries), 1)
        (entry,) = entries.values()
        self.assertEqual(entry["Thumbnail_File"], str(path).replace("/", "\\"))
        self.assertEqual(entry["Thumbnail_Date"], int(os.stat(path).st_mtime))
        self.assertEqual(entry["Thumbnail_WHRatio"], 0)
        self.assertIn(b"PNG", __import__("base64").b64decode(entry["Thumbnail_Data"])[:8])

        # The file changes but keeps its time: the cached blue picture is shown.
        stat = os.stat(path)
        write_tiff(path, np.full((16, 16, 3), (255, 0, 0), np.uint8), 2)
        os.utime(path, ns=(stat.st_atime_ns, stat.st_mtime_ns))
        self.assertEqual(self.preview("tiff", path, cache).convert("RGB").getpixel((0, 0)), (0, 0, 255))
        # A second later it is read again.
        os.utime(path, (stat.st_atime + 1, stat.st_mtime + 1))
        self.assertEqual(self.preview("tiff", path, cache).convert("RGB").getpixel((0, 0)), (255, 0, 0))


if __name__ == "__main__":
    unittest.main()
