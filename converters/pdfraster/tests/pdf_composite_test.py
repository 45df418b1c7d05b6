"""Composite output: colour, transparency, images, and bands."""

import io
import resource
import subprocess
import unittest
import zlib

import numpy as np
from PIL import Image, ImageCms

from pdf_case import AT_72_DPI, GRAY, PRESS, SRGB, WIDE_RGB, PdfCase, noise
from pdf_files import HELVETICA, Pdf, spot
from product import PRODUCT

MODES = {1: "L", 3: "RGB", 4: "CMYK"}
COMPONENTS = {GRAY: 1, SRGB: 3, WIDE_RGB: 3, PRESS: 4}
DEVICE_SPACES = {1: "/DeviceGray", 3: "/DeviceRGB", 4: "/DeviceCMYK"}


# LittleCMS judges unoptimised: its optimised transform resamples the chain onto a coarse grid of its own.
NO_OPTIMISATION = 0x0100


def little_cms(samples, source, destination, intent=0):
    image = Image.frombytes(MODES[samples.shape[2]], samples.shape[1::-1], samples.tobytes())
    mode = MODES[COMPONENTS[destination]]
    converted = ImageCms.profileToProfile(image, str(source), str(destination), intent, mode, flags=NO_OPTIMISATION)
    return np.atleast_3d(converted)


def gradient(space, start, end, coordinates, kind=2):
    function = f"<< /FunctionType 2 /Domain [0 1] /C0 [{start}] /C1 [{end}] /N 1 >>"
    return f"<< /ShadingType {kind} /ColorSpace {space} /Coords [{coordinates}] /Function {function} >>"


class Colour(PdfCase):
    def chart(self, pdf, samples, space):
        """Three rows of the same colours: as an image, as fills and as gradients of one colour."""
        count = samples.shape[1]
        content = f"q {count} 0 0 1 0 2 cm /I Do Q /C cs "
        shadings = ""
        for x, colour in enumerate(samples[0]):
            values = " ".join(f"{value / 255:.5f}" for value in colour)
            content += f"{values} scn {x} 1 1 1 re f q {x} 0 1 1 re W n /S{x} sh Q "
            shadings += f"/S{x} {gradient(space, values, values, '-9 0 99 0')}"
        image = pdf.image(samples, space)
        resources = f"/XObject << /I {image} >> /ColorSpace << /C {space} >> /Shading << {shadings} >>"
        return self.save(pdf.page(content, f"0 0 {count} 3", resources))

    def test_colours_agree_with_little_cms(self):
        for source, embedded, options, destination, intent in [
            (WIDE_RGB, True, [], PRESS, 0),
            (WIDE_RGB, True, ["-brp", SRGB], SRGB, 0),
            (WIDE_RGB, False, ["-brp", WIDE_RGB, "-bri", 3, "-bci", 1], PRESS, 3),
            (SRGB, False, [], PRESS, 0),
            (SRGB, False, [], GRAY, 0),
            (PRESS, False, ["-bcp", PRESS, "-bci", 3], WIDE_RGB, 3),
            (GRAY, False, ["-bgp", GRAY, "-bgi", 1], PRESS, 1),
        ]:
            with self.subTest(source=source.name, embedded=embedded, destination=destination.name):
                components = COMPONENTS[source]
                samples = noise(1, 40, components)
                pdf = Pdf()
                space = f"[/ICCBased {pdf.profile(source, components)}]" if embedded else DEVICE_SPACES[components]
                pixels = self.pixels(self.chart(pdf, samples, space), *options, "-op", destination)
                self.assert_close(pixels, little_cms(samples, source, destination, intent), 2)
                self.assert_close(pixels, pixels[0])

    def test_device_cmyk_passes_to_a_cmyk_output_unchanged(self):
        samples = noise(1, 40, 4)
        path = self.chart(Pdf(), samples, "/DeviceCMYK")
        self.assert_close(self.pixels(path, "-op", PRESS), samples)
        self.assert_close(self.pixels(path, "-op", PRESS, "-bcp", PRESS), samples)

    def test_cmyk_without_a_profile_is_that_of_the_blend_profile(self):
        self.install_blend_profile()
        samples = noise(1, 40, 4)
        pixels = self.pixels(self.chart(Pdf(), samples, "/DeviceCMYK"), "-op", WIDE_RGB)
        self.assert_close(pixels, little_cms(samples, PRESS, WIDE_RGB), 1)

    def test_colorimetric_and_named_colours(self):
        d65 = "/WhitePoint [0.9505 1 1.089]"
        primaries = "/Matrix [0.4124 0.2126 0.0193 0.3576 0.7152 0.1192 0.1805 0.0722 0.9505]"
        for space, values, expected in [
            ("[/Lab << /WhitePoint [0.9642 1 0.8249] /Range [-128 127 -128 127] >>]", "54.29 80.8 69.89", (255, 0, 0)),
            (f"[/CalGray << {d65} /Gamma 1 >>]", "0.2159", (128, 128, 128)),
            (f"[/CalRGB << {d65} {primaries} >>]", "0.2159 1 0.2159", (128, 255, 128)),
            (spot("Sky", "0 0.4 1", "/DeviceRGB"), "1", (0, 102, 255)),
            ("[/Indexed /DeviceRGB 1 <000000 102030>]", "1", (16, 32, 48)),
        ]:
            with self.subTest(space):
                pdf = Pdf().page(f"/C cs {values} scn 0 0 72 72 re f", resources=f"/ColorSpace << /C {space} >>")
                self.assert_close(self.pixels(self.save(pdf), "-op", SRGB), expected, 2)

    def test_the_choice_of_the_output_profile(self):
        pdf = Pdf().page("")
        plain = pdf.save(self.folder / "plain.pdf")
        intents = "".join(f"<< /DestOutputProfile {pdf.profile(each, COMPONENTS[each])} >>" for each in (PRESS, GRAY))
        path = self.save(pdf, f"/OutputIntents [{intents}]")
        for document, options, expected in [
            (path, ["-pp", WIDE_RGB, "-op", GRAY], WIDE_RGB),
            (path, ["-pp", "/no/such/file", "-op", GRAY], GRAY),
            (path, ["-pp", plain, "-op", GRAY], GRAY),
            (path, ["-ep", "Apply", "-pp", WIDE_RGB], PRESS),
            (path, ["-ep", "Apply", "-ei", 1], GRAY),
            (path, ["-ep", "Apply", "-ei", 3], PRESS),
            (plain, ["-ep", "Apply", "-op", WIDE_RGB], WIDE_RGB),
        ]:
            with self.subTest(options):
                stream = self.stream(document, *options)
                self.assertEqual(stream.header.samples, COMPONENTS[expected])
                self.assertEqual(stream.profile(), expected.read_bytes())
                self.assert_close(stream.pixels(), 0 if expected == PRESS else 255)


