"""A region's preview after a master-curve change: a 2-megapixel 16-bit RGB picture on a table printer, toned and
sharpened, made anew 50 times one after the other and once after a burst of 20 changes 10 ms apart, with the longest
pause of the GUI thread meanwhile (beside the 1 ms timer's own lateness when nothing happens)."""

import os
import subprocess

from harness import Row, limit
from product import BUILD, TOOLS

PAINTED_MS = 100
GUI_PAUSE_MS = 16


def measure(work):
    output = subprocess.check_output([TOOLS / "region_preview", BUILD / "test_profiles"], text=True)
    figures = {name: float(value) for name, value in (line.split() for line in output.splitlines())}
    load = os.getloadavg()[0]
    where = f"({figures['threads']:.0f} threads, load {load:.1f})"
    yield limit(f"2 MP 16-bit preview after a curve change, median of 50 {where}", figures["change_median"], "ms",
                PAINTED_MS)
    yield limit("the same, worst of 50", figures["change_worst"], "ms", PAINTED_MS)
    yield limit("the same, after 20 changes 10 ms apart", figures["burst"], "ms", PAINTED_MS)
    yield limit("GUI thread's longest pause during the 50 changes", figures["gap_changes"], "ms", GUI_PAUSE_MS)
    yield limit("GUI thread's longest pause during the burst", figures["gap_burst"], "ms", GUI_PAUSE_MS)
    yield Row("the 1 ms timer's longest pause with nothing to do", f"{figures['gap_idle']:.4g} ms")
