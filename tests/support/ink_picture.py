"""What dots of ink look like on paper, by the model that the built-in ink curves are made for.

Density grows in line with the ink laid down. A dot of size 1, 2 or 3 is that many thirds of a large one, a light ink
is LIGHT times as strong as the next darker one, and each colour absorbs one third of the spectrum.
"""

import numpy as np

LIGHT = 20560 / 49151
SOLID_DENSITY = 2.0

# The red, green and blue density of cyan, magenta, yellow, black, light cyan, light magenta, light black,
# light light black, orange and green.
INKS = np.array([(1, 0, 0), (0, 1, 0), (0, 0, 1), (1, 1, 1), (LIGHT, 0, 0), (0, LIGHT, 0), (LIGHT,) * 3,
                 (LIGHT**2,) * 3, (0, 0.5, 1), (1, 0, 0.5)])


def solid_for(bits, resolution):
    """The coverage at which photo ink is solid. The finer the mode, the less of its dots the paper takes."""
    small_dots = resolution[0] * resolution[1] * (2**bits - 1)
    for most, solid in ((1440 * 1440, 1), (2880 * 1440, 0.64), (3 * 1440 * 1440, 0.42)):
        if small_dots <= most:
            return solid
    return 0.25


def coverage(planes, bits, resolution, ppi=90):
    """Averages dot codes [plane, row, column] to [plane, row, column] at `ppi`; 1 is the largest dot everywhere."""
    planes = np.asarray(planes)
    across, down = resolution[0] // ppi, resolution[1] // ppi
    rows, columns = planes.shape[1] // down, planes.shape[2] // across
    cells = planes[:, :rows * down, :columns * across].reshape(len(planes), rows, down, columns, across)
    return cells.sum(axis=2, dtype=np.uint32).sum(axis=3) / (across * down * (2**bits - 1))


def picture(planes, bits, resolution, ppi=90, solid=None):
    """The print as 8-bit sRGB [row, column, 3]. `resolution` is (across, down); `solid` overrides `solid_for`."""
    amounts = coverage(planes, bits, resolution, ppi) / (solid or solid_for(bits, resolution))
    light = 10 ** (-SOLID_DENSITY * np.tensordot(amounts, INKS[:len(amounts)], (0, 0)))
    encoded = np.where(light > 0.0031308, 1.055 * light ** (1 / 2.4) - 0.055, 12.92 * light)
    return np.rint(255 * encoded).astype(np.uint8)


def blocks(picture, side):
    """A picture [row, column, channel] averaged over squares of `side` pixels, to compare with a decoded print."""
    rows, columns = picture.shape[0] // side, picture.shape[1] // side
    return picture.reshape(rows, side, columns, side, -1).mean(axis=(1, 3))


def ink_ramps(patch):
    """16-bit CMYK: a row each of cyan, magenta, yellow and black, in 25 patches of `patch` pixels from full to none."""
    patches = np.zeros((4, 25, 4), np.uint16)
    for ink in range(4):
        patches[ink, :, ink] = np.linspace(65535, 0, 25)
    return patches.repeat(patch, 0).repeat(patch, 1)


def ramp_steps(amounts):
    """How the ink of each ramp changes from patch to patch, counting every ink alike and by its strongest colour.

    `amounts` is the coverage [plane, ramp, patch] of `ink_ramps`; a ramp that gets lighter without a step back has
    only negative steps."""
    return [np.diff(np.tensordot(weights, amounts, 1)) for weights in (np.ones(len(INKS)), INKS.max(axis=1))]
