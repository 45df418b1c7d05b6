"""The engine's colour: transforms against LittleCMS, corrections against their formulas, and screened films."""

import ctypes
import unittest

import numpy as np

from job_descriptions import block, description, plane
from pdf_files import Pdf, spot
from picture_files import CIELAB, noise, write_tiff
from printing import COLOUR_INK_SET, SIXTEEN_BITS, Studio

FULL, NO_TINT = 65535, 32896
PERCEPTUAL, RELATIVE = 0, 1
SRGB, ADOBE, GRAY = "sRGB Color Space Profile.icm", "AdobeRGB1998.icc", "Gray Gamma 2.2.icc"
BLEND, PRESS, PHOTO, GRAY_INKS = "DefCmykBlend.icm", "cmyk_printer.icm", "rgb_printer.icm", "gray_printer_qmgd.icm"
LAB = "Lab"


class LittleCms:
    """The judge: one exact transform of 16-bit pixels from profile to profile."""

    NO_OPTIMISATION = 0x100
    # The library's words for 16-bit gray, RGB, CMYK and Lab.
    FORMATS = {b"GRAY": 0x3000A, b"RGB ": 0x4001A, b"CMYK": 0x60022, b"Lab ": 0xA001A}

    def __init__(self, folder):
        self.folder = folder
        self.library = ctypes.CDLL("liblcms2.so.2")
        for name in ["cmsOpenProfileFromFile", "cmsCreateLab4Profile", "cmsCreateTransform"]:
            getattr(self.library, name).restype = ctypes.c_void_p

    def _open(self, name):
        handle = ctypes.c_void_p(self.library.cmsCreateLab4Profile(None) if name == LAB else
                                 self.library.cmsOpenProfileFromFile(bytes(self.folder / name), b"r"))
        return handle, self.FORMATS[self.library.cmsGetColorSpace(handle).to_bytes(4, "big")]

    def convert(self, pixels, source, target, intent):
        (first, in_format), (last, out_format) = self._open(source), self._open(target)
        transform = self.library.cmsCreateTransform(first, in_format, last, out_format, intent, self.NO_OPTIMISATION)
        pixels = np.ascontiguousarray(pixels, np.uint16)
        result = np.zeros((*pixels.shape[:2], out_format >> 3 & 15), np.uint16)
        self.library.cmsDoTransform(ctypes.c_void_p(transform), pixels.ctypes, result.ctypes, result[..., 0].size)
        return result

    def lab(self, pixels, profile):
        return self.convert(pixels, profile, LAB, RELATIVE) / (655.35, 257, 257) - (0, 128, 128)


class ColourTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.studio = cls.enterClassContext(Studio())
        cls.judge = LittleCms(cls.studio.colour)

    def setUp(self):
        self.studio.gateway.answer()

    def page_with(self, pixels, tiff=None, header=None, **keywords):
        file = write_tiff(self.studio.scratch / "picture.tif", pixels, **(tiff or {}))
        return self.studio.render(description(block(file, **keywords), page=(0.2, 0.2), **(header or {})))

    def printed(self, pixels, **options):
        return self.page_with(pixels, **options)[:pixels.shape[0], :pixels.shape[1]]

    def assert_looks_like(self, pixels, expected, profile, mean=0.5, worst=2.5):
        distance = np.linalg.norm(self.judge.lab(pixels, profile) - self.judge.lab(expected, profile), axis=2)
        self.assertLess(distance.mean(), mean)
        self.assertLess(np.percentile(distance, 99), worst)


