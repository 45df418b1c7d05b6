"""Gutenprint's CUPS filter as a yardstick for the gateways, run as CUPS would run it."""

import os
import struct
import subprocess

from harness import best_time, run_quietly
from photograph import photograph

DRIVER = "/usr/lib/cups/driver/gutenprint.5.3"
FILTER = "/usr/lib/cups/filter/rastertogutenprint.5.3"
PAGE_INCHES = (8.5, 11)
PIXELS_PER_INCH = 360
HEADER_BYTES = 1796


def _cups_raster(pixels, page_code):
    """One page of 8-bit RGB. A PPD's choices reach the filter as numbers in the page header."""
    rows, columns, _ = pixels.shape
    points = [round(inches * 72) for inches in PAGE_INCHES]
    header = bytearray(HEADER_BYTES)
    struct.pack_into("<6I", header, 276, PIXELS_PER_INCH, PIXELS_PER_INCH, 0, 0, *points)  # resolution, imaging box
    struct.pack_into("<I8x2I", header, 340, 1, *points)  # copies, page size
    struct.pack_into("<2I4x3I4xI", header, 372, columns, rows, 8, 24, columns * 3, 1)  # size, depth, RGB
    struct.pack_into("<3I4xI7f", header, 404, page_code, 0, 1, 3, 1, *points, 0, 0, *points)  # the choice, page size
    struct.pack_into("64s", header, 1732, b"Letter")
    return b"3SaR" + header + pixels.tobytes()


def seconds_per_square_inch(work, model, resolution):
    """For the photograph on a Letter page, with the default dither, the best of three runs. `model` and `resolution`
    are the PPD's names."""
    ppd = subprocess.run([DRIVER, "cat", f"gutenprint.5.3://{model}/expert"], capture_output=True, check=True).stdout
    (work / "printer.ppd").write_bytes(ppd)
    choice = next(line for line in ppd.splitlines() if line.startswith(f"*Resolution {resolution}/".encode()))
    page_code = int(choice.split(b"/cupsCompression ")[1].split(b">>")[0])

    width, length = PAGE_INCHES
    pixels = photograph(round(length * PIXELS_PER_INCH), round(width * PIXELS_PER_INCH))
    (work / "page.ras").write_bytes(_cups_raster(pixels, page_code))
    command = [FILTER, 1, "user", "title", 1, f"StpQuality=None Resolution={resolution}", work / "page.ras"]
    env = dict(os.environ, PPD=str(work / "printer.ppd"))
    # As often as the gateways that it is set beside.
    return best_time(lambda: run_quietly(command, env=env), repeats=3) / (width * length)
