"""The TIFF, JPEG, PNG, SVG and Photoshop converters, run as the engine runs them."""

import random
import struct
import subprocess
import tempfile
import unittest
import zlib
from pathlib import Path

import numpy as np
from numpy.testing import assert_allclose, assert_array_equal
from PIL import Image, ImageCms

import picture_files as files
from converter_stream import CONTOUR_DOCUMENT, CUT_PATHS, FAILURE_HEADER, LAB, Stream, convert, run_converter
from picture_files import noise, write_png, write_psd, write_tiff
from product import PRODUCT

PROFILE = ImageCms.ImageCmsProfile(ImageCms.createProfile("sRGB")).tobytes()
ROWS, COLUMNS = 37, 45
PSD_GRAY, PSD_INDEXED, PSD_RGB, PSD_CMYK, PSD_LAB = 1, 2, 3, 4, 9


def picture(samples, dtype=np.uint8):
    return noise(ROWS, COLUMNS, samples, dtype)


def alpha_first(pixels):
    return np.roll(pixels, 1, axis=2)


def decoded_by_pillow(path, mode=None):
    with Image.open(path) as image:
        return np.atleast_3d(np.asarray(image.convert(mode) if mode else image))


class ConverterTest(unittest.TestCase):
    converter = None

    def setUp(self):
        folder = tempfile.TemporaryDirectory()
        self.addCleanup(folder.cleanup)
        # No suffix: converters go by content.
        self.file = Path(folder.name) / "picture"
        self.other = Path(folder.name) / "other"

    def convert(self, *options):
        return convert(self.converter, *options, self.file)

    def assert_pixels(self, expected, *options, alpha=False):
        stream = self.convert(*options)
        pixels = stream.pixels()
        self.assertEqual((pixels.itemsize, stream.header.alpha, stream.rest()), (expected.itemsize, alpha, b""))
        assert_array_equal(pixels, expected)
        return stream.header

    def assert_refused(self, exit_code, *options):
        result = run_converter(self.converter, *options, self.file)
        self.assertEqual((result.returncode, result.stdout), (exit_code, FAILURE_HEADER))
        return result.stderr.decode()

    def assert_profile_and_size(self, profile, width_in, height_in):
        stream = self.convert("-profile")
        self.assertEqual(stream.profile(), profile)
        assert_allclose((stream.header.width_in, stream.header.height_in), (width_in, height_in), rtol=1e-4)


