"""A photograph through the real spooler and engine onto a CUPS queue, for the SureColor driver models and a V.O.K.
printer. What arrives is checked against the raster that the engine hands a stand-in of the same family."""

import struct
import subprocess
import unittest

import numpy as np
from PIL import Image

from cups_scheduler import CupsScheduler
from job_descriptions import block, description, tiles
from photograph import photograph
from picture_files import write_tiff
from printing import Studio
from product import wait_until
from osdriver_test import natural_spline_tables
from vokdriver_test import context_block, devmode

PAPERS = [("Letter", 612, 792)]
PLACE = (36, 72, 170, 130)
VOK_FLAGS = 0xC0000208


def hex_block(data):
    """The job's text form of a block: two digits a byte, the low half first, in lines of 80."""
    text = "".join(f"{byte & 0xF:x}{byte >> 4:x}" for byte in data)
    pieces = [text[at:at + 80] for at in range(0, len(text), 80)]
    return "".join(f"PRCTXT:{piece}\n" for piece in pieces[:-1]) + f"PRCEND:{pieces[-1]}\n"


class SystemPrinting(unittest.TestCase):
    def job(self, studio, context=None, **region):
        picture = write_tiff(studio.scratch / "photo.tif", photograph(PLACE[3], PLACE[2]))
        return description(block(picture, PLACE, **tiles(PLACE), **region), page=(8, 10), JOBNAME="Photo",
                           after_header=hex_block(context) if context else "")

    def engine_raster(self, family, flags=None, **keywords):
        with Studio(family=family) as studio:
            if flags is not None:
                studio.gateway.answer(flags=flags)
            return studio.render(self.job(studio, **keywords))

    def print_on_queue(self, model, **keywords):
        with Studio(model, "Desk") as studio:
            with CupsScheduler(studio.scratch) as cups:
                studio.env["CUPS_SERVER"] = str(cups.socket)
                page = cups.add_file_queue("Desk", studio.scratch / "out", PAPERS)
                studio.print_through_queue(self.job(studio, **keywords))
                wait_until(lambda: page.exists() and not cups.waiting_jobs(), "the page")
                info = subprocess.run(["pdfinfo", page], capture_output=True, text=True).stdout
                subprocess.run(["pdfimages", "-png", page, studio.scratch / "image"], check=True)
                with Image.open(studio.scratch / "image-000.png") as image:
                    return info, page.read_bytes()[:400], np.asarray(image)

    def test_the_p9000_prints_the_engines_raster_through_the_profiles_curves(self):
        keywords = {"ICCPRINTERPROFILE": "rgb_printer_qmdt.icm"}
        raster = self.engine_raster("gw_osdriver", **keywords)
        info, head, printed = self.print_on_queue("epsonP9000", **keywords)
        self.assertIn("Page size:       576 x 720 pts", info)
        tables = natural_spline_tables()
        picture = raster[PLACE[1]:PLACE[1] + PLACE[3], PLACE[0]:PLACE[0] + PLACE[2]]
        self.assertEqual(printed.shape[:2], raster.shape[:2])
        expected = np.stack([tables[c][raster[..., c]] >> 8 for c in range(3)], axis=-1)
        np.testing.assert_array_equal(printed, expected)
        self.assertGreater(np.ptp(picture), 0)
        # The raster fills the printable area from its corner, 7/60 inch from the edges.
        self.assertIn(b" 8.4000 ", head)

    def test_a_vok_printer_prints_the_engines_raster_on_the_queue_its_context_names(self):
        context = context_block("Desk", devmode(paper_width=2032, paper_length=2540, quality=360))
        keywords = {"context": context}
        raster = self.engine_raster("vokdriver", flags=VOK_FLAGS, **keywords)
        info, head, printed = self.print_on_queue("voklarge", **keywords)
        self.assertIn("Page size:       576 x 720 pts", info)
        self.assertEqual(raster.dtype, np.uint8)
        np.testing.assert_array_equal(printed, raster)


if __name__ == "__main__":
    unittest.main()
