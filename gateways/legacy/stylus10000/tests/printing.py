"""What the tests of the Stylus Pro 10000-class gateway share."""

import os
import subprocess
import tempfile
import unittest

import numpy as np

from escp_decoder import decode
from gateway_stream import Gateways, raster_stream
from product import PRODUCT, TOOLS
from tcp_sink import TcpSink

NEWER, OLDER = PRODUCT / "drivers/gw_stylus10600", PRODUCT / "drivers/gw_stylus10000"
# (name, program, build, model number): the newer build also drives the 10000 under its name.
MODELS = [("10000", "gw_stylus10000", "newer", 2), ("10600", "gw_stylus10600", "newer", 4),
          ("5500", "epson5500", "newer", 1), ("1270", "epson1270", "newer", 0), ("2000", "epson2000", "newer", 3),
          ("older 10000", "gw_stylus10000", "older", 2), ("older 5500", "epson5500", "older", 1),
          ("older 1270", "epson1270", "older", 0), ("older 2000", "epson2000", "older", 3)]


def noise(rows, columns, samples=3, dtype=np.uint8, seed=7):
    return np.random.default_rng(seed).integers(0, np.iinfo(dtype).max, (rows, columns, samples), dtype)


def stagger(model_number, rows_per_inch):
    spacing = rows_per_inch // 180
    rows = {2: spacing, 4: spacing // 2}.get(model_number, 0)
    return [rows, 0, rows, 0, 0, rows]


class PageTest(unittest.TestCase):
    def setUp(self):
        self.sink = self.enterContext(TcpSink())
        self.folder = self.enterContext(tempfile.TemporaryDirectory())
        self.gateways = Gateways(self.folder, self.sink.device)
        # A program's name picks the model, and each build has its own file.
        for build, target in [("newer", NEWER), ("older", OLDER)]:
            os.makedirs(f"{self.folder}/{build}")
            for name in ["gw_stylus10000", "gw_stylus10600", "epson5500", "epson1270", "epson2000"]:
                os.symlink(target, f"{self.folder}/{build}/{name}")

    def program(self, name, build):
        return f"{self.folder}/{build}/{name}"

    def run_gateway(self, name, build, *options, stream=b"", env=None):
        return self.gateways.run(self.program(name, build), *options, stream=stream, env=env)

    def send(self, name, build, *options, stream):
        result = self.run_gateway(name, build, "-R", 360, *options, stream=stream)
        self.assertEqual((result.returncode, result.stderr), (0, b""))
        return self.sink.job()

    def print_page(self, name, build, *options, pixels, dots_per_inch=None, **place):
        """Decoded, with the stagger of the model's head."""
        stream = self.send(name, build, *options, stream=raster_stream(pixels, **place))
        resolution = decode(stream, dots_per_inch).resolution
        number = next(number for _, program, _, number in MODELS if program == name)
        page = decode(stream, dots_per_inch, stagger(number if build == "newer" or name != "gw_stylus10600" else 0,
                                                     resolution[1]))
        self.assertTrue(page.ended)
        return page

    def screened(self, name, build, options, pixels, leading_dots):
        """The dots [ink, row, column] of the ink pipeline alone."""
        command = [TOOLS / "stylus10000_screen", build, leading_dots, self.program(name, build), *options]
        output = subprocess.run([str(word) for word in command], input=raster_stream(pixels), env=self.gateways.env,
                                capture_output=True, check=True)
        sizes, packed = output.stdout.split(b"\n", 1)
        planes, bits, rows, row_bytes = map(int, sizes.split())
        dots = np.unpackbits(np.frombuffer(packed, np.uint8).reshape(rows, planes, row_bytes), axis=2)
        if bits == 2:
            dots = dots[..., ::2] * 2 + dots[..., 1::2]
        return np.pad(dots.transpose(1, 0, 2), [(0, 10 - planes), (0, 0), (0, 0)])
