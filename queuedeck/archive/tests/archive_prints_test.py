"""An archived job, restored into another data root, prints what it printed before; a damaged one restores nothing."""

import shutil
import unittest

import numpy as np

from job_descriptions import block, description
from pdf_files import Pdf
from picture_files import noise, write_tiff
from printing import ENGINE, PRINTER, Studio
from product import TOOLS

TOOL = TOOLS / "archive_tool"
ADOBE, SRGB, PHOTO = "AdobeRGB1998.icc", "sRGB Color Space Profile.icm", "rgb_printer.icm"


class ArchivePrints(unittest.TestCase):
    def setUp(self):
        self.first = self.enterContext(Studio())
        self.second = self.enterContext(Studio())
        self.archive = self.first.scratch / "archive"
        self.archive.mkdir()
        self.pictures = self.second.scratch / "restored pictures"
        self.pictures.mkdir()

    def save_job(self, studio, job, text):
        """Makes the text a saved job of the printer, as the server leaves a printed job."""
        for folder in ("saved", "previews", "texts"):
            (studio.queue / folder).mkdir(exist_ok=True)
        (studio.queue / f"saved/d-{job}").write_text(text)
        (studio.queue / f"saved/r-{job}").write_text("J job\nh 1\nu 1\nH host\nU user\nO -x\n")
        (studio.queue / f"previews/p-{job}").write_bytes(b"preview")

    def printed(self, studio, description_path):
        studio.run(ENGINE, "-c", PRINTER, "-N", description_path)
        return studio.gateway.raster().copy()

    def archived_job(self):
        """A job of two different pictures of one name, a PDF page as a text region and a profile by its full path,
        archived from the first data root; its print there."""
        for side in ("left", "right"):
            (self.first.scratch / side).mkdir()
        left = write_tiff(self.first.scratch / "left/picture.tif", noise(30, 40, 3, np.uint16, seed=1))
        right = write_tiff(self.first.scratch / "right/picture.tif", noise(30, 40, 3, np.uint16, seed=2))
        page = Pdf().page("0.8 0.4 0.2 rg 0 0 72 72 re f").save(self.first.scratch / "orange.pdf")
        text = description(block(left, (0, 0, 40, 30), ICCBITMAPRGBPROFILE=ADOBE, OUTPUTPROFILE=PHOTO),
                           block("TextRegion", (50, 0, 30, 30), FILETYPE=3, OUTPUTPROFILE=PHOTO),
                           block(right, (0, 40, 40, 30), INPUTPROFILE=str(self.first.colour / SRGB),
                                 OUTPUTPROFILE=PHOTO),
                           page=(0.3, 0.3))
        self.save_job(self.first, 5, text)
        shutil.copy(page, self.first.queue / "texts/t-5-0")
        before = self.printed(self.first, self.first.queue / "saved/d-5")
        self.first.run(TOOL, "archive", PRINTER, 5, self.archive)
        return before

    def test_a_restored_job_prints_the_same_pixels(self):
        before = self.archived_job()
        # The profiles come from the archive, not from what the second data root happens to have.
        for name in (ADOBE, SRGB):
            (self.second.colour / name).unlink()
        (self.second.queue / "seqfile").write_text("40\n")
        job = self.second.run(TOOL, "restore", PRINTER, self.archive / f"Job_5_{PRINTER}", self.pictures)
        self.assertEqual(job.stdout, b"40\n")
        self.assertEqual(sorted(path.name for path in self.pictures.iterdir()), ["picture (2).tif", "picture.tif"])
        for name in (ADOBE, SRGB):
            self.assertEqual((self.second.colour / name).read_bytes(), (self.first.colour / name).read_bytes())
        # Nothing of the first data root may be needed.
        shutil.rmtree(self.first.scratch / "left")
        shutil.rmtree(self.first.scratch / "right")
        shutil.rmtree(self.first.colour)
        after = self.printed(self.second, self.second.queue / "saved/d-40")
        self.assertGreater(np.ptp(before), 0)
        np.testing.assert_array_equal(after, before)

    def test_a_damaged_archive_restores_nothing(self):
        self.archived_job()
        member = self.archive / f"Job_5_{PRINTER}/picture (2).tif_archive"
        member.write_bytes(member.read_bytes()[:-10])
        result = self.second.run(TOOL, "restore", PRINTER, member.parent, self.pictures, check=False)
        self.assertEqual(result.returncode, 1)
        self.assertIn(b"picture (2).tif_archive", result.stderr)
        saved = self.second.queue / "saved"
        self.assertEqual(list(saved.iterdir()) if saved.exists() else [], [])
        self.assertEqual(list(self.pictures.iterdir()), [])


if __name__ == "__main__":
    unittest.main()
