"""Pictures saved with their contour as Photoshop documents, read back by psd-tools: the pixels are the source laid over
white (CMYK over no ink, and stored inverted as the format keeps it), 16-bit samples keep their value, the profile,
resolution and contour resources are there, also for a path that a command line would have to quote, the contour comes
back through the real converter, and a failed or unwritable conversion leaves no file and the file it would replace
whole."""

import json
import os
import shutil
import struct
import subprocess
import tempfile
import unittest
import zlib
from pathlib import Path

import numpy as np
from PIL import Image, ImageCms
from psd_tools import PSDImage

from product import PRODUCT, TOOLS

TOOL = TOOLS / "contour_tool"
FILTERS = PRODUCT / "filters"
WIDTH, HEIGHT = 120, 80
SQUARE = [[20, 20, 0], [100, 20, 0], [100, 60, 0], [20, 60, 0]]


def ask(request):
    done = subprocess.run([TOOL], input=json.dumps(request), capture_output=True, text=True, timeout=60)
    if done.returncode != 0:
        raise AssertionError(done.stderr)
    return json.loads(done.stdout)


def png(path, samples, colour_type):
    """A PNG of any depth, written by the format's rules: samples is rows x columns x channels of uint8 or uint16."""
    depth = 16 if samples.dtype == np.uint16 else 8
    rows = samples.astype(">u2" if depth == 16 else "u1")
    raw = b"".join(b"\x00" + row.tobytes() for row in rows)

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

    header = struct.pack(">IIBBBBB", samples.shape[1], samples.shape[0], depth, colour_type, 0, 0, 0)
    # 300 pixels an inch, in pixels a metre.
    physical = struct.pack(">IIB", 11811, 11811, 1)
    path.write_bytes(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"pHYs", physical) +
                     chunk(b"IDAT", zlib.compress(raw)) + chunk(b"IEND", b""))


def cmyk_with_alpha_tiff(path, samples):
    """An uncompressed CMYK TIFF with an unassociated alpha sample after the inks, at 300 pixels an inch."""
    rows, columns, _ = samples.shape
    pixels = samples.astype(np.uint8).tobytes()
    # The values that do not fit in an entry follow the header, then the pixels, then the directory.
    bits = struct.pack("<5H", 8, 8, 8, 8, 8)
    resolution = struct.pack("<II", 300, 1)
    bits_at = 8
    resolution_at = bits_at + len(bits)
    pixels_at = resolution_at + len(resolution)
    ifd_at = pixels_at + len(pixels)
    short, long, rational = 3, 4, 5
    entries = [(256, short, 1, columns), (257, short, 1, rows), (258, short, 5, bits_at), (259, short, 1, 1),
               (262, short, 1, 5), (273, long, 1, pixels_at), (277, short, 1, 5), (278, short, 1, rows),
               (279, long, 1, len(pixels)), (282, rational, 1, resolution_at), (283, rational, 1, resolution_at),
               (284, short, 1, 1), (296, short, 1, 2), (338, short, 1, 2)]
    ifd = struct.pack("<H", len(entries))
    for tag, kind, count, value in entries:
        packed = struct.pack("<H", value) + b"\0\0" if kind == short and count == 1 else struct.pack("<I", value)
        ifd += struct.pack("<HHI", tag, kind, count) + packed
    ifd += struct.pack("<I", 0)
    path.write_bytes(b"II*\0" + struct.pack("<I", ifd_at) + bits + resolution + pixels + ifd)


def gradient(channels, full, seed):
    rng = np.random.default_rng(seed)
    return rng.integers(0, full + 1, size=(HEIGHT, WIDTH, channels))


