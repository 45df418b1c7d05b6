"""The colour tools' repaints: the narrow-gamut strip's soft proof after a knot's tint changes, 50 different tints
on a gray ink set, and the tone graph's move and repaint for each paced step of a dragged knot."""

import os
import subprocess

from harness import limit
from product import BUILD, TOOLS

STRIP_MS = 50
FRAME_MS = 16.7


def measure(work):
    output = subprocess.check_output(["taskset", "-c", "11-14", TOOLS / "tints_strip", BUILD / "test_profiles"],
                                     text=True)
    figures = {name: float(value) for name, value in (line.split() for line in output.splitlines())}
    load = os.getloadavg()[0]
    yield limit(f"strip repainted after a knot's tint changes, median of 50 (load {load:.1f})",
                figures["strip_median"], "ms", STRIP_MS)
    yield limit("the same, worst of 50", figures["strip_worst"], "ms", STRIP_MS)
    yield limit("tone graph drag step, 99th percentile of 300", figures["drag_p99"], "ms", FRAME_MS)
