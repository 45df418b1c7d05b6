"""The narrow-gamut strip shows its ramp as the engine prints it: for 0 to 3 ranges chosen by a real press on the
narrow-gamut panel's buttons on a virtual display, the strip's 480 rows, printed to a file with the toning that the panel gives on a gray ink set, come back as the
strip's soft proof shows them on an sRGB monitor."""

import json
import os
import shutil
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

import numpy as np

from job_descriptions import block, description
from picture_files import write_tiff
from printing import SIXTEEN_BITS, Studio
from product import TOOLS
from requirements import require_programs

sys.path.insert(0, str(Path(__file__).resolve().parents[3] / "shell" / "tests"))
from startup_test import Display  # noqa: E402

GRAY_INKS = "gray_printer_qmgd.icm"
LIMITS = (0.33, 0.66)


class StripMatchesPrint(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        require_programs("Xvfb", "xdotool")
        cls.display = Display()
        cls.addClassCleanup(cls.display.close)
        cls.studio = cls.enterClassContext(Studio())

    def setUp(self):
        self.studio.gateway.answer(flags=SIXTEEN_BITS)
        self.folder = Path(tempfile.mkdtemp())
        self.addCleanup(shutil.rmtree, self.folder)

    def strip(self, ranges, ab):
        subprocess.run([TOOLS / "strip_probe", self.studio.colour / GRAY_INKS, self.folder, str(ranges),
                        *map(str, LIMITS), *map(str, ab)], check=True, capture_output=True, timeout=60,
                       env=self.display.env(os.environ))
        read = lambda name: np.frombuffer((self.folder / name).read_bytes(), np.uint8).reshape(480, 35, 3)
        return read("ramp.rgb"), read("proof.rgb"), json.loads((self.folder / "toning.json").read_text())

    def test_each_number_of_ranges(self):
        ab = [36000, 33000, 32768, 32768, 30500, 30500, 33500, 36500]
        for ranges in range(4):
            with self.subTest(ranges=ranges):
                ramp, proof, toning = self.strip(ranges, ab)
                self.assertEqual(toning["ranges"], ranges)
                picture = write_tiff(self.studio.scratch / "ramp.tif", ramp.copy())
                page = self.studio.render(description(
                    block(picture, OUTPUTPROFILE=GRAY_INKS, GRAYAB=toning["ab"], GRAYNUMRANGES=ranges,
                          GRAYRANGES=toning["limits"]),
                    page=(0.2, 1.5), PRINT_TO_FILE=self.studio.scratch))
                printed = page[:480, :35].astype(float) / 257
                difference = np.abs(printed - proof.astype(float))
                # The print's 16-bit values against the strip's 8-bit ones.
                self.assertLess(difference.mean(), 0.5)
                self.assertLess(np.percentile(difference, 99), 1)
                self.assertTrue((np.diff(proof[:, 17, 1].astype(int)) <= 1).all(), "the ramp darkens downward")


if __name__ == "__main__":
    unittest.main()
