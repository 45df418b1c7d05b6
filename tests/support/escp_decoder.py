"""Plays an Epson printer: turns an ESC/P stream back into the dots that it puts on the paper.

    page = decode(stream)           # needs the tool escp_split
    page.ended                      # the page was ejected and the printer reset
    top, left, bottom, right = page.ink_bounds()
    page.planes()                   # dot codes [ink, row, column] within those bounds, or within any given window
    page.picture()                  # what it looks like, as sRGB [row, column, 3]
    decode(stream, stagger=[4, 0, 4, 0, 0, 4])   # for a head on which those inks' nozzles stand that many rows higher

Rows count from where the head starts, which is `page.top` rows below the paper's edge, and columns from the left
margin. `page.resolution` is their number per inch, across and down.
"""

import struct
import subprocess
from dataclasses import dataclass

import numpy as np

import ink_picture
from product import TOOLS

# The colour codes, in the order of the planes: cyan, magenta, yellow, black, light cyan, light magenta, light black,
# light light black, orange, green.
COLOURS = [0x02, 0x01, 0x04, 0x00, 0x12, 0x11, 0x10, 0x30, 0x0A, 0x0B]
# Each byte's four dots of two bits, as the four bytes of one word.
_FOUR_DOTS = (np.arange(256)[:, None] >> [6, 4, 2, 0] & 3).astype(np.uint8).view(np.uint32).ravel()


class DecodeError(AssertionError):
    """A printer could make no sense of the stream, or would print a dot twice."""