class Transforms(ColourTest):
    def test_each_kind_of_source_agrees_with_littlecms(self):
        rgb, cmyk, gray = (noise(40, 40, samples, np.uint16) for samples in (3, 4, 1))
        lab = self.judge.convert(rgb, SRGB, LAB, RELATIVE)
        lab_in_tiff = np.dstack([lab[..., 0], (lab[..., 1:] / 257 - 128) * 256]).round().astype(int).astype(np.uint16)
        carried = {"profile": (self.studio.colour / ADOBE).read_bytes()}
        cases = [
            ("assigned", rgb, {}, {"INPUTPROFILE": ADOBE, "INPUTINTENT": RELATIVE}, ADOBE, RELATIVE),
            ("by space", rgb, {}, {"INPUTPROFILE": SRGB, "ICCBITMAPRGBPROFILE": f"/elsewhere/{ADOBE}"}, ADOBE, 0),
            ("embedded", rgb, carried, {"ICCBITMAPEMBEDDEDPROFILE": "Apply", "ICCBITMAPEMBEDDEDINTENT": 1}, ADOBE, 1),
            ("ignored", rgb, carried, {"ICCBITMAPEMBEDDEDPROFILE": "Ignore", "INPUTPROFILE": SRGB}, SRGB, 0),
            ("untagged RGB", rgb, {}, {"INPUTPROFILE": "NotRecognized"}, SRGB, 0),
            ("untagged CMYK", cmyk, {}, {}, BLEND, 0),
            ("untagged gray", gray, {}, {}, GRAY, 0),
            ("Lab", lab_in_tiff, {"photometric": CIELAB}, {"INPUTINTENT": RELATIVE}, LAB, RELATIVE),
        ]
        for name, pixels, tiff, keywords, source, intent in cases:
            printer, proofer = (PHOTO, PRESS) if source == BLEND else (PRESS, PHOTO)
            values = lab if source == LAB else pixels
            # Half of a wide space lies outside the printer's gamut, whose sharp edge the combined table rounds off.
            bounds = {"mean": 0.6, "worst": 3.5} if source == ADOBE else {}
            with self.subTest(name):
                self.assert_looks_like(self.printed(pixels, tiff=tiff, OUTPUTPROFILE=printer, **keywords),
                                       self.judge.convert(values, source, printer, intent), printer, **bounds)
            with self.subTest(name, proofer=proofer):
                proof = self.judge.convert(values, source, proofer, intent)
                keywords = keywords | {"ICCPROOFERPROFILE": proofer, "PROOFERINTENT": RELATIVE}
                self.assert_looks_like(self.printed(pixels, tiff=tiff, ICCPRINTERPROFILE=printer, **keywords),
                                       self.judge.convert(proof, proofer, printer, RELATIVE), printer, **bounds)

    def test_a_chart_in_the_printers_own_space_passes_unchanged_and_paper_gets_no_ink(self):
        for printer, samples, paper, keywords in [(PHOTO, 3, FULL, {}), (PRESS, 4, 0, {"INPUTPROFILE": PRESS})]:
            chart = noise(40, 40, samples, np.uint16)
            page = self.page_with(chart, OUTPUTPROFILE=printer, **keywords)
            np.testing.assert_array_equal(page[:40, :40], chart)
            self.assertTrue((page[40:] == paper).all() and (page[:, 40:] == paper).all())

    def test_the_black_point_lifts_the_shadows(self):
        shadow = np.full((2, 2, 3), 20, np.uint8)
        prints = [self.printed(shadow, INPUTPROFILE=SRGB, OUTPUTPROFILE=PHOTO, MONBLKPT=flare) for flare in (0, 100)]
        plain, lifted = (self.judge.lab(pixels, PHOTO) for pixels in prints)
        self.assertGreater(lifted[0, 0, 0], plain[0, 0, 0] + 1)

    def test_a_pdf_page_takes_the_shadow_point_as_a_picture_of_its_colours_does(self):
        # Dark colours, where the shadow point does the most, on a printer the converter could convert to itself.
        for colour in (20, 20, 20), (60, 30, 15), (10, 40, 90):
            values = " ".join(f"{sample / 255:.6f}" for sample in colour)
            pdf = Pdf().page(f"{values} rg 0 0 72 72 re f").save(self.studio.scratch / "dark.pdf")
            for flare in 0, 50, 100:
                with self.subTest(colour=colour, shadow_point=flare):
                    picture = self.printed(np.full((4, 4, 3), colour, np.uint8), INPUTPROFILE=SRGB,
                                           OUTPUTPROFILE=PHOTO, MONBLKPT=flare)
                    page = self.studio.render(description(
                        block(pdf, OUTPUTPROFILE=PHOTO, ICCBITMAPRGBPROFILE=SRGB, MONBLKPT=flare), page=(0.1, 0.1)))
                    self.assert_looks_like(page[:4, :4], picture, PHOTO, mean=0.2, worst=0.3)

    def test_a_gateway_that_takes_eight_bits_gets_the_nearest(self):
        self.studio.gateway.answer(flags=COLOUR_INK_SET)
        pixels = noise(72, 72, 3, np.uint16)
        np.testing.assert_array_equal(self.printed(pixels), np.round(pixels / 257))

    def test_a_pdf_page_is_converted_once_and_drawn_content_is_srgb(self):
        orange = Pdf().page("0.8 0.4 0.2 rg 0 0 72 72 re f").save(self.studio.scratch / "orange.pdf")
        self.studio.travelling_file("texts/t-1-0", orange.read_bytes())
        samples = np.array([[[204, 102, 51]]]) * 257
        proof = self.judge.convert(samples, ADOBE, PRESS, PERCEPTUAL)
        cases = [(orange, {"ICCBITMAPRGBPROFILE": ADOBE}, self.judge.convert(samples, ADOBE, PHOTO, PERCEPTUAL)),
                 (orange, {"ICCBITMAPRGBPROFILE": ADOBE, "PROOFERPROFILE": PRESS, "PROOFERINTENT": RELATIVE},
                  self.judge.convert(proof, PRESS, PHOTO, RELATIVE)),
                 ("MetaRegion", {"INPUTPROFILE": ADOBE}, self.judge.convert(samples, SRGB, PHOTO, PERCEPTUAL))]
        for file, keywords, expected in cases:
            with self.subTest(keywords):
                page = self.studio.render(description(block(file, OUTPUTPROFILE=PHOTO, **keywords), page=(0.1, 0.1)))
                self.assert_looks_like(page[:1, :1], expected, PHOTO, mean=1)


