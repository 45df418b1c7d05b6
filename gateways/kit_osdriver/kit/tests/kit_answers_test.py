"""gw_surecolor_htm's answers, its TIFF pages, and its refusal to print where the maker's kit is missing."""

import plistlib
import struct
import subprocess
import tempfile
import unittest
from pathlib import Path

import numpy as np
from PIL import Image

from gateway_stream import PRINTER, Gateways, raster_stream
from picture_files import tiffinfo
from product import PRODUCT
from tcp_sink import TcpSink

# Rows whose names print through the system queue in the product; the tests reach them through links of their own.
OWN_LINKS = ("epsonP6000", "epsonP9000", "gw_osdriver")


class KitTest(unittest.TestCase):
    def setUp(self):
        self.sink = self.enterContext(TcpSink())
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.gateways = Gateways(self.folder, self.sink.device)
        for name in OWN_LINKS:
            (self.folder / name).symlink_to(PRODUCT / "drivers/gw_surecolor_htm")

    def run_model(self, model, *options, stream=b"", printer=True):
        program = self.folder / model if model in OWN_LINKS else PRODUCT / "drivers" / model
        words = [str(program), *(["-p", PRINTER] if printer else []), *map(str, options)]
        return subprocess.run(words, input=stream, env=self.gateways.env, cwd=self.folder, capture_output=True,
                              timeout=120)


class Answers(KitTest):
    def test_the_query_reply_of_each_model(self):
        cases = [("epsonP5000", 0x26304505, 17.25, b"A4 210 x 29", b"2880", (360, 720)),
                 ("epsonP5000vt", 0x26304A05, 17.25, b"A4 210 x 29", b"2880", (360, 720)),
                 ("epsonP9000", 0x26304103, 44.25, b"A4 210 x 29", b"2880", (360, 720)),
                 ("epsonSCP10000", 0x26304403, 44.25, b"Letter 8 1/", b"2400 dpi", (300, 600)),
                 ("epsonSCP20000", 0x26304408, 64.25, b"Letter 8 1/", b"2400 dpi", (300, 600)),
                 ("gw_surecolor_htm", 0x26305A02, 24.25, b"Letter 8 1/", b"2400 dpi", (300, 600))]
        for model, type_word, width, page, quality, resolutions in cases:
            with self.subTest(model):
                reply = self.run_model(model, "-q").stdout
                self.assertEqual(len(reply), 500)
                flags, found_type, width_dots, length_dots, width_in, length_in, dpi = struct.unpack_from(
                    "<2I2i2fI", reply, 4)
                self.assertEqual((flags, found_type, width_in, length_in), (0xE0000208, type_word, width, 1200.0))
                self.assertEqual((width_dots, length_dots, dpi), (int(resolutions[0] * width), resolutions[0] * 1200,
                                                                  resolutions[0]))
                self.assertEqual(reply[128:140].rstrip(b"\0"), page)
                self.assertEqual(reply[248:260].rstrip(b"\0"), quality)
                self.assertEqual(struct.unpack_from("<I2I", reply, 452), (2, *resolutions))
        # The P9000's reply, whatever its name's letter case.
        self.assertEqual(struct.unpack_from("<3I", self.run_model("epsonP9000", "-q").stdout, 4)[1:3], (0x26304103,
                                                                                                         15930))

    def test_the_p5000_class_describes_itself_as_kind_664(self):
        for model, pages, sources, widths in ("epsonP5000", 22, [b"Cassette", b"Manual"], 18), \
                                             ("epsonP6000", 33, [b"Manual"], 17):
            with self.subTest(model):
                block = self.run_model(model, "-Q").stdout
                size, kind, status, flags, width_class, width_dots, length_dots = struct.unpack_from("<7I", block)
                self.assertEqual((size, kind, status, flags), (len(block), 664, 0, 0xA0000008))
                self.assertEqual((width_class, width_dots, length_dots), (5 if widths == 18 else 2, 2976, 4209))
                counts = struct.unpack_from("<8I", block, 56)
                self.assertEqual(counts, (2, 0, pages, 6, 4, 16, widths, len(sources)))
                self.assertEqual(struct.unpack_from("<2f", block, 168), (360.0, 720.0))
                texts = block[176 + 8 * pages:].split(b"\0")
                self.assertEqual(texts[0], b"A4 210 x 297 mm")
                self.assertEqual(texts[pages:pages + 10 + len(sources)],
                                 [b"2880", b"1440", b"720", b"2880 HS", b"1440 HS", b"720 HS", b"Photo", b"Matte",
                                  b"GrayPhoto", b"GrayMatte", *sources])
                text_bytes = sum(len(text) + 1 for text in texts[:pages + 10 + len(sources)])
                self.assertEqual(size, (16 + 2 * (pages + 22 + widths)) * 4 + text_bytes)
                margins = struct.unpack_from("<16f", block, size - 4 * (16 + 2 * widths))
                self.assertAlmostEqual(margins[8], -41 / 360, places=6)

    def test_the_larger_models_describe_themselves_with_their_property_lists(self):
        for model, media, pages in ("epsonSCP10000", 43, 49), ("epsonSCP9500", 30, 52), ("gw_surecolor_htm", 30, 52):
            with self.subTest(model):
                block = self.run_model(model, "-Q").stdout
                size, kind = struct.unpack_from("<2I", block)
                self.assertEqual((size, kind), (len(block), 8))
                description = plistlib.loads(block[8:])
                self.assertEqual((len(description["Media"]), len(description["PageSizes"])), (media, pages))
                self.assertEqual(description["Inksets"], ["Photo", "Matte", "Gray Photo", "Gray Matte"])
        p7500 = plistlib.loads(self.run_model("gw_surecolor_htm", "-Q").stdout[8:])
        self.assertTrue(p7500["RollMarginsSetByPrinter"])
        self.assertEqual([param["Command"] for param in p7500["ExtendedParams"]], ["-H", "-O", "-T", "-A", "-k", "-L"])
        self.assertEqual(p7500["Media"][0]["Thickness"], 3)
        p10000 = plistlib.loads(self.run_model("epsonSCP10000", "-Q").stdout[8:])
        self.assertEqual(p10000["BorderlessWidth"][5], "20")
        self.assertEqual(p10000["PageSizes"][6], {"Name": "Super A1 24 x 36 in", "Width": 24.01574803149606,
                                                  "Height": 35.98425196850393})


