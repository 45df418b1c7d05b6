"""The canvas's painting with 200 stand-in pictures of 1536 pixels (as the preview reader makes them) on a 44 x 60 inch
roll page: the layout scene and view with their rulers, offscreen at 1920 x 1080. A drag move of a picture, delivered
and repainted, and one zoom step of 1.25, with and without crop marks and labels (and with them and a traced cut
contour of 1,000 segments round each picture), at the roll's width and with the whole page fitted; and what showing
the pictures, zoomed to 8 times and back, adds to the memory."""

import os
import subprocess

from harness import Row, limit
from product import TOOLS

DRAG_MS = 16.7
ZOOM_MS = 16
CANVAS_MB = 64
# With the default budget for the previews and their copies.
TOTAL_MB = 600


def measure(work):
    environment = dict(os.environ, QT_QPA_PLATFORM="offscreen")
    output = subprocess.check_output([TOOLS / "canvas_paint"], text=True, env=environment)
    figures = {name: float(value) for name, value in (line.split() for line in output.splitlines())}
    load = os.getloadavg()[0]
    for setup, words in (("plain_width", "at the roll's width"), ("plain_whole", "the page fitted"),
                         ("marks_width", "marks and labels, at the roll's width"),
                         ("marks_whole", "marks and labels, the page fitted"),
                         ("contours_whole", "marks, labels and a 1,000-segment cut contour each, the page fitted")):
        yield limit(f"drag frame, 99th percentile, {words} (load {load:.1f})", figures[f"drag_p99_{setup}"], "ms",
                    DRAG_MS)
        yield limit(f"zoom step, 99th percentile, {words} (load {load:.1f})", figures[f"zoom_p99_{setup}"], "ms",
                    ZOOM_MS)
        yield Row(f"after a zoom step, the pictures made at the new size, 99th percentile, {words}",
                  f"{figures[f'refine_p99_{setup}']:.1f} ms")
    # The previews wait in work files until they are read: what they hold in memory is the pictures', not the canvas's.
    added = figures["memory_peak_beside_previews"] - figures["memory_prepared"]
    yield limit("memory the canvas adds to 200 prepared pictures, shown, zoomed 8x and back", added, "MB", CANVAS_MB)
    yield limit("memory in all, 200 pictures shown, zoomed 8x and back", figures["memory_peak"], "MB", TOTAL_MB)