class Tiff(ConverterTest):
    converter = "tifraster"

    def recode(self, *options):
        subprocess.run(["tiffcp", *options, self.other, self.file], check=True, capture_output=True)

    def test_every_way_of_storing_gives_the_same_pixels(self):
        tiles = "-t -w 16 -l 32"
        either_depth = ["-B", "-8 -r 5", "-c lzw:2 -B", "-c zip", "-c packbits", "-c zstd", "-c lzma", f"-c lzw {tiles}"]
        for dtype, ways in (np.uint8, ["-p separate -c lzw -r 7", f"-p separate {tiles}"]), (np.uint16, []):
            pixels = picture(5, dtype)
            write_tiff(self.other, pixels, extra=[2])
            for way in either_depth + ways:
                with self.subTest(dtype=dtype, way=way):
                    self.recode(*way.split())
                    self.assert_pixels(alpha_first(pixels), alpha=True)

    def test_one_huge_compressed_strip_per_plane(self):
        pixels = np.tile(noise(50, 2100, 3), (41, 1, 1))
        write_tiff(self.other, pixels)
        self.recode("-c", "packbits", "-p", "separate", "-r", "5000")
        self.assert_pixels(pixels)

    def test_rows_per_strip_that_the_strips_do_not_hold_are_refused(self):
        """A RowsPerStrip that disagrees with the stored strips, up to one that overflows libtiff's strip arithmetic,
        would have rows of one strip or plane read as those of another."""
        pixels = picture(3)
        for planar in "contig", "separate":
            write_tiff(self.other, pixels)
            self.recode("-p", planar, "-r", "13")
            stored = bytearray(self.file.read_bytes())
            entries = struct.unpack_from("<H", stored, struct.unpack_from("<I", stored, 4)[0])[0]
            first = struct.unpack_from("<I", stored, 4)[0] + 2
            entry = next(at for at in range(first, first + 12 * entries, 12) if stored[at:at + 2] == b"\x16\x01")
            for rows_per_strip in 12, 40, 2**31, 2**32 - 1, 2**32 - 48:
                with self.subTest(planar=planar, rows_per_strip=rows_per_strip):
                    stored[entry + 2:entry + 12] = struct.pack("<HII", files.LONG, 1, rows_per_strip)
                    self.file.write_bytes(stored)
                    result = run_converter(self.converter, self.file)
                    self.assertEqual((result.returncode, result.stdout), (1, FAILURE_HEADER))

    def test_strip_lengths_that_libtiff_works_out_are_taken_where_the_file_holds_the_rows(self):
        """A stated length that cannot be right is worked out from the rows, as other readers do, unless the file
        ends before the rows do."""
        pixels = picture(3)
        for length in 0, pixels.size - 1, 2**31:
            with self.subTest(length=length):
                write_tiff(self.file, pixels, tags={279: (files.LONG, [length])})
                self.assert_pixels(pixels)
        self.file.write_bytes(self.file.read_bytes()[:-1])
        self.assertIn("strips do not hold its rows", self.assert_refused(1))

    def test_lossy_and_fax_codecs_agree_with_pillow(self):
        for way, pixels, bits in [("jpeg -r 16", picture(3), None), ("jpeg:r -t", picture(3), None),
                                  ("g4", picture(1) >> 7, 1), ("g3:2d -f lsb2msb", picture(1) >> 7, 1)]:
            with self.subTest(way):
                write_tiff(self.other, pixels, files.WHITE_IS_ZERO if bits else None, bits)
                self.recode("-c", *way.split())
                self.assert_pixels(decoded_by_pillow(self.file, "L" if bits else "RGB"))

    def test_samples_are_brought_to_the_streams_conventions(self):
        gray, rgb, deep, table = picture(1), picture(3), picture(3, np.uint16), noise(1, 16, 3)[0]
        palette = {320: (files.SHORT, table.T.flatten().astype(int) * 257)}
        signs = np.array([0, 0x80, 0x80], np.uint8)
        real = np.array([[[-1], [0.5], [2], [np.nan]]])
        cases = {
            "white is zero": (255 - gray, gray, dict(photometric=files.WHITE_IS_ZERO)),
            "2 bits": ((rgb >> 6) * 85, rgb >> 6, dict(bits=2)),
            "12 bits": (np.rint((deep >> 4) * (65535 / 4095)).astype(np.uint16), deep >> 4, dict(bits=12)),
            "palette": (table[gray[..., 0] >> 4], gray >> 4, dict(photometric=files.PALETTE, bits=4, tags=palette)),
            "spot channel": (rgb, np.dstack([rgb, gray]), dict(extra=[0])),
            "orientation is ignored": (rgb, rgb, dict(tags={274: (files.SHORT, [3])})),
            "signed Lab": (rgb ^ signs, rgb, dict(photometric=files.CIELAB)),
            "16-bit Lab": (deep ^ (signs * np.uint16(256)), deep, dict(photometric=files.CIELAB)),
            "ICC Lab": (rgb, rgb, dict(photometric=files.ICCLAB)),
            **{kind: (np.uint16([[[0], [32768], [65535], [0]]]), real.astype(kind), {}) for kind in ("f2", "f4", "f8")},
        }
        for name, (expected, stored, options) in cases.items():
            with self.subTest(name):
                write_tiff(self.file, stored, **options)
                self.assertEqual(self.assert_pixels(expected).flags, LAB if "Lab" in name else 0)

    def test_premultiplied_alpha_is_undone(self):
        write_tiff(self.file, np.uint8([[[51, 0, 17, 51], [0, 0, 0, 0]]]), extra=[1])
        self.assert_pixels(np.uint8([[[51, 255, 0, 85], [0, 0, 0, 0]]]), alpha=True)

    def test_uncompressed_ycbcr_becomes_rgb(self):
        rgb = picture(3)
        stored = np.asarray(Image.fromarray(rgb).convert("YCbCr"))
        write_tiff(self.file, stored, files.YCBCR, tags={530: (files.SHORT, [1, 1])})
        assert_allclose(self.convert().pixels().astype(int), rgb, atol=3)

    def test_profile_and_resolution(self):
        write_tiff(self.file, picture(3), dpi=100, profile=PROFILE, tags={296: (files.SHORT, [3])})
        self.assert_profile_and_size(PROFILE, COLUMNS / 254, ROWS / 254)
        write_tiff(self.file, picture(3))
        self.assert_profile_and_size(b"", 0, 0)

    def test_unsupported_variants_and_a_cut_file(self):
        write_tiff(self.file, picture(3), files.CMYK)
        self.assert_refused(2)
        write_tiff(self.file, picture(3), tags={259: (files.SHORT, [34712])})
        self.assert_refused(2)
        self.file.write_bytes(write_tiff(self.file, noise(200, 200, 3)).read_bytes()[:60000])
        self.assert_refused(1, "-hdronly")


