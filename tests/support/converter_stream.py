"""Runs a converter and reads its raster stream, sharing no code with the product's reader."""

import struct
import subprocess
from dataclasses import dataclass

import numpy as np

from product import PRODUCT

LAB, CUT_PATHS, CONTOUR_DOCUMENT = 0x100, 0x200, 0x400
FAILURE_HEADER = b"\xff" * 8 + bytes(40)


@dataclass
class Header:
    rows: int
    columns: int
    samples: int
    bytes_per_sample: int
    alpha: int
    flags: int
    reserved: int
    block_length: int
    data_rows: int
    data_columns: int
    width_in: float
    height_in: float


class Stream:
    """The header is read at once; call the methods for what follows in the stream's order."""

    def __init__(self, data):
        self.data = data
        self.position = 0
        self.header = Header(*struct.unpack(">10i2f", self.take(48)))

    def take(self, count):
        chunk = self.data[self.position:self.position + count]
        if len(chunk) != count:
            raise EOFError("the stream ends early")
        self.position += count
        return chunk

    def rest(self):
        return self.take(len(self.data) - self.position)

    def count(self):
        return struct.unpack("<i", self.take(4))[0]

    def cut_paths(self):
        """[(name, [(closed, points)])], the points an array of (x, y)."""
        paths = []
        for _ in range(self.count()):
            name = self.take(self.count()).decode()
            subpaths = []
            for _ in range(self.count()):
                values = self.count()
                subpaths.append((values > 0, np.frombuffer(self.take(4 * abs(values)), "<f4").reshape(-1, 2)))
            paths.append((name, subpaths))
        return paths

    def profile(self):
        return self.take(self.header.block_length)

    def pixels(self):
        """An array of rows, columns and samples."""
        header = self.header
        sample = np.dtype("<u2" if header.bytes_per_sample == 2 else "u1")
        shape = (header.data_rows, header.data_columns, header.samples)
        return np.frombuffer(self.take(int(np.prod(shape)) * sample.itemsize), sample).reshape(shape)


def run_converter(name, *arguments):
    command = [PRODUCT / "filters" / name, *map(str, arguments)]
    return subprocess.run(command, stdin=subprocess.DEVNULL, capture_output=True, timeout=120)


def convert(name, *arguments):
    """The stream of a run that must succeed."""
    result = run_converter(name, *arguments)
    if result.returncode != 0:
        raise AssertionError(f"{name} ended with {result.returncode}: {result.stderr.decode(errors='replace')}")
    return Stream(result.stdout)
