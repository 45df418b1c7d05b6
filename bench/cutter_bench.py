"""The cut mode: how long it takes to plan a cut, from reading the request to the last command of the job file."""

import math
import random
import subprocess

from harness import best_time, limit
from product import PRODUCT

ENGINE = PRODUCT / "ovbatch"


def rectangles_request(count=1000, columns=40, cell_in=0.5):
    """Pictures edge to edge on a grid, some of them twice as wide, so that most edges are shared."""
    entries = []
    for index in range(count):
        column, row = index % columns, index // columns
        entries.append(f"CUT_ENTRY: 0 4 0 {column * cell_in} {(column + 1) * cell_in} {row * cell_in} "
                       f"{(row + 1) * cell_in}\n")
    return f"CUT_DATA: {count}\nCUT_REGISTRATION_OFF: 1\n{''.join(entries)}CUT_DATA_END:\n"


def contours_request(count=200, points=24, seed=5):
    """One picture with rings that overlap, as traced contours with arcs: the contours are ordered as a tour."""
    chooser = random.Random(seed)
    contours = []
    for serial in range(count):
        cx, cy, radius = chooser.uniform(0.1, 0.9), chooser.uniform(0.1, 0.9), chooser.uniform(0.02, 0.08)
        ring = " ".join(f"{cx + radius * math.cos(2 * math.pi * k / points):f} "
                        f"{cy + radius * math.sin(2 * math.pi * k / points):f} 0.1"
                        for k in range(points))
        contours.append(f"CONTOUR: 0 {serial} {points} -1 -1 -1 1\nCONTOUR_DATA: {points} {ring}\nCONTOUR_END:\n")
    return (f"CUT_CONTOURS: 1\nCONTOURS: 0 {count}\n{''.join(contours)}CONTOURS_END:\n"
            "CUT_CONTOUR_MAP: 1\nCUT_CONTOUR_MAP_ENTRY: 0 1 0\nCUT_CONTOUR_MAP_END:\n"
            "CUT_DATA: 1\nCUT_REGISTRATION_OFF: 1\nCUT_ENTRY: 0 4 0 1 11 1 11\nCUT_DATA_END:\n")


def measure(work):
    for name, request, count in [("rectangles", rectangles_request(), 1000), ("contours", contours_request(), 200)]:
        path = work / f"d-{count}"
        path.write_text(request)
        command = [ENGINE, "-U", "-u", work, "-N", path]
        seconds = best_time(lambda: subprocess.run(command, check=True, stdout=subprocess.DEVNULL,
                                                   stderr=subprocess.DEVNULL))
        yield limit(f"cut mode: {count} {name} planned into a job file", seconds, "s", 2)