class Jpeg(ConverterTest):
    converter = "jpgraster"

    def save(self, mode="RGB", **options):
        Image.frombytes(mode, (COLUMNS, ROWS), picture(len(mode)).tobytes()).save(self.file, "JPEG", **options)

    def test_pixels_agree_with_pillow(self):
        for mode in "L", "RGB", "CMYK":
            for progressive in False, True:
                with self.subTest(mode=mode, progressive=progressive):
                    self.save(mode, progressive=progressive)
                    self.assert_pixels(decoded_by_pillow(self.file))
        with self.subTest("YCCK"):
            self.file.write_bytes(self.file.read_bytes().replace(b"Adobe\0d\0\0\0\0\0", b"Adobe\0d\0\0\0\0\2"))
            self.assertIn(b"Adobe\0d\0\0\0\0\2", self.file.read_bytes())
            self.assert_pixels(decoded_by_pillow(self.file))

    def test_profile_over_several_markers_and_both_resolutions(self):
        profile = PROFILE + noise(300, 500, 1).tobytes()
        self.save(icc_profile=profile, dpi=(90, 180))
        self.assert_profile_and_size(profile, COLUMNS / 90, ROWS / 180)
        exif = Image.Exif()
        exif.update({282: 240.0, 283: 120.0, 296: 2})
        self.save(exif=exif)
        self.assert_profile_and_size(b"", COLUMNS / 240, ROWS / 120)
        self.save()
        self.assert_profile_and_size(b"", 0, 0)

    def test_exif_resolution_is_read_by_its_field_type(self):
        def exif(*entries):
            """A big-endian first directory; each entry is (tag, type, count, value bytes). Long values follow it."""
            head, tail = b"", b""
            end = 8 + 2 + 12 * len(entries) + 4
            for tag, kind, count, value in entries:
                if len(value) > 4:
                    head += struct.pack(">HHII", tag, kind, count, end + len(tail))
                    tail += value
                else:
                    head += struct.pack(">HHI", tag, kind, count) + value.ljust(4, b"\0")
            return b"Exif\0\0MM\0*" + struct.pack(">IH", 8, len(entries)) + head + bytes(4) + tail

        def both(kind, value, count=1):
            return (282, kind, count, value), (283, kind, count, value)

        inch = (296, files.SHORT, 1, struct.pack(">H", 2))
        cases = [
            (both(files.LONG, struct.pack(">I", 300)), 300),
            (both(files.LONG, struct.pack(">II", 300, 300), count=2), 300),
            (both(files.SHORT, struct.pack(">HHH", 150, 0, 0), count=3), 150),
            (both(files.SHORT, struct.pack(">H", 150)), 150),
            (both(10, struct.pack(">ii", 600, 2)), 300),
            (both(12, struct.pack(">d", 240.0)), 240),
            (both(11, struct.pack(">f", 200.0)), 200),
            (both(files.RATIONAL, struct.pack(">II", 100, 1)) + ((296, files.SHORT, 1, struct.pack(">H", 3)),), 254),
            (both(2, b"300\0"), None),
            (both(10, struct.pack(">ii", -300, 1)), None),
            (both(files.RATIONAL, struct.pack(">II", 0, 0)), None),
            (both(files.LONG, struct.pack(">I", 300), count=0), None),
        ]
        for entries, resolution in cases:
            with self.subTest(entries=entries):
                self.save(exif=exif(inch, *entries))
                width = COLUMNS / resolution if resolution else 0
                self.assert_profile_and_size(b"", width, ROWS / resolution if resolution else 0)
        # Without a resolution in the Exif data, the JFIF one holds.
        self.save(exif=exif(inch, *both(2, b"300\0")), dpi=(90, 90))
        self.assert_profile_and_size(b"", COLUMNS / 90, ROWS / 90)

    def test_missing_end_marker_is_harmless_but_missing_scans_are_not(self):
        self.save()
        expected = decoded_by_pillow(self.file)
        self.file.write_bytes(self.file.read_bytes()[:-2])
        self.assert_pixels(expected)
        self.save(progressive=True)
        self.file.write_bytes(self.file.read_bytes().rpartition(b"\xff\xc4")[0])
        self.assert_refused(1)