class GrayInkSets(ColourTest):
    RAMP = np.array([[[255], [170], [85], [0]]], np.uint8).repeat(3, axis=2)
    WARM = [34500, 37000] * 4

    def setUp(self):
        self.studio.gateway.answer(flags=SIXTEEN_BITS)

    def test_the_gateway_gets_an_amount_of_gray_and_the_tints(self):
        for keywords in [{}, {"OUTPUTPROFILE": GRAY_INKS}]:
            page = self.page_with(self.RAMP, **keywords)
            self.assertEqual(page[-1, -1].tolist(), [0, NO_TINT, NO_TINT])
            self.assertLess(page[0, 0, 0], 300)
            self.assertTrue((np.diff(page[0, :4, 0].astype(int)) > 5000).all())
        toned = self.printed(self.RAMP, OUTPUTPROFILE=GRAY_INKS, GRAYAB=self.WARM)
        self.assertGreater(np.abs(toned[0, 1, 1:].astype(int) - page[0, 1, 1:]).max(), 1000)

    def test_a_file_gets_pixels_that_look_like_the_print(self):
        page = self.page_with(self.RAMP, header={"PRINT_TO_FILE": self.studio.scratch}, OUTPUTPROFILE=GRAY_INKS,
                              GRAYAB=self.WARM).astype(int)
        self.assertEqual(page[-1, -1].tolist(), [FULL] * 3)
        self.assertTrue((np.diff(page[0, :4, 1]) < -5000).all())
        self.assertGreater(page[0, 1, 0], page[0, 1, 2] + 1000)
        self.assertNotIn("-P", self.studio.gateway.take_runs()[-1])


def curve(name, *knots):
    inputs, outputs = zip(*knots)
    return {f"NUM{name}KNOTS": len(knots), f"X{name}KNOTS": inputs, f"Y{name}KNOTS": outputs, "MODE": 0}


def wheel(kind, table):
    return {f"{name}{kind}DATA": list(row) for name, row in zip(["RED", "GREEN", "BLUE"], table)}


def cast(ink, colour, pastel, white):
    """Each channel gains ink in proportion to the six hues, and more so in light colours."""
    p0, p1, p2 = ink.transpose(2, 0, 1)
    a, b, c = p1 - p0, p2 - p1, p0 - p2
    pairs = [(a, c), (b, c), (c, b), (a, b), (b, a), (c, a)]
    hues = np.dstack([np.maximum(np.minimum(limited, 0) + added, 0) for limited, added in pairs])
    lightness = 4 * ((white - np.minimum(ink.max(axis=2, keepdims=True), white)) / white) ** 2
    return np.clip(ink + 2 * hues @ colour.T + 2 * lightness * (hues @ pastel.T), 0, FULL)


