"""An SVG drawing opened in the layout program's real window on a virtual display takes the size that its root element
gives it, and the panel's Print button prints it, through the real server, scheduler, engine and gateway to a TIFF,
where the canvas shows it and as librsvg draws it at that size."""

import json
import subprocess
import sys
import unittest
from pathlib import Path

import numpy as np
from PIL import Image

from printing import PRINTER, Studio, read_tiff
from product import TOOLS
from requirements import require_programs

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "shell" / "tests"))
from startup_test import Display  # noqa: E402

TOOL = TOOLS / "window_print_tool"
PRINTER_PROFILE = "rgb_printer.icm"
MONITOR = "sRGB Color Space Profile.icm"
# The printer's margin on a Letter sheet, 42 of its dots at 360 dpi; the drawing stands on whole dots.
MARGIN = 42 / 360
AT = {"x": MARGIN + 1, "y": MARGIN + 2}
# 4 by 3 inches, its view box 400 by 300 units: at 72 units an inch it would be 5.556 by 4.167 inches.
DRAWING = """<svg xmlns="http://www.w3.org/2000/svg" width="4in" height="3in" viewBox="0 0 400 300">
<rect x="20" y="20" width="160" height="110" fill="#2060c0"/>
<circle cx="290" cy="90" r="70" fill="#d04020"/>
<polygon points="40,280 200,160 360,280" fill="#30a050"/>
<rect x="230" y="190" width="150" height="90" fill="none" stroke="#202020" stroke-width="8"/>
</svg>
"""


def psnr(a, b):
    error = np.mean((a.astype(np.float64) - b.astype(np.float64)) ** 2)
    return float("inf") if error == 0 else 10 * np.log10(255.0 ** 2 / error)


class SvgPrint(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        if not TOOL.exists():
            raise unittest.SkipTest("this build has no layout program")
        require_programs("Xvfb", "xdotool", "tificc", "rsvg-convert")
        cls.display = Display()

    @classmethod
    def tearDownClass(cls):
        cls.display.close()

    def test_a_drawing_prints_at_its_own_size_where_the_canvas_shows_it(self):
        with Studio("epson3880") as studio:
            drawing = studio.scratch / "drawing.svg"
            drawing.write_text(DRAWING)
            prints = studio.scratch / "prints"
            prints.mkdir()
            request = {"printer": PRINTER, "printer_profile": str(studio.colour / PRINTER_PROFILE),
                       "print_to": str(prints), "folder": str(studio.scratch),
                       "pictures": [dict(AT, path=str(drawing))]}
            run = subprocess.run([TOOL], input=json.dumps(request), capture_output=True, text=True, timeout=300,
                                 env=self.display.env(studio.env))
            self.assertEqual(run.returncode, 0, run.stdout + run.stderr)
            answer = json.loads(run.stdout)
            left, log = studio.wait_for_queue()
            self.assertEqual(left, [], log)
            [printed] = prints.iterdir()
            seen = studio.scratch / "seen.tif"
            subprocess.run(["tificc", "-w8", "-t1", f"-i{studio.colour / PRINTER_PROFILE}",
                            f"-o{studio.colour / MONITOR}", printed, seen], check=True, capture_output=True)
            page = read_tiff(seen)[..., :3]
            canvas = np.asarray(Image.open(studio.scratch / "layout.png").convert("RGB"))

            [block] = answer["blocks"]
            dpi = 360
            # Its own size, where it was put, to the dot.
            self.assertEqual(block, [round((AT["x"] - MARGIN) * dpi), round((AT["y"] - MARGIN) * dpi),
                                     4 * dpi, 3 * dpi])
            left, top, width, height = block
            # librsvg's drawing at the same size, over the paper, and through the printer's colours as the print is
            # seen: from the drawing's sRGB to the printer and back.
            drawn = studio.scratch / "expected.png"
            subprocess.run(["rsvg-convert", "-w", str(width), "-h", str(height), "-b", "white", "-o", drawn, drawing],
                           check=True)
            expected = np.asarray(Image.open(drawn).convert("RGB"))
            Image.fromarray(expected).save(studio.scratch / "expected.tif")
            to_printer = studio.scratch / "expected_printer.tif"
            through = studio.scratch / "expected_seen.tif"
            subprocess.run(["tificc", "-w8", "-t0", f"-i{studio.colour / MONITOR}",
                            f"-o{studio.colour / PRINTER_PROFILE}", studio.scratch / "expected.tif", to_printer],
                           check=True, capture_output=True)
            subprocess.run(["tificc", "-w8", "-t1", f"-i{studio.colour / PRINTER_PROFILE}",
                            f"-o{studio.colour / MONITOR}", to_printer, through], check=True, capture_output=True)
            printed_part = page[top:top + height, left:left + width]
            seen_expected = read_tiff(through)[..., :3]
            flat = np.ones(printed_part.shape[:2], bool)
            grey = seen_expected.astype(int).sum(axis=-1)
            for axis in 0, 1:
                for step in -2, -1, 1, 2:
                    flat &= np.roll(grey, step, axis=axis) == grey
            print("print against librsvg:", psnr(printed_part, seen_expected), "dB;", psnr(printed_part[flat], seen_expected[flat]),
                  "dB away from the edges", file=sys.stderr)
            self.assertGreater(psnr(printed_part, seen_expected), 30)
            # The canvas draws the same shapes in the same places: the inked pixels agree but along the edges.
            for name, shown in ("print", page), ("canvas", canvas):
                with self.subTest(name):
                    part = shown[top:top + height, left:left + width].astype(int)
                    # Within the frame that the canvas draws round a picture.
                    inked = (255 - part).max(axis=-1)[2:-2, 2:-2] > 40
                    drawn_ink = (255 - expected.astype(int)).max(axis=-1)[2:-2, 2:-2] > 40
                    print(name, "edge pixels that differ", np.count_nonzero(inked ^ drawn_ink), file=sys.stderr)
                    self.assertLess(np.count_nonzero(inked ^ drawn_ink), 0.004 * inked.size)
                    # Nothing of it outside its box but the canvas's frame round it.
                    outside = shown.copy()
                    outside[top - 1:top + height + 1, left - 1:left + width + 1] = 255
                    self.assertLess(np.count_nonzero(outside.min(axis=-1) < 200), 0.0005 * outside[..., 0].size)


if __name__ == "__main__":
    unittest.main()
