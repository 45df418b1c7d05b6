"""Where the dots of the Epson gateways land on the paper, as an independent reading of their streams finds them.

Each model declares the margins of a sheet and of a roll; a picture placed at the top of the printable area must begin
there to the row, one placed at its bottom must end there, and one longer than the paper must be cut at the bottom
margin. The decoder counts rows from the head's start, which the page format puts that far below the paper's edge.
"""

import math
import os
import struct
import tempfile
import unittest
from fractions import Fraction

import numpy as np

from escp_decoder import decode
from gateway_stream import Gateways, raster_stream
from product import PRODUCT
from tcp_sink import TcpSink

WIDTH_IN, LENGTH_IN = 2, 2
# Top and bottom of the printable area in 1/360 inch from the paper's top and bottom edges, by sheet and roll.
STYLUS_MARGINS = {
    "epsonP600": {"sheet": (42, 42), "roll": (42, 42)},
    "epsonP800": {"sheet": (42, 42), "roll": (42, 42)},
    "epson3880": {"sheet": (42, 42), "roll": (42, 42)},
    "epson9880": {"sheet": (42, 198), "roll": (42, 42)},
    "epson2880": {"sheet": (42, 42), "roll": (42, 42)},
    "epson2400": {"sheet": (42, 42), "roll": (42, 42)},
}
# The same for borderless printing, which reaches past the paper's edges; the P800's borderless roll keeps a margin.
BORDERLESS_MARGINS = {
    "epsonP600": {"sheet": (-16, -16), "roll": (-9, -9)},
    "epsonP800": {"sheet": (-35, -35), "roll": (570, 337)},
    "epson3880": {"sheet": (-71, -71), "roll": (-15, -15)},
    "epson9880": {"sheet": (42, 198), "roll": (-15, -15)},
}
# A width at which each of them prints borderless, and a length that leaves the P800's roll room for a picture.
BORDERLESS_WIDTH_IN, BORDERLESS_LENGTH_IN = 3.65, 5
# The Stylus Pro 10000 class begins the printable area at the top of its page format, and makes it as long as the paper
# less the margins of its table: 82/360 and 196/360 inch on a sheet, 0.7 and 0.59166664 inch on the roll.
WIDE_TOP = {"sheet": 42, "roll": 82}
WIDE_LOST = {"sheet": Fraction(82 + 196, 360), "roll": Fraction(7, 10) + Fraction(59166664, 10**8)}
# The inks whose nozzles stand higher on the wide head, in rows at 720 rows per inch.
WIDE_STAGGER = {"gw_stylus10000": [4, 0, 4, 0, 0, 4], "gw_stylus10600": [2, 0, 2, 0, 0, 2]}

# (program, build folder, quality): woven and not, at both vertical pitches of the weave.
MODES = [("epsonP600", None, 2), ("epsonP800", None, 1), ("epsonP800", None, 2), ("epson3880", None, 3),
         ("epson9880", None, 3), ("epson2880", None, 3), ("epson2400", None, 1), ("gw_stylus10000", "newer", 3), ("gw_stylus10600", "newer", 1),
         ("gw_stylus10000", "older", 3)]


def printable_rows(mode, media, rows_per_inch, borderless=False):
    """Top and bottom (exclusive) of the printable area, in print rows from the paper's top edge."""
    program, build, _ = mode
    if borderless:
        top, bottom = BORDERLESS_MARGINS[program][media]
        return top * rows_per_inch // 360, (BORDERLESS_LENGTH_IN * 360 - bottom) * rows_per_inch // 360
    if build is None:
        top, bottom = STYLUS_MARGINS[program][media]
        return top * rows_per_inch // 360, (LENGTH_IN * 360 - bottom) * rows_per_inch // 360
    top = WIDE_TOP["sheet" if build == "older" else media] * rows_per_inch // 360
    # The older build takes the length it is given as printable.
    length = LENGTH_IN if build == "older" else LENGTH_IN - WIDE_LOST[media]
    return top, top + math.floor(length * rows_per_inch)