class Transparency(PdfCase):
    def test_pixels_are_composed_over_paper_and_alpha_comes_first(self):
        content = "1 0 0 rg 1 0 1 1 re f /Half gs 2 0 1 1 re f"
        path = self.save(Pdf().page(content, "0 0 3 1", "/ExtGState << /Half << /ca 0.4 >> >>"))
        expected = np.array([(0, 255, 255, 255), (255, 255, 0, 0), (102, 255, 153, 153)])
        self.assert_close(self.pixels(path, "-getAlpha"), expected)
        self.assert_close(self.pixels(path), expected[:, 1:])

    def test_a_soft_mask_is_not_colour_managed(self):
        for isolated in ("true", "false"):
            pdf = Pdf()
            group = f"/Group << /S /Transparency /CS /DeviceRGB /I {isolated} >>"
            mask = pdf.form("0.4 0.4 0.4 rg 0 0 72 72 re f", "0 0 72 72", group)
            resources = f"/ExtGState << /M << /SMask << /S /Luminosity /G {mask} >> >> >>"
            path = self.save(pdf.page("/M gs 1 0 0 0 k 0 0 72 72 re f", resources=resources))
            self.assert_close(self.pixels(path, "-op", PRESS, "-brp", WIDE_RGB), (102, 0, 0, 0), 1)

    def test_a_soft_masked_type3_glyph_leaves_the_rest_of_the_page_in_its_colours(self):
        """A group that ends inside a cached glyph once left the page's later groups and bands in the glyph's one
        channel, which were then read as three. The glyph's origin lies on a pixel's edge, where it stays."""
        pdf = Pdf()
        mask = pdf.form("0.5 g 0 0 10 10 re f", "0 0 10 10", "/Group << /S /Transparency /CS /DeviceGray >>")
        glyph = pdf.stream("10 0 0 0 10 10 d1 /M gs 0 0 10 10 re f")
        font = pdf.add("<< /Type /Font /Subtype /Type3 /FontBBox [0 0 10 10] /FontMatrix [0.1 0 0 0.1 0 0] "
                       f"/CharProcs << /a {glyph} >> /Encoding << /Differences [97 /a] >> /FirstChar 97 /LastChar 97 "
                       "/Widths [10] /Resources << /ExtGState << /M << /SMask << /S /Luminosity "
                       f"/G {mask} >> >> >> >> >>")
        group = pdf.form("0 0 1 rg 0 0 10 10 re f", "0 0 10 10", "/Group << /S /Transparency >>")
        content = "BT 1 0 0 rg /T 10 Tf 0 30 Td (a) Tj ET q 1 0 0 1 0 10 cm /G Do Q 0 1 0 rg 0 0 10 5 re f"
        path = self.save(pdf.page(content, "0 0 10 40", f"/Font << /T {font} >> /XObject << /G {group} >>"))
        expected = np.full((40, 10, 3), 255)
        expected[:10] = (255, 128, 128)
        expected[20:30] = (0, 0, 255)
        expected[35:] = (0, 255, 0)
        pixels = self.pixels(path).copy()
        # The glyph's cached bitmap is smoothed a row beyond its edge.
        pixels[10] = expected[10]
        self.assert_close(pixels, expected, 1)

    def test_an_images_own_soft_mask_takes_the_place_of_the_graphics_states(self):
        """Here the graphics state's mask paints nothing and would hide the image; its own shows all of it."""
        pdf = Pdf()
        red = np.zeros((4, 4, 3), np.uint8)
        red[..., 0] = 255
        image = pdf.image(red, "/DeviceRGB", f"/SMask {pdf.image(np.full((4, 4), 255, np.uint8), '/DeviceGray')}")
        cmyk_group = "/Group << /S /Transparency /CS /DeviceCMYK >>"
        mask = pdf.form("q Q", "0 0 10 10", cmyk_group)
        form = pdf.form("/M gs 10 0 0 10 0 0 cm /I Do", "0 0 10 10",
                        f"{cmyk_group} /Resources << /XObject << /I {image} >> "
                        f"/ExtGState << /M << /SMask << /S /Luminosity /G {mask} >> >> >> >>")
        path = self.save(pdf.page("/F Do", "0 0 10 10", f"/XObject << /F {form} >>"))
        self.assert_close(self.pixels(path), (255, 0, 0), 1)

    def test_cmyk_output_shows_overprinting(self):
        content = "1 0 0 0 k 0 0 2 1 re f 0 1 0 0 k 0 0 1 1 re f /Over gs 1 0 1 1 re f"
        path = self.save(Pdf().page(content, "0 0 2 1", "/ExtGState << /Over << /op true /OPM 1 >> >>"))
        self.assert_close(self.pixels(path, "-op", PRESS), [(0, 255, 0, 0), (255, 255, 0, 0)])