@dataclass
class Band:
    """The rows of one ink in one sweep of the head."""

    ink: int
    bits: int
    compressed: bool
    row: int
    row_step: int
    column: int
    column_step: int
    packed: np.ndarray

    def dots(self, rows=slice(None)):
        packed = self.packed[rows]
        return np.unpackbits(packed, axis=1) if self.bits == 1 else _FOUR_DOTS.take(packed).view(np.uint8)

    def bounds(self):
        """Top, left, bottom and right of its dots; None without any."""
        rows = np.flatnonzero(self.packed.any(axis=1))
        if rows.size == 0:
            return None
        bits = np.flatnonzero(np.unpackbits(np.bitwise_or.reduce(self.packed, axis=0)))
        return (self.row + rows[0] * self.row_step, self.column + bits[0] // self.bits * self.column_step,
                self.row + rows[-1] * self.row_step + 1, self.column + bits[-1] // self.bits * self.column_step + 1)


def split_commands(stream):
    """Yields (name, parameters): "(U" for ESC ( U, "i" for a raster with its rows expanded, "R:SN" in remote mode."""
    result = subprocess.run([TOOLS / "escp_split"], input=stream, capture_output=True)
    if result.returncode != 0:
        raise DecodeError(result.stderr.decode())
    records, at = memoryview(result.stdout), 0
    while at < len(records):
        name, length = struct.unpack_from("<4sI", records, at)
        yield name.decode().rstrip(), records[at + 8:at + 8 + length]
        at += 8 + length


def _overlap(start, step, count, low, high):
    """Which of the places start, start + step, ... lie from `low` up to `high`: as their own slice, and as a slice of
    that range."""
    first = min(max(-((start - low) // step), 0), count)
    end = max(min(-((start - high) // step), count), first)
    offset = max(start + first * step - low, 0)
    return slice(first, end), slice(offset, offset + (end - first) * step, step)


class Page:
    def __init__(self, stream, dots_per_inch=None, stagger=()):
        # Every command but the moves, the rasters and the carriage returns.
        self.commands = []
        self.bands = []
        self.feeds = []
        self.resolution = None
        self.top = 0
        self._dots_per_inch = dots_per_inch
        self._stagger = list(stagger) + [0] * (len(COLOURS) - len(stagger))
        self._row = self._column = 0
        self._ejected = False
        self._ink_bounds = None
        for name, parameters in split_commands(stream):
            self._obey(name, parameters)

    def parameters(self, name):
        """Of each command of that name."""
        return [parameters for command, parameters in self.commands if command == name]

    @property
    def ended(self):
        names = [name for name, _ in self.commands]
        return self._ejected and names[names.index("FF") + 1:][:2] == ["@", "R:"] and names[-1] == "R:LD"

    @property
    def bits(self):
        return self.bands[0].bits if self.bands else 1

    def ink_bounds(self):
        """Top, left, bottom and right of all dots, the last two exclusive; all 0 for a blank page."""
        if self._ink_bounds is None:
            boxes = [box for band in self.bands if (box := band.bounds())] or [(0, 0, 0, 0)]
            tops, lefts, bottoms, rights = zip(*boxes)
            self._ink_bounds = int(min(tops)), int(min(lefts)), int(max(bottoms)), int(max(rights))
        return self._ink_bounds

    def filled_window(self, shape, ppi=360):
        """The window that a picture of `shape` pixels at `ppi` fills, if its first row and column have ink."""
        top, left, _, _ = self.ink_bounds()
        across, down = self.resolution[0] // ppi, self.resolution[1] // ppi
        return top, left, top + shape[0] * down, left + shape[1] * across

    def plane(self, ink, window=None):
        """One byte for each place: 0 for no dot, else its size."""
        top, left, bottom, right = window or self.ink_bounds()
        plane = np.zeros((bottom - top, right - left), np.uint8)
        for band in self.bands:
            if band.ink != ink:
                continue
            rows, page_rows = _overlap(band.row, band.row_step, len(band.packed), top, bottom)
            if rows.start == rows.stop:
                continue
            dots = band.dots(rows)
            columns, page_columns = _overlap(band.column, band.column_step, dots.shape[1], left, right)
            places, dots = plane[page_rows, page_columns], dots[:, columns]
            if np.logical_and(places, dots).any():
                raise DecodeError(f"ink {ink} is printed twice in the band at row {band.row}")
            places |= dots
        return plane

    def planes(self, window=None):
        window = window or self.ink_bounds()
        return np.stack([self.plane(ink, window) for ink in range(len(COLOURS))])

    def picture(self, window=None, **options):
        return ink_picture.picture(self.planes(window), self.bits, self.resolution, **options)

    def _obey(self, name, parameters):
        if name == "i":
            self._print(parameters)
        elif name == "(v":
            self._feed(*struct.unpack("<I", parameters))
        elif name == "($":
            self._column = struct.unpack("<i", parameters)[0] * self.resolution[0] // self._units_across
        elif name == "CR":
            self._column = 0
        else:
            self.commands.append((name, bytes(parameters)))
            self._set_up(name, parameters)

    def _set_up(self, name, parameters):
        if name == "(U":
            _, vertical, horizontal, base = struct.unpack("<BBBH", parameters)
            self._units_across = base // horizontal
            self.resolution = (self._dots_per_inch or self._units_across, base // vertical)
        elif name == "(c":
            self.top = struct.unpack("<ii", parameters)[0]
        elif name == "(D":
            base, vertical, horizontal = struct.unpack("<HBB", parameters)
            self._row_step, row_rest = divmod(self.resolution[1] * vertical, base)
            self._column_step, column_rest = divmod(self.resolution[0] * horizontal, base)
            if row_rest or column_rest:
                raise DecodeError("the raster's dots do not lie on the page's grid")
        elif name == "FF":
            self._ejected = True

    def _feed(self, rows):
        if rows > 0xFFFF:
            raise DecodeError(f"a move of {rows} does not fit into 16 bits")
        self.feeds.append(rows)
        self._row += rows

    def _print(self, parameters):
        if self._ejected:
            raise DecodeError("dots after the end of the page")
        colour, compression, bits, row_bytes, rows = struct.unpack_from("<BBBHH", parameters)
        packed = np.frombuffer(parameters, np.uint8, offset=7).reshape(rows, row_bytes)
        ink = COLOURS.index(colour)
        self.bands.append(Band(ink, bits, bool(compression), self._row - self._stagger[ink], self._row_step,
                               self._column, self._column_step, packed))


def decode(stream, dots_per_inch=None, stagger=()):
    """`dots_per_inch` is for printers whose unit of position across is finer than their dots; `stagger` gives, for each
    ink, how many rows above the others its nozzles stand."""
    return Page(stream, dots_per_inch, stagger)
