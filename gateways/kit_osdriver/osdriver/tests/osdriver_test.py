"""gw_osdriver: its answers, its TIFF files, and its pages on a CUPS queue of the test's own scheduler."""

import os
import plistlib
import re
import struct
import subprocess
import tempfile
import unittest
from pathlib import Path

import numpy as np
from PIL import Image
from scipy.interpolate import CubicSpline

from cups_scheduler import CupsScheduler
from gateway_stream import PRINTER, Gateways, raster_stream
from photograph import photograph
from picture_files import tiffinfo
from product import BUILD, PRODUCT, wait_until

# Rows that other gateways' names hold on the set-up's side; the tests reach them through links of their own.
OWN_LINKS = ("epson7890", "epson9890", "canonipg1000", "epson3880")
POINTS = 72
LETTER = ("Letter", 612, 792)
ROLL_150 = ("Roll24x150", 1746, 10800)


def reply_fields(reply):
    status, flags, type_word, width_dots, length_dots, width_in, length_in, dpi = struct.unpack_from("<5i2fi", reply)
    return {"flags": flags & 0xFFFFFFFF, "type": type_word, "dots": (width_dots, length_dots),
            "inches": (round(width_in, 2), round(length_in, 2)), "dpi": dpi,
            "pages": struct.unpack_from("<i", reply, 40)[0], "qualities": struct.unpack_from("<i", reply, 44)[0],
            "names": reply[128:140].rstrip(b"\0"), "quality": reply[248:260].rstrip(b"\0"),
            "fixed": struct.unpack_from("<2i", reply, 368)}


def description_words(block):
    size, kind = struct.unpack_from("<2I", block)
    return size, kind, struct.unpack_from("<30I", block, 8)


class GatewayTest(unittest.TestCase):
    def setUp(self):
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.gateways = Gateways(self.folder, "Roll")
        for name in OWN_LINKS:
            (self.folder / name).symlink_to(PRODUCT / "drivers/gw_osdriver")

    def run_model(self, model, *options, stream=b"", printer=True):
        program = self.folder / model if model in OWN_LINKS else PRODUCT / "drivers" / model
        words = [str(program), *(["-p", PRINTER] if printer else []), *map(str, options)]
        return subprocess.run(words, input=stream, env=self.gateways.env, cwd=self.folder, capture_output=True,
                              timeout=120)