class Images(PdfCase):
    def test_kinds_of_images(self):
        rgb, gray = noise(300, 300, 3), noise(300, 300)
        bits = gray > 127
        over_white = lambda colour, alpha: np.round(255 + (colour - 255.0) * alpha[..., None] / 255)
        pdf = Pdf()
        stencil = pdf.raw_image(np.packbits(bits, axis=1).tobytes(), 300, 300, "/ImageMask true")
        nibbles = pdf.raw_image((gray[:, ::2] & 0xF0 | gray[:, 1::2] >> 4).tobytes(), 300, 300,
                                "/ColorSpace /DeviceGray /BitsPerComponent 4")
        palette = noise(256, 3)
        premultiplied = np.round(rgb * (gray[..., None] / 255)).astype(np.uint8)
        jpeg = io.BytesIO()
        Image.fromarray(rgb).save(jpeg, "JPEG")
        jpeg_entries = "/ColorSpace /DeviceRGB /BitsPerComponent 8 /Filter /DCTDecode"
        opacity, matted_opacity = (pdf.image(gray, "/DeviceGray", entries) for entries in ("", "/Matte [0 0 0]"))
        cases = {
            "16 bits": (pdf.image(rgb.astype(np.uint16) * 257, "/DeviceRGB"), rgb),
            "4 bits": (nibbles, (gray >> 4)[..., None] * 17),
            "inverted": (pdf.image(rgb, "/DeviceRGB", "/Decode [1 0 1 0 1 0]"), 255 - rgb),
            "palette": (pdf.image(gray, f"[/Indexed /DeviceRGB 255 <{palette.tobytes().hex()}>]"), palette[gray]),
            "JPEG": (pdf.raw_image(jpeg.getvalue(), 300, 300, jpeg_entries), np.asarray(Image.open(jpeg))),
            "stencil": (stencil, over_white(np.array([0, 0, 255]), ~bits * 255)),
            "masked": (pdf.image(rgb, "/DeviceRGB", f"/Mask {stencil}"), over_white(rgb, ~bits * 255)),
            "colour key": (pdf.image(rgb, "/DeviceRGB", "/Mask [0 127 0 255 0 255]"),
                           over_white(rgb, (rgb[..., 0] > 127) * 255)),
            "soft mask": (pdf.image(rgb, "/DeviceRGB", f"/SMask {opacity}"), over_white(rgb, gray)),
            "matte": (pdf.image(premultiplied, "/DeviceRGB", f"/SMask {matted_opacity}"), over_white(rgb, gray)),
        }
        for image, _ in cases.values():
            pdf.page("0 0 1 rg 300 0 0 300 0 0 cm /I Do", "0 0 300 300", f"/XObject << /I {image} >>")
        path = self.save(pdf)
        for page, (name, (_, expected)) in enumerate(cases.items()):
            with self.subTest(name):
                self.assert_close(self.pixels(path, "-page", page), expected, 2 if name == "matte" else 1)

    def test_a_reduced_image_is_averaged_unless_smoothing_is_off(self):
        picture = noise(90, 120, 3)
        pdf = Pdf()
        resources = f"/XObject << /I {pdf.image(picture, '/DeviceRGB')} >>"
        path = self.save(pdf.page("40 0 0 30 0 0 cm /I Do", "0 0 40 30", resources))
        self.assert_close(self.pixels(path), picture.reshape(30, 3, 40, 3, 3).mean((1, 3)).round())
        self.assert_close(self.pixels(path, "-aaOff"), picture[1::3, 1::3])

    def test_a_stencil_can_be_filled_with_a_pattern(self):
        bits = noise(8, 8) > 127
        pdf = Pdf()
        stencil = pdf.raw_image(np.packbits(bits, axis=1).tobytes(), 8, 8, "/ImageMask true")
        black = gradient("/DeviceGray", "0", "0", "-9 0 99 0")
        resources = f"/XObject << /I {stencil} >> /Pattern << /P << /PatternType 2 /Shading {black} >> >>"
        content = "q /Pattern cs /P scn 8 0 0 8 0 0 cm /I Do Q 4 0 0 4 0 0 cm 9 9 1 1 re f"
        self.assert_close(self.pixels(self.save(pdf.page(content, "0 0 8 8", resources)))[..., 0], bits * 255)

    def test_a_pattern_lies_in_a_stencil_as_it_lies_in_a_path(self):
        """A checker stencil of whole pixels, filled, beside the rectangle that it covers filled by a path. Poppler's
        small cells are stretched a little differently in a group than on the page, so they may differ at edges."""
        checker = np.indices((8, 16)).sum(0) % 2 == 1
        painted = np.kron(~checker, np.ones((8, 8), bool))
        pdf = Pdf()
        stencil = pdf.raw_image(np.packbits(checker, axis=1).tobytes(), 16, 8, "/ImageMask true")
        cell = "/PatternType 1 /PaintType 1 /TilingType 1 /BBox [0 0 {0} {0}] /XStep {0} /YStep {0}"
        patterns = {
            "shading": f"<< /PatternType 2 /Shading {gradient('/DeviceRGB', '1 0 0', '0 0 1', '40 0 168 0')} >>",
            "small cells": pdf.stream("0 0.6 0 rg 0 0 10 10 re f 1 1 0 rg 0 0 5 5 re f",
                                      cell.format(10) + " /Resources << >>"),
            "cells of a picture": pdf.stream("30 0 0 30 0 0 cm /J Do", cell.format(30) + " /Resources << /XObject "
                                             f"<< /J {pdf.image(noise(30, 30, 3), '/DeviceRGB')} >> >>"),
        }
        for pattern in patterns.values():
            resources = f"/XObject << /I {stencil} >> /Pattern << /P {pattern} >>"
            pdf.page("/Pattern cs /P scn q 128 0 0 64 40 40 cm /I Do Q", "0 0 200 140", resources)
            pdf.page("/Pattern cs /P scn 40 40 128 64 re f", "0 0 200 140", resources)
        path = self.save(pdf)
        for index, name in enumerate(patterns):
            with self.subTest(name):
                filled = self.pixels(path, "-page", 2 * index + 1)
                expected = np.full_like(filled, 255)
                expected[36:100, 40:168][painted] = filled[36:100, 40:168][painted]
                difference = np.abs(self.pixels(path, "-page", 2 * index).astype(int) - expected)
                self.assertLess(difference.mean(), 0.25)

    def test_a_shading_background_stays_behind_the_shading_in_a_stencil(self):
        """The shading covers the stencil, so its black background must not show, not even at the soft edges that
        averaging a fine stencil gives."""
        bits = noise(64, 64) > 127
        pdf = Pdf()
        stencil = pdf.raw_image(np.packbits(bits, axis=1).tobytes(), 64, 64, "/ImageMask true")
        light = gradient("/DeviceGray", "0.8", "0.8", "0 0 8 0")[:-2] + "/Background [0] >>"
        resources = f"/XObject << /I {stencil} >> /Pattern << /P << /PatternType 2 /Shading {light} >> >>"
        content = "/Pattern cs /P scn 8 0 0 8 0 0 cm /I Do"
        gray = self.pixels(self.save(pdf.page(content, "0 0 8 8", resources)))[..., 0]
        self.assertGreaterEqual(gray.min(), 204)
        self.assertTrue(((gray > 205) & (gray < 254)).any(), gray)

    def test_an_image_too_large_for_memory_goes_through_a_work_file(self):
        picture = np.zeros((4200, 4200, 4), np.uint8)
        picture[-50:, -60:] = noise(50, 60, 4)
        pdf = Pdf()
        resources = f"/XObject << /I {pdf.image(picture, '/DeviceCMYK')} >>"
        path = self.save(pdf.page("4200 0 0 4200 0 0 cm /I Do", "4100 0 4200 80", resources))
        self.assert_close(self.pixels(path, "-op", PRESS, "-rot", 1), np.rot90(picture[-80:, -100:], -1))
        self.assertEqual(list((self.folder / "tmp").iterdir()), [])


    def test_an_image_that_unpacks_past_the_address_space_is_refused_before_it_is_unpacked(self):
        """Zeros packed twice: a few kilobytes that stand for 1.2 GB of samples, under a limit of 1 GiB."""
        packer, once = zlib.compressobj(9), b""
        for _ in range(20000 * 3 * 20000 // (1 << 24)):
            once += packer.compress(bytes(1 << 24))
        once += packer.compress(bytes(20000 * 3 * 20000 % (1 << 24))) + packer.flush()
        pdf = Pdf()
        image = pdf.stream(zlib.compress(once, 9), "/Subtype /Image /Width 20000 /Height 20000 /ColorSpace /DeviceRGB "
                                                    "/BitsPerComponent 8 /Filter [/FlateDecode /FlateDecode]")
        path = self.save(pdf.page("72 0 0 72 0 0 cm /I Do", resources=f"/XObject << /I {image} >>"))
        limit = 1 << 30
        result = subprocess.run([PRODUCT / "filters/pdfraster", *map(str, AT_72_DPI), path], capture_output=True, timeout=60,
                                preexec_fn=lambda: resource.setrlimit(resource.RLIMIT_AS, (limit, limit)))
        if b"Sanitizer" in result.stderr:
            self.skipTest("the sanitizers cannot run under a limit of the address space")
        self.assertEqual(result.returncode, 1, result.stderr)
        self.assertIn(b"an image of 20000 by 20000 pixels", result.stderr)
        self.assertIn(b"1024 MiB of address space", result.stderr)


class WholePages(PdfCase):
    def busy_page(self):
        """Everything on it reaches from top to bottom."""
        pdf = Pdf()
        smooth = np.asarray(Image.fromarray(noise(6, 6, 3)).resize((150, 900), Image.BICUBIC))
        cell = pdf.stream("0 0.5 0 rg 0 0 7 7 re f 1 1 0 rg 1 1 m 6 2 l 3 6 l f",
                          "/PatternType 1 /PaintType 1 /TilingType 1 /BBox [0 0 7 7] /XStep 7 /YStep 7 "
                          "/Resources << >>")
        group = pdf.form("1 0 0 rg 0 0 m 400 380 l 380 400 l f 0 0 1 rg 200 0 20 400 re f", "0 0 400 400",
                         "/Group << /S /Transparency >>")
        resources = (f"/XObject << /I {pdf.image(smooth, '/DeviceRGB')} /G {group} >> /Pattern << /P {cell} >> "
                     f"/Shading << /S {gradient('/DeviceRGB', '1 0 0', '0 0 1', '0 0 0 400')} >> {HELVETICA} "
                     "/ExtGState << /Half << /ca 0.5 /BM /Multiply >> >>")
        content = ("q 0 0 40 400 re W n /S sh Q /Pattern cs /P scn 45 0 40 400 re f "
                   "q 50 0 0 400 90 0 cm /I Do Q q 50 -8 60 390 145 9 cm /I Do Q 0 g "
                   "BT /F 500 Tf 230 10 Td (S) Tj ET BT /F 9 Tf 0 1 -1 0 270 0 Tm (" + "small text " * 9 + ") Tj ET "
                   "q 9 0 0 9 250 380 cm BI /W 2 /H 1 /BPC 8 /CS /G /F /AHx ID 40c0> EI Q "
                   "q 30 w 305 0 m 340 280 l 375 0 l S Q "  # its mitre reaches far beyond its path
                   "[5 3] 0 d 390 0 m 300 100 420 300 380 400 c S /Half gs /G Do")
        return self.save(pdf.page(content, "0 0 400 400", resources))

    def test_bands_leave_no_seams(self):
        path = self.busy_page()
        whole = self.pixels(path, "-dpi", 450)
        # Narrow strips have taller bands, so theirs end elsewhere.
        strips = [self.pixels(path, "-dpi", 450, "-cw", 0.2, "-cl", strip / 5) for strip in range(5)]
        self.assert_close(whole, np.hstack(strips), 1)

    def test_a_letter_looks_alike_wherever_the_page_has_drawn_it_before(self):
        """The same small letter in two fonts and sizes, a quarter of a pixel apart, in more than one band, and first
        half outside the page: drawn together as each is drawn alone."""
        fonts = ("/Font << /H << /Type /Font /Subtype /Type1 /BaseFont /Helvetica >> "
                 "/T << /Type /Font /Subtype /Type1 /BaseFont /Times-Roman >> >>")
        quarter_pt = 72 / 450 / 4
        kinds = [(font, size, step) for font in "HT" for size in (1.5, 2) for step in range(4)]
        letters = [("H", 1.5, -0.5, 380)] + [(font, size, 10 + 11 * place + step * quarter_pt, top)
                                         for top in (380, 250, 120) for place, (font, size, step) in enumerate(kinds)]

        def page(shown):
            content = "".join(f"BT /{font} {size} Tf {x:.4f} {y} Td (g) Tj ET " for font, size, x, y in shown)
            return self.pixels(self.save(Pdf().page(content, "0 0 200 400", fonts)), "-dpi", 450)

        together = page(letters)
        self.assertLess(together.min(), 128)
        alone = np.min([page([letter]) for letter in letters], axis=0)
        self.assert_close(together, alone)

    def test_the_page_looks_as_ghostscript_draws_it(self):
        path = self.busy_page()
        subprocess.run(["gs", "-q", "-sDEVICE=ppmraw", "-r720", "-o", self.folder / "gs.ppm", path], check=True)
        theirs = Image.open(self.folder / "gs.ppm").reduce(80)
        ours = Image.fromarray(self.pixels(path, "-dpi", 720)).reduce(80)
        self.assert_close(ours, theirs, 16)


if __name__ == "__main__":
    unittest.main()
