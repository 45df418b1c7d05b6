"""A shuffle of 500 pictures with crop marks, labels and previews of the preview reader's size onto 44 x 120 inch roll
pages, in the layout scene and view offscreen, with each algorithm, and its undo and redo, each until the view has
repainted."""

import os
import subprocess

from harness import limit
from product import TOOLS

STEP_MS = 500


def measure(work):
    figures = dict(line.split() for line in subprocess.check_output([TOOLS / "shuffle"], text=True).splitlines())
    load = os.getloadavg()[0]
    for code, name in ((3, "Cut"), (4, "Easy Cut"), (5, "Tight")):
        pages, turned = figures[f"pages_{code}"], figures[f"turned_{code}"]
        for step in ("shuffle", "undo", "redo"):
            yield limit(f"{name}: {step} of 500 pictures onto {pages} pages, {turned} turned (load {load:.1f})",
                        float(figures[f"{step}_{code}"]), "ms", STEP_MS)
