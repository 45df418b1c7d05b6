"""The raster stream that a gateway reads, and a gateway with a data root of its own to run it in."""

import os
import struct
import subprocess
from pathlib import Path

import numpy as np

from product import PRODUCT

PRINTER = "Studio"


def raster_header(rows, columns, samples=3, sample_bytes=1, x=0, y=0, dpi=(360, 360), pixel_type=0):
    return struct.pack("<8i", rows, columns, x, y, *dpi, pixel_type, samples | sample_bytes << 8)


def raster_stream(pixels, block=None, **place):
    """`pixels` is an array [row, column, sample] of 8 or 16 bits; `block` goes before them as an XML block."""
    pixels = np.atleast_3d(pixels)
    header = raster_header(*pixels.shape, pixels.itemsize, pixel_type=0 if block is None else 0x200, **place)
    return header + (b"" if block is None else struct.pack("<I", len(block)) + block) + pixels.tobytes()


class Gateways:
    """Runs the programs of the drivers folder for one printer, with `folder` as the data root."""

    def __init__(self, folder, device=None):
        self.root = Path(folder)
        # No test may reach the machine's own printers.
        self.env = dict(os.environ, ZEDIDIRI=str(self.root), OV_DEVICE_ROOT=str(self.root),
                        CUPS_SERVER=str(self.root / "cups.sock"))
        if device is not None:
            self.connect(device)

    def connect(self, device):
        (self.root / "ov_config").write_text(f"PRINTER:127.0.0.1:{PRINTER}:{PRINTER}:{device}:gateway:ovbatch.bat:N\n")

    def command(self, model, *options):
        return [str(word) for word in (PRODUCT / "drivers" / model, "-p", PRINTER, *options)]

    def run(self, model, *options, stream=b"", env=None):
        return subprocess.run(self.command(model, *options), input=stream, env=self.env | (env or {}), cwd=self.root,
                              capture_output=True, timeout=120)

    def start(self, model, *options):
        return subprocess.Popen(self.command(model, *options), env=self.env, cwd=self.root, stdin=subprocess.PIPE,
                                stderr=subprocess.PIPE, bufsize=0)
