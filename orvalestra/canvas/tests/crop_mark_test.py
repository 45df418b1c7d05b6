"""A picture's crop marks as the canvas draws them, held to the mark's own drawing and to the engine: each mark's SVG
has no size or view box, an outside SVG renderer draws it as the canvas does, and at 360 dpi the four marks around a
picture cover the dots that the engine prints for them."""

import json
import shutil
import subprocess
import tempfile
import unittest
from pathlib import Path

import numpy as np
from PIL import Image

from product import TOOLS
from requirements import require_programs

TOOL = TOOLS / "crop_mark_tool"
DPI = 360

# Outside, crossing and inside marks, with distances on every side or none.
CASES = [
    {"length": 0.25, "cut": 0, "thickness": 0.02, "distance": 0.1, "distance_bottom": 0.2,
     "distance_left_right": 0.05},
    {"length": 0.25, "cut": -0.1, "thickness": 0.01, "distance": 0, "distance_bottom": 0, "distance_left_right": 0},
    {"length": 0.3, "cut": 0.1, "thickness": 0.02, "distance": 0.05, "distance_bottom": 0.05,
     "distance_left_right": 0.05},
    {"length": 0.2, "cut": 0.2, "thickness": 0.03, "distance": 0, "distance_bottom": 0.1, "distance_left_right": 0},
]


def ink(path):
    """Where a picture is dark, on white or on nothing."""
    picture = np.asarray(Image.open(path).convert("RGBA"), dtype=np.int32)
    light = picture[..., :3].min(axis=2) * picture[..., 3] // 255 + 255 - picture[..., 3]
    return light < 128


def grown(mask, by=1):
    out = mask.copy()
    for dy in range(-by, by + 1):
        for dx in range(-by, by + 1):
            out |= np.roll(np.roll(mask, dy, axis=0), dx, axis=1)
    return out


def shrunk(mask, by=1):
    return ~grown(~mask, by)


class CropMarks(unittest.TestCase):
    def setUp(self):
        self.folder = Path(tempfile.mkdtemp())
        self.addCleanup(shutil.rmtree, self.folder)

    def draw(self, case):
        request = dict(case, picture=[2, 3, 4, 5], dpi=DPI, folder=str(self.folder))
        done = subprocess.run([TOOL], input=json.dumps(request), capture_output=True, text=True, check=True)
        return json.loads(done.stdout)["engine"]

    def test_the_marks_cover_the_engines_lines_to_a_pixel(self):
        for case in CASES:
            with self.subTest(case=case):
                lines = self.draw(case)
                shown = ink(self.folder / "marks.png")
                printed = np.zeros_like(shown)
                for x0, x1, y0, y1 in lines:
                    printed[y0:y1, x0:x1] = True
                self.assertTrue(printed.any())
                # Every printed dot a pixel inside a line is shown, and nothing is shown a pixel beyond one.
                self.assertFalse((shrunk(printed) & ~shown).any(), "a printed dot the canvas leaves out")
                self.assertFalse((shown & ~grown(printed)).any(), "the canvas draws where nothing prints")

    def test_the_drawing_has_no_size_and_another_renderer_draws_it_alike(self):
        require_programs("xmllint", "rsvg-convert")
        for case in CASES:
            self.draw(case)
            for corner in range(4):
                with self.subTest(case=case, corner=corner):
                    svg = self.folder / f"corner{corner}.svg"
                    count = subprocess.run(
                        ["xmllint", "--xpath", "count(/*[local-name()='svg'][@width or @height or @viewBox])",
                         str(svg)], capture_output=True, text=True, check=True).stdout.strip()
                    self.assertEqual(count, "0")
                    canvas = ink(self.folder / f"corner{corner}.png")
                    height, width = canvas.shape
                    # The drawing is in points; what the other renderer draws beyond the mark's square is cut off
                    # as the canvas cuts it.
                    drawn = self.folder / f"rsvg{corner}.png"
                    subprocess.run(["rsvg-convert", "-z", str(DPI / 72), "-o", str(drawn), str(svg)], check=True)
                    other = ink(drawn)[:height, :width]
                    self.assertEqual(other.shape, canvas.shape)
                    self.assertTrue(canvas.any())
                    self.assertFalse((other & ~grown(canvas)).any())
                    self.assertFalse((canvas & ~grown(other)).any())


if __name__ == "__main__":
    unittest.main()
