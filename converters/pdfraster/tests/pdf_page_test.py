"""The command line, the geometry of the picture, cut paths, and files that cannot be rendered."""

import random
import subprocess
import unittest

import numpy as np

from converter_stream import CUT_PATHS, Stream, convert, run_converter
from pdf_case import AT_72_DPI, PRESS, PdfCase, noise
from pdf_files import HELVETICA, Pdf, spot
from product import PRODUCT

LETTER = "0 0 612 792"


class Geometry(PdfCase):
    def test_a_letter_page_is_a_preview_in_srgb_by_default(self):
        stream = convert("pdfraster", self.save(Pdf().page("", LETTER)))
        header = stream.header
        self.assertEqual((header.data_rows, header.data_columns, header.rows, header.columns), (2048, 1583, 3960, 3060))
        self.assertEqual((header.samples, header.bytes_per_sample, header.block_length), (3, 0, 3144))
        self.assertEqual(stream.profile()[36:40], b"acsp")
        self.assert_close(stream.pixels(), 255)
        self.assertEqual(stream.rest(), b"")

    def test_sizes(self):
        path = self.save(Pdf().page("", LETTER).page("", LETTER, entries="/CropBox [10 10 82 154] /Rotate 90")
                         .page("", entries="/UserUnit 10"))
        for options, columns, rows, width_in in [
            ("-tn 0 -dpi 300 -supersample 2.7", 5100, 6600, 8.5),
            ("-tn 0 -dpi 20 -supersample 0.5", 425, 550, 8.5),
            ("-tn 0 -dpi 5000", 12240, 15840, 8.5),
            ("-tn 0 -dpi 100 -xs 2 -rot 1", 1100, 1700, 11),
            ("-tn 0 -dpi 100 -cw 0.5 -ch 0.1", 425, 110, 4.25),
            ("-tn 0 -dpi 100 -page 1", 200, 100, 2),
            ("-tn 0 -dpi 100 -page 2", 1000, 1000, 10),
            ("-tn 110 -profile -quality 3 -bpc 0 -vrp x -pi 1 -useinit -docmyk -redirect y", 85, 110, 8.5),
        ]:
            with self.subTest(options):
                stream = convert("pdfraster", "-hdronly", *options.split(), path)
                self.assertEqual((stream.header.data_columns, stream.header.data_rows), (columns, rows))
                self.assertAlmostEqual(stream.header.width_in, width_in, 4)
                self.assertEqual(stream.rest(), b"")

    def test_turns_and_crops_move_the_pixels(self):
        picture = noise(40, 60, 3)
        pdf = Pdf()
        resources = f"/XObject << /I {pdf.image(picture, '/DeviceRGB')} >>"
        for rotation in (0, 90):
            pdf.page("60 0 0 40 100 200 cm /I Do", "100 200 160 240", resources, f"/Rotate {rotation}")
        path = self.save(pdf)
        for options, expected in [
            ("", picture),
            ("-rot 1", np.rot90(picture, -1)),
            ("-rot -1", np.rot90(picture)),
            ("-page 1 -rot 1", np.rot90(picture, 2)),
            ("-cl 0.1 -ct 0.25 -cw 0.5 -ch 0.5", picture[10:30, 6:36]),
            ("-cl 0.9 -cw 0.5", picture[:, 30:]),
            ("-xs 5 -ys 4", picture.repeat(4, 0).repeat(5, 1)),
        ]:
            with self.subTest(options):
                self.assert_close(self.pixels(path, *options.split()), expected)

    def test_text_and_reports_go_to_standard_output_beside_an_output_file(self):
        output = self.folder / "out"
        result = run_converter("pdfraster", *AT_72_DPI, "-dump", "-getAlpha", "-sid", "-op", PRESS, "-outfile", output,
                               self.save(Pdf().page("", "0 0 10 20")))
        self.assertEqual(result.stdout, b'Rows: 20\nCols: 10\nDepth: 32\n\x13\0\0\0<Inks Count="0"/>\n\0')
        self.assertEqual(output.read_bytes(), PRESS.read_bytes() + bytes(10 * 20 * 5))


