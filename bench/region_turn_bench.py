"""The quarter turn of a region's 24-megapixel picture, 8 and 16 bits a sample, beside `vips rot d90` on the same
pixels, the longest pause of the GUI thread while a region turns such a picture in the background, and what 200 copies
of such a region add to the resident memory."""

import os
import shutil
import subprocess

from harness import Row, best_time, limit, run_quietly
from product import TOOLS

WIDTH, HEIGHT = 6000, 4000
GUI_PAUSE_MS = 16
COPIES_MB = 40


def measure(work):
    figures = dict(line.split() for line in subprocess.check_output([TOOLS / "region_turn"], text=True).splitlines())
    load = os.getloadavg()[0]
    vips = shutil.which("vips")
    for bits, sample in ((8, "uchar"), (16, "ushort")):
        ours = float(figures[f"turn_{bits}"])
        case = f"24 MP RGB {bits}-bit quarter turn ({figures['threads']} threads, load {load:.1f})"
        if vips:
            raw = work / f"photo{bits}.raw"
            with open(raw, "wb") as out:
                out.write(os.urandom(WIDTH * HEIGHT * 3 * bits // 8))
            source = work / f"photo{bits}.v"
            run_quietly([vips, "rawload", raw, source, WIDTH, HEIGHT, 3, "--format", sample])
            theirs = best_time(lambda: run_quietly([vips, "rot", source, work / "turned.v", "d90"]), repeats=5)
            ratio = theirs / ours
            yield Row(case, f"{ours:.3f} s", f"vips rot d90 {theirs:.3f} s", f"{ratio:.2f}x", ">= 1x", ratio >= 1)
        else:
            yield Row(case, f"{ours:.3f} s", "vips missing")
        yield limit(f"GUI thread's longest pause while a {bits}-bit picture turns", float(figures[f"gap_{bits}"]),
                    "ms", GUI_PAUSE_MS)
    yield limit("Resident memory that 200 copies of a 24-megapixel region add", float(figures["copies_200_mb"]), "MB",
                COPIES_MB)
