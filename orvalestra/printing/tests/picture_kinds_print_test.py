"""Pictures of every kind the program reads, 8- and 16-bit RGB, CMYK, gray and Lab, corrected, toned and sharpened,
on an RGB and a CMYK printer with and without a proofer: their previews against LittleCMS, and their prints, through
the real print server, scheduler, engine and gateway into a TIFF file, against the previews made from the full
picture."""

import base64
import ctypes
import json
import subprocess
import unittest

import numpy as np
from PIL import Image

from picture_files import CIELAB, write_tiff
from printing import Studio, read_tiff
from product import TOOLS
from screen_colours import MEAN_DELTA_E, TAIL_DELTA_E, lab, unit, without_display_flare

TOOL = TOOLS / "page_job_tool"
DPI = 360
MARGIN = 0.117
MONITOR = "sRGB Color Space Profile.icm"
SOURCES = {3: "sRGB.icc", 4: "DefCmykBlend.icm", 1: "Gray Gamma 2.2.icc"}
PERCEPTUAL, RELATIVE = 0, 1
# 108 x 72 dots: a picture at its own size, one pixel a dot.
PICTURE_INCHES = (0.3, 0.2)
# Printer profile and proofer, if any.
PRINTERS = [("rgb_printer.icm", None), ("cmyk_printer.icm", None), ("rgb_printer.icm", "cmyk_printer.icm"),
            ("cmyk_printer.icm", "rgb_printer.icm")]


CURVES = {"master": [[0, 0.02], [0.5, 0.42], [1, 0.9]], "green": [[0, 0.08], [1, 1]]}
LINES = {"master": [[0, 0.02], [1, 0.9]], "green": [[0, 0.08], [1, 1]], "blue": [[0, 0], [1, 0.85]]}
SHARPENING = (5, 0.6)
CAST = [[0.06, -0.04, 0.02, 0.0, -0.05, 0.03], [-0.03, 0.05, -0.02, 0.04, 0.0, -0.06],
        [0.02, 0.0, 0.05, -0.04, 0.03, -0.02]]
PASTEL = [[-0.02, 0.03, 0.0, 0.02, -0.03, 0.01], [0.01, -0.02, 0.03, 0.0, 0.02, -0.01],
          [0.03, 0.01, -0.02, 0.02, 0.0, 0.01]]
TONING = [75.83, 18, -6, 75.83, -4, 16]
# A gallery wrap's margins, left, top, right and bottom, in inches: as deep on either side, which the job's wrap
# ratios carry.
WRAP = (0.1, 0.05, 0.1, 0.05)
# What each picture kind's regions carry besides; the plain ones are held to LittleCMS as well.
ADJUSTMENTS = {
    "plain": {},
    "curves": {"curves": CURVES},
    "cast": {"cast": CAST, "pastel": PASTEL, "saturation": 0.7},
    # Straight curves, then the cast and the saturation: all three, which the RGB model follows.
    "corrections": {"curves": LINES, "cast": CAST, "pastel": PASTEL, "saturation": 0.7},
    "toning": {"toning": TONING, "blend": 50},
    "sharpening": {"sharpening": list(SHARPENING)},
    # Margins of a third and a fourth of the picture, so that a wrongly mirrored margin shows.
    "wrap": {"background": {"type": "wrap", "extras": list(WRAP)}},
}
# The kinds of pictures that frame an 8-bit RGB one, as a border or a background picture.
FRAMINGS = [("16-bit CMYK", "border"), ("8-bit gray", "border"), ("16-bit RGB", "background"),
            ("8-bit CMYK", "background")]
FRAMING_INCHES = (0.6, 0.5)
# Kind: channels, bytes a sample, Lab; and the adjustments its regions show. Toning is an RGB picture's, the cast an
# RGB or CMYK picture's.
KINDS = {
    "8-bit RGB": (3, 1, False, ["plain", "curves", "toning", "sharpening", "wrap", "corrections"]),
    "16-bit RGB": (3, 2, False, ["plain", "cast", "curves", "toning", "sharpening", "corrections"]),
    "8-bit CMYK": (4, 1, False, ["plain", "cast", "wrap"]),
    "16-bit CMYK": (4, 2, False, ["plain", "curves", "sharpening"]),
    "8-bit gray": (1, 1, False, ["plain", "curves"]),
    "16-bit gray": (1, 2, False, ["plain", "curves", "sharpening", "wrap"]),
    "8-bit Lab": (3, 1, True, ["plain"]),
    "16-bit Lab": (3, 2, True, ["plain", "sharpening", "wrap"]),
}


