"""The region menu's "Contouring" in the real layout program on a virtual display, at a scale of 1 and of 2, driven by
xdotool: a right click on a picture and the entry chosen by key open the corrections window in its contouring mode on
the picture, fitted to its pane, and the whole window lies on the screen; Escape ends it, as its close button
does."""

import os
import subprocess
import sys
import unittest
from pathlib import Path

import numpy as np
from PIL import Image

from data_root import DataRoot
from picture_files import write_tiff
from product import PRODUCT, wait_until
from requirements import require_programs

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "shell" / "tests"))
from startup_test import MAIN_WINDOW, Display  # noqa: E402

COLOUR = (30, 60, 200)


class ContouringMenuOnScreen(unittest.TestCase):
    def setUp(self):
        if not (PRODUCT / "Orvalestra").exists():
            self.skipTest("this build has no layout program")
        require_programs("Xvfb", "xdotool", "xprop", "potrace")
        self.root = self.enterContext(DataRoot())
        self.root.install_printer("Epson9900", "epson9900")

    @staticmethod
    def popup_menus(display):
        found = display.run("xdotool", "search", "--onlyvisible", "--class", "").stdout.split()
        return [window for window in found
                if "_POPUP_MENU" in display.run("xprop", "-id", window, "_NET_WM_WINDOW_TYPE").stdout]

    def contouring_windows(self, display):
        return [w for w, t in display.windows("Contouring") if t.startswith("Contouring")]

    def test_the_menu_entry_opens_the_contouring_window(self):
        pixels = np.full((400, 600, 3), 255, np.uint8)
        rows, columns = np.mgrid[:400, :600]
        pixels[(rows - 200) ** 2 + (columns - 300) ** 2 < 150 ** 2] = COLOUR
        picture = write_tiff(self.root.scratch / "disk.tif", pixels, dpi=100)
        for scale in ("1", "2"):
            with self.subTest(scale=scale):
                self.open_and_close(picture, scale)

    def open_and_close(self, picture, scale):
        display = Display()
        self.addCleanup(display.close)
        env = dict(display.env(self.root.env), QT_SCALE_FACTOR=scale)
        program = subprocess.Popen([PRODUCT / "Orvalestra", picture], env=env, stdout=subprocess.DEVNULL,
                                   stderr=subprocess.DEVNULL)
        self.addCleanup(lambda: program.poll() is None and program.kill())
        wait_until(lambda: [w for w, t in display.windows(MAIN_WINDOW) if t == MAIN_WINDOW], "the window")
        wait_until(lambda: not display.splash_shows(), "the end of the splash screen")

        def picture_centre():
            screen = display.screenshot().astype(int)
            close = (np.abs(screen - COLOUR).max(axis=-1) < 40)
            found_rows, found_columns = np.nonzero(close)
            return (int(found_columns.mean()), int(found_rows.mean())) if found_rows.size > 1000 else None

        centre = wait_until(picture_centre, "the picture on the canvas")
        display.run("xdotool", "mousemove", *map(str, centre))
        display.run("xdotool", "click", "1")
        display.run("xdotool", "click", "3")
        wait_until(lambda: self.popup_menus(display), "the region's menu")
        # From the menu's end: "Push To Bottom", "Bring To Top", then "Contouring".
        display.run("xdotool", "key", "--delay", "60", "Up", "Up", "Up", "Return")
        window = wait_until(lambda: self.contouring_windows(display), "the contouring window", seconds=30)[0]
        wait_until(lambda: "Zoom" in display.title(window), "the picture fitted to its pane", seconds=30)

        def picture_shows():
            x, y, width, height = display.geometry(window)
            inside = display.screenshot()[y:y + height, x:x + width].astype(int)
            return (np.abs(inside - COLOUR).max(axis=-1) < 60).sum() > 1000

        wait_until(picture_shows, "the picture in the pane", seconds=30)
        # The whole window is on the screen, at either scale: its panel scrolls rather than push it past the foot.
        x, y, width, height = display.geometry(window)
        self.assertGreaterEqual(min(x, y), 0, scale)
        self.assertLessEqual(x + width, 1920, scale)
        self.assertLessEqual(y + height, 1080, scale)
        suffix = "" if scale == "1" else f"_x{scale}"
        if os.environ.get("OV_SCREENSHOTS"):
            Image.fromarray(display.screenshot()).save(Path(os.environ["OV_SCREENSHOTS"]) /
                                                       f"contouring_from_menu{suffix}.png")

        display.key(window, "Escape")
        wait_until(lambda: not self.contouring_windows(display), "the window to close", seconds=15)
        self.assertIsNone(program.poll())
        program.terminate()
        program.wait(timeout=20)


if __name__ == "__main__":
    unittest.main()
