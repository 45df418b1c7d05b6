"""gw_surecolor_p900 for the SureColor P900 and P700: its answers, its TIFF pages, and its refusal without the kit."""

import plistlib
import socket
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


class P900(unittest.TestCase):
    def setUp(self):
        self.sink = self.enterContext(TcpSink())
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.gateways = Gateways(self.folder, self.sink.device)

    def run_model(self, model, *options, stream=b""):
        return subprocess.run([str(PRODUCT / "drivers" / model), "-p", PRINTER, *map(str, options)], input=stream,
                              env=self.gateways.env, cwd=self.folder, capture_output=True, timeout=120)

    def test_the_query_replies(self):
        for model, type_word, width in ("gw_surecolor_p900", 0x26305B05, 17.25), ("epsonscp700", 0x26305B01, 13.25):
            with self.subTest(model):
                reply = self.run_model(model, "-q").stdout
                flags, found, width_dots, length_dots, width_in = struct.unpack_from("<2I2if", reply, 4)
                self.assertEqual((flags, found, width_dots, length_dots, width_in),
                                 (0xC0000208, type_word, int(720 * width), 720 * 1200, width))
                self.assertEqual(reply[128:140].rstrip(b"\0"), b"Letter")
                self.assertEqual(reply[248:260].rstrip(b"\0"), b"SuperPhoto")
                self.assertEqual(struct.unpack_from("<2I", reply, 368), (1, 100))
                self.assertEqual(struct.unpack_from("<2I", reply, 452), (1, 720))

    def test_the_descriptions_are_their_property_lists(self):
        for model, pages in ("gw_surecolor_p900", 25), ("EPSONSCP700", 20):
            with self.subTest(model):
                if model.isupper():
                    (self.folder / model).symlink_to(PRODUCT / "drivers/gw_surecolor_p900")
                    block = subprocess.run([self.folder / model, "-Q"], capture_output=True).stdout
                else:
                    block = self.run_model(model, "-Q").stdout
                self.assertEqual(struct.unpack_from("<2I", block), (len(block), 8))
                description = plistlib.loads(block[8:])
                self.assertEqual((len(description["Media"]), len(description["PageSizes"])), (16, pages))
                self.assertEqual(description["Qualities"][0], "Super Photo")
                self.assertEqual([param["Command"] for param in description["ExtendedParams"]],
                                 ["-g", "-O", "-G", "-B"])

    def test_the_status_tries_port_9100_and_printing_needs_the_kit(self):
        with socket.socket() as probe:
            nothing_on_9100 = probe.connect_ex(("127.0.0.1", 9100)) != 0
        if nothing_on_9100:
            result = self.run_model("gw_surecolor_p900", "-S")
            self.assertEqual((result.returncode, result.stdout), (0, struct.pack("<I", 1)))
        result = self.run_model("gw_surecolor_p900", stream=raster_stream(np.zeros((4, 4, 3), np.uint8)))
        self.assertEqual(result.returncode, 16)
        self.assertEqual(result.stderr.decode(),
                         f"Error: the print-engine kit {self.folder}/HTM/P900/E_WHM3AH.so is not installed.\n")
        self.assertEqual(self.sink.jobs, [])
        (self.folder / "ov_config").unlink()
        self.assertEqual(self.run_model("gw_surecolor_p900").returncode, 4)

    def test_a_file_page_is_the_paper_with_the_picture_within_its_margins(self):
        pixels = np.random.default_rng(4).integers(0, 255, (20, 30, 3), np.uint8)
        result = self.run_model("gw_surecolor_p900", "-c", "-o", self.folder / "page",
                                stream=raster_stream(pixels, x=3, y=4, dpi=(100, 100)))
        self.assertEqual(result.returncode, 0, result.stderr)
        with Image.open(self.folder / "page.tif") as image:
            page = np.asarray(image)
        # Letter at 100 ppi; the sheet's margins are 0.12 inch.
        self.assertEqual(page.shape, (1100, 850, 3))
        np.testing.assert_array_equal(page[16:36, 15:45], pixels)
        info = tiffinfo(self.folder / "page.tif")
        for field in ("Image Width: 850 Image Length: 1100", "Resolution: 100, 100 pixels/inch", "Bits/Sample: 8",
                      "Samples/Pixel: 3", "Photometric Interpretation: RGB color", "Rows/Strip: 1100"):
            self.assertIn(field, info)


if __name__ == "__main__":
    unittest.main()
