"""A global toning typed into the real wide-gamut panel, given to pictures in the layout program's real window and
printed by its Print button through the real server, scheduler, engine and Epson 3880 gateway to a TIFF file on a
printer profile of a matrix and curves: each picture keeps the lightness that its input profile gives it and takes
the a* and b* that the toning's rule gives that lightness from the tints' CIELAB on the wide RGB space. One tint,
split tones at an even blend and split tones at a blend that gives the shadow tint the larger share, beside the same
picture untoned; the canvas shows each as it prints."""

import struct
import unittest

import numpy as np
from PIL import Image, ImageCms

import window_print_test as window
from picture_files import write_tiff
from printing import read_tiff
from screen_colours import MEAN_DELTA_E, TAIL_DELTA_E, D50, lab, unit

PRINTER_PROFILE = "matrix_printer.icm"
# The wide RGB space of the tints: linear ROMM primaries and the tints' own D50 white.
WIDE_TO_XYZ = np.array([[0.7976748465, 0.1351917082, 0.0313534088], [0.2880402025, 0.7118741325, 0.0000856651],
                        [0, 0, 0.8252114389]])
WIDE_WHITE = np.float32([0.96422, 1.0, 0.825211]).astype(float)
WARM, COOL = [150, 120, 90], [110, 125, 150]
# Typed into the panel: the tints' red, green and blue, split tones, and the blend slider's position.
CASES = [
    {"name": "one tint", "shadow": WARM, "split": False},
    {"name": "split, even blend", "shadow": WARM, "highlight": COOL, "split": True, "blend": 50},
    {"name": "split, shadow tint reaching further", "shadow": WARM, "highlight": COOL, "split": True, "blend": 80},
]
PLACES = [(0.5, 0.5), (4.5, 0.5), (0.5, 3.2)]
# The same picture untoned.
PLAIN_AT = (4.5, 3.2)
# A picture without a profile of its own is read in the program's RGB input profile.
INPUT_PROFILE = "AdobeRGB1998.icc"
# The region's shadow point of 50 veils the input's device values by 2 % under the perceptual intent, as the engine
# combines its chains: (value + k) / (1 + k) with k = amount / (1 - amount).
VEIL = 0.02 / (1 - 0.02)


def f(t):
    return np.where(t > 216 / 24389, np.cbrt(t), (24389 / 27 * t + 16) / 116)


def lab_of_xyz(xyz, white):
    fx, fy, fz = (f(xyz[..., i] / white[i]) for i in range(3))
    return np.stack([116 * fy - 16, 500 * (fx - fy), 200 * (fy - fz)], axis=-1)


def tint_lab(rgb):
    """A tint typed as 8 bits: the high byte of a 16-bit channel of the wide RGB space, in CIELAB."""
    return lab_of_xyz((np.array(rgb, float) * 256 / 65535) @ WIDE_TO_XYZ.T, WIDE_WHITE)


def toned_ab(lightness, shadow, highlight, blend):
    """a* and b* that the toning gives each lightness: the table's entry for the lightness as 16 bits encode it (100
    at 65280), mixed from the two tints by the blend's exponent, faded toward black and white, encoded as 256ths
    about 32768 and truncated."""
    t = np.round(lightness / 100 * 65280) / 65536
    exponent = 1 + 3 * abs(blend - 50) / 50
    exponent = 1 / exponent if blend < 50 else exponent
    share = (1 - t) ** exponent
    strength = np.where(t < 0.5, 1 - 4 * (t - 0.5) ** 2, 1 - 2 * (t - 0.5))
    ab = [(h + (s - h) * share) * strength for s, h in zip(shadow[1:], highlight[1:])]
    return np.stack([np.floor(np.clip(v * 256 + 32768, 0, 65535)) / 256 - 128 for v in ab], axis=-1)


def matrix_profile(path):
    """The colorant matrix and the gamma of the red curve of a matrix profile, read by the format's rules."""
    data = path.read_bytes()
    tags = {data[132 + 12 * i:136 + 12 * i]: struct.unpack(">II", data[136 + 12 * i:144 + 12 * i])
            for i in range(struct.unpack(">I", data[128:132])[0])}

    def xyz(sig):
        offset, _ = tags[sig]
        return np.array(struct.unpack(">3i", data[offset + 8:offset + 20])) / 65536

    offset, _ = tags[b"rTRC"]
    assert struct.unpack(">I", data[offset + 8:offset + 12])[0] == 1, "one gamma"
    gamma = struct.unpack(">H", data[offset + 12:offset + 14])[0] / 256
    return np.stack([xyz(b"rXYZ"), xyz(b"gXYZ"), xyz(b"bXYZ")], axis=1), gamma


def xyz_of_lab(lab, white):
    fy = (lab[..., 0] + 16) / 116
    fx, fz = fy + lab[..., 1] / 500, fy - lab[..., 2] / 200
    inverse = lambda v: np.where(v ** 3 > 216 / 24389, v ** 3, (116 * v - 16) / (24389 / 27))
    y = np.where(lab[..., 0] > 8, fy ** 3, lab[..., 0] / (24389 / 27))
    return np.stack([inverse(fx) * white[0], y * white[1], inverse(fz) * white[2]], axis=-1)


def delta_e(a, b):
    return np.linalg.norm(a - b, axis=-1)