class Png(ConverterTest):
    converter = "pngraster"

    def test_every_colour_type_and_depth(self):
        for colour_type, samples in (0, 1), (2, 3), (4, 2), (6, 4):
            for dtype, interlaced in (np.uint8, False), (np.uint16, False), (np.uint16, True):
                with self.subTest(colour_type=colour_type, dtype=dtype, interlaced=interlaced):
                    pixels, alpha = picture(samples, dtype), colour_type >= 4
                    write_png(self.file, pixels, colour_type, interlaced=interlaced)
                    self.assert_pixels(alpha_first(pixels) if alpha else pixels, alpha=alpha)

    def test_palettes_and_transparent_colours_agree_with_pillow(self):
        palette = (b"PLTE", noise(1, 4, 3).tobytes())
        for mode, colour_type, bits, chunks in [("RGB", 3, 2, [palette]), ("RGBA", 3, 2, [palette, (b"tRNS", b"\0\x80")]),
                                                ("L", 0, 2, []), ("LA", 0, 8, [(b"tRNS", b"\0\1")])]:
            with self.subTest(mode):
                write_png(self.file, picture(1) >> 6, colour_type, bits, interlaced=True, chunks=chunks)
                expected, alpha = decoded_by_pillow(self.file, mode), "A" in mode
                self.assert_pixels(alpha_first(expected) if alpha else expected, alpha=alpha)

    def test_palette_indexes_beyond_the_palette_are_refused(self):
        palette = (b"PLTE", noise(1, 4, 3).tobytes())
        for interlaced in False, True:
            for row in 0, ROWS - 1:
                with self.subTest(interlaced=interlaced, row=row):
                    indexes = (picture(1) >> 6) % 4
                    indexes[row, 3] = 9
                    write_png(self.file, indexes, 3, 4, interlaced=interlaced, chunks=[palette])
                    result = run_converter(self.converter, self.file)
                    self.assertEqual(result.returncode, 2)
                    self.assertIn(b"pngraster: Read palette index exceeding num_palette", result.stderr)
                    if row == 0 or interlaced:
                        self.assertEqual(result.stdout, FAILURE_HEADER)

    def test_profile_and_resolution(self):
        chunks = [(b"iCCP", b"p\0\0" + zlib.compress(PROFILE)), (b"pHYs", struct.pack(">IIB", 10000, 5000, 1))]
        write_png(self.file, picture(3), 2, chunks=chunks)
        self.assert_profile_and_size(PROFILE, COLUMNS / 254, ROWS / 127)


