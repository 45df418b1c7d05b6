"""What the gateway answers, and the files that it writes instead of printing."""

import struct
import subprocess
import tempfile
import unittest

import numpy as np
from PIL import Image

from gateway_stream import Gateways, raster_header, raster_stream


class GatewayTest(unittest.TestCase):
    def setUp(self):
        self.gateways = Gateways(self.enterContext(tempfile.TemporaryDirectory()))
        self.root = self.gateways.root

    def answer(self, *command, **options):
        result = self.gateways.run(*command, **options)
        self.assertEqual((result.returncode, result.stderr), (0, b""))
        return result.stdout


class Answers(GatewayTest):
    def test_query_reply(self):
        reply = self.answer("epson3800", "-q", "-s", 1, "-o", "unused.tif")
        self.assertEqual(len(reply), 500)
        self.assertEqual(struct.unpack_from("<5I2f5I2f", reply),
                         (0, 0xE0000208, 0x06303905, 11904, 15504, 17, 1200, 360, 0, 0, 7, 10, 8.5, 14))
        self.assertEqual(reply[128 + 6 * 12:][:12], b"4012".ljust(12, b"\0"))
        self.assertEqual(reply[248 + 12:][:24], b"1440 as 4P\0\x001440 4-Pass\0")
        self.assertEqual(struct.unpack_from("<5I", reply, 452), (4, 180, 360, 720, 1440))
        self.assertEqual(struct.unpack_from("<I", self.answer("epson3800", "-I", 4, "-q"), 4), (0xE0000200,))

    def test_description(self):
        block = self.answer("epson3800", "-Q")
        self.assertEqual(len(block), 611)
        self.assertEqual(struct.unpack_from("<7I2f23I", block),
                         (611, 6, 0, 0xA0000008, 3, 11904, 19824, 17, 1200, 0, 360, 0, 0, 0, 4, 0, 7, 10, 6, 16, 12, 3)
                         + (0,) * 10)
        names = block[200:-160].decode().split("\0")
        self.assertEqual(names[6:9] + names[15:19] + names[-3:], [
            "4012", "2880", "1440 as 4P", " 720 HS", " 360 HS", "KCMYcm Pigment", "KMCMYcm Pigment", "Front Manual",
            "Rear Manual", ""])
        np.testing.assert_allclose(np.frombuffer(block[-160:-96], "<f4") * 360,
                                   [42] * 8 + [-71] * 4 + [-41, -41, -15, -15], rtol=1e-6)

    def test_a_roll_printer_lists_a_page_of_its_full_width_and_prints_on_it(self):
        # Widest model, its page count, the last page's name and size; then the printable size that -s of the last
        # page gives at 1440 dots an inch, the roll's margins of 42/360 inch taken off each side.
        cases = {"epson3880": (7, b"4012", (12, 18), (12 - 84 / 360, 18 - 84 / 360)),
                 "epson7900": (8, b"Roll 24in", (24, 24), (24 - 84 / 360, 24 - 84 / 360)),
                 "epson9900": (8, b"Roll 44in", (44, 44), (44 - 84 / 360, 44 - 84 / 360)),
                 "epson11880": (8, b"Roll 64in", (64, 64), (64 - 84 / 360, 64 - 84 / 360))}
        for model, (count, name, size, printable) in cases.items():
            with self.subTest(model):
                reply = self.answer(model, "-q", "-s", count - 1)
                self.assertEqual(struct.unpack_from("<I", reply, 0x28), (count,))
                self.assertEqual(reply[0x80 + 12 * (count - 1):][:12].rstrip(b"\0"), name)
                self.assertEqual(struct.unpack_from("<2f", reply, 0x30 + 8 * (count - 1)), size)
                self.assertEqual(struct.unpack_from("<2i", reply, 0x0C), tuple(round(side * 1440) for side in printable))
                self.assertEqual(struct.unpack_from("<2i", self.answer(model, "-q", "-s", 9), 0x0C),
                                 struct.unpack_from("<2i", reply, 0x0C), "an index past the list takes its last page")
                described = self.answer(model, "-Q")
                self.assertEqual(struct.unpack_from("<I", described, 64), (count,))
                self.assertIn(name + b"\0", described)

    def test_each_link_is_its_own_model(self):
        # Type word, width; counts of qualities, ink sets, margins, borderless widths and sources; option word.
        models = {
            "epson3880": (0x06303E05, 17, 10, 6, 16, 12, 3, 0),
            "epsonP600": (0x06303F01, 12.98, 8, 6, 16, 8, 3, 0),
            "epsonP800": (0x06303F05, 17, 8, 6, 16, 12, 3, 0),
            "epson4800": (0x06303705, 17, 10, 16, 20, 7, 2, 0),
            "epson7800": (0x06303702, 24, 10, 16, 16, 11, 0, 0),
            "epson9800": (0x06303703, 44, 10, 16, 16, 11, 0, 0),
            "epson4880": (0x06303A05, 17, 10, 16, 20, 7, 2, 0),
            "epson7880": (0x06303A02, 24, 10, 16, 16, 11, 0, 0),
            "epson9880": (0x06303A03, 44, 10, 16, 16, 11, 0, 0),
            "epson11880": (0x06303B08, 64, 10, 7, 16, 14, 0, 0),
            "epson4900": (0x06303D05, 17, 10, 7, 20, 7, 2, 0),
            "epson7900": (0x06303D02, 24, 10, 7, 16, 14, 0, 0),
            "epson9900": (0x06303D03, 44, 10, 7, 16, 14, 0, 0),
            "epson7890": (0x06303D02, 24, 10, 7, 16, 14, 0, 0),
            "epson9890": (0x06303D03, 44, 10, 7, 16, 14, 0, 0),
            "epson2880": (0x06303C01, 12.98, 8, 12, 16, 8, 3, 1),
            "epson2400": (0x06303801, 12.98, 8, 12, 16, 8, 3, 1),
        } | dict.fromkeys(["gw_stylus7600", "epson2200", "epson4000", "epson9600"], (0, 24, 10, 15, 16, 8, 0, 0))
        for model, expected in models.items():
            with self.subTest(model):
                type_word, width = struct.unpack_from("<I8xf", self.answer(model, "-q"), 8)
                counts = struct.unpack_from("<6I", self.answer(model, "-Q"), 17 * 4)
                self.assertEqual((type_word, round(width, 3), *counts), expected)

    def test_bad_options_are_reported_and_passed_over(self):
        result = self.gateways.run("epson3800", "-z", "-n", 0, "-q")
        program = self.gateways.command("epson3800")[0]
        self.assertEqual(result.stderr.decode(), f"{program}: illegal option -- z\n{program}, error\n")
        self.assertEqual((result.returncode, len(result.stdout)), (0, 500))