class Answers(GatewayTest):
    def test_each_model_answers_with_its_type_word_and_sizes(self):
        cases = [
            ("gw_osdriver", 0x06304102, 24.25, 3), ("GW_OSDRIVERVT", 0x06304202, 24.25, 3),
            ("epsonP6000", 0x06304302, 24.25, 3), ("epsonP8000", 0x06304303, 44.0, 3),
            ("epsonP9000", 0x06304103, 44.0, 3), ("epsonP9000vt", 0x06304203, 44.0, 3),
            ("epson7890", 0x06304002, 24.25, 3), ("epson9890", 0x06304003, 44.0, 3),
            ("canonipg1000", 0x06305005, 17.0, 3)]
        for model, type_word, width, qualities in cases:
            with self.subTest(model):
                if model == "GW_OSDRIVERVT":
                    (self.folder / model).symlink_to(PRODUCT / "drivers/gw_osdriver")
                    result = subprocess.run([self.folder / model, "-q"], capture_output=True, timeout=60)
                else:
                    result = self.run_model(model, "-q")
                self.assertEqual(result.returncode, 0, result.stderr)
                reply = reply_fields(result.stdout)
                self.assertEqual(len(result.stdout), 500)
                self.assertEqual((reply["type"], reply["inches"][0], reply["qualities"]), (type_word, width, qualities))
                self.assertEqual((reply["flags"], reply["fixed"]), (0xE0000208, (1, 100)))
                # The record has room for ten sizes, and says no more than it holds.
                self.assertEqual(reply["pages"], 7 if model == "canonipg1000" else 10)

    def test_the_reply_reports_the_page_in_dots_and_options_after_it_have_no_effect(self):
        reply = reply_fields(self.run_model("epsonP9000", "-q", "-R", "720").stdout)
        self.assertEqual((reply["dots"][0], reply["dpi"]), (15840, 360))
        self.assertEqual(reply_fields(self.run_model("gw_osdriver", "-q").stdout)["quality"], b"2880 dpi")
        self.assertEqual(reply_fields(self.run_model("epson7890", "-q").stdout)["quality"], b"Highest")
        sized = reply_fields(self.run_model("gw_osdriver", "-s", "1", "-q").stdout)
        self.assertEqual(sized["inches"], (8.27, 11.69))

    def test_the_epson_description_is_kind_6_with_the_margins_and_widths_of_the_model(self):
        for model, ranges in ("gw_osdriver", 5), ("epsonP9000", 7):
            block = self.run_model(model, "-Q").stdout
            size, kind, words = description_words(block)
            self.assertEqual((size, kind), (len(block), 6))
            # Words 2 to 21 of the head, from the size word on.
            resolutions, extra, pages, qualities, ink_sets, margins, widths, sources = words[12:20]
            self.assertEqual((words[2], words[8]), (3, 360))
            self.assertEqual((resolutions, extra, pages, qualities, ink_sets, margins, widths, sources),
                             (1, 0, 12, 6, 2, 16, ranges, 0))
            names = block[128 + 4 * (1 + 2 * 12):].split(b"\0")
            self.assertEqual(names[:13], [b"Letter", b"A4", b"A3", b"A3/B", b"A2", b"A1", b"Super A1", b"10 x 12 in",
                                          b"16 x 20 in", b"24 x 30 in", b"30 x 40 cm", b"US C 17x22", b"2880 dpi"])
            self.assertEqual(size, 128 + 4 * (1 + 2 * 12 + 16 + 2 * ranges) + sum(map(len, names[:20])) + 20)
            tail = struct.unpack_from(f"<16f{2 * ranges}f", block, len(block) - 4 * (16 + 2 * ranges))
            self.assertAlmostEqual(tail[0], 7 / 60, places=6)
            self.assertEqual(round(tail[-1], 3), 44.2 if ranges == 7 else 24.188)

    def test_the_canon_description_is_its_property_list(self):
        block = self.run_model("canonipg1000", "-Q").stdout
        size, kind = struct.unpack_from("<2I", block)
        self.assertEqual((size, kind, len(block)), (len(block), 7, 6679 + 8))
        description = plistlib.loads(block[8:])
        self.assertEqual([param["Command"] for param in description["ExtendedParams"]], ["-B", "-L"])
        self.assertEqual(len(description["Media"]), 13)
        self.assertEqual([page["Name"] for page in description["PageSizes"]],
                         ["Legal", "Letter", "A4", "A3", "A3/B", "A2", "C"])
        self.assertEqual(description["PageSizes"][2]["MarginsMatte"], [0.13, 0.13, 0.98, 0.98])

    def test_the_status_word_and_the_runs_that_end_early(self):
        self.assertEqual(self.run_model("gw_osdriver", "-S").stdout, b"\0\0\0\0")
        cases = [
            (("epson3880", "-q"), True, 2, b"Error: epson3880 is no model of this gateway.\n"),
            (("gw_osdriver", "-S"), False, 5, b"printer attributes not found.\n"),
            (("gw_osdriver", "-P", "x.icm"), False, 5, b"printer attributes not found.\n"),
            (("gw_osdriver",), True, 14, None),
        ]
        for (model, *options), printer, code, message in cases:
            with self.subTest(options=options, model=model):
                result = self.run_model(model, *options, printer=printer, stream=raster_stream(np.zeros((2, 2, 3))))
                self.assertEqual(result.returncode, code, result.stderr)
                if message is not None:
                    self.assertEqual(result.stderr, message)
        (self.folder / "ov_config").unlink()
        self.assertEqual(self.run_model("gw_osdriver", "-P", "defaultprinter.icm").returncode, 4)