class CutPaths(PdfCase):
    INKS = f"/ColorSpace << /Cut {spot('ovcut-kiss:3')} /Other {spot('Orange')} >>"

    def test_a_cut_path_lands_on_the_printed_shape(self):
        pdf = Pdf()
        shape = pdf.form("0 g /Cut CS 1 SCN 5 10 m 35 10 l 5 30 l b", "0 0 50 50", f"/Resources << {self.INKS} >>")
        for rotation in (0, 90, 180, 270):
            pdf.page("2 0 0 2 120 -30 cm /S Do", "100 -50 300 100", f"/XObject << /S {shape} >>", f"/Rotate {rotation}")
        path = self.save(pdf)
        for options in ["-page 0", "-page 1", "-page 2", "-page 3", "-page 1 -rot 1", "-cl 0.1 -cw 0.6 -xs 2"]:
            with self.subTest(options):
                stream = self.stream(path, *options.split(), "-contours", "-hdronly")
                self.assertEqual(stream.header.flags, CUT_PATHS)
                [(name, [(closed, points)])] = stream.cut_paths()
                self.assertEqual((name, closed, points.size, stream.rest()), ("ovcut-kiss:3", True, 20, b""))

                ink = 255 - self.pixels(path, *options.split(), "-contoursOff")[..., 0]
                corners = points[0:9:3] * ink.shape[::-1]
                rows, columns = np.indices(ink.shape) + 0.5
                centre = np.average(columns, weights=ink), np.average(rows, weights=ink)
                np.testing.assert_allclose(corners.mean(0), centre, atol=0.5)
                area = abs(np.cross(corners[1] - corners[0], corners[2] - corners[0])) / 2
                self.assertAlmostEqual(ink.sum() / 255 / area, 1, delta=0.05)

    def test_lines_become_cubic_segments_and_other_strokes_are_left_out(self):
        content = "/Other CS 0 0 9 9 re S /Cut cs 0 0 9 9 re f /Cut CS 0 0 m 30 60 l 40 40 m 50 50 m 1 2 3 4 5 6 c S"
        stream = self.stream(self.save(Pdf().page(content, "0 0 100 100", self.INKS)), "-contours")
        [(_, [(line_closed, line), (curve_closed, curve)])] = stream.cut_paths()
        self.assertFalse(line_closed or curve_closed)
        np.testing.assert_allclose(line, [(0, 1), (0.1, 0.8), (0.2, 0.6), (0.3, 0.4)], atol=1e-6)
        np.testing.assert_allclose(curve, [(0.5, 0.5), (0.01, 0.98), (0.03, 0.96), (0.05, 0.94)], atol=1e-6)

    def test_cut_lines_are_not_printed_under_contours_off(self):
        content = "/Cut CS 1 SCN 4 w 9 9 50 50 re S BT /F 40 Tf 1 Tr 20 20 Td (A) Tj ET"
        path = self.save(Pdf().page(content, resources=self.INKS + HELVETICA))
        self.assertLess(self.pixels(path).min(), 255)
        self.assert_close(self.pixels(path, "-contoursOff"), 255)


    def test_annotations_print_as_a_viewer_prints_them(self):
        pdf = Pdf()

        def annotation(rect, flags, content, resources=""):
            left, bottom, right, top = rect
            look = pdf.form(content, f"0 0 {right - left} {top - bottom}", f"/Resources << {resources} >>")
            return pdf.add(f"<< /Type /Annot /Subtype /Stamp /Rect [{left} {bottom} {right} {top}] /F {flags} "
                           f"/AP << /N {look} >> >>")

        printed = annotation((10, 10, 30, 30), 4, "1 0 0 rg 0 0 20 20 re f")
        never_printed = annotation((40, 10, 60, 30), 0, "0 1 0 rg 0 0 20 20 re f")
        hidden = annotation((40, 40, 60, 60), 4 | 2, "0 0 1 rg 0 0 20 20 re f")
        cut = annotation((10, 40, 30, 60), 4, "/Cut CS 1 SCN 4 w 2 2 16 16 re S", self.INKS)
        path = self.save(pdf.page("", entries=f"/Annots [{printed} {never_printed} {hidden} {cut}]"))
        expected = np.full((72, 72, 3), 255, np.uint8)
        expected[42:62, 10:30] = (255, 0, 0)
        self.assert_close(self.pixels(path, "-contoursOff"), expected)
        self.assertLess(self.pixels(path)[12:30, 10:30].min(), 255)

    def test_an_annotation_whose_appearance_is_damaged_is_left_out_with_a_note(self):
        pdf = Pdf()
        broken = pdf.stream("not packed at all", "/Type /XObject /Subtype /Form /BBox [0 0 10 10] /Filter /FlateDecode")
        sound = pdf.form("0 0 1 rg 0 0 10 10 re f", "0 0 10 10")
        annotations = [pdf.add(f"<< /Type /Annot /Subtype /Square /Rect [{left} 0 {left + 10} 10] /F 4 {name} "
                               f"/AP << /N {look} >> >>") for left, name, look in ((0, "/NM (stamp)", broken),
                                                                                   (10, "", sound))]
        path = self.save(pdf.page("1 0 0 rg 0 0 20 5 re f", "0 0 20 10", entries=f"/Annots [{' '.join(annotations)}]"))
        result = run_converter("pdfraster", *AT_72_DPI, path)
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertEqual(result.stderr.decode(), f"pdfraster: {path}: the annotation 1 ('stamp') at 0, 0 is left out, its "
                                                 "appearance is damaged (Unknown compression method in flate stream).\n")
        stream = Stream(result.stdout)
        stream.profile()
        expected = np.full((10, 20, 3), 255, np.uint8)
        expected[5:, :10] = (255, 0, 0)
        expected[:, 10:] = (0, 0, 255)
        self.assert_close(stream.pixels(), expected)