class Saving(unittest.TestCase):
    def setUp(self):
        self.folder = Path(tempfile.mkdtemp(prefix="psd-conversion-"))

    def tearDown(self):
        shutil.rmtree(self.folder, ignore_errors=True)

    def save(self, source, converter, target=None):
        target = target or self.folder / "photo_withContour.psd"
        answer = ask({"do": "topsd", "program": str(FILTERS / converter), "arguments": ["-profile", str(source)],
                      "target": str(target), "polylines": [SQUARE], "size": [WIDTH, HEIGHT],
                      "parameters": {"MinimalContourDiameter": 0.1}})
        return answer, target

    def test_pixels_are_the_source_over_the_paper(self):
        cases = []
        rgba = gradient(4, 255, 1)
        alpha = rgba[:, :, 3:4] / 255
        cases.append(("8-bit RGB with alpha", rgba.astype(np.uint8), 6, "pngraster",
                      np.trunc(rgba[:, :, :3] * alpha + (1 - alpha) * 255) / 255))
        rgb16 = gradient(3, 65535, 2)
        cases.append(("16-bit RGB", rgb16.astype(np.uint16), 2, "pngraster", rgb16 / 65535))
        ga16 = gradient(2, 65535, 3)
        alpha = ga16[:, :, 1:2] / 65535
        cases.append(("16-bit gray with alpha", ga16.astype(np.uint16), 4, "pngraster",
                      np.trunc(ga16[:, :, :1] * alpha + (1 - alpha) * 65535) / 65535))
        for name, samples, colour_type, converter, expected in cases:
            source = self.folder / "photo.png"
            png(source, samples, colour_type)
            answer, target = self.save(source, converter)
            self.assertEqual(answer["code"], 0, f"{name}: {answer['message']}")
            psd = PSDImage.open(target)
            self.assertEqual((psd.width, psd.height, psd.depth), (WIDTH, HEIGHT, 16 if samples.dtype == np.uint16 else 8))
            got = psd.numpy("color")
            # Truncation of the mix may differ by one step, in either direction; nothing more.
            step = 1 / (65535 if psd.depth == 16 else 255)
            self.assertLessEqual(np.abs(got - expected).max(), step * 1.01, name)
            self.assertEqual(got.shape[2], expected.shape[2], name)
            self.assertIn(1005, psd.image_resources.keys(), name)
            self.assertIn(56027, psd.image_resources.keys(), name)

    def test_cmyk_is_stored_inverted_and_its_transparency_lies_over_no_ink(self):
        ink = gradient(4, 255, 4).astype(np.uint8)
        source = self.folder / "photo.tif"
        Image.fromarray(ink, "CMYK").save(source, dpi=(300, 300))
        answer, target = self.save(source, "tifraster")
        self.assertEqual(answer["code"], 0, answer["message"])
        psd = PSDImage.open(target)
        np.testing.assert_allclose(psd.numpy("color"), 1 - ink / 255, atol=1e-6)

        # Half of the pixels are see-through or nearly so: over the paper they carry no ink, not full ink.
        inks_and_alpha = gradient(5, 255, 8)
        inks_and_alpha[:, : WIDTH // 2, 4] = inks_and_alpha[:, : WIDTH // 2, 4] // 8
        cmyka = self.folder / "transparent.tif"
        cmyk_with_alpha_tiff(cmyka, inks_and_alpha)
        answer, target = self.save(cmyka, "tifraster")
        self.assertEqual(answer["code"], 0, answer["message"])
        psd = PSDImage.open(target)
        self.assertEqual(psd.numpy("color").shape, (HEIGHT, WIDTH, 4))
        alpha = inks_and_alpha[:, :, 4:5]
        laid = np.trunc(inks_and_alpha[:, :, :4] * alpha / 255)
        self.assertLessEqual(np.abs(psd.numpy("color") - (1 - laid / 255)).max(), 1.01 / 255)

    def test_the_profile_the_resolution_and_the_contour_travel_with_the_file(self):
        # A path that a command line would have to quote, and a profile of the picture's own.
        source = self.folder / "it's $HOME" / 'a "photo" $1.png'
        source.parent.mkdir()
        profile = ImageCms.ImageCmsProfile(ImageCms.createProfile("sRGB")).tobytes()
        Image.fromarray(gradient(3, 255, 5).astype(np.uint8), "RGB").save(source, dpi=(300, 300), icc_profile=profile)
        answer, target = self.save(source, "pngraster")
        self.assertEqual(answer["code"], 0, answer["message"])
        psd = PSDImage.open(target)
        self.assertEqual(psd.image_resources.get_data(1039), profile)
        resolution = psd.image_resources.get_data(1005)
        # Pixels an inch, in 16.16 fixed point.
        self.assertAlmostEqual(resolution.horizontal / 65536, 300, delta=0.01)
        back = ask({"do": "psdcontours", "path": str(target), "size": [WIDTH, HEIGHT]})
        self.assertTrue(back["read"])
        [entry] = back["entries"]
        self.assertEqual([s[:2] for s in entry["segments"]], [[20, 20], [100, 20], [100, 60], [20, 60]])

    def test_progress_comes_every_fifth_percent(self):
        tall = self.folder / "tall.png"
        png(tall, np.zeros((200, 4, 3), np.uint8), 2)
        answer, _ = self.save(tall, "pngraster")
        self.assertEqual(answer["progress"], list(range(5, 100, 5)))

    def test_failures_leave_no_file_and_the_old_one_whole(self):
        source = self.folder / "photo.png"
        png(source, gradient(3, 255, 6).astype(np.uint8), 2)
        before = self.folder / "photo_withContour.psd"
        before.write_bytes(b"the earlier document")
        broken = self.folder / "broken.png"
        broken.write_bytes(source.read_bytes()[:300])
        locked = self.folder / "locked"
        locked.mkdir()
        locked.chmod(0o500)
        not_a_folder = self.folder / "not a folder"
        not_a_folder.write_bytes(b"a file")
        cases = [("a converter that cannot start", source, "nothing-here", before),
                 ("rows that never come", broken, "pngraster", before),
                 # A folder's path through a file cannot be written by root either.
                 ("a folder that is a file", source, "pngraster", not_a_folder / "photo_withContour.psd")]
        # Root writes where it likes.
        if os.geteuid() != 0:
            cases.append(("a folder that cannot be written", source, "pngraster", locked / "photo_withContour.psd"))
        for name, picture, converter, target in cases:
            answer, _ = self.save(picture, converter, target)
            self.assertEqual(answer["code"], 1, name)
            self.assertNotEqual(answer["message"], "", name)
            if target == before:
                self.assertEqual(before.read_bytes(), b"the earlier document", name)
            else:
                self.assertFalse(target.exists(), name)
        self.assertEqual(sorted(p.name for p in self.folder.iterdir()),
                         ["broken.png", "locked", "not a folder", "photo.png", "photo_withContour.psd"])
        self.assertEqual(not_a_folder.read_bytes(), b"a file")

    def test_a_picture_saved_over_itself_comes_out_whole(self):
        source = self.folder / "photo.png"
        pixels = gradient(3, 255, 7).astype(np.uint8)
        png(source, pixels, 2)
        first, target = self.save(source, "pngraster")
        self.assertEqual(first["code"], 0, first["message"])
        again, _ = self.save(target, "psdraster", target)
        self.assertEqual(again["code"], 0, again["message"])
        np.testing.assert_allclose(PSDImage.open(target).numpy("color"), pixels / 255, atol=1e-6)


if __name__ == "__main__":
    unittest.main()
