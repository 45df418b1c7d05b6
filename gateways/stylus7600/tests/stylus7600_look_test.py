"""How prints look, from the printer's bytes: ramps, grays and a photograph."""

import unittest

import numpy as np

from ink_picture import blocks, coverage, ink_ramps, ramp_steps
from photograph import photograph
from printing import PageTest

# Variable dots woven by the printer, single dots woven by us, and the 2880's own hue ramps.
MODES = [("epson3880", "-d", 1), ("epsonP800", "-d", 0), ("epson2880", "-d", 3)]
PATCH = 24


class Look(PageTest):
    def printed(self, mode, pixels):
        """The page, and the window on it that the pixels fill. The first of them must not be white."""
        page = self.print_page(*mode, pixels=pixels)
        return page, page.filled_window(pixels.shape)

    def test_a_ramp_of_each_ink_rises(self):
        for mode in MODES:
            with self.subTest(mode=mode):
                page, window = self.printed(mode, ink_ramps(PATCH))
                amounts = coverage(page.planes(window), page.bits, page.resolution, 360 // PATCH)
                self.assertFalse(amounts[:, :, -1].any())
                for steps in ramp_steps(amounts):
                    self.assertLess(steps.max(), 0)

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