def shown(path):
    return lab(unit(np.asarray(Image.open(path).convert("RGB"))))


def smooth(h, w, channels):
    """Channels changing unevenly across and down, from 0 to 1, each its own way, away from the ends."""
    y, x = np.mgrid[0:h, 0:w].astype(np.float64)
    u, v = x / (w - 1), y / (h - 1)
    planes = [0.12 + 0.75 * u ** 1.5, 0.85 - 0.7 * v, 0.2 + 0.5 * np.sin(x / 9 + y / 13) ** 2,
              0.05 + 0.3 * (u + v) / 2]
    # A fine ripple in each, for the sharpening to show.
    return np.stack([plane + 0.06 * np.sin(x / 2.5 + 1.3 * c) * np.sin(y / 3.1 + c)
                     for c, plane in enumerate(planes[:channels])], axis=-1)


def picture(channels, bytes_per_sample, is_lab, inches=PICTURE_INCHES):
    """The TIFF file's samples, its photometric interpretation, and the preview's samples as a reader gives them."""
    h, w = round(inches[1] * DPI), round(inches[0] * DPI)
    full = 255 if bytes_per_sample == 1 else 65535
    kind = np.uint8 if bytes_per_sample == 1 else np.uint16
    values = smooth(h, w, channels)
    if not is_lab:
        samples = (values * full).round().astype(kind)
        return samples, None, samples
    # L* 25 to 85, a* and b* -40 to 40; the file holds a* and b* signed, the reader moves them to half of full.
    half = (full + 1) // 2
    unit_step = 1 if bytes_per_sample == 1 else 256
    lightness = ((0.25 + 0.6 * values[..., 0]) * full).round()
    ab = ((values[..., 1:] - 0.5) * 80 * unit_step).round()
    file = np.dstack([lightness, np.where(ab < 0, ab + full + 1, ab)]).astype(kind)
    preview = np.dstack([lightness, ab + half]).astype(kind)
    return file, CIELAB, preview


def littlecms(pixels, source, target, intent):
    """Pixels from one profile to another through LittleCMS itself, 16 bits a sample, or CIELAB in floating point
    where a profile is None: `tificc` reads a 16-bit Lab file's a* and b* in another encoding than the file's."""
    library = ctypes.CDLL("liblcms2.so.2")
    for name in "cmsOpenProfileFromFile", "cmsCreateLab4Profile", "cmsCreateTransform":
        getattr(library, name).restype = ctypes.c_void_p
    # The library's words for 16-bit gray, RGB and CMYK, and for Lab in doubles.
    formats = {b"GRAY": (0x3000A, 1), b"RGB ": (0x4001A, 3), b"CMYK": (0x60022, 4)}
    handles = []

    def side(profile):
        if profile is None:
            handles.append(ctypes.c_void_p(library.cmsCreateLab4Profile(None)))
            return 0x4A0018, 3, np.float64
        handles.append(ctypes.c_void_p(library.cmsOpenProfileFromFile(bytes(profile), b"r")))
        word, channels = formats[library.cmsGetColorSpace(handles[-1]).to_bytes(4, "big")]
        return word, channels, np.uint16

    (in_format, _, in_type), (out_format, channels, out_type) = side(source), side(target)
    transform = ctypes.c_void_p(library.cmsCreateTransform(handles[0], in_format, handles[1], out_format, intent,
                                                           0x100))
    pixels = np.ascontiguousarray(pixels, in_type)
    result = np.zeros((*pixels.shape[:2], channels), out_type)
    library.cmsDoTransform(transform, pixels.ctypes, result.ctypes, result[..., 0].size)
    library.cmsDeleteTransform(transform)
    for handle in handles:
        library.cmsCloseProfile(handle)
    return result