class FileOutput(GatewayTest):
    def test_a_file_page_is_the_paper_with_the_rows_at_their_offset_cut_at_its_edge(self):
        pixels = np.random.default_rng(5).integers(0, 255, (30, 80, 3), np.uint8)
        stream = raster_stream(pixels, x=2940, y=10)
        # A4 at the model's 360 dpi is 2977 pixels wide, so the rows stick out.
        result = self.run_model("gw_osdriver", "-s", "1", "-o", self.folder / "page", "-w", "1", "-h", "1",
                                stream=stream)
        self.assertEqual(result.returncode, 0, result.stderr)
        tiffinfo(self.folder / "page.tif")
        with Image.open(self.folder / "page.tif") as image:
            page = np.asarray(image)
        self.assertEqual(page.shape[:2], (4208, 2977))
        np.testing.assert_array_equal(page[10:40, 2940:], pixels[:, :37])
        self.assertTrue((page[:10] == 255).all())

    def test_a_file_page_without_a_size_is_as_large_as_the_raster(self):
        pixels = np.full((5, 6, 3), 9, np.uint8)
        result = self.run_model("gw_osdriver", "-o", self.folder / "small.tif", stream=raster_stream(pixels, x=2))
        self.assertEqual(result.returncode, 0, result.stderr)
        with Image.open(self.folder / "small.tif") as image:
            self.assertEqual(image.size, (8, 5))

    def test_broken_input_ends_with_one_clear_line(self):
        good = raster_stream(np.zeros((4, 4, 3), np.uint8))
        cases = [(good[:20], 1, b"Error in fread DoProcessRaster()\n"), (good[:-1], 1, None),
                 (raster_stream(np.zeros((4, 4, 2), np.uint8)), 2,
                  b"Unsupported Samples Per Pixel (2) in ProcessFileImage()\n")]
        for stream, code, message in cases:
            with self.subTest(code=code, message=message):
                result = self.run_model("gw_osdriver", "-o", self.folder / "broken", stream=stream)
                self.assertEqual(result.returncode, code)
                self.assertEqual(len(result.stderr.splitlines()), 1, result.stderr)
                if message:
                    self.assertEqual(result.stderr, message)
        result = self.run_model("gw_osdriver", "-o", self.folder / "missing/page", stream=good)
        self.assertEqual(result.returncode, 7)


# The queue's MediaType choices under media names of the SureColor table, and the keywords that CUPS makes of them:
# in lower case, a dash where a word or a number begins, and "stationery" for plain paper.
MEDIA_TYPES = [("Plain", "Plain Paper"), ("PremiumLuster260", "Premium Luster Photo Paper (260)"),
               ("CanvasMatte", "Canvas Matte"), ("VelvetFineArt", "Velvet Fine Art Paper")]
MEDIA_KEYWORDS = ["stationery", "premium-luster-260", "canvas-matte", "velvet-fine-art"]


def natural_spline_tables(gammas=(0.9, 1.0, 1.1)):
    """The test profile's three curves as the gateway spreads them: 256 points, a natural spline through them."""
    x = np.arange(256) / 255
    tables = []
    for gamma in gammas:
        points = np.round(x**gamma * 65535)
        spline = CubicSpline(x, points, bc_type="natural")
        tables.append(np.clip(np.floor(spline(np.arange(65536) / 65535) + 0.5), 0, 65535).astype(np.uint16))
    return tables


