"""How prints look, from the printer's bytes: white, ramps, black and a photograph."""

import unittest

import numpy as np

from ink_picture import blocks, coverage, ink_ramps, ramp_steps
from photograph import photograph
from printing import PageTest

# (program, build, options, dots per inch across). By the decoder's model of the inks, these modes do not yet give a
# faithful picture: the newer dye at 1440, whose yellow must pass through the middle point that it is given, which
# lays down about a third of the density asked for (black carries its grays, which are true, but colours print light);
# the 1270, whose yellow is held both by its middle point and by an end at two thirds of a solid cyan (black carries
# its grays too); the 5500 with one dot size, whose grays keep to its weak yellow; and matte ink on the 10000 at 1440,
# whose lightness path takes the middle colour's loss from the neutral one while its matte removal takes nearly all of
# the smallest colour, so that dull blue-greens print green. The 1270's monochrome set is not measured here: it prints
# six grays on the channels that the model reads as colour inks.
def modes(groups):
    """Qualities 0 and 1 are 1440 across and 2 and 3 are 720. The fifth is 360 by 720 on the newer build's wide models
    and 720 by 360 elsewhere; the sixth, of the 1270 and the 2000, is 360 by 360."""
    def across(program, build, quality):
        newer_wide = build == "newer" and program in ("gw_stylus10000", "gw_stylus10600")
        return 1440 if quality < 2 else 360 if quality == 5 or (quality == 4 and newer_wide) else 720
    return [(program, build, ["-d", quality, *inks], across(program, build, quality))
            for program, build, inks, qualities in groups for quality in qualities]


MODES = modes([("gw_stylus10000", "older", [], [0, 2, 4]), ("gw_stylus10000", "older", ["-I", 1], [0, 2, 4]),
               ("gw_stylus10000", "newer", [], [2, 4]),
               ("gw_stylus10600", "newer", [], [2, 4]), ("gw_stylus10600", "newer", ["-I", 2], [0, 2, 4]),
               ("gw_stylus10600", "newer", ["-I", 3], [0, 2, 4]), ("gw_stylus10000", "newer", ["-I", 1], [0, 2, 4]),
               ("gw_stylus10600", "newer", ["-I", 1], [0, 2, 4]), ("gw_stylus10600", "newer", ["-I", 4], [0, 2, 4]),
               ("gw_stylus10000", "newer", ["-I", 2], [0, 2, 4]), ("gw_stylus10000", "newer", ["-I", 3], [2, 4]),
               ("gw_stylus10000", "newer", ["-I", 4], [0, 2, 4]),
               ("epson2000", "newer", [], [0, 2, 4, 5]),
               ("epson2000", "older", [], [0, 2, 4, 5]), ("epson5500", "older", [], [0, 2]),
               ("epson5500", "newer", [], [0, 2])])
# Modes whose ramps and black are true, though not yet their photograph.
RAMP_MODES = MODES + modes([("gw_stylus10000", "newer", [], [0]),
                            ("gw_stylus10600", "newer", [], [0]), ("epson1270", "newer", [], [0, 2]),
                            ("epson1270", "older", [], [0, 2]), ("gw_stylus10000", "newer", ["-I", 3], [0])])
PAPER = ["-w", 12, "-h", 20]
PATCH = 24


class Look(PageTest):
    def printed(self, mode, pixels):
        """The page, and the window on it that the pixels fill. The first of them must not be white."""
        program, build, options, dots_per_inch = mode
        page = self.print_page(program, build, *options, *PAPER, pixels=pixels, dots_per_inch=dots_per_inch)
        return page, page.filled_window(pixels.shape)

    def solid(self, mode):
        """The share of a solid cyan that this mode covers. Each mode's ink limits say how much ink the paper takes."""
        full = np.zeros((48, 48, 4), np.uint16)
        full[..., 0] = 65535
        page, window = self.printed(mode, full)
        return coverage(page.planes(window), page.bits, page.resolution, 45)[0].mean()

    def test_white_prints_no_dot(self):
        for mode in RAMP_MODES:
            for pixels in np.full((50, 40, 3), 255, np.uint8), np.full((50, 40, 3), 65535, np.uint16):
                with self.subTest(mode=mode, depth=pixels.dtype):
                    self.assertEqual(self.print_page(*mode[:2], *mode[2], *PAPER, pixels=pixels).bands, [])

    def test_a_ramp_of_each_ink_rises_and_black_is_black(self):
        for mode in RAMP_MODES:
            with self.subTest(mode=mode):
                page, window = self.printed(mode, ink_ramps(PATCH))
                amounts = coverage(page.planes(window), page.bits, page.resolution, 360 // PATCH)
                self.assertFalse(amounts[:, :, -1].any())
                for steps in ramp_steps(amounts):
                    self.assertLess(steps.max(), 0)
                page, window = self.printed(mode, np.zeros((48, 48, 3), np.uint16))
                self.assertLess(page.picture(window, ppi=45, solid=self.solid(mode)).max(), 40)

    def test_a_gray_ramp_keeps_its_lightness(self):
        levels = np.linspace(1, 0, 16)[1:]
        ramp = np.rint(levels * 65535).astype(np.uint16)[None, :, None].repeat(3, 2).repeat(PATCH, 0).repeat(PATCH, 1)
        for mode in RAMP_MODES:
            with self.subTest(mode=mode):
                page, window = self.printed(mode, ramp)  # the window starts at the first patch: it is not white
                grays = page.picture(window, ppi=360 // PATCH, solid=self.solid(mode))[0].mean(axis=1)
                difference = np.abs(grays - 255 * levels)
                self.assertLess(difference.mean(), 15)
                self.assertLess(difference.max(), 35)

    def test_a_photograph_looks_like_itself(self):
        pixels = photograph(240, 360)
        for mode in MODES:
            with self.subTest(mode=mode):
                page, window = self.printed(mode, pixels.astype(np.uint16) * 257)
                difference = np.abs(page.picture(window, ppi=45, solid=self.solid(mode)) - blocks(pixels, 8))
                self.assertLess(difference.mean(), 14)
                self.assertLess(difference.max(), 45)


if __name__ == "__main__":
    unittest.main()