def toned(rgb, source):
    """Toning at a blend of 50: the samples keep their lightness and take the tints' a* and b*, from the shadow's to
    the highlight's, fullest at middle gray and gone at black and white."""
    values = littlecms(rgb.round(), source, None, RELATIVE)
    t = np.clip(values[..., 0] / 100, 0, 1)
    strength = np.where(t < 0.5, 1 - 4 * (t - 0.5) ** 2, 2 - 2 * t)
    for channel, (shadow, highlight) in enumerate([(TONING[1], TONING[4]), (TONING[2], TONING[5])], start=1):
        values[..., channel] = (shadow * (1 - t) + highlight * t) * strength
    return littlecms(values, None, source, RELATIVE).astype(np.float64)


def line(curve, ink):
    """A straight curve on amounts of ink, 0 to 65535, from its first knot to its last."""
    (x0, y0), (x1, y1) = curve[0], curve[-1]
    return 65535 * (y0 + (ink / 65535 - x0) * (y1 - y0) / (x1 - x0))


def corrected(rgb, adjustment):
    """16-bit RGB samples through straight curves on their amounts of ink (the master after the channel's own), then
    the cast, in proportion to the six hues and more so in light colours up to the master curve's white, then the
    saturation about the luminance."""
    full = 65535.0
    curves = adjustment["curves"]
    plain = [[0, 0], [1, 1]]
    ink = np.stack([line(curves.get("master", plain), line(curves.get(name, plain), full - rgb[..., c]))
                    for c, name in enumerate(["red", "green", "blue"])], axis=-1)
    white = curves.get("master", plain)[-1][1] * full
    a, b, c = ink[..., 1] - ink[..., 0], ink[..., 2] - ink[..., 1], ink[..., 0] - ink[..., 2]
    hues = [np.maximum(np.minimum(first, 0) + second, 0)
            for first, second in [(a, c), (b, c), (c, b), (a, b), (b, a), (c, a)]]
    lightness = 4 * ((white - np.minimum(ink.max(axis=-1), white)) / white) ** 2
    light = np.stack([full - np.clip(ink[..., ch] + sum(2 * hue * (adjustment["cast"][ch][k] + lightness *
                                                                  adjustment["pastel"][ch][k])
                                                        for k, hue in enumerate(hues)), 0, full)
                      for ch in range(3)], axis=-1)
    luminance = (light * [0.22, 0.685, 0.095]).sum(axis=-1, keepdims=True)
    return np.clip((light - luminance) * adjustment["saturation"] + luminance, 0, full)


def sharpened(samples):
    """Each 16-bit sample gains twice the amount times its difference from the mean of the square around it; the
    edges, which the square does not fit, are left out of the comparison."""
    kernel, amount = SHARPENING
    radius, (h, w) = kernel // 2, samples.shape[:2]
    mean = sum(samples[dy:h - 2 * radius + dy, dx:w - 2 * radius + dx]
               for dy in range(kernel) for dx in range(kernel)) / kernel ** 2
    out = samples.copy()
    inner = samples[radius:h - radius, radius:w - radius]
    out[radius:h - radius, radius:w - radius] = np.clip(inner + 2 * amount * (inner - mean), 0, 65535)
    return out


def tificc(source, target, intent, pixels_in, pixels_out):
    subprocess.run(["tificc", "-w16", f"-t{intent}", f"-i{source}", f"-o{target}", pixels_in, pixels_out],
                   check=True, capture_output=True)


