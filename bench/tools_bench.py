"""The layout tools in the layout program's own window, offscreen, in a private data root whose roll printer takes a
44 x 60 inch page with 200 pictures and their crop marks: a 40-line shadowed text drawn anew after a key, typing into
it at 30 keys a second, a crop-mark change rebuilding the marks, and a layout type listing 1000 schemes."""

import os
import subprocess

from data_root import DataRoot
from harness import Row, limit
from product import TOOLS

TEXT_MS = 50
MARKS_MS = 100
SCHEMES_MS = 100
STALL_MS = 16


def measure(work):
    with DataRoot() as root:
        root.install_printer("Roll", "epson9900")
        load = os.getloadavg()[0]
        done = subprocess.run([TOOLS / "tools_window"], env=root.env, capture_output=True, text=True, timeout=600)
    if done.returncode != 0:
        raise RuntimeError(done.stderr.strip().splitlines()[-1] if done.stderr.strip() else "tools_window failed")
    figures = dict(line.split() for line in done.stdout.splitlines())
    where = f"(load {load:.1f} to {os.getloadavg()[0]:.1f})"
    yield limit(f"40-line shadowed text, a key typed: timer to repainted, 99th percentile of 100 {where}",
                float(figures["text_p99"]), "ms", TEXT_MS)
    yield Row("the same, median", f"{float(figures['text_median']):.4g} ms")
    yield limit("typing 30 keys a second into it for 10 s: the GUI thread's longest pause",
                float(figures["typing_stall"]), "ms", STALL_MS)
    yield limit(f"crop-mark length typed: {figures['marks_count']} marks rebuilt and repainted, worst of 40",
                float(figures["marks_worst"]), "ms", MARKS_MS)
    yield Row("the same, median", f"{float(figures['marks_median']):.4g} ms")
    yield limit(f"layout type chosen: {figures['schemes_listed']} schemes listed of 1000, worst of 20",
                float(figures["schemes_worst"]), "ms", SCHEMES_MS)
    yield Row("the same, median", f"{float(figures['schemes_median']):.4g} ms")