class Corrections(ColourTest):
    def test_curves_then_cast_then_saturation(self):
        pixels = noise(60, 60, 3, np.uint16)
        colour, pastel = np.random.default_rng(3).uniform(-0.1, 0.1, (2, 3, 6)).round(5)
        page = self.printed(pixels, **curve("GRAD", (0, 0), (1, 0.8)) | curve("GREEN", (0, 0.1), (1, 1)),
                            **wheel("COLOR", colour), **wheel("PASTEL", pastel), CLRSAT=0.7)
        # Curves and cast act on amounts of ink.
        ink = FULL - pixels.astype(float)
        ink[..., 1] = 0.1 * FULL + 0.9 * ink[..., 1]
        light = FULL - cast(0.8 * ink, colour, pastel, 0.8 * FULL)
        luminance = light @ [[0.22], [0.685], [0.095]]
        self.assertLess(np.abs(page - ((light - luminance) * 0.7 + luminance)).max(), 4)

    def test_gray_takes_only_the_first_table_and_lab_none(self):
        corrections = curve("RED", (0, 0), (1, 0.5)) | curve("GREEN", (0, 1), (1, 0)) | {"CLRSAT": 0}
        gray, lab = noise(20, 20, 1, np.uint16), noise(20, 20, 3, np.uint16)
        self.assertLess(np.abs(self.printed(gray, **corrections) - (FULL - (FULL - gray) / 2)).max(), 2)
        as_lab = {"photometric": CIELAB}
        np.testing.assert_array_equal(self.printed(lab, tiff=as_lab, **corrections), self.printed(lab, tiff=as_lab))

    def test_global_toning_keeps_the_lightness_and_runs_from_the_shadow_tint_to_the_highlight_tint(self):
        pixels = np.array([[[50, 60, 90], [200, 180, 170]]], np.uint8)
        toned = self.judge.lab(self.printed(pixels, INPUTPROFILE=SRGB, USE_GLOBAL_TONING=1, GT_BLEND=50,
                                            GT_VALUES=(75, 20, 0, 75, 0, 20)), SRGB)[0]
        lightness = self.judge.lab(pixels * np.uint16(257), SRGB)[0, :, 0]
        t = lightness / 100
        strength = np.where(t < 0.5, 1 - 4 * (t - 0.5) ** 2, 2 - 2 * t)
        expected = np.column_stack([lightness, 20 * (1 - t) * strength, 20 * t * strength])
        np.testing.assert_allclose(toned, expected, atol=0.3)


class Films(ColourTest):
    INKS = '-sc "Cyan" -sc "Magenta" -sc "Yellow" -sc "Black" -sc "12\\" Gold"'

    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        # Half cyan all over, and solid gold overprinted on the left half.
        resources = f'/ColorSpace << /S {spot("12#22#20Gold")} >> /ExtGState << /O << /op true /OP true >> >>'
        content = "0.5 0 0 0 k 0 0 72 72 re f /O gs /S cs 1 scn 0 0 36 72 re f"
        cls.file = Pdf().page(content, resources=resources).save(cls.studio.scratch / "inks.pdf")

    def films(self, *planes, page=(1, 1), **keywords):
        return self.studio.render(description(block(self.file, (0, 0, 9, 9), planes, **keywords), page=page, INTERP=0))

    def test_half_an_ink_covers_half_the_film_at_the_frequency_and_angle_asked_for(self):
        # The first three fit the grid of dots exactly, where rounding does the most harm.
        screens = [(10, 45, 0), (13, 72, 90), (3, 60, 0), (10, 46, 22.5), (9, 30, 60), (13, 40, 15)]
        for shape, frequency, angle in screens:
            with self.subTest(shape=shape, frequency=frequency, angle=angle):
                film = self.films(plane("Cyan", (0, 0, 360, 360), (shape, frequency, angle), self.INKS))
                self.assertEqual(np.unique(film).tolist(), [0, FULL])
                black = film[..., 0] == 0
                self.assertAlmostEqual(black.mean(), 0.5, delta=0.01)

                # The film is one inch wide, so the spectrum counts lines per inch.
                spectrum = np.abs(np.fft.fft2(black - black.mean()))
                down, right = np.fft.fftfreq(360, 1 / 360)[list(np.unravel_index(spectrum.argmax(), spectrum.shape))]
                self.assertAlmostEqual(np.hypot(down, right), frequency, delta=0.8)
                # A line screen varies only at a right angle to its lines.
                period, expected = (180, angle + 90) if shape == 13 else (90, angle)
                found = np.degrees(np.arctan2(-down, right))
                self.assertAlmostEqual((found - expected + period / 2) % period, period / 2, delta=1.5)

    def test_each_plane_is_a_film_of_its_own_at_its_own_place(self):
        white = ' -wuc "12\\" Gold" 0'
        page = self.films(plane('12" Gold', (0, 0, 180, 180), addendum=self.INKS, ROTATE=1),
                          plane("Magenta", (180, 0, 180, 180), addendum=self.INKS),
                          plane("WhiteUC", (360, 0, 180, 180), addendum=self.INKS + white),
                          page=(1.5, 0.5), OUTPUTPROFILE=PRESS)
        model = np.zeros((180, 540, 4))
        model[90:, :180, 3] = model[:, 360:450, 3] = FULL
        np.testing.assert_array_equal(page, model)

    def test_the_grayscale_plane_is_the_page_through_the_gray_profile(self):
        gray = Pdf().page("0.75 g 0 0 72 72 re f").save(self.studio.scratch / "gray.pdf")
        planes = [plane("Grayscale", (0, 0, 360, 360))]
        film = self.studio.render(description(block(gray, planes=planes, OUTPUTPROFILE=GRAY)))
        self.assertEqual(film.shape[2], 3)
        self.assertAlmostEqual((film == 0).mean(), 0.25, delta=0.015)


if __name__ == "__main__":
    unittest.main()