class PictureKinds(unittest.TestCase):
    pages = {}

    def page(self, printer, proofer):
        """Every kind's regions laid out on one page and printed: the studio's folders stay for the models."""
        if (printer, proofer) in self.pages:
            return self.pages[printer, proofer]
        studio = self.enterClassContext(Studio("epson3880"))
        (studio.colour / "sRGB.icc").write_bytes((studio.colour / MONITOR).read_bytes())
        regions, cases = [], []
        for row, (kind, (channels, bytes_per_sample, is_lab, adjustments)) in enumerate(KINDS.items()):
            file, photometric, preview = picture(channels, bytes_per_sample, is_lab)
            tiff = write_tiff(studio.scratch / f"kind-{row}.tif", file, photometric=photometric)
            for column, adjustment in enumerate(adjustments):
                x, y = MARGIN + (60 + 200 * column) / DPI, MARGIN + (60 + 140 * row) / DPI
                region = {"x": x, "y": y, "width": PICTURE_INCHES[0], "height": PICTURE_INCHES[1],
                          "picture": str(tiff), "pixels": base64.b64encode(preview.tobytes()).decode(),
                          "channels": channels, "bytes": bytes_per_sample, "lab": is_lab, "shadow_point": 0,
                          **ADJUSTMENTS[adjustment]}
                if not is_lab:
                    region["source_profile"] = str(studio.colour / SOURCES[channels])
                regions.append(region)
                cases.append((kind, adjustment, tiff))
        # 8-bit RGB pictures in a border, or on a background picture, of other kinds, 0.6 x 0.5 inches: each
        # through its own colours.
        for column, (kind, framing) in enumerate(FRAMINGS):
            channels, bytes_per_sample, _, _ = KINDS[kind]
            file, _, pixels = picture(channels, bytes_per_sample, False, FRAMING_INCHES)
            other = {"picture": str(write_tiff(studio.scratch / f"framing-{column}.tif", file)),
                     "width": file.shape[1], "height": file.shape[0], "inches": list(FRAMING_INCHES),
                     "pixels": base64.b64encode(pixels.tobytes()).decode(), "channels": channels,
                     "bytes": bytes_per_sample}
            region = dict(regions[0], x=MARGIN + (120 + 320 * column) / DPI, y=MARGIN + 1300 / DPI)
            for name in "curves", "toning", "sharpening", "background":
                region.pop(name, None)
            region[framing] = other if framing == "border" else {"type": "picture", "extras": [0.15] * 4, **other}
            regions.append(region)
            cases.append((kind, framing, None))
        prints = studio.scratch / "prints"
        prints.mkdir()
        h, w = round(PICTURE_INCHES[1] * DPI), round(PICTURE_INCHES[0] * DPI)
        request = {"picture": regions[0]["picture"], "width": w, "height": h, "preview_step": 1,
                   "pixels": regions[0]["pixels"], "source_profile": str(studio.colour / SOURCES[3]),
                   "printer_profile": str(studio.colour / printer), "print_to": str(prints),
                   "folder": str(studio.scratch), "regions": regions}
        if proofer:
            request.update(proofer_profile=str(studio.colour / proofer), proofer_intent=RELATIVE)
        subprocess.run([TOOL], input=json.dumps(request), capture_output=True, text=True, check=True)
        studio.print_through_queue((studio.scratch / "job.txt").read_bytes())
        [printed] = prints.iterdir()
        # The printer's values as the screen shows them, as the previews are shown.
        seen = studio.scratch / "seen.tif"
        tificc(studio.colour / printer, studio.colour / MONITOR, RELATIVE, printed, seen)
        page = lab(without_display_flare(unit(read_tiff(seen))))
        self.pages[printer, proofer] = studio, regions, cases, page
        return self.pages[printer, proofer]

    @staticmethod
    def box(page, region, shape, wrap):
        """The dots of the page that a region's picture, its wrap, or its background covers."""
        left, top = (round((region[axis] - MARGIN) * DPI) for axis in ("x", "y"))
        if wrap or "background" in region:
            extras = WRAP if wrap else region["background"]["extras"]
            left, top = left - round(extras[0] * DPI), top - round(extras[1] * DPI)
        return page[top:top + shape[0], left:left + shape[1]], page[top - 1:top + shape[0] + 1,
                                                                     left - 1:left + shape[1] + 1]

    def assert_close(self, got, expected, what):
        delta = np.linalg.norm(got - expected, axis=-1)
        mean, tail = delta.mean(), np.percentile(delta, 99)
        print(f"{what}: mean ΔE76 {mean:.3f}, 99th percentile {tail:.3f} over {delta.size} pixels")
        self.assertLess(mean, MEAN_DELTA_E, what)
        self.assertLess(tail, TAIL_DELTA_E, what)

    def model(self, studio, kind, number, extras, source, printer, proofer, adjust=None):
        """A picture as the screen shows it printed, mirrored into a wrap's margins if any: LittleCMS in 16-bit
        stages, to the proofer at the printer's intent and on from it at its own, or straight to the printer; then
        to the monitor, and the display step from its formula. `adjust` changes the samples, widened to 16 bits,
        first."""
        channels, bytes_per_sample, is_lab, _ = KINDS[kind]
        file, photometric, preview = picture(channels, bytes_per_sample, is_lab)
        left, top, right, bottom = (round(e * DPI) for e in extras)
        pad = ((top, bottom), (left, right), (0, 0))
        at = studio.scratch / f"model-{number}"
        first = studio.colour / (proofer or printer)
        if is_lab:
            # The values the reader gives, to the first device through LittleCMS.
            full = 255 if bytes_per_sample == 1 else 65535
            samples = np.pad(preview, pad, mode="symmetric").astype(np.float64)
            step, half = (1 if bytes_per_sample == 1 else 256), (full + 1) // 2
            values = np.dstack([samples[..., 0] / full * 100, (samples[..., 1:] - half) / step])
            device = littlecms(values, None, first, PERCEPTUAL)
            reached = write_tiff(at.with_name(f"{at.name}-first.tif"), device)
        else:
            samples = np.pad(file, pad, mode="symmetric")
            if adjust:
                wide = samples.astype(np.float64) * (257 if bytes_per_sample == 1 else 1)
                samples = adjust(wide).round().astype(np.uint16)
            padded = write_tiff(at.with_name(f"{at.name}-source.tif"), samples)
            reached = at.with_name(f"{at.name}-first.tif")
            tificc(source, first, PERCEPTUAL, padded, reached)
        printed = reached
        if proofer:
            printed = at.with_name(f"{at.name}-printed.tif")
            tificc(first, studio.colour / printer, RELATIVE, reached, printed)
        seen = at.with_name(f"{at.name}-seen.tif")
        tificc(studio.colour / printer, studio.colour / MONITOR, RELATIVE, printed, seen)
        return lab(without_display_flare(unit(read_tiff(seen))))

    def test_previews_and_prints_show_what_littlecms_makes_of_each_kind(self):
        """Plain and wrapped pictures of every kind, RGB ones corrected and toned, all but Lab ones sharpened,
        against the models."""
        radius = SHARPENING[0] // 2
        for printer, proofer in PRINTERS:
            studio, regions, cases, page = self.page(printer, proofer)
            for number, (kind, adjustment, _) in enumerate(cases):
                adjust = {"corrections": lambda rgb: corrected(rgb, ADJUSTMENTS["corrections"]),
                          "toning": lambda rgb: toned(rgb, studio.colour / SOURCES[3]),
                          "sharpening": sharpened}.get(adjustment)
                if adjustment not in ("plain", "wrap", "corrections", "toning", "sharpening") or (
                        adjustment == "sharpening" and KINDS[kind][2]):
                    continue
                with self.subTest(printer=printer, proofer=proofer, kind=kind, adjustment=adjustment):
                    wrap = adjustment == "wrap"
                    model = self.model(studio, kind, number, WRAP if wrap else (0, 0, 0, 0),
                                       regions[number].get("source_profile"), printer, proofer, adjust)
                    preview = shown(studio.scratch / f"{'background' if wrap else 'preview'}-{number}.png")
                    self.assertEqual(preview.shape, model.shape)
                    printed, _ = self.box(page, regions[number], model.shape, wrap)
                    inner = np.s_[radius:-radius, radius:-radius] if adjustment == "sharpening" else np.s_[:, :]
                    what = f"{printer}, proofer {proofer}, {kind}, {adjustment}"
                    self.assert_close(preview[inner], model[inner], what)
                    # The printer's values too, as the print carries them.
                    self.assert_close(printed[inner], model[inner], f"{what} printed")

    def test_each_kind_prints_as_its_preview_shows_it(self):
        for printer, proofer in PRINTERS:
            studio, regions, cases, page = self.page(printer, proofer)
            for number, (region, (kind, adjustment, _)) in enumerate(zip(regions, cases)):
                with self.subTest(printer=printer, proofer=proofer, kind=kind, adjustment=adjustment):
                    wrap = adjustment == "wrap"
                    drawn = {"wrap": "background", "border": "border", "background": "background"}
                    preview = shown(studio.scratch / f"{drawn.get(adjustment, 'preview')}-{number}.png")
                    box, around = self.box(page, region, preview.shape, wrap)
                    self.assertEqual(box.shape, preview.shape)
                    # The picture stands on whole dots: the dots beside it are paper.
                    paper = np.linalg.norm(around - lab(np.ones(3)), axis=-1) < 3
                    self.assertTrue(paper[[0, -1]].all() and paper[:, [0, -1]].all())
                    inside = np.ones(box.shape[:2], bool)
                    if adjustment == "background":
                        # Around the region's own picture.
                        side = round(region["background"]["extras"][0] * DPI)
                        h, w = round(PICTURE_INCHES[1] * DPI), round(PICTURE_INCHES[0] * DPI)
                        inside[side - 1:side + h + 1, side - 1:side + w + 1] = False
                    self.assert_close(box[inside], preview[inside], f"{printer}, proofer {proofer}, {kind}, {adjustment}")
                    # And what the region carries shows, on preview and print alike.
                    if adjustment in drawn:
                        continue
                    plain = cases.index((kind, "plain", cases[number][2]))
                    if number != plain:
                        change = np.linalg.norm(preview - shown(studio.scratch / f"preview-{plain}.png"), axis=-1)
                        self.assertGreater(change.mean(), 0.3, f"{kind}, {adjustment} shows")

    def test_a_gray_ink_sets_preview_on_srgb_is_the_file_the_engine_prints(self):
        """A printer profile with gray data: the engine writes a file's pixels on to sRGB, and the preview, on the
        built-in sRGB monitor, shows those very values."""
        studio = self.enterContext(Studio("epson3880"))
        (studio.colour / "sRGB.icc").write_bytes((studio.colour / MONITOR).read_bytes())
        regions = []
        for row, kind in enumerate(["8-bit RGB", "16-bit RGB", "16-bit gray", "16-bit Lab"]):
            channels, bytes_per_sample, is_lab, _ = KINDS[kind]
            file, photometric, preview = picture(channels, bytes_per_sample, is_lab)
            tiff = write_tiff(studio.scratch / f"kind-{row}.tif", file, photometric=photometric)
            region = {"x": MARGIN + 60 / DPI, "y": MARGIN + (60 + 140 * row) / DPI, "width": PICTURE_INCHES[0],
                      "height": PICTURE_INCHES[1], "picture": str(tiff),
                      "pixels": base64.b64encode(preview.tobytes()).decode(), "channels": channels,
                      "bytes": bytes_per_sample, "lab": is_lab}
            if not is_lab:
                region["source_profile"] = str(studio.colour / SOURCES[channels])
            regions.append((kind, region))
        prints = studio.scratch / "prints"
        prints.mkdir()
        h, w = round(PICTURE_INCHES[1] * DPI), round(PICTURE_INCHES[0] * DPI)
        request = {"picture": regions[0][1]["picture"], "width": w, "height": h, "preview_step": 1,
                   "pixels": regions[0][1]["pixels"], "printer_profile": str(studio.colour / "gray_printer_qmgd.icm"),
                   "print_to": str(prints), "folder": str(studio.scratch), "regions": [r for _, r in regions]}
        subprocess.run([TOOL], input=json.dumps(request), capture_output=True, text=True, check=True)
        studio.print_through_queue((studio.scratch / "job.txt").read_bytes())
        [printed] = prints.iterdir()
        page = read_tiff(printed)
        page = (page / 257).round() if page.dtype == np.uint16 else page.astype(np.float64)
        for number, (kind, region) in enumerate(regions):
            with self.subTest(kind=kind):
                preview = np.asarray(Image.open(studio.scratch / f"preview-{number}.png").convert("RGB"))
                left, top = (round((region[axis] - MARGIN) * DPI) for axis in ("x", "y"))
                box = page[top:top + preview.shape[0], left:left + preview.shape[1], :3]
                self.assertEqual(box.shape, preview.shape)
                # One step of rounding at most, over the picture's own tones.
                print(f"{kind}: at most {np.abs(box - preview).max()} apart, {np.ptp(box)} tones")
                self.assertLessEqual(np.abs(box - preview).max(), 1, kind)
                self.assertGreater(np.ptp(box), 100, kind)


if __name__ == "__main__":
    unittest.main()
