"""The Exif probes of the JPEG readers, on files to which exiftool wrote the colour space and a thumbnail in either
byte order: the colour space they declare, and the very bytes that exiftool reads back as the thumbnail."""

import io
import shutil
import struct
import subprocess
import tempfile
import unittest
from pathlib import Path

from PIL import Image

from product import TOOLS
from requirements import require_programs

PROBE = TOOLS / "import_probe"
EXIFTOOL = shutil.which("exiftool")


def jpeg(path, size, colour):
    Image.new("RGB", size, colour).save(path, "JPEG", quality=90)


def probe(path, out):
    lines = subprocess.run([PROBE, "exif", str(path), str(out)], capture_output=True, text=True,
                           check=True).stdout.split("\n")
    return lines[0] == "srgb 1", lines[1] == "thumbnail 1"


def exif_segment(data):
    """Offset and length of the TIFF structure in the first Exif APP1 segment."""
    at = 2
    while data[at] == 0xFF:
        marker, length = data[at + 1], struct.unpack_from(">H", data, at + 2)[0]
        if marker == 0xE1 and data[at + 4:at + 10] == b"Exif\0\0":
            return at + 10, length - 8
        at += 2 + length
    raise AssertionError("no Exif segment")


def loop_back_chain(data):
    """The same file with the next-directory field of the last directory in the main chain pointing to the first."""
    start, _ = exif_segment(data)
    order = "<" if data[start:start + 2] == b"II" else ">"
    offset = struct.unpack_from(order + "I", data, start + 4)[0]
    while True:
        count = struct.unpack_from(order + "H", data, start + offset)[0]
        field = start + offset + 2 + 12 * count
        following = struct.unpack_from(order + "I", data, field)[0]
        if following == 0:
            patched = bytearray(data)
            struct.pack_into(order + "I", patched, field, 8)
            return bytes(patched)
        offset = following


class ExifProbes(unittest.TestCase):
    def setUp(self):
        require_programs("exiftool")
        self.folder = Path(tempfile.mkdtemp())
        self.addCleanup(shutil.rmtree, self.folder)
        self.thumbnail = self.folder / "thumbnail.jpg"
        jpeg(self.thumbnail, (32, 24), (200, 30, 40))

    def exif_file(self, order, color_space):
        path = self.folder / f"photo_{order}_{color_space}.jpg"
        jpeg(path, (320, 240), (20, 90, 200))
        subprocess.run([EXIFTOOL, "-q", "-overwrite_original", f"-ExifByteOrder={order}",
                        f"-ColorSpace#={color_space}", f"-ThumbnailImage<={self.thumbnail}", str(path)], check=True)
        return path

    def exiftool_thumbnail(self, path):
        return subprocess.run([EXIFTOOL, "-b", "-ThumbnailImage", str(path)], capture_output=True, check=True).stdout

    def test_colour_space_and_thumbnail_in_both_orders(self):
        for order in ("II", "MM"):
            for color_space, srgb in ((1, True), (0xFFFF, False)):
                with self.subTest(order=order, color_space=color_space):
                    path = self.exif_file(order, color_space)
                    start, _ = exif_segment(path.read_bytes())
                    self.assertEqual(path.read_bytes()[start:start + 2].decode(), order)
                    out = self.folder / "found.jpg"
                    self.assertEqual(probe(path, out), (srgb, True))
                    expected = self.exiftool_thumbnail(path)
                    self.assertEqual(out.read_bytes(), expected)
                    self.assertEqual(Image.open(io.BytesIO(expected)).size, (32, 24))

    def test_a_chain_that_loops_back_ends(self):
        for order in ("II", "MM"):
            with self.subTest(order=order):
                path = self.exif_file(order, 1)
                looping = self.folder / "looping.jpg"
                looping.write_bytes(loop_back_chain(path.read_bytes()))
                out = self.folder / "found.jpg"
                result = subprocess.run([PROBE, "exif", str(looping), str(out)], capture_output=True, text=True,
                                        timeout=20, check=True)
                self.assertEqual(result.stdout.split("\n")[:2], ["srgb 1", "thumbnail 1"])
                self.assertEqual(out.read_bytes(), self.exiftool_thumbnail(path))

    def test_a_file_without_exif(self):
        path = self.folder / "plain.jpg"
        jpeg(path, (16, 16), (0, 0, 0))
        self.assertEqual(probe(path, self.folder / "none.jpg"), (False, False))


if __name__ == "__main__":
    unittest.main()