class PaperPlacement(unittest.TestCase):
    def setUp(self):
        self.sink = self.enterContext(TcpSink())
        folder = self.enterContext(tempfile.TemporaryDirectory())
        self.gateways = Gateways(folder, self.sink.device)
        for build, target in [("newer", "gw_stylus10600"), ("older", "gw_stylus10000")]:
            os.makedirs(f"{folder}/{build}")
            for name in ["gw_stylus10000", "gw_stylus10600"]:
                os.symlink(PRODUCT / "drivers" / target, f"{folder}/{build}/{name}")
        self.folder = folder

    def print_page(self, mode, media, rows, y, borderless=False):
        program, build, quality = mode
        path = program if build is None else f"{self.folder}/{build}/{program}"
        size = ["-b", "-w", BORDERLESS_WIDTH_IN, "-h", BORDERLESS_LENGTH_IN] if borderless else ["-w", WIDTH_IN, "-h",
                                                                                               LENGTH_IN]
        options = ["-R", 360, "-d", quality, *size] + (["-c"] if media == "sheet" else [])
        pixels = np.zeros((rows, 16, 3), np.uint8)
        result = self.gateways.run(path, *options, stream=raster_stream(pixels, x=32, y=y))
        self.assertEqual((result.returncode, result.stderr), (0, b""))
        stagger = WIDE_STAGGER.get(program, []) if build else []
        first = decode(self.sink.job(), stagger=stagger)
        self.assertTrue(first.ended)
        return first

    def test_pictures_begin_where_placed_and_never_pass_the_bottom_margin(self):
        for mode in MODES:
            for media in ("sheet", "roll"):
                with self.subTest(mode=mode, media=media):
                    self.check_placements(mode, media)

    def test_borderless_pictures_begin_where_placed_and_stay_within_the_borderless_area(self):
        for mode in MODES:
            if mode[0] not in BORDERLESS_MARGINS:
                continue
            for media in ("sheet", "roll"):
                with self.subTest(mode=mode, media=media):
                    self.check_placements(mode, media, borderless=True)

    def check_placements(self, mode, media, borderless=False):
        # One print to learn the resolution, and that a picture at the top begins at the top.
        page = self.print_page(mode, media, 20, 0, borderless)
        rows_per_inch = page.resolution[1]
        per_pixel = rows_per_inch // 360
        top, bottom = printable_rows(mode, media, rows_per_inch, borderless)
        self.assertEqual(self.paper_rows(page), (top, top + 20 * per_pixel), "a picture at the top")

        pixels_down = (bottom - top) // per_pixel
        page = self.print_page(mode, media, 20, pixels_down - 20, borderless)
        first, last = self.paper_rows(page)
        self.assertEqual((first, last), (top + (pixels_down - 20) * per_pixel, top + pixels_down * per_pixel),
                         "a picture at the bottom")

        page = self.print_page(mode, media, pixels_down + 200, 0, borderless)
        first, last = self.paper_rows(page)
        self.assertEqual(first, top, "a picture longer than the paper")
        self.assertLessEqual(last, bottom, "a picture longer than the paper")
        self.assertGreaterEqual(last, bottom - per_pixel, "a picture longer than the paper")
        # The printer is told of a bottom margin that lets it print the whole printable area; the Stylus gateways tell
        # it of the same margin.
        format_bottom = struct.unpack("<ii", page.parameters("(c")[0])[1]
        self.assertGreaterEqual(format_bottom, bottom)
        if mode[1] is None and not borderless:
            self.assertEqual(format_bottom, bottom)

    @staticmethod
    def paper_rows(page):
        """The first row with ink and the row after the last, from the paper's top edge."""
        first, _, last, _ = page.ink_bounds()
        return page.top + first, page.top + last


if __name__ == "__main__":
    unittest.main()
