"""The first print's script on a real display: it names the printed TIFF before the layout program's window opens,
and ends while that window stays open, showing the printed paper with the picture or PDF page where the print has
it."""

import os
import signal
import subprocess
import sys
import tempfile
import time
import unittest
from pathlib import Path

import numpy as np
from PIL import Image

from pdf_files import Pdf
from picture_files import write_tiff
from product import PRODUCT, SOURCE, wait_until
from requirements import require_programs
from startup_test import MAIN_WINDOW, Display

SCRIPT = SOURCE / "scripts" / "first_print.py"
# What the printer prints of the script's sheet, Letter, within its margins of 0.117 inch, in inches, as the print's
# TIFF holds it and the canvas shows it in white; the TIFF's dots.
PRINTABLE, DPI = (8.5 - 2 * 0.117, 11 - 2 * 0.117), 360
# A landscape picture on the portrait sheet: a window that turned it, or kept another paper, differs at once.
COLOUR, PICTURE = (200, 60, 30), (300, 400)


def picture_box(pixels):
    """The left, top, right and bottom pixel of the strongly coloured part, which crop marks and paper are not."""
    colourful = pixels.astype(int).max(axis=-1) - pixels.astype(int).min(axis=-1) > 80
    rows, columns = np.nonzero(colourful)
    return (columns.min(), rows.min(), columns.max() + 1, rows.max() + 1) if rows.size else None


def page_box(pixels):
    """The printable part of the paper on the screen: the columns and rows that hold long runs of white, which no text
    does."""
    white = (pixels >= 245).all(axis=-1)
    columns, rows = np.nonzero(white.sum(axis=0) > 60)[0], np.nonzero(white.sum(axis=1) > 60)[0]
    return (columns.min(), rows.min(), columns.max() + 1, rows.max() + 1) if columns.size and rows.size else None


class RunScript(unittest.TestCase):
    def setUp(self):
        if not (PRODUCT / "Orvalestra").exists():
            self.skipTest("this build has no layout program")
        require_programs("Xvfb", "xdotool", "xprop")
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.display = Display()
        self.addCleanup(self.display.close)

    def windows(self):
        return [w for w, t in self.display.windows(MAIN_WINDOW) if t == MAIN_WINDOW]

    def shown_layout(self):
        """The printable part's length and the picture's edges on the screen, in inches from the printable part's
        corner, once the window shows both without its splash screen; nothing before."""
        if not self.windows() or self.display.splash_shows():
            return None
        screen = self.display.screenshot()
        page = page_box(screen)
        picture = page and picture_box(screen[page[1]:page[3], page[0]:page[2]])
        if not page or not picture:
            return None
        picture = [edge + page[i % 2] for i, edge in enumerate(picture)]
        scale = (page[2] - page[0]) / PRINTABLE[0]
        return (page[3] - page[1]) / scale, [(picture[i] - page[i % 2]) / scale for i in range(4)]

    def test_the_window_shows_the_paper_and_the_picture_as_printed(self):
        tiff = write_tiff(self.folder / "tile.tif", np.full((*PICTURE, 3), COLOUR, np.uint8))
        pdf = Pdf()
        image = pdf.image(np.full((*PICTURE, 3), COLOUR, np.uint8), "/DeviceRGB")
        pdf.page("q 400 0 0 300 0 0 cm /I Do Q", box="0 0 400 300", resources=f"/XObject << /I {image} >>")
        pdf = pdf.save(self.folder / "tile.pdf")
        for picture in tiff, pdf:
            with self.subTest(picture.suffix):
                run = self.folder / picture.suffix[1:]
                subprocess.run([sys.executable, "-B", SCRIPT, run, picture], env=self.display.env(os.environ),
                               check=True, capture_output=True, timeout=300)
                [printed] = (run / "prints").iterdir()
                left, top, right, bottom = picture_box(np.asarray(Image.open(printed).convert("RGB")))
                expected = [dots / DPI for dots in (left, top, right, bottom)]

                # The window rebuilds the job after its start, and fits its page to the view at the end.
                shown = wait_until(self.shown_layout, "the printed layout in the window", seconds=120)
                while (again := wait_until(self.shown_layout, "the layout", seconds=60)) != shown:
                    shown = again
                    time.sleep(1)
                window = self.windows()[0]
                os.kill(int(self.display.run("xdotool", "getwindowpid", window).stdout), signal.SIGTERM)
                wait_until(lambda: not self.windows(), "the window's end")

                length, edges = shown
                self.assertAlmostEqual(length, PRINTABLE[1], delta=0.05)
                # A screen pixel is about a sixtieth of an inch here.
                np.testing.assert_allclose(edges, expected, atol=0.06)

    def test_the_path_comes_before_the_window_which_outlives_the_script(self):
        picture = write_tiff(self.folder / "tiles.tif", np.full((300, 400, 3), (200, 60, 30), np.uint8))
        run = self.folder / "run"
        printed = str(run / "prints" / "tiles.tif")
        lines = []
        with subprocess.Popen([sys.executable, "-B", SCRIPT, run, picture], env=self.display.env(os.environ),
                              stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True) as script:
            for line in script.stdout:
                lines.append(line.rstrip("\n"))
                if lines[-1] == printed:
                    self.assertEqual(self.windows(), [], "the window opened before the path was named")
            errors = script.stderr.read()
            self.assertEqual(script.wait(timeout=60), 0, errors)
        self.assertIn(printed, lines)
        self.assertTrue(Path(printed).is_file())
        self.assertTrue(lines[-1].startswith("Opening Orvalestra on "), lines[-1])

        # The script has ended; the window comes and stays.
        window = wait_until(self.windows, "the window")[0]
        pid = int(self.display.run("xdotool", "getwindowpid", window).stdout)
        self.addCleanup(lambda: Path(f"/proc/{pid}").exists() and os.kill(pid, signal.SIGTERM))
        time.sleep(1)
        self.assertEqual(self.windows(), [window], "the window closed")


if __name__ == "__main__":
    unittest.main()
