"""Contouring in the layout program's own window, offscreen: a 6000 x 4000 picture of 60 shapes at 254 pixels an inch,
traced 1:1 at Extreme. A Threshold change, the same with an offset and a notch, and a Detail change, each from its
pass's start until the pane painted its contours, against potrace alone on the same pixels with the same arguments
(the median of ten runs around the program's); and the GUI thread's longest stall meanwhile."""

import math
import os
import statistics
import subprocess
import time

import numpy as np
from PIL import Image, ImageDraw

from data_root import DataRoot
from harness import PINNED, Row, limit
from picture_files import write_tiff
from product import TOOLS

WIDTH, HEIGHT, DPI = 6000, 4000, 254
COLUMNS, ROWS = 10, 6
THRESHOLD = 0.5
# The panel's smallest contour: a circle of an inch.
MINIMAL_AREA = math.pi / 4 * DPI * DPI
STALL_MS = 16
TARGETS = {"threshold": 1.3, "offset": 1.6, "detail": 2.0}


def shapes():
    """Black shapes on white, one a cell: disks, turned squares, stars, rings and C's, of 2.0 to 2.3 inches."""
    image = Image.new("L", (WIDTH, HEIGHT), 255)
    draw = ImageDraw.Draw(image)
    cell_w, cell_h = WIDTH / COLUMNS, HEIGHT / ROWS
    for i in range(COLUMNS * ROWS):
        cx, cy = (i % COLUMNS + 0.5) * cell_w, (i // COLUMNS + 0.5) * cell_h
        r = 250 + 15 * (i % 4)
        kind = i % 5
        if kind == 0:
            draw.ellipse((cx - r, cy - r, cx + r, cy + r), fill=0)
        elif kind == 1:
            draw.polygon([(cx + r * math.cos(a), cy + r * math.sin(a)) for a in
                          (math.pi / 4 * k + math.pi / 8 for k in (0, 2, 4, 6))], fill=0)
        elif kind == 2:
            draw.polygon([(cx + (r if k % 2 == 0 else r * 0.5) * math.cos(math.pi * k / 5),
                           cy + (r if k % 2 == 0 else r * 0.5) * math.sin(math.pi * k / 5)) for k in range(10)], fill=0)
        elif kind == 3:
            draw.ellipse((cx - r, cy - r, cx + r, cy + r), fill=0)
            draw.ellipse((cx - r / 2, cy - r / 2, cx + r / 2, cy + r / 2), fill=255)
        else:
            draw.ellipse((cx - r, cy - r, cx + r, cy + r), fill=0)
            draw.ellipse((cx - r / 2, cy - r / 2, cx + r / 2, cy + r / 2), fill=255)
            draw.rectangle((cx, cy - 5, cx + r + 1, cy + 5), fill=255)
    return np.repeat(np.asarray(image)[:, :, None], 3, axis=2)


def potrace_seconds(bitmap, runs=5):
    """potrace alone, as the tracer runs it: the bitmap on its standard input, DXF out; each run's time."""
    arguments = ["potrace", "-b", "dxf", "-a", "1.0", "-O", "0.1", "-k", f"{THRESHOLD:.6f}", "-t",
                 str(int(MINIMAL_AREA)), "-o", "-", "-"]
    times = []
    for _ in range(runs):
        with open(bitmap, "rb") as source:
            started = time.perf_counter()
            subprocess.run([*PINNED, *arguments], stdin=source, stdout=subprocess.DEVNULL, check=True)
            times.append(time.perf_counter() - started)
    return times


def within(case, ours_ms, potrace_s, at_most):
    ratio = ours_ms / 1000 / potrace_s
    return Row(case, f"{ours_ms / 1000:.3f} s", f"potrace {potrace_s:.3f} s", f"{ratio:.2f}x", f"<= {at_most:g}x",
               ratio <= at_most)


def measure(work):
    pixels = shapes()
    picture = write_tiff(work / "shapes.tif", pixels, dpi=DPI)
    bitmap = work / "shapes.bmp"
    Image.fromarray(pixels).save(bitmap)
    # Before and after the program's run, so that both see the machine as it was meanwhile.
    before = potrace_seconds(bitmap)
    with DataRoot() as root:
        root.install_printer("Roll", "epson9900")
        load = os.getloadavg()[0]
        done = subprocess.run([*PINNED, TOOLS / "contours_window", picture], env=root.env, capture_output=True,
                              text=True, timeout=900)
    if done.returncode != 0:
        raise RuntimeError(done.stderr.strip().splitlines()[-1] if done.stderr.strip() else "contours_window failed")
    reference = statistics.median(before + potrace_seconds(bitmap))
    figures = {name: float(value) for name, value in (line.split() for line in done.stdout.splitlines())}
    where = f"(load {load:.1f} to {os.getloadavg()[0]:.1f}; {figures['contours']:g} outlines)"
    yield within(f"a Threshold change at Extreme, 6000 x 4000 at 254 ppi: pass start to contours painted, median of 5 "
                 f"{where}", figures["threshold_median"], reference, TARGETS["threshold"])
    yield Row("the same, worst", f"{figures['threshold_worst'] / 1000:.3f} s")
    yield within("the same with an offset of 1/8 inch and a notch of 0.03 inch, median of 5", figures["offset_median"],
                 reference, TARGETS["offset"])
    yield Row("the same, worst", f"{figures['offset_worst'] / 1000:.3f} s")
    yield within("Detail from Normal to Extreme, the bitmap made anew, median of 3", figures["detail_median"],
                 reference, TARGETS["detail"])
    yield Row("the same, worst", f"{figures['detail_worst'] / 1000:.3f} s")
    yield limit("the GUI thread's longest stall over those passes", figures["stall_worst"], "ms", STALL_MS)
