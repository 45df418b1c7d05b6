"""A printed sheet whose barcode the stand-in cutter reads gets its saved job cut by the real cut mode, on the print."""

import shutil
import sys
import unittest
from pathlib import Path

from job_descriptions import block
from product import TOOLS
from stand_in_cutter import StandInCutter, barcode_script

# The cut mode's own end-to-end test knows how to print a sheet and measure a cut on it.
sys.path.insert(0, str(Path(__file__).resolve().parents[3] / "tests"))
import cutter_test  # noqa: E402

TOOL = TOOLS / "datalink_tool"


class BarcodeCut(unittest.TestCase):
    setUp = cutter_test.CutterTest.setUp
    print_job = cutter_test.CutterTest.print_job
    picture = cutter_test.CutterTest.picture
    grey_picture = cutter_test.CutterTest.grey_picture
    assert_cut_on_print = cutter_test.CutterTest.assert_cut_on_print

    def save(self, request, job):
        """Leaves the printed job among the printer's saved jobs, as the server does."""
        saved = self.studio.queue_folder("Older") / "saved"
        saved.mkdir(parents=True, exist_ok=True)
        shutil.copy(request, saved / f"d-{job}")

    def test_a_sheet_with_barcode_D00000042_gets_job_42_cut(self):
        window = (cutter_test.DPI, cutter_test.DPI, (cutter_test.SHEET[0] - 1) * cutter_test.DPI,
                  (cutter_test.SHEET[1] - 2) * cutter_test.DPI)
        with StandInCutter(barcode_script("D00000042")) as cutter:
            picture = self.grey_picture(240, 160)
            request, page = self.print_job([block(picture, (300, 330, 240, 160))], job=42, connection=cutter.address)
            self.save(request, 42)
            # Another saved job, which the barcode does not name.
            other, _ = self.print_job([block(picture, (600, 330, 240, 160))], job=43, connection=cutter.address)
            self.save(other, 43)

            ran = self.studio.run(TOOL, cutter.address, "Older", check=False)
            output = ran.stdout.decode()
            self.assertEqual(ran.returncode, 0, output)
            self.assertIn("Bar code identified as D00000042", output)
            self.assertIn("The cut job of D00000042 has ended.", output)
            boxes = cutter_test.printed_boxes(page, window)
            self.assertEqual(len(boxes), 1)
            self.assert_cut_on_print("rectangle", page, cutter.plot(), boxes)


if __name__ == "__main__":
    unittest.main()
