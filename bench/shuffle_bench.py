"""The page menu's Shuffle in the layout program's own window, offscreen, on a private data root whose epson9900 roll
takes 44 x 120 inch pages: 500 photographs of 4 x 6 to 16 x 20 inches, a quarter of them landscape, written as JPEG
files and opened through the opening thread and the converters, with crop marks and labels. Each algorithm from the
dialog's OK, and its undo and redo from the Edit menu, until the undo step is pushed and the view has repainted; then
until every turned preview is painted, and the GUI thread's longest stall meanwhile."""

import os
import random
import subprocess

import numpy as np
from PIL import Image

from data_root import DataRoot
from harness import PINNED, Row, limit
from photograph import photograph
from product import TOOLS

STEP_MS = 500
PREVIEWS_MS = 2000
STALL_MS = 50
PICTURES = 500
# The preview reader's size: the longest side of each file, so that every preview is as large as the program makes it.
PREVIEW_SIDE = 1536
ALGORITHMS = ((3, "Cut"), (5, "Tight"), (4, "Easy Cut"))


def sizes(count, seed=40):
    """Widths and heights in inches, a quarter of them landscape."""
    chance = random.Random(seed)
    for i in range(count):
        width = 4 + chance.uniform(0, 12)
        height = max(width * 1.25, 6 + chance.uniform(0, 14))
        yield (height, width) if i % 4 == 0 else (width, height)


def write_photographs(folder, count):
    """JPEG files whose resolution gives them their size in inches, each a different part of one photograph."""
    scene = Image.fromarray(photograph(2 * PREVIEW_SIDE, 2 * PREVIEW_SIDE))
    chance = random.Random(41)
    paths = []
    for i, (width, height) in enumerate(sizes(count)):
        dpi = round(PREVIEW_SIDE / max(width, height))
        columns, rows = round(width * dpi), round(height * dpi)
        left, top = chance.randrange(scene.width - columns), chance.randrange(scene.height - rows)
        part = np.asarray(scene.crop((left, top, left + columns, top + rows)))
        # The channels in another order now and then, so that neighbours differ in colour too.
        part = part[..., [(0, 1, 2), (1, 2, 0), (2, 0, 1)][i % 3]]
        path = folder / f"photograph{i:03d}.jpg"
        Image.fromarray(np.ascontiguousarray(part)).save(path, "JPEG", quality=90, dpi=(dpi, dpi))
        paths.append(path)
    return paths


def measure(work):
    pictures = write_photographs(work, PICTURES)
    with DataRoot() as root:
        root.install_printer("Roll", "epson9900")
        runtime = root.scratch / "runtime"
        runtime.mkdir(mode=0o700)
        env = dict(root.env, HOME=str(root.scratch), XDG_RUNTIME_DIR=str(runtime))
        load = os.getloadavg()[0]
        done = subprocess.run([*PINNED, TOOLS / "shuffle_window", *pictures], env=env, capture_output=True, text=True,
                              timeout=1800)
    if done.returncode != 0:
        raise RuntimeError(done.stderr.strip().splitlines()[-1] if done.stderr.strip() else "shuffle_window failed")
    figures = dict(line.split() for line in done.stdout.splitlines())
    where = f"(load {load:.1f} to {os.getloadavg()[0]:.1f})"
    yield Row(f"Orvalestra: {figures['pictures']} photographs opened, resident memory at the end",
              f"{figures['megabytes']} MB")
    yield Row("of which the photographs' own pixels; their previews' pages in memory",
              f"{figures['pixels_megabytes']} MB; {figures['previews_megabytes']} MB")
    for code, name in ALGORITHMS:
        pages, turned = figures[f"pages_{code}"], figures[f"turned_{code}"]
        for step in ("shuffle", "undo", "redo"):
            key = f"{step}_{code}"
            yield limit(f"Orvalestra, {name}: {step} of 500 photographs onto {pages} pages, {turned} turned, "
                        f"to the step pushed and the view repainted {where}", float(figures[key]), "ms", STEP_MS)
            yield limit(f"{name}: the same {step}, to every turned preview painted", float(figures[f"{key}_previews"]),
                        "ms", PREVIEWS_MS)
            yield limit(f"{name}: the GUI thread's longest stall from that repaint until the previews were painted",
                        float(figures[f"{key}_stall"]), "ms", STALL_MS)