class SystemPrinter(GatewayTest):
    def setUp(self):
        super().setUp()
        self.cups = self.enterContext(CupsScheduler(self.folder))
        self.page = self.cups.add_file_queue("Roll", self.folder / "out", [LETTER, ROLL_150], MEDIA_TYPES)
        profiles = self.folder / "color"
        profiles.mkdir()
        (profiles / "printer.icm").write_bytes((BUILD / "test_profiles/rgb_printer_qmdt.icm").read_bytes())

    def print_page(self, model, pixels, *options, **place):
        return self.run_model(model, "-P", "printer.icm", *options, stream=raster_stream(pixels, **place))

    def completed_job(self):
        jobs = self.cups._ask("lpstat", "-W", "completed", "-o").splitlines()
        return int(jobs[-1].split()[0].rsplit("-", 1)[1]) if jobs else None

    def wait_for_page(self):
        return wait_until(lambda: self.page.exists() and self.completed_job() and self.page.read_bytes(),
                          "the page")

    def test_a_photograph_reaches_the_queue_as_one_pdf_page_through_the_curves(self):
        pixels = (photograph(130, 170) * 257).astype(np.uint16)
        result = self.print_page("epsonP9000", pixels, "-w", "8", "-h", "10", "-M", "Canvas Matte", "-d", "4", "-B",
                                 x=36, y=72)
        self.assertEqual(result.returncode, 0, result.stderr)
        self.wait_for_page()
        info = subprocess.run(["pdfinfo", self.page], capture_output=True, text=True).stdout
        self.assertIn("Page size:       576 x 720 pts", info)
        listing = subprocess.run(["pdfimages", "-list", self.page], capture_output=True, text=True).stdout
        self.assertEqual(listing.splitlines()[2].split()[3:8], ["170", "130", "rgb", "3", "8"])
        subprocess.run(["pdfimages", "-png", self.page, self.folder / "image"], check=True)
        with Image.open(self.folder / "image-000.png") as image:
            printed = np.asarray(image)
        tables = natural_spline_tables()
        expected = np.stack([tables[c][pixels[..., c]] >> 8 for c in range(3)], axis=-1)
        np.testing.assert_array_equal(printed, expected)
        attributes = self.cups.job_attributes("Roll", self.completed_job())
        for expected_text in ("x-dimension=20320", "y-dimension=25400", "media-type=canvas-matte",
                              "media-source=main-roll", "print-quality (enum) = normal",
                              "printer-resolution (resolution) = 360dpi", "print-color-mode (keyword) = monochrome",
                              "print-scaling (keyword) = none", "job-name (nameWithoutLanguage) = Orvalestra gateway"):
            self.assertIn(expected_text, attributes)

    def test_a_medium_goes_to_the_queue_as_its_own_keyword_or_not_at_all(self):
        pixels = np.zeros((8, 8, 3), np.uint8)

        def media_type_of_a_page(*options):
            """The media-type that the queue keeps of the job, with what the gateway said."""
            done = len(self.completed_jobs())
            result = self.print_page("gw_osdriver", pixels, "-w", "8", "-h", "10", *options)
            self.assertEqual(result.returncode, 0, result.stderr)
            wait_until(lambda: len(self.completed_jobs()) > done, "the job")
            attributes = self.cups.job_attributes("Roll", max(self.completed_jobs()))
            found = re.search(r"media-type=([^ }]+)", attributes)
            return found and found.group(1), result.stderr

        for (_, text), keyword in zip(MEDIA_TYPES, MEDIA_KEYWORDS):
            with self.subTest(text):
                self.assertEqual(media_type_of_a_page("-M", text), (keyword, b""))
        # A medium that the queue does not list: it says so, and the queue takes its own default.
        self.assertEqual(media_type_of_a_page("-M", "Canvas Satin"),
                         (None, b"The queue Roll has no media type for Canvas Satin: it prints on its default medium.\n"))
        # A quality past the media table's columns, or a medium that the table lacks as well: the driver's settings
        # take their defaults, and that is said too.
        self.assertEqual(media_type_of_a_page("-M", "Canvas Matte", "-d", "7"),
                         ("canvas-matte", b"No mapped media description found for Canvas Matte..\n"))
        self.assertEqual(media_type_of_a_page("-M", "Nonesuch Paper"),
                         (None, b"No mapped media description found for Nonesuch Paper..\n"
                          b"The queue Roll has no media type for Nonesuch Paper: it prints on its default medium.\n"))
        self.assertEqual(media_type_of_a_page(), (None, b""))

    def completed_jobs(self):
        return [int(line.split()[0].rsplit("-", 1)[1])
                for line in self.cups._ask("lpstat", "-W", "completed", "-o").splitlines()]

    def test_the_picture_is_placed_within_the_margins_at_its_offset(self):
        pixels = np.zeros((36, 72, 3), np.uint8)
        self.assertEqual(self.print_page("gw_osdriver", pixels, "-w", "8", "-h", "10", "-c", x=36, y=72).returncode, 0)
        self.wait_for_page()
        # 7/60 inch is 8.4 points, the offset a tenth of an inch across and a fifth down; PDF counts from the bottom.
        self.assertIn(b"q 14.4000 0 0 7.2000 15.6000 690.0000 cm /Im0 Do Q", self.page.read_bytes()[:400])

    def test_a_long_roll_needs_a_listed_paper_and_a_short_raster_is_withdrawn(self):
        pixels = np.zeros((8, 8, 3), np.uint8)
        self.assertEqual(self.print_page("gw_osdriver", pixels, "-w", "24.25", "-h", "160").returncode, 133)
        result = self.print_page("gw_osdriver", pixels, "-w", "24.25", "-h", "150")
        self.assertEqual(result.returncode, 0, result.stderr)
        self.wait_for_page()
        self.assertIn(b"/MediaBox [0 0 1746.0000 10800.0000]", self.page.read_bytes()[:400])
        self.page.unlink()
        short = raster_stream(np.zeros((100, 100, 3), np.uint8))[:-1]
        result = self.run_model("gw_osdriver", "-P", "printer.icm", "-w", "8", "-h", "10", stream=short)
        self.assertEqual(result.returncode, 1)
        self.assertEqual(self.cups.waiting_jobs(), [])
        self.assertFalse(self.page.exists())

    def test_the_pro_1000_asks_for_its_medium_by_keyword_and_its_resolution(self):
        pixels = np.zeros((20, 20, 3), np.uint8)
        result = self.run_model("canonipg1000", "-P", "printer.icm", "-s", "1", "-t", "1", "-d", "0",
                                stream=raster_stream(pixels))
        self.assertEqual(result.returncode, 0, result.stderr)
        self.wait_for_page()
        attributes = self.cups.job_attributes("Roll", self.completed_job())
        for text in ("media-type=PhotoPaperProLuster", "media-source=manual", "x-dimension=21590 y-dimension=27940",
                     "printer-resolution (resolution) = 1200dpi", "print-quality (enum) = high"):
            self.assertIn(text, attributes)
        self.assertIn(b"/MediaBox [0 0 612.0000 792.0000]", self.page.read_bytes()[:400])

    def test_a_job_told_to_stop_is_withdrawn(self):
        rows = 400
        pixels = np.zeros((rows, 100, 3), np.uint8)
        words = [PRODUCT / "drivers/gw_osdriver", "-p", PRINTER, "-P", "printer.icm", "-w", "8", "-h", "10"]
        gateway = subprocess.Popen(words, stdin=subprocess.PIPE, stderr=subprocess.PIPE, env=self.gateways.env,
                                   cwd=self.folder)
        stream = raster_stream(pixels)
        gateway.stdin.write(stream[:len(stream) // 2])
        gateway.stdin.flush()
        wait_until(lambda: self.cups.waiting_jobs(), "the job to be queued")
        gateway.terminate()
        gateway.stdin.close()
        self.assertNotEqual(gateway.wait(60), 0)
        gateway.stderr.close()
        wait_until(lambda: not self.cups.waiting_jobs(), "the job to be withdrawn")
        self.assertFalse(self.page.exists())

    def test_runs_that_cannot_print(self):
        pixels = np.zeros((8, 8, 3), np.uint8)
        self.assertEqual(self.print_page("gw_osdriver", pixels, "-P", "gone.icm").returncode, 14)
        self.assertEqual(self.print_page("gw_osdriver", np.zeros((8, 8, 4), np.uint8)).returncode, 2)
        short_header = self.run_model("gw_osdriver", "-P", "printer.icm", stream=raster_stream(pixels)[:31])
        self.assertEqual((short_header.returncode, short_header.stderr), (1, b"Error in fread DoProcessRaster()\n"))
        self.assertEqual(self.cups.waiting_jobs(), [])
        self.assertFalse(self.page.exists())
        self.gateways.connect("Nowhere")
        self.assertEqual(self.print_page("gw_osdriver", pixels).returncode, 15)


if __name__ == "__main__":
    unittest.main()