class FileOutput(GatewayTest):
    # A printable area of 1 by 0.5 inches.
    PAPER = ("-w", 1 + 84 / 360, "-h", 0.5 + 84 / 360)

    def read_tiff(self, name, dtype):
        """The pixels and the tags, after libtiff has read all of the file without a complaint."""
        path = self.root / name
        self.assertEqual(subprocess.run(["tiffinfo", "-D", path], capture_output=True, check=True).stderr, b"")
        with Image.open(path) as image:
            tags = dict(image.tag_v2)
        strip = path.read_bytes()[tags[273][0]:][:tags[279][0]]
        return np.frombuffer(strip, dtype).reshape(tags[257], tags[256], tags[277]), tags

    def test_the_pixels_lie_at_their_offset_on_blank_paper(self):
        cases = [(3, np.uint8, 5, 7, 2), (1, np.uint16, -4, -4, 1), (4, np.uint16, 170, 170, 5),
                 (3, np.uint8, 999, 0, 2)]
        for samples, dtype, x, y, photometric in cases:
            with self.subTest(samples=samples, x=x):
                white = np.iinfo(dtype).max
                pixels = np.random.default_rng(1).integers(0, white, (20, 31, samples), dtype)
                self.answer("epson3880", *self.PAPER, "-o", "page",
                            stream=raster_stream(pixels, block=b"<x/>", x=x, y=y, dpi=(180, 360)))
                page, tags = self.read_tiff("page.tif", dtype)
                expected = np.full((1100, 1100, samples), 0 if samples == 4 else white, dtype)
                expected[max(y, 0):, max(x, 0):][:20, :31] = pixels
                np.testing.assert_array_equal(page, expected[:180, :180])
                self.assertEqual((tags[262], tags[282], tags[283], len(tags)), (photometric, 180, 360, 12))

    def test_the_profile_is_embedded(self):
        (self.root / "color").mkdir()
        (self.root / "color/paper.icm").write_bytes(b"a profile of odd length")
        self.answer("epson3880", *self.PAPER, "-P", "paper.icm", "-o", "my.tif.bak",
                    stream=raster_stream(np.zeros((1, 1, 3), np.uint8)))
        _, tags = self.read_tiff("my.tif.bak", np.uint8)
        self.assertEqual((tags[34675], tags[273]), (b"a profile of odd length", (48,)))

    def test_a_failure_leaves_no_file(self):
        (self.root / "full.tif").symlink_to("/dev/full")
        whole = raster_stream(np.zeros((4, 4, 3), np.uint8))
        cases = [
            (["-o", "p"], whole[:31], 1, "Error in fread image"),
            (["-o", "p"], whole[:-1], 1, "Error: line 3: got 11 of 12 bytes in get_scanline."),
            (["-o", "p"], raster_header(1, 1, samples=6), 2, "Unsupported Samples Per Pixel (6) in get_image()"),
            (["-o", "p"], raster_header(1, 1, dpi=(0, 360)), 2, "describes no picture"),
            (["-o", "p", "-w", 44, "-h", 300], whole, 2, "does not fit a TIFF file"),
            (["-o", "missing/p"], whole, 7, "Can't open file missing/p.tif, No such file or directory"),
            (["-o", "full"], whole, 7, "No space left on device"),
        ]
        for options, stream, code, message in cases:
            with self.subTest(message):
                result = self.gateways.run("epson9900", *options, stream=stream)
                self.assertEqual(result.returncode, code)
                self.assertIn(message, result.stderr.decode())
                self.assertFalse((self.root / "p.tif").exists())

    def test_a_file_is_always_ready(self):
        self.assertEqual(self.answer("epson3880", "-o", "page", "-S"), bytes(4))


if __name__ == "__main__":
    unittest.main()