class TonedPrint(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        window.open_window_studio(cls, "epson3880")
        cls.picture = window.smooth_picture()
        pictures = []
        for number, (case, (x, y)) in enumerate(zip(CASES, PLACES)):
            path = write_tiff(cls.studio.scratch / f"toned{number}.tif", cls.picture)
            toning = {key: case[key] for key in ("shadow", "highlight", "split", "blend") if key in case}
            pictures.append({"path": str(path), "x": x, "y": y, "width": 3.0, "height": 2.0, "toning": toning})
        plain = write_tiff(cls.studio.scratch / "plain.tif", cls.picture)
        pictures.append({"path": str(plain), "x": PLAIN_AT[0], "y": PLAIN_AT[1], "width": 3.0, "height": 2.0})
        window.WindowPrint.display = cls.display
        cls.answer, prints = window.WindowPrint.print_in_window(cls.studio, {"pictures": pictures},
                                                                printer_profile=PRINTER_PROFILE)
        cls.printed = window.WindowPrint.printed(cls.studio, prints)
        cls.page = read_tiff(cls.printed)
        cls.shown = window.WindowPrint.seen(cls.studio, cls.printed, PRINTER_PROFILE)
        cls.drawn = lab(unit(np.asarray(Image.open(cls.studio.scratch / "layout.png").convert("RGB"))))

    def boxes(self):
        """Each case, None for the untoned picture, with its block's box two dots in from its edges, and the
        picture's pixels under it."""
        names = [name.rsplit("/", 1)[-1] for name in self.answer["files"]]
        files = [f"toned{number}.tif" for number in range(len(CASES))] + ["plain.tif"]
        for case, name in zip(CASES + [None], files):
            left, top, width, height = self.answer["blocks"][names.index(name)]
            self.assertEqual((width, height), self.picture.shape[1::-1], "printed unscaled")
            yield case, (slice(top + 2, top + height - 2), slice(left + 2, left + width - 2)), (
                slice(2, height - 2), slice(2, width - 2))

    def test_the_panel_gives_the_typed_tints_in_cielab_of_the_wide_rgb_space(self):
        for number, case in enumerate(CASES):
            with self.subTest(case["name"]):
                given = np.array(self.answer["toning"][number])
                shadow = tint_lab(case["shadow"])
                highlight = tint_lab(case["highlight"]) if case["split"] else shadow
                np.testing.assert_allclose(given[:6], np.concatenate([shadow, highlight]), atol=2e-4)
                self.assertEqual(given[6], 100 - case["blend"] if case["split"] else 50)

    def expected(self, case):
        """The print's CIELAB by the rules: the picture in its input profile, toned at its lightness unless the case
        is none, back to the input's device values, veiled, and into the connection space again."""
        matrix, gamma = matrix_profile(self.studio.colour / INPUT_PROFILE)
        device = self.picture / 255
        if case:
            source = lab_of_xyz((device ** gamma) @ matrix.T, D50)
            shadow = tint_lab(case["shadow"])
            highlight = tint_lab(case["highlight"]) if case["split"] else shadow
            blend = 100 - case["blend"] if case["split"] else 50
            toned = np.concatenate([source[..., :1], toned_ab(source[..., 0], shadow, highlight, blend)], axis=-1)
            device = np.clip(xyz_of_lab(toned, D50) @ np.linalg.inv(matrix).T, 0, 1) ** (1 / gamma)
        return lab_of_xyz((((device + VEIL) / (1 + VEIL)) ** gamma) @ matrix.T, D50)

    def test_each_picture_prints_its_lightness_in_the_toning_of_the_typed_tints(self):
        # The print read back through the printer profile by its matrix and curves, and by the colour engine of
        # Pillow, which works in 8 bits.
        matrix, gamma = matrix_profile(self.studio.colour / PRINTER_PROFILE)
        page = unit(self.page)
        printed = lab_of_xyz((page ** gamma) @ matrix.T, D50)
        eight_bits = Image.fromarray(np.round(page * 255).astype(np.uint8), "RGB")
        to_lab = ImageCms.buildTransformFromOpenProfiles(
            ImageCms.getOpenProfile(str(self.studio.colour / PRINTER_PROFILE)),
            ImageCms.createProfile("LAB", colorTemp=5000), "RGB", "LAB")
        by_pillow = np.asarray(ImageCms.applyTransform(eight_bits, to_lab))
        # Pillow keeps L* in 255ths of 100, and a* and b* as signed bytes.
        by_pillow = np.concatenate([by_pillow[..., :1] * (100 / 255), by_pillow[..., 1:].view(np.int8)], axis=-1)
        for case, on_page, in_picture in self.boxes():
            expected = self.expected(case)[in_picture]
            with self.subTest(case["name"] if case else "untoned"):
                self.assertLess(delta_e(by_pillow[on_page], printed[on_page]).mean(), 0.6, "Pillow reads it alike")
                delta = delta_e(printed[on_page], expected)
                print(f"{case['name'] if case else 'untoned'}: mean ΔE76 {delta.mean():.3f}, "
                      f"99th percentile {np.percentile(delta, 99):.3f}")
                self.assertLess(delta.mean(), MEAN_DELTA_E)
                self.assertLess(np.percentile(delta, 99), TAIL_DELTA_E)
                if case:
                    # The toning shows: far from the picture's own colours, which run to a chroma of 60 and more.
                    self.assertLess(np.hypot(*np.moveaxis(printed[on_page][..., 1:], -1, 0)).max(), 25)

    def test_the_canvas_shows_each_picture_as_it_prints(self):
        for case, on_page, _ in self.boxes():
            name = case["name"] if case else "untoned"
            with self.subTest(name):
                delta = delta_e(self.shown[on_page], self.drawn[on_page])
                print(f"{name} against the canvas: mean ΔE76 {delta.mean():.3f}, "
                      f"99th percentile {np.percentile(delta, 99):.3f}")
                self.assertLess(delta.mean(), MEAN_DELTA_E)
                self.assertLess(np.percentile(delta, 99), TAIL_DELTA_E)


if __name__ == "__main__":
    unittest.main()
