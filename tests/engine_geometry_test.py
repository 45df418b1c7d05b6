"""Where the engine puts pixels: every arrangement against a model in numpy, to the pixel."""

import itertools
import unittest

import numpy as np
from PIL import Image

from job_descriptions import block, description, tiles
from pdf_files import Pdf
from picture_files import noise, write_tiff
from printing import Studio

WHITE = 65535
DOTS = 360


def paper(rows=DOTS, columns=DOTS):
    return np.full((rows, columns, 3), WHITE, np.uint16)


def lay(page, pixels, left, top, alpha=1.0, clip=None):
    """Composes `pixels` over the page; `clip` is left, top, right and bottom."""
    clip = clip or (0, 0, page.shape[1], page.shape[0])
    x0, y0 = max(left, clip[0], 0), max(top, clip[1], 0)
    x1, y1 = min(left + pixels.shape[1], clip[2], page.shape[1]), min(top + pixels.shape[0], clip[3], page.shape[0])
    if x0 < x1 and y0 < y1:
        part = np.s_[y0 - top:y1 - top, x0 - left:x1 - left]
        alpha = np.broadcast_to(alpha, (*pixels.shape[:2], 1))[part]
        page[y0:y1, x0:x1] = np.floor(pixels[part] * alpha + page[y0:y1, x0:x1] * (1 - alpha) + 0.5)
    return page


def arranged(pixels, crop, turns, flip):
    if crop:
        left, top, width, height = crop
        pixels = pixels[top:top + height, left:left + width]
    pixels = np.rot90(pixels, turns)
    return {None: pixels, "l": pixels[::-1], "t": pixels[:, ::-1]}[flip]


def size_of(pixels):
    return pixels.shape[1], pixels.shape[0]


class EngineTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.studio = cls.enterClassContext(Studio())

    def picture(self, pixels, name="picture.tif", **options):
        return write_tiff(self.studio.scratch / name, pixels, **options)

    def assert_page(self, text, expected, *options, tolerance=0):
        page = self.studio.render(text, *options)
        self.assertEqual(page.shape, expected.shape)
        wrong = np.argwhere(np.abs(page.astype(int) - expected) > tolerance)
        self.assertEqual(len(wrong), 0, f"from row, column and sample {wrong[:1]} to {wrong[-1:]}")