class Svg(ConverterTest):
    converter = "svgraster"

    def draw(self, attributes, content=""):
        self.file.write_text(f'<?xml version="1.0"?><svg xmlns="http://www.w3.org/2000/svg" {attributes}>{content}</svg>')

    def test_size_follows_the_units(self):
        for attributes, columns, rows in [('width="72" height="36"', 360, 180), ('viewBox="5 5 18 9"', 90, 45),
                                          ('width="25.4mm" height="0.5in"', 360, 180),
                                          ('width="144pt" viewBox="0 0 4 1"', 720, 180)]:
            with self.subTest(attributes):
                self.draw(attributes)
                header = self.convert("-hdronly").header
                self.assertEqual((header.columns, header.rows), (columns, rows))
                self.assertAlmostEqual(header.width_in, columns / 360)

    def test_shapes_lie_in_place_across_bands_and_tiles(self):
        self.draw('width="250in" height="8in"', '<rect x="36" y="72" width="17000" height="480" fill="#f00" opacity="0.6"/>')
        pixels = self.convert("-dpi", 72).pixels()
        assert_allclose(pixels[100, 100].astype(int), (153, 255, 0, 0), atol=1)
        expected = np.zeros((576, 18000, 4), np.uint8)
        expected[72:552, 36:17036] = pixels[100, 100]
        self.assertTrue(np.array_equal(pixels, expected))

    def test_a_drawing_without_size_is_refused(self):
        for attributes in 'width="0" height="0"', 'width="0" height="20"', 'width="20" height="0mm"':
            with self.subTest(attributes):
                self.draw(attributes, '<rect width="5" height="5"/>')
                self.assertIn("the drawing is empty", self.assert_refused(1))

    def test_a_drawing_that_librsvg_cannot_survive_fails_with_the_file_named(self):
        """librsvg aborts on a tile of an empty region, which must end the job with a message and not a signal."""
        self.draw('width="4" height="4"', '<filter id="f"><feFlood flood-color="red" width="0" height="0" result="a"/>'
                                          '<feTile in="a"/></filter><rect width="4" height="4" filter="url(#f)"/>')
        result = run_converter(self.converter, self.file)
        self.assertEqual(result.returncode, 1, result.stderr)
        self.assertIn(f"couldn't draw {self.file}: the drawing library ended on signal 6".encode(), result.stderr)

    def test_view_box_of_another_shape_is_centred(self):
        self.draw('width="4" height="2" viewBox="10 10 5 5"', '<rect x="10" y="10" width="5" height="5"/>')
        assert_array_equal(self.convert("-dpi", 72).pixels()[..., 0], [[0, 255, 255, 0]] * 2)

    def test_svg_1_1_and_css_are_drawn(self):
        """Each drawing paints the left half of four by two pixels, in opaque blue, by another of the means that SVG
        Tiny lacks."""
        blue = '<rect width="4" height="2" fill="#00f"/>'
        for name, content in [
            ("clip path", '<clipPath id="c"><rect width="2" height="2"/></clipPath><g clip-path="url(#c)">' + blue + "</g>"),
            ("mask", '<mask id="m"><rect width="2" height="2" fill="#fff"/></mask><g mask="url(#m)">' + blue + "</g>"),
            ("pattern", '<pattern id="p" width="1" height="1" patternUnits="userSpaceOnUse"><rect width="1" height="1" '
                        'fill="#00f"/></pattern><rect width="2" height="2" fill="url(#p)"/>'),
            ("filter", '<filter id="f" x="0" y="0" width="1" height="1"><feFlood flood-color="#00f"/></filter>'
                       '<rect width="2" height="2" fill="#f00" filter="url(#f)"/>'),
            ("style sheet", '<style>.half { fill: #00f }</style><rect class="half" width="2" height="2" fill="#f00"/>'),
            ("percentages", '<rect width="50%" height="100%" fill="#00f"/>'),
        ]:
            with self.subTest(name):
                self.draw('width="4" height="2"', content)
                expected = np.zeros((2, 4, 4), np.uint8)
                expected[:, :2] = (255, 0, 0, 255)
                assert_array_equal(self.convert("-dpi", 72).pixels(), expected)

    def test_pictures_are_drawn_only_from_the_drawings_folder_and_below(self):
        folder = self.file.parent / "drawing"
        (folder / "below").mkdir(parents=True)
        Image.new("RGB", (1, 1), (0, 0, 255)).save(folder / "inside.png")
        Image.new("RGB", (1, 1), (0, 0, 255)).save(folder / "below/deeper.png")
        Image.new("RGB", (1, 1), (0, 0, 255)).save(self.file.parent / "outside.png")
        drawing = folder / "drawing.svg"
        references = ["inside.png", "below/deeper.png", "../outside.png", (self.file.parent / "outside.png").as_uri()]
        images = "".join(f'<image x="{x}" width="1" height="1" preserveAspectRatio="none" xlink:href="{href}"/>'
                         for x, href in enumerate(references))
        drawing.write_text('<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" '
                           f'width="4" height="1">{images}</svg>')
        result = run_converter(self.converter, "-dpi", 72, drawing)
        pixels = Stream(result.stdout).pixels()
        assert_array_equal(pixels[0, :, 0], [255, 255, 0, 0])
        assert_array_equal(pixels[0, :2], [(255, 0, 0, 255)] * 2)
        self.assertEqual(result.returncode, 0)
        self.assertEqual(result.stderr.decode().splitlines(),
                         [f"svgraster: {drawing}: '{href}' lies outside the drawing's folder, and is left out."
                          for href in references[2:]])

    def test_paints_and_style_sheets_from_outside_the_folder_are_named(self):
        """librsvg follows url() and style sheets as it follows href; outside the folder it leaves them out."""
        folder = self.file.parent / "styled"
        folder.mkdir()
        gradient = ('<svg xmlns="http://www.w3.org/2000/svg"><linearGradient id="g"><stop stop-color="#00f"/>'
                    '</linearGradient></svg>')
        for place in folder, self.file.parent:
            (place / "paint.svg").write_text(gradient)
            (place / "sheet.css").write_text("rect.c { fill: #00f }")
        drawing = folder / "drawing.svg"
        for where, prefix in ("inside", ""), ("outside", "../"):
            with self.subTest(where):
                cells = [f'fill="url({prefix}paint.svg#g)"', f"style=\"fill:url('{prefix}paint.svg#g')\"",
                         'class="c" fill="red"', 'fill="url(#own)"']
                rectangles = "".join(f'<rect x="{x}" width="1" height="1" {cell}/>' for x, cell in enumerate(cells))
                drawing.write_text(f'<?xml-stylesheet href="{prefix}sheet.css" type="text/css"?>'
                                   '<svg xmlns="http://www.w3.org/2000/svg" width="4" height="1">'
                                   f'<style>@import url({prefix}sheet.css);</style><linearGradient id="own">'
                                   f'<stop stop-color="#00f"/></linearGradient>{rectangles}</svg>')
                result = run_converter(self.converter, "-dpi", 72, drawing)
                self.assertEqual(result.returncode, 0)
                pixels = Stream(result.stdout).pixels()[0]
                if prefix:
                    assert_array_equal(pixels, [(0, 0, 0, 0)] * 2 + [(255, 255, 0, 0), (255, 0, 0, 255)])
                    self.assertEqual(result.stderr.decode().splitlines(),
                                     [f"svgraster: {drawing}: '../{name}' lies outside the drawing's folder, and is "
                                      "left out." for name in ("sheet.css", "paint.svg#g")])
                else:
                    assert_array_equal(pixels, [(255, 0, 0, 255)] * 4)
                    self.assertEqual(result.stderr, b"")


