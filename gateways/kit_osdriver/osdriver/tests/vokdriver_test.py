"""vokdriver: the printer context names the queue and its settings; the page reaches that queue as one PDF page."""

import struct
import subprocess
import tempfile
import unittest
from pathlib import Path

import numpy as np
from PIL import Image

from cups_scheduler import CupsScheduler
from gateway_stream import raster_header
from photograph import photograph
from picture_files import tiffinfo
from product import PRODUCT, wait_until

PAPERS = [("Letter", 612, 792), ("Wide24", 1728, 2160)]


def devmode(paper_width=0, paper_length=0, paper_size=0, quality=0, media_type=0, private=b""):
    """The 220 bytes of the public part, laid out as the system's settings record is, then the private part."""
    public = bytearray(220)
    struct.pack_into("<4H", public, 64, 0x401, 0, 220, len(private))
    struct.pack_into("<I", public, 72, 0xE)
    struct.pack_into("<4h", public, 76, 1, paper_size, paper_length, paper_width)
    struct.pack_into("<h", public, 90, quality)
    struct.pack_into("<I", public, 196, media_type)
    return bytes(public) + private


def context_block(queue, settings, port="cups"):
    def name(text):
        encoded = (text + "\0").encode("utf-16-le")
        return struct.pack("<I", len(encoded)) + encoded
    return settings + name(queue) + name(port)


def job_stream(pixels, context=None, x=0, y=0):
    rows, columns, samples = pixels.shape
    header = raster_header(rows, columns, samples, pixels.itemsize, x=x, y=y,
                           pixel_type=0 if context is None else 0x100)
    return header + (b"" if context is None else struct.pack("<I", len(context)) + context) + pixels.tobytes()


