"""The colour library against LittleCMS's default transform, on 12 megapixels of a photograph."""

import os
import subprocess

import numpy as np

from harness import limit, peak_megabytes, speedup
from photograph import photograph
from product import BUILD, PRODUCT, TOOLS

ROWS, COLUMNS = 3000, 4000
TOOL = TOOLS / "colour_speed"
SRGB = PRODUCT / "tmpl/color/sRGB Color Space Profile.icm"
PRESS = PRODUCT / "tmpl/color/DefCmykBlend.icm"
PRINTER = BUILD / "test_profiles/cmyk_printer.icm"
RGB_PRINTER = BUILD / "test_profiles/rgb_printer.icm"


def seconds(*arguments, threads=None):
    environment = {**os.environ, "OV_THREADS": str(threads)} if threads else None
    return float(subprocess.check_output([TOOL, *map(str, arguments)], env=environment))


def pictures():
    """The photograph as 8-bit and 16-bit RGB, and as 16-bit CMYK."""
    rgb8 = photograph(ROWS, COLUMNS)
    fine_grain = np.random.default_rng(1).integers(0, 256, rgb8.shape, dtype=np.uint16)
    rgb16 = rgb8.astype(np.uint16) * 256 + fine_grain
    inks = 65535 - rgb16
    black = inks.min(axis=2, keepdims=True) // 2
    return rgb8, rgb16, np.concatenate([inks - black, black], axis=2)


def measure(work):
    rgb8, rgb16, cmyk16 = pictures()
    cases = [
        ("RGB to CMYK, 8 bits", SRGB, PRINTER, rgb8),
        ("RGB to CMYK, 16 bits", SRGB, PRINTER, rgb16),
        ("CMYK to RGB, 16 bits", PRESS, SRGB, cmyk16),
        ("CMYK to an RGB printer, 16 bits", PRESS, RGB_PRINTER, cmyk16),
    ]
    for case, source, target, pixels in cases:
        pixels.tofile(work / "pixels")
        job = (source, target, 8 * pixels.itemsize, COLUMNS, work / "pixels")
        yardstick = seconds("lcms", *job)
        yield speedup(f"{case}, one core", seconds("ours", *job, threads=1), "LittleCMS", yardstick, 4)
        yield speedup(f"{case}, all cores", seconds("ours", *job), "LittleCMS", yardstick, 8)

    for case, source, target in [("RGB to CMYK", SRGB, PRINTER), ("CMYK to RGB", PRESS, SRGB),
                                 ("CMYK to CMYK", PRESS, PRINTER)]:
        yield speedup(f"Load and combine, {case}", seconds("ours", source, target, threads=1), "LittleCMS",
                      seconds("lcms", source, target), 0.5)
        yield limit(f"Load and combine, {case}, memory", peak_megabytes([TOOL, "ours", source, target]), "MB", 64)