class Placement(EngineTest):
    def test_every_crop_turn_and_mirror(self):
        # Larger than a band and than the tiles of a work file, and placed across two edges of the page.
        pixels = noise(310, 290, 3, np.uint16)
        file = self.picture(pixels)
        for crop, turns, flip in itertools.product([None, (7, 11, 270, 283)], range(4), [None, "l", "t"]):
            with self.subTest(crop=crop, turns=turns, flip=flip):
                model = arranged(pixels, crop, turns, flip)
                left, top = (-5, 85) if turns < 2 else (100, -9)
                text = description(block(file, (left, top, *size_of(model)), CROP=crop, ROTATE=turns, FLIP=flip))
                self.assert_page(text, lay(paper(), model, left, top))

    def test_a_size_left_open_is_the_natural_size(self):
        pixels = noise(20, 30, 3)
        for dpi, factor in [(None, 1), (120, 3)]:
            with self.subTest(dpi=dpi):
                text = description(block(self.picture(pixels, dpi=dpi), (4, 6, -1, -1), CROP=(0, 0, 10, 20), ROTATE=1),
                                   INTERP=0)
                model = np.rot90(pixels[:, :10]).repeat(factor, 0).repeat(factor, 1) * np.uint16(257)
                self.assert_page(text, lay(paper(), model, 4, 6))

    def test_step_and_repeat(self):
        pixels = noise(50, 40, 3, np.uint16)
        file = self.picture(pixels)
        cases = [((3, 7), (0, 0), 0, 0), ((2.5, 1.4), (9, 18), 0, 1), ((3, 2), (9, 0), 1, 0), ((2.5, 3), (0, 18), 2, 2),
                 ((12, 0.5), (0, 0), 0, 0)]
        for copies, spacing, mode, turns in cases:
            with self.subTest(copies=copies, spacing=spacing, mode=mode):
                copy = np.rot90(pixels, turns)
                (width, height), (left, top) = size_of(copy), (-13, 21)
                right = left + round(copies[0] * width + (np.ceil(copies[0]) - 1) * spacing[0])
                bottom = top + round(copies[1] * height + (np.ceil(copies[1]) - 1) * spacing[1])
                model = paper()
                for row, column in itertools.product(range(14), repeat=2):
                    x = left + column * (width + spacing[0]) - (width // 2 if mode == 2 and row % 2 else 0)
                    y = top + row * (height + spacing[1]) - (height // 2 if mode == 1 and column % 2 else 0)
                    lay(model, copy, x, y, clip=(left, top, right, bottom))
                placement = tiles((left, top, width, height), copies, spacing)
                self.assert_page(description(block(file, **placement, TILEMODE=mode, ROTATE=turns)), model)

    def test_copies_that_are_no_whole_number_of_dots_leave_no_seam_and_do_not_drift(self):
        file = self.picture(np.zeros((8, 8, 3), np.uint8))
        placement = tiles((10, 10, 32.4, 28.8), (10, 11)) | {"POSITION": (10, 10, 32, 29)}
        # Half opaque, so that an overlap shows as well as a gap.
        self.assert_page(description(block(file, **placement, REGION_ALPHA=0.5)),
                         lay(paper(), np.zeros((317, 324, 3)), 10, 10, 0.5), tolerance=1)

    def test_a_gallery_wrap_mirrors_the_picture_outwards(self):
        pixels = noise(100, 240, 3, np.uint16)
        text = description(block(self.picture(pixels), (30, 5, 150, 300), ROTATE=1, GALLERY_WRAP=(0.25, 0.125)))
        model = np.pad(np.rot90(pixels), [(30, 30), (25, 25), (0, 0)], "symmetric")
        self.assert_page(text, lay(paper(), model, 30, 5))

    def test_a_wrap_too_large_to_be_rendered_ahead_is_the_same(self):
        pixels = noise(100, 100, 3, np.uint16)
        # The page shows the picture's top left corner, with 200 dots of the wrap above it and to its left.
        text = description(block(self.picture(pixels), (-300, -300, 6000, 6000), GALLERY_WRAP=(0.1, 0.1)), INTERP=0)
        corner = pixels[:4, :4].repeat(50, 0).repeat(50, 1)
        self.assert_page(text, np.pad(corner, [(200, 0), (200, 0), (0, 0)], "symmetric")[:DOTS, :DOTS])

    def test_blocks_stack_with_their_alpha_or_opacity(self):
        solid, masked = noise(300, 300, 3, np.uint16), noise(200, 200, 4, np.uint16, seed=2)
        below, above = self.picture(solid), self.picture(masked, "masked.tif", extra=[2])
        colour, alpha = masked[..., :3], masked[..., 3:] / WHITE
        text = description(block(above, (150, 140, 200, 200), USE_ALPHA_SIGNATURE=1, REGION_ALPHA=0.1, FLIP="t"),
                           block(above, (0, 0, 200, 200), REGION_ALPHA=0.2),
                           block("", (0, 0, 360, 360)),
                           block("cut.ovcontour", (0, 0, 360, 360), FILETYPE=7),
                           block(below, (30, 40, 300, 300)))
        model = lay(lay(paper(), solid, 30, 40), colour, 0, 0, 0.2)
        self.assert_page(text, lay(model, colour[:, ::-1], 150, 140, alpha[:, ::-1]))

    def test_the_page_is_the_sheet_less_its_margins_and_may_end_with_the_ink(self):
        picture = block(self.picture(noise(4, 4, 3)), (0, 50, 20, 30))
        for keywords, shape in [({"PAGE_MARGINS": (0.1, 0.2, 0.1, 0.4)}, (540, 252)),
                                ({"PAGE_MARGINS": (-0.1, -0.1, -0.05, -0.05)}, (756, 432)),
                                ({"INKEDAREA": 1}, (80, 360))]:
            with self.subTest(keywords):
                self.assertEqual(self.studio.render(description(picture, page=(1, 2), **keywords)).shape[:2], shape)

    def test_transferred_images_and_side_files_are_counted_apart(self):
        first, second = noise(10, 10, 3, np.uint16), noise(10, 10, 3, np.uint16, seed=2)
        drawing = Pdf().page("0 0 0 rg 0 0 36 72 re f").save(self.studio.scratch / "drawing.pdf").read_bytes()
        vector = b'<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8"><rect width="8" height="4"/></svg>'
        files = {"imgs/d-1-img0": self.picture(first).read_bytes(), "imgs/d-1-img2": self.picture(second).read_bytes(),
                 "texts/t-1-0": drawing, "texts/t-1-1": vector}
        for name, content in files.items():
            self.studio.travelling_file(name, content)
        text = description(block("MetaRegion", (0, 0, 10, 20), FILETYPE=2), block("elsewhere.tif", (0, 0, 10, 10)),
                           block(""), block("cut", FILETYPE=7), block("TextRegion", (100, 0, 10, 10), FILETYPE=2),
                           block("other.tif", (100, 0, 10, 10)))
        model = lay(lay(paper(), first, 0, 0), second, 100, 0)
        model[:20, :5] = model[:5, 100:110] = 0
        self.assert_page(text, model, "-t")


class CropMarks(EngineTest):
    def marked(self, marks, distances, **keywords):
        gray = self.picture(np.full((2, 2, 3), 128, np.uint8))
        picture = block(gray, **tiles((100, 120, 50, 100), (2, 1)), **keywords)
        page = self.studio.render(description(picture, CROPMARKS=marks, CROP_DISTANCES=distances))
        return page[..., 0] == 0

    def test_outside_marks_surround_the_whole_tiled_block(self):
        # In dots: 9 above, 18 below and 27 to the sides; 4 thick, 36 long, and 9 short of the corner.
        black = self.marked((0.025, 4 / 360, 0.1, -0.025), (0.05, 0.075))
        model = np.zeros_like(black)
        for upright, level in [(np.s_[69:73], np.s_[24:64]), (np.s_[227:231], np.s_[236:276])]:
            model[62:102, upright] = model[247:287, upright] = True
            model[107:111, level] = model[238:242, level] = True
        np.testing.assert_array_equal(black, model)

    def test_crossing_marks_lie_under_the_picture_unless_a_distance_moves_them_in(self):
        under = self.marked((0, 4 / 360, 0.1, 0.05), (0, 0))
        self.assertTrue(under[100:140, 98:100].all() and under[118:120, 80:120].all())
        self.assertFalse(under[120:220, 100:200].any())
        over = self.marked((-0.025, 4 / 360, 0.1, 0.05), (0, 0))
        self.assertTrue(over[127:131, 80:120].all())

    def test_some_blocks_have_none(self):
        for keyword in ["DENY_CROPMARKS", "IS_IN_TEMPLATE", "ENCLOSED_IN_BOUNDARY"]:
            self.assertFalse(self.marked((0.025, 0.01, 0.1, 0), (0, 0), **{keyword: 1}).any(), keyword)


class Resampling(EngineTest):
    def test_enlarging_follows_a_ramp_across_all_bands(self):
        # A cubic reproduces a plane exactly, so any seam or shift would stand out.
        def ramp(rows, columns):
            y, x = np.meshgrid((np.arange(rows) + 0.5) / rows, (np.arange(columns) + 0.5) / columns, indexing="ij")
            return np.dstack([8000 + 40000 * x, 8000 + 40000 * y, 8000 + 20000 * (x + y)])

        file = self.picture(ramp(100, 50).round().astype(np.uint16))
        for turns in [0, 1]:
            model = np.rot90(ramp(700, 333) if turns == 0 else ramp(333, 700), turns)
            text = description(block(file, (0, 0, 333, 700), ROTATE=turns), page=(1, 2))
            self.assert_page(text, lay(paper(720), model, 0, 0), tolerance=2)

    def test_reducing_averages_and_sharpening_comes_before_it(self):
        pixels = 20000 + noise(1200, 600, 3, np.uint16) // 4
        padded = np.pad(pixels.astype(float), [(1, 1), (1, 1), (0, 0)], "edge")
        mean = sum(padded[y:y + 1200, x:x + 600] for y in range(3) for x in range(3)) / 9
        # The amount is halved, and a sample gains four times that share of its difference.
        for sharpen, source in [(None, pixels), ((3, 0.5), pixels + (pixels - mean))]:
            with self.subTest(sharpen=sharpen):
                text = description(block(self.picture(pixels), (0, 0, 300, 600), SHARPEN=sharpen), page=(1, 2))
                model = source.reshape(600, 2, 300, 2, 3).mean(axis=(1, 3))
                difference = self.studio.render(text)[:600, :300] - model
                self.assertLess(np.abs(difference[1:-1, 1:-1]).max(), 2)

    def test_the_colour_of_transparent_pixels_leaves_no_fringe(self):
        pixels = np.zeros((10, 10, 4), np.uint8)
        pixels[3:7, 3:7] = 255
        file = self.picture(pixels, extra=[2])
        self.assert_page(description(block(file, (0, 0, 333, 333), USE_ALPHA_SIGNATURE=1)), paper(), tolerance=2)


class Pages(EngineTest):
    def test_a_pdf_page_is_cropped_turned_and_mirrored_like_a_picture_and_rendered_at_its_printed_size(self):
        cells = noise(4, 6, 3) // 128 * np.uint8(255)
        drawing = " ".join(f"{r // 255} {g // 255} {b // 255} rg {6 * x} {18 - 6 * y} 6 6 re f"
                           for (y, x) in np.ndindex(4, 6) for r, g, b in [cells[y, x]])
        file = Pdf().page("").page(drawing, "0 0 36 24").save(self.studio.scratch / "cells.pdf")
        # A cell is 30 dots at its natural size, and is printed 60 wide and 45 high.
        for crop, turns, flip in itertools.product([None, (1, 0, 4, 3)], range(4), [None, "l", "t"]):
            with self.subTest(crop=crop, turns=turns, flip=flip):
                model = arranged(cells, crop, turns, flip).repeat(45, 0).repeat(60, 1) * np.uint16(257)
                page = block(file, (-20, -10, *size_of(model)), CROP=crop and tuple(30 * side for side in crop),
                             ROTATE=turns, FLIP=flip, PAGENUMBER=1)
                rendered = self.studio.render(description(page, page=(0.75, 1)))
                wrong = (rendered != lay(paper(360, 270), model, -20, -10)).any(axis=2)
                self.assertEqual(wrong.sum(), 0)

    def test_a_half_transparent_page_is_not_mixed_with_the_paper_twice(self):
        faint = "/ExtGState << /G << /ca 0.5 >> >>"
        file = Pdf().page("/G gs 1 0 0 rg 0 0 72 72 re f", resources=faint).save(self.studio.scratch / "faint.pdf")
        blue = self.picture(np.full((1, 1, 3), (0, 0, 255), np.uint8))
        text = description(block(file, USE_ALPHA_SIGNATURE=1), block(blue, (0, 0, 360, 360)))
        self.assert_page(text, np.full((360, 360, 3), (32768, 0, 32768)), tolerance=400)

    def test_every_kind_of_file_finds_its_converter(self):
        red = Image.new("RGB", (8, 8), (255, 0, 0))
        for suffix in [".png", ".jpg"]:
            file = self.studio.scratch / f"red{suffix}"
            red.save(file)
            self.assert_page(description(block(file, (0, 0, 360, 360))), np.full((360, 360, 3), (WHITE, 0, 0)),
                             tolerance=600)


if __name__ == "__main__":
    unittest.main()