class Vok(unittest.TestCase):
    def setUp(self):
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.cups = self.enterContext(CupsScheduler(self.folder))
        self.page = self.cups.add_file_queue("Desk", self.folder / "out", PAPERS)

    def run_vok(self, name, *options, stream=b""):
        program = self.folder / name
        if not program.exists():
            program.symlink_to(PRODUCT / "drivers/vokdriver")
        return subprocess.run([program, *map(str, options)], input=stream, env=self.cups.env, cwd=self.folder,
                              capture_output=True, timeout=120)

    def reply(self, *options, name="vokdesktop", stream=b""):
        result = self.run_vok(name, "-q", *options, stream=stream)
        self.assertEqual(result.returncode, 0, result.stderr)
        flags, type_word, width, length, width_in = struct.unpack_from("<2I2if", result.stdout, 4)
        return {"flags": flags, "type": type_word, "width_in": round(width_in, 3),
                "resolutions": struct.unpack_from("<2I", result.stdout, 456), "quality": result.stdout[248:256]}

    def test_the_models_answer_with_their_size_code(self):
        self.assertEqual(self.reply(name="VOKLARGE")["type"], 0x16306407)
        # Any other name, the program's own too, is the desktop model: the Part's rule, which the set-up relies on.
        for name in "vokdesktop", "vokdriver", "vok_other":
            reply = self.reply(name=name)
            self.assertEqual((reply["type"], reply["flags"]), (0x16306406, 0xC0000208))
            self.assertEqual((reply["resolutions"], reply["quality"]), ((300, 360), b"Highest\0"))

    def test_a_context_after_the_options_gives_the_widest_paper_and_the_resolution(self):
        context = context_block("Desk", devmode(quality=300))
        reply = self.reply("-z", stream=struct.pack("<I", len(context)) + context)
        # The queue's widest paper is 24 inches, so the printer counts as large.
        self.assertEqual((reply["type"], reply["width_in"], reply["resolutions"]), (0x16306407, 24.0, (300, 0)))

    def test_a_page_reaches_the_queue_that_the_context_names_with_its_settings(self):
        pixels = photograph(90, 120)
        settings = devmode(paper_width=2032, paper_length=2540, quality=360,
                           private=b"MyFinish=Satin\0print-scaling=fit\0")
        result = self.run_vok("vokdesktop", "-j", "Portrait", stream=job_stream(pixels, context_block("Desk", settings),
                                                                                  x=36, y=72))
        self.assertEqual(result.returncode, 0, result.stderr)
        wait_until(lambda: self.page.exists() and not self.cups.waiting_jobs(), "the page")
        info = subprocess.run(["pdfinfo", self.page], capture_output=True, text=True).stdout
        self.assertIn("Page size:       576 x 720 pts", info)
        # At the raster's offset, a tenth of an inch across and a fifth down, without margins; PDF counts upwards.
        self.assertIn(b"q 24.0000 0 0 18.0000 7.2000 687.6000 cm", self.page.read_bytes()[:400])
        subprocess.run(["pdfimages", "-png", self.page, self.folder / "image"], check=True)
        with Image.open(self.folder / "image-000.png") as image:
            np.testing.assert_array_equal(np.asarray(image), pixels)
        attributes = self.cups.job_attributes("Desk", 1, ["MyFinish"])
        for text in ("job-name (nameWithoutLanguage) = Portrait", "MyFinish", "Satin",
                     "print-scaling (keyword) = none", "printer-resolution (resolution) = 360dpi",
                     "x-dimension=20320 y-dimension=25400"):
            self.assertIn(text, attributes)

    def test_a_listed_paper_by_its_position(self):
        pixels = np.zeros((10, 10, 3), np.uint8)
        stream = job_stream(pixels, context_block("Desk", devmode(paper_size=2)))
        self.assertEqual(self.run_vok("voklarge", stream=stream).returncode, 0)
        wait_until(lambda: self.page.exists() and not self.cups.waiting_jobs(), "the page")
        self.assertIn("Page size:       1728 x 2160 pts",
                      subprocess.run(["pdfinfo", self.page], capture_output=True, text=True).stdout)

    def test_jobs_without_a_usable_context(self):
        pixels = np.zeros((10, 10, 3), np.uint8)
        good = context_block("Desk", devmode(paper_width=2032, paper_length=2540))
        damaged = b"Error: the printer context is damaged: "
        cases = [("no context", job_stream(pixels), 15, b"Can't open printer."),
                 ("unknown queue", job_stream(pixels, context_block("Elsewhere", devmode(2032, 2540))), 15,
                  b"Can't open printer."),
                 ("damaged", job_stream(pixels, good[:230]), 15, damaged),
                 ("names cut short", job_stream(pixels, good[:-3]), 15, damaged),
                 ("short raster", job_stream(pixels, good)[:-1], 1, b"Error: line 9: got 29 of 30 bytes")]
        for what, stream, code, message in cases:
            with self.subTest(what):
                result = self.run_vok("vokdesktop", stream=stream)
                self.assertEqual(result.returncode, code, result.stderr)
                self.assertEqual(len(result.stderr.splitlines()), 1, result.stderr)
                self.assertTrue(result.stderr.startswith(message), result.stderr)
        self.assertEqual(self.cups.waiting_jobs(), [])
        self.assertFalse(self.page.exists())
        # A file page has no use for a context that does not hold together either.
        result = self.run_vok("vokdesktop", "-o", self.folder / "page", stream=job_stream(pixels, good[:230]))
        self.assertEqual((result.returncode, len(result.stderr.splitlines())), (1, 1), result.stderr)
        self.assertTrue(result.stderr.startswith(damaged))
        self.assertFalse((self.folder / "page.tif").exists())

    def test_a_file_page_takes_the_contexts_paper(self):
        """The physical page of the queue's device values, in dots: what the layout program computes too."""
        pixels = np.full((10, 20, 3), 7, np.uint8)
        cases = [("own size", devmode(paper_width=254, paper_length=508, quality=100), (100, 200)),
                 ("listed Letter", devmode(paper_size=1, quality=300), (2550, 3300)),
                 ("listed Wide24 over other tenths", devmode(paper_size=2, paper_width=254, paper_length=508,
                                                            quality=150), (3600, 4500))]
        for what, settings, size in cases:
            with self.subTest(what):
                result = self.run_vok("vokdesktop", "-s", "0", "-o", self.folder / "page",
                                      stream=job_stream(pixels, context_block("Desk", settings)))
                self.assertEqual(result.returncode, 0, result.stderr)
                with Image.open(self.folder / "page.tif") as image:
                    self.assertEqual(image.size, size)
                self.assert_tiffinfo(self.folder / "page.tif", size, 3)

    def assert_tiffinfo(self, path, size, samples):
        info = tiffinfo(path)
        self.assertIn(f"Image Width: {size[0]} Image Length: {size[1]}", info)
        self.assertIn(f"Samples/Pixel: {samples}", info)
        self.assertIn("Photometric Interpretation: RGB color", info)
        self.assertIn("Compression Scheme: None", info)

if __name__ == "__main__":
    unittest.main()