class Runs(KitTest):
    def test_the_status_needs_only_a_printer_name(self):
        (self.folder / "ov_config").unlink()
        self.assertEqual(self.run_model("epsonP5000", "-S").stdout, b"\0\0\0\0")
        self.assertEqual(self.run_model("epsonP5000", "-S", printer=False).returncode, 5)

    def test_a_print_without_the_kit_ends_before_any_port(self):
        stream = raster_stream(np.zeros((10, 10, 3), np.uint8))
        result = self.run_model("epsonP5000", stream=stream)
        self.assertEqual(result.returncode, 16)
        self.assertEqual(result.stderr.decode(),
                         f"Error: the print-engine kit {self.folder}/HTM/P5000/htm.ini is not installed.\n")
        kit = self.folder / "HTM/P5000"
        kit.mkdir(parents=True)
        (kit / "htm.ini").write_text("[FileSetting]\nCore_Module=E_WHM3AG.DLL\n")
        result = self.run_model("epsonP5000", stream=stream)
        self.assertEqual((result.returncode, result.stderr.decode()),
                         (16, f"Error: the print-engine kit {kit}/E_WHM3AG.so is not installed.\n"))
        self.assertEqual(self.sink.jobs, [])
        self.assertEqual(self.run_model("epsonP5000", printer=False, stream=stream).returncode, 5)
        (self.folder / "ov_config").unlink()
        self.assertEqual(self.run_model("epsonP5000", stream=stream).returncode, 4)

    def test_a_file_page_is_the_paper_with_the_picture_within_its_margins(self):
        pixels = np.random.default_rng(2).integers(0, 255, (30, 40, 3), np.uint8)
        stream = raster_stream(pixels, x=5, y=6, dpi=(100, 100))
        result = self.run_model("epsonP5000", "-c", "-s", "0", "-o", self.folder / "page", stream=stream)
        self.assertEqual(result.returncode, 0, result.stderr)
        tiffinfo(self.folder / "page.tif")
        with Image.open(self.folder / "page.tif") as image:
            page = np.asarray(image)
        # A4 at 100 ppi, the sheet's margins of 7/60 inch: 12 pixels.
        self.assertEqual(page.shape, (1169, 827, 3))
        np.testing.assert_array_equal(page[18:48, 17:57], pixels)
        self.assertTrue((page[:18] == 255).all())

    def test_broken_input_ends_with_one_clear_line(self):
        good = raster_stream(np.zeros((4, 4, 3), np.uint8))
        for stream, code in (good[:20], 1), (good[:-1], 1), (raster_stream(np.zeros((4, 4, 2), np.uint8)), 2):
            with self.subTest(code=code, length=len(stream)):
                result = self.run_model("epsonP5000", "-o", self.folder / "broken", stream=stream)
                self.assertEqual(result.returncode, code)
                self.assertEqual(len(result.stderr.splitlines()), 1, result.stderr)


if __name__ == "__main__":
    unittest.main()
