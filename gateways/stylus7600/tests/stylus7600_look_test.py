"""How prints look, from the printer's bytes: ramps, grays and a photograph."""

import unittest

import numpy as np

from ink_picture import INKS, coverage
from photograph import photograph
from printing import PageTest

# Variable dots woven by the printer, single dots woven by us, and the 2880's own hue ramps.
MODES = [("epson3880", "-d", 1), ("epsonP800", "-d", 0), ("epson2880", "-d", 3)]
PATCH = 24


def blocks(picture, side):
    rows, columns = picture.shape[0] // side, picture.shape[1] // side
    return picture.reshape(rows, side, columns, side, -1).mean(axis=(1, 3))


class Look(PageTest):
    def printed(self, mode, pixels):
        """The page, and the window on it that the pixels fill. The first of them must not be white."""
        page = self.print_page(*mode, pixels=pixels)
        top, left, _, _ = page.ink_bounds()
        across, down = page.resolution[0] // 360, page.resolution[1] // 360
        return page, (top, left, top + pixels.shape[0] * down, left + pixels.shape[1] * across)

    def test_a_ramp_of_each_ink_rises(self):
        patches = np.zeros((4, 25, 4), np.uint16)
        for ink in range(4):
            patches[ink, :, ink] = np.linspace(65535, 0, 25)
        for mode in MODES:
            with self.subTest(mode=mode):
                page, window = self.printed(mode, patches.repeat(PATCH, 0).repeat(PATCH, 1))
                amounts = coverage(page.planes(window), page.bits, page.resolution, 360 // PATCH)
                self.assertFalse(amounts[:, :, -1].any())
                for weights in (np.ones(len(INKS)), INKS.max(axis=1)):
                    self.assertLess(np.diff(np.tensordot(weights, amounts, 1)).max(), 0)

    def test_grays_are_neutral_and_even(self):
        levels = np.linspace(0, 255, 16).astype(np.uint8)
        pixels = np.broadcast_to(levels[:, None, None], (16, 16, 3)).repeat(PATCH, 0).repeat(PATCH, 1)
        for mode in MODES:
            with self.subTest(mode=mode):
                page, window = self.printed(mode, pixels)
                picture = page.picture(window, ppi=360 // PATCH).astype(int)
                self.assertLessEqual(np.ptp(picture, axis=2).max(), 1)
                self.assertLessEqual(np.ptp(picture, axis=1).max(), 2)
                self.assertLess(np.abs(picture[3:, 0, 0] - levels[3:]).max(), 22)

    def test_a_photograph_looks_like_itself(self):
        pixels = photograph(240, 360)
        for mode in MODES:
            with self.subTest(mode=mode):
                page, window = self.printed(mode, pixels)
                difference = np.abs(page.picture(window, ppi=45) - blocks(pixels, 8))
                self.assertLess(difference.mean(), 14)
                self.assertLess(difference.max(), 45)


if __name__ == "__main__":
    unittest.main()
