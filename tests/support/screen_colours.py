"""How the tests read colours as a screen shows them: sRGB's transfer curve, CIELAB, the display flare that the
monitor's chain takes out, and the colour engine's bounds for a print against its preview."""

import numpy as np

# sRGB's primaries adapted to D50, and D50 itself: the connection space the monitor's chain works in.
SRGB_TO_XYZ = np.array([[0.4360747, 0.3850649, 0.1430804], [0.2225045, 0.7168786, 0.0606169],
                        [0.0139322, 0.0971045, 0.7141733]])
D50 = np.array([0.9642, 1.0, 0.8249])
# The power by which the monitor's chain takes out the light that a display's surroundings add to its shadows.
DISPLAY_FLARE_POWER = 1.1092
# Mean and 99th-percentile ΔE76 between a print and its preview: the bounds of the colour engine's tables.
MEAN_DELTA_E, TAIL_DELTA_E = 0.5, 2.5


def decoded(rgb):
    return np.where(rgb <= 0.04045, rgb / 12.92, ((rgb + 0.055) / 1.055) ** 2.4)


def encoded(linear):
    linear = np.clip(linear, 0, 1)
    return np.where(linear <= 0.0031308, linear * 12.92, 1.055 * linear ** (1 / 2.4) - 0.055)


def without_display_flare(rgb):
    """sRGB values 0 to 1 as the monitor's chain shows them, which a plain conversion to the monitor profile does
    not: each of X, Y and Z relative to the white raised to the flare power."""
    xyz = decoded(rgb) @ SRGB_TO_XYZ.T
    xyz = np.clip(xyz / D50, 0, None) ** DISPLAY_FLARE_POWER * D50
    return encoded(xyz @ np.linalg.inv(SRGB_TO_XYZ).T)


def lab(rgb):
    """CIELAB (D65) of sRGB values 0 to 1."""
    xyz = decoded(rgb) @ np.array([[0.4124564, 0.2126729, 0.0193339], [0.3575761, 0.7151522, 0.1191920],
                                   [0.1804375, 0.0721750, 0.9503041]]) / np.array([0.95047, 1.0, 1.08883])
    f = np.where(xyz > (6 / 29) ** 3, np.cbrt(xyz), xyz / (3 * (6 / 29) ** 2) + 4 / 29)
    return np.stack([116 * f[..., 1] - 16, 500 * (f[..., 0] - f[..., 1]), 200 * (f[..., 1] - f[..., 2])], axis=-1)


def unit(pixels):
    """The first three channels of 8- or 16-bit pixels, 0 to 1."""
    return pixels[..., :3].astype(np.float64) / (65535 if pixels.dtype == np.uint16 else 255)
