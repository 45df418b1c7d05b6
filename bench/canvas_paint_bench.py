"""The canvas's painting with 200 stand-in pictures of 1536 pixels on a 44 x 60 inch roll page, offscreen at
1920 x 1080: one drag move of a picture, repainted, and one zoom step of 1.25, with and without crop marks and
labels, at the roll's width and with the whole page fitted."""

import os
import subprocess

from harness import limit
from product import TOOLS

DRAG_MS = 16.7
ZOOM_MS = 16


def measure(work):
    output = subprocess.check_output([TOOLS / "canvas_paint"], text=True)
    figures = dict(line.split() for line in output.splitlines())
    load = os.getloadavg()[0]
    for setup, words in (("plain_width", "at the roll's width"), ("plain_whole", "the page fitted"),
                         ("marks_width", "marks and labels, at the roll's width"),
                         ("marks_whole", "marks and labels, the page fitted")):
        yield limit(f"drag frame, 99th percentile, {words} (load {load:.1f})", float(figures[f"drag_p99_{setup}"]),
                    "ms", DRAG_MS)
        yield limit(f"zoom step, 99th percentile, {words} (load {load:.1f})", float(figures[f"zoom_p99_{setup}"]),
                    "ms", ZOOM_MS)
