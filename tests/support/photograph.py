"""A made-up photograph: sky, sun, hills, a lake and coloured balloons, with the grain of a real one."""

import numpy as np
from PIL import Image

BALLOONS = [(0.14, 0.30, (0.85, 0.12, 0.10)), (0.29, 0.20, (0.95, 0.80, 0.10)), (0.43, 0.33, (0.10, 0.60, 0.25)),
            (0.56, 0.17, (0.80, 0.20, 0.65)), (0.88, 0.38, (0.88, 0.66, 0.55))]
# Nearer ridges are lower, rougher and darker: (height, roughness, colour).
RIDGES = [(0.52, 0.16, (0.52, 0.56, 0.68)), (0.61, 0.13, (0.28, 0.42, 0.36)), (0.70, 0.08, (0.10, 0.20, 0.08))]
SHORE = 0.76
LONGEST_PAINTED_SIDE = 1500


def _clouds(chance, rows, columns, octaves):
    """Noise around 0 whose finer detail is fainter."""
    total = np.zeros((rows, columns), np.float32)
    for octave in range(octaves):
        cells = 3 << octave
        coarse = chance.random((min(cells, rows), cells), np.float32) - 0.5
        total += np.asarray(Image.fromarray(coarse).resize((columns, rows), Image.BICUBIC)) * 0.6**octave
    return total


def _blend(scene, colour, amount):
    scene += (np.asarray(colour, np.float32) - scene) * np.clip(amount, 0, 1)[..., None]


def _paint(chance, rows, columns):
    y, x = np.meshgrid(np.linspace(0, 1, rows, dtype="f4"), np.linspace(0, 1, columns, dtype="f4"), indexing="ij")

    def distance(centre_x, centre_y):
        return np.hypot((x - centre_x) * columns, (y - centre_y) * rows) / max(rows, columns)

    scene = np.full((rows, columns, 3), (0.16, 0.36, 0.78), np.float32)
    _blend(scene, (0.98, 0.82, 0.62), (y / 0.6) ** 2)
    _blend(scene, (0.97, 0.97, 0.98), 1.6 * _clouds(chance, rows, columns, 7))
    _blend(scene, (1, 0.97, 0.8), 1.5 * np.exp(-(distance(0.72, 0.34) / 0.06) ** 2))
    for height, roughness, colour in RIDGES:
        crest = height + roughness * _clouds(chance, 1, columns, 8)
        texture = 1 + 0.5 * _clouds(chance, rows, columns, 9)[..., None]
        _blend(scene, texture * colour, (y - crest) * rows)
    for centre_x, centre_y, colour in BALLOONS:
        shading = 1.15 - 9 * distance(centre_x - 0.015, centre_y - 0.02)[..., None]
        _blend(scene, shading * colour, (0.045 - distance(centre_x, centre_y)) * max(rows, columns))
    shore = max(int(SHORE * rows), 1)
    scene[shore:] = scene[np.linspace(shore - 1, shore // 3, rows - shore).astype(int)] * (0.55, 0.68, 0.75)
    return scene


def photograph(rows, columns):
    """8-bit RGB, the same at every call."""
    chance = np.random.default_rng(7)
    scale = min(1, LONGEST_PAINTED_SIDE / max(rows, columns))
    scene = _paint(chance, max(round(rows * scale), 1), max(round(columns * scale), 1))
    # The grain comes on top, so the scene leaves room for it.
    picture = Image.fromarray((np.clip(scene, 0, 1) * 251).astype(np.uint8)).resize((columns, rows), Image.BILINEAR)
    return np.asarray(picture) + chance.integers(0, 5, (rows, columns, 3), np.uint8)