class Failures(PdfCase):
    def sample(self):
        pdf = Pdf()
        image = pdf.image(noise(8, 8, 3), "/DeviceRGB", f"/SMask {pdf.image(noise(8, 8), '/DeviceGray')}")
        resources = f"/XObject << /I {image} >> /ColorSpace << /S {spot('ovcut')} >> {HELVETICA}"
        content = "/S CS 5 5 60 60 re S BT /F 12 Tf 9 9 Td (Text) Tj ET 30 9 -9 30 20 20 cm /I Do"
        return self.save(pdf.page(content, resources=resources))

    def test_usage(self):
        for arguments in [[], ["-unknown", "x.pdf"], ["-dpi", "x.pdf"]]:
            result = run_converter("pdfraster", *arguments)
            self.assertEqual((result.returncode, result.stdout), (255, b""))
            self.assertTrue(result.stderr.startswith(b"usage: pdfraster [options] input output\n"))

    def test_impossible_requests_end_with_a_message_and_no_output(self):
        path = self.sample()
        for options in ["-page 1", "-page -1", "-xs 0", "-cw -1", "-tn -5", "-xs 1e30", "-outfile /no/such/folder",
                        "-separ -wuc A 0 -whiteUC 1e9"]:
            with self.subTest(options):
                result = run_converter("pdfraster", *options.split(), path)
                self.assertEqual((result.returncode, result.stdout), (1, b""))
                self.assertTrue(result.stderr.startswith(b"pdfraster: "))

    def test_another_kind_of_file_is_refused_in_silence(self):
        whole = self.sample().read_bytes()
        for name, data in [
            ("a profile", PRESS.read_bytes()),
            ("no first line", whole.replace(b"%PDF-1.6\n", b"")),
            ("the mark beyond the first kilobyte", b"%" + b"x" * 1023 + b"\n" + whole),
        ]:
            with self.subTest(name):
                (self.folder / "other").write_bytes(data)
                result = run_converter("pdfraster", "-profile", self.folder / "other")
                self.assertEqual((result.returncode, result.stdout, result.stderr), (1, b"", b""))

    def test_failed_writes_are_failures(self):
        command = [PRODUCT / "filters/pdfraster", self.sample()]
        with open("/dev/full", "wb") as full:
            result = subprocess.run(command, stdout=full, stderr=subprocess.PIPE)
        self.assertEqual((result.returncode, result.stderr), (1, b"pdfraster: couldn't write header in tifraster.\n"))
        with subprocess.Popen(command, stdout=subprocess.PIPE, stderr=subprocess.PIPE) as child:
            child.stdout.read(10000)
            child.stdout.close()
            message = child.stderr.read()
        self.assertRegex(message, rb"^pdfraster:fwrite:sent \d+ of \d+: .*\npsraster: couldn't write data")
        self.assertEqual(child.returncode, 1)

    def test_a_page_with_lost_content_does_not_pass_as_rendered(self):
        whole = self.sample().read_bytes()
        packed = self.save(Pdf().page("0 0 9 9 re f " * 99, deflate=True)).read_bytes()
        start = packed.index(b"stream\n") + 9
        for name, data in {
            "cut in the middle": whole[:len(whole) // 2],
            "cut before the table": whole[:whole.index(b"xref")],
            "an unfinished revision": whole + b"9 0 obj\n<<",
            "a missing image": whole.replace(b"/I Do", b"/J Do"),
            "a mask without width": whole.replace(b"/Width 8 /Height 8  /ColorSpace /DeviceGray", b"/Width - /Height 8  /ColorSpace /DeviceGray"),
            "missing contents": whole.replace(b"/Contents 5", b"/Contents 9"),
            "endless dashes": whole.replace(b"/S CS 5 5 60 60 re", b"[1] 0 d 0 0 m 2000000000 9 l"),
            "garbled contents": packed[:start] + b"\xff\xff" + packed[start + 2:],
        }.items():
            with self.subTest(name):
                (self.folder / "bad.pdf").write_bytes(data)
                result = run_converter("pdfraster", *AT_72_DPI, self.folder / "bad.pdf")
                self.assertEqual(result.returncode, 1)
                self.assertTrue(result.stderr.startswith(b"pdfraster: "))
                self.assertLess(len(result.stdout), 72 * 72 * 3)

    def test_what_poppler_draws_otherwise_is_printed_and_said(self):
        whole = self.sample().read_bytes()
        # Image data that ends early is filled with bytes of all ones, as Poppler fills it.
        pdf = Pdf()
        padded = [np.concatenate([noise(*shape), np.full((1, *shape[1:]), 255, np.uint8)]) for shape in ((8, 8, 3), (8, 8))]
        image = pdf.image(padded[0], "/DeviceRGB", f"/SMask {pdf.image(padded[1], '/DeviceGray')}")
        resources = f"/XObject << /I {image} >> /ColorSpace << /S {spot('ovcut')} >> {HELVETICA}"
        content = "/S CS 5 5 60 60 re S BT /F 12 Tf 9 9 Td (Text) Tj ET 30 9 -9 30 20 20 cm /I Do"
        filled = self.pixels(pdf.page(content, resources=resources).save(self.folder / "filled.pdf"), "-contoursOff")
        font = "/Font << /F << /Type /Font /Subtype /TrueType /BaseFont /Broken /FirstChar 32 /LastChar 126 " \
               "/FontDescriptor << /Type /FontDescriptor /FontName /Broken /Flags 32 /FontBBox [0 0 1000 1000] " \
               "/ItalicAngle 0 /Ascent 800 /Descent -200 /CapHeight 700 /StemV 80 /FontFile2 99 0 R >> >> >>"
        for name, data, note, expected in [
            ("a short image", whole.replace(b"/Height 8", b"/Height 9"), b"the data of an image ends early", filled),
            ("a letter around the file", b"From: a\r\n\r\n" + whole + b"--end\r\n" + bytes(100000),
             b'has 11 bytes before its first line', self.pixels(self.folder / "page.pdf", "-contoursOff")),
            ("no end mark", whole.replace(b"%%EOF", b""), b'lacks its last line, "%%EOF"',
             self.pixels(self.folder / "page.pdf", "-contoursOff")),
            ("a font that is not there", whole.replace(HELVETICA.encode(), font.encode()), b"font", None),
        ]:
            with self.subTest(name):
                (self.folder / "odd.pdf").write_bytes(data)
                result = run_converter("pdfraster", *AT_72_DPI, "-contoursOff", self.folder / "odd.pdf")
                self.assertEqual(result.returncode, 0)
                self.assertIn(b"pdfraster: ", result.stderr)
                self.assertIn(note, result.stderr)
                stream = Stream(result.stdout)
                stream.profile()
                pixels = stream.pixels()
                if expected is not None:
                    np.testing.assert_array_equal(pixels, expected)

    def test_mutated_files_give_a_whole_picture_or_a_failure(self):
        whole = self.sample().read_bytes()
        chance = random.Random(1)
        for attempt in range(40):
            data = bytearray(whole)
            for _ in range(3):
                data[chance.randrange(len(data))] = chance.choice(b"0199-./ [<\xff")
            (self.folder / "bad.pdf").write_bytes(data)
            result = run_converter("pdfraster", "-tn", 64, "-sendSpots", self.folder / "bad.pdf")
            self.assertIn(result.returncode, (0, 1), attempt)
            self.assertNotIn(b"Sanitizer", result.stderr)
            if result.returncode == 0:
                stream = Stream(result.stdout)
                stream.profile()
                stream.pixels()


if __name__ == "__main__":
    unittest.main()