class Photoshop(ConverterTest):
    converter = "psdraster"

    def test_every_mode_depth_and_compression(self):
        for mode, samples in (PSD_GRAY, 1), (PSD_RGB, 3), (PSD_CMYK, 4), (PSD_LAB, 3):
            for dtype, compression in (np.uint8, 0), (np.uint8, 1), (np.uint16, 0), (np.uint16, 1):
                with self.subTest(mode=mode, dtype=dtype, compression=compression):
                    stored = picture(samples + 1, dtype)
                    write_psd(self.file, stored, mode, compression)
                    header = self.assert_pixels((~stored if mode == PSD_CMYK else stored)[..., :samples], "-alpha")
                    self.assertEqual(header.flags, LAB if mode == PSD_LAB else 0)

    def test_pixels_agree_with_pillow(self):
        for mode, samples, colour_map in (PSD_INDEXED, 1, noise(1, 256, 3).tobytes()), (PSD_CMYK, 4, b""):
            write_psd(self.file, picture(samples), mode, 1, colour_map=colour_map)
            self.assert_pixels(decoded_by_pillow(self.file, "RGB" if colour_map else None))

    def test_alpha_of_one_layer_is_its_transparency_clipped_to_the_canvas(self):
        for dtype, compression in (np.uint8, 1), (np.uint16, 0):
            gray, mask = picture(1, dtype), noise(20, 30, 1, dtype, seed=2)[..., 0]
            layers = files.psd_layers([(25, -4, {0: ~mask, -1: mask})], compression)
            write_psd(self.file, gray, PSD_GRAY, layers=layers)
            alpha = np.zeros_like(gray)
            alpha[25:, :26, 0] = mask[:12, 4:]
            self.assert_pixels(np.dstack([alpha, gray, gray, gray]), "-alpha", "-gray", alpha=True)
            self.assert_pixels(gray)

    def test_alpha_of_several_layers_is_the_merged_pictures_own(self):
        mask = noise(20, 30, 1, seed=2)[..., 0]
        layers = [(0, 0, {0: mask}), (25, -4, {0: ~mask, -1: mask}), (0, 0, {-1: ~mask})]
        rgba = picture(4)
        for dtype, compression in (np.uint8, 1), (np.uint16, 0):
            with self.subTest(dtype=dtype):
                rgba = picture(4, dtype)
                write_psd(self.file, rgba, PSD_RGB, compression, layers=files.psd_layers(layers, compression))
                self.assert_pixels(alpha_first(rgba), "-alpha", alpha=True)
        # An opaque document of several layers stores no transparency of its own: a layer's is not the document's.
        write_psd(self.file, picture(3), PSD_RGB, layers=files.psd_layers(layers, 0))
        self.assert_pixels(picture(3), "-alpha")
        # Without the negative layer count, an extra channel is a saved selection or a spot colour.
        write_psd(self.file, rgba, PSD_RGB, layers=files.psd_layers(layers, 0, merged_transparency=False))
        self.assert_pixels(rgba[..., :3], "-alpha")

    def test_a_document_without_composite_is_refused(self):
        def version_info(real_composite):
            writer = "Photo editor".encode("utf-16-be")
            return struct.pack(">IB", 1, real_composite) + struct.pack(">I", len(writer) // 2) + writer + bytes(8)

        write_psd(self.file, picture(3), PSD_RGB, resources=[(1057, b"", version_info(0))])
        self.assertIn("saved without a composite image", self.assert_refused(2, "-profile"))
        self.assertIn("saved without a composite image", self.assert_refused(2, "-hdronly"))
        write_psd(self.file, picture(3), PSD_RGB, resources=[(1057, b"", version_info(1))])
        self.assert_pixels(picture(3))

    def test_layer_section_of_exactly_65536_bytes(self):
        write_psd(self.file, picture(3), PSD_RGB, layers=bytes(65536))
        self.assert_pixels(picture(3))
        # Some writers put a 16-bit length into the upper half; that is taken only where the whole one cannot be.
        data = bytearray(write_psd(self.file, picture(3), PSD_RGB, layers=bytes(5)).read_bytes())
        data[34:38] = struct.pack(">I", 5 << 16)
        self.file.write_bytes(data)
        self.assert_pixels(picture(3))

    def test_profile_and_resolution(self):
        resolution = (1005, b"", struct.pack(">IIII", 150 << 16, 0, 0, 0))
        write_psd(self.file, picture(3), PSD_RGB, resources=[(1039, b"ICC", b"odd"), resolution])
        self.assert_profile_and_size(b"odd", COLUMNS / 150, ROWS / 300)

    def test_saved_paths_come_before_a_contour_document(self):
        def knot(x, y):
            points = [(y, x - 0.125), (y, x), (y, x + 0.125)]
            return struct.pack(">H6i", 1, *(int(value * 2**24) for point in points for value in point))

        def start(selector, knots):
            return struct.pack(">HH22x", selector, knots)

        a, b = knot(0.25, 0.5), knot(0.75, 1)
        path = start(6, 0) + start(0, 2) + a + b + a + start(0, 1) + a + start(3, 2) + a + b
        document = (56027, b"OrvalestraContour", b"contour")
        write_psd(self.file, picture(3), PSD_RGB, resources=[document, (2000, b"cut", path)])
        stream = self.convert("-contours", "-hdronly")
        [(name, [(closed, ring), (also_closed, line)])] = stream.cut_paths()
        self.assertEqual((stream.header.flags, name, closed, also_closed, stream.rest()), (CUT_PATHS, "cut", True, False, b""))
        assert_array_equal(line, [(0.25, 0.5), (0.375, 0.5), (0.625, 1), (0.75, 1)])
        assert_array_equal(ring, [*line, (0.875, 1), (0.125, 0.5), (0.25, 0.5)])

        write_psd(self.file, picture(3), PSD_RGB, resources=[document, (1039, b"", PROFILE)])
        stream = self.convert("-profile", "-contours", "-hdronly")
        self.assertEqual((stream.header.flags, stream.header.block_length, stream.rest()), (CONTOUR_DOCUMENT, 7, b"contour"))

    def test_refusals(self):
        for pixels, mode, options, exit_code, message in [
            (picture(1), 0, {}, 2, "psdraster: Can't handle image with Color Mode =0"),
            (picture(3, np.uint32), PSD_RGB, {}, 2, "psdraster: Can't handle 32-bit/sample image"),
            (picture(3), PSD_RGB, dict(version=2), 1, "wrong psd version"),
            (picture(3), PSD_RGB, dict(compression=2), 1, "psdraster: unsupported compression mode.\n"),
            (picture(1), PSD_INDEXED, {}, 1, 'psdraster: Palette image w/o "Colormap".\n'),
            (picture(3), PSD_CMYK, {}, 1, "too few channels"),
        ]:
            with self.subTest(message):
                write_psd(self.file, pixels, mode, **options)
                self.assertIn(message, self.assert_refused(exit_code))
        # What only the rows show is said when the first row is read; the header alone can still be had.
        for pixels, mode, options in [(picture(3), PSD_RGB, dict(compression=2)), (picture(1), PSD_INDEXED, {}),
                                      (picture(1, np.uint16), PSD_INDEXED, dict(colour_map=bytes(768)))]:
            write_psd(self.file, pixels, mode, **options)
            self.assertEqual(run_converter(self.converter, "-hdronly", self.file).returncode, 0)
        self.assertIn("psdraster: Depth 16 not supported\n", self.assert_refused(1))
        write_psd(self.file, picture(2), 0)
        self.assertEqual(run_converter(self.converter, "-dump", self.file).stdout, b"Rows: 37\nCols: 45\nDepth: 16\n")


class EveryConverter(ConverterTest):
    def samples(self):
        Image.fromarray(picture(3)).save(self.other, "JPEG")
        yield "jpgraster", self.other.read_bytes()
        Image.fromarray(picture(3)).save(self.other, "TIFF", compression="tiff_lzw")
        yield "tifraster", self.other.read_bytes()
        yield "pngraster", write_png(self.other, picture(3), 2, interlaced=True).read_bytes()
        yield "psdraster", write_psd(self.other, picture(3), PSD_RGB, 1).read_bytes()
        yield "svgraster", b'<svg width="9" height="9"><g fill="red"><path d="M1 1 C2 8 5 8 8 1 z"/></g></svg>'

    def test_foreign_files_are_refused_in_silence(self):
        samples = dict(self.samples())
        for self.converter in samples:
            for owner, content in {**samples, "nobody": b""}.items():
                if owner != self.converter:
                    self.file.write_bytes(content)
                    self.assertEqual(self.assert_refused(1, "-profile"), "")

    def test_damage_never_passes_for_a_picture_nor_crashes(self):
        chance = random.Random(1)
        for converter, content in self.samples():
            for percent in 2, 30, 60, 90:
                self.file.write_bytes(content[:len(content) * percent // 100])
                self.assertEqual(run_converter(converter, self.file).returncode, 1, (converter, percent))
            for _ in range(25):
                mutated = bytearray(content)
                for _ in range(2):
                    mutated[chance.randrange(-min(len(content), 200), min(len(content), 200))] = chance.randrange(256)
                self.file.write_bytes(mutated)
                result = run_converter(converter, "-profile", self.file)
                self.assertIn(result.returncode, (0, 1, 2), result.stderr)
                self.assertNotIn(b"Sanitizer", result.stderr)
                if result.returncode == 0:
                    stream = Stream(result.stdout)
                    stream.profile()
                    stream.pixels()

    def test_command_line_and_output_failures(self):
        write_tiff(self.file, picture(3))
        self.assertEqual(run_converter("tifraster", "-outfile", self.other, self.file).stdout, b"")
        assert_array_equal(Stream(self.other.read_bytes()).pixels(), picture(3))
        for arguments, exit_code, message in [([], 255, b"usage: tifraster"), (["-dpi", 1, self.file], 255, b"usage"),
                                              (["-outfile", self.file / "x", self.file], 1, b"can't open output file"),
                                              (["-outfile", "/dev/full", self.file], 1, b"couldn't write header")]:
            result = run_converter("tifraster", *arguments)
            self.assertEqual(result.returncode, exit_code)
            self.assertIn(message, result.stderr)

    def test_reader_that_leaves_is_a_failure(self):
        write_tiff(self.file, noise(1000, 1000, 3))
        with subprocess.Popen([PRODUCT / "filters/tifraster", self.file], stdout=subprocess.PIPE,
                              stderr=subprocess.PIPE) as converter:
            converter.stdout.read(100)
            converter.stdout.close()
            self.assertIn(b"couldn't write data", converter.stderr.read())
        self.assertEqual(converter.returncode, 1)


if __name__ == "__main__":
    unittest.main()
