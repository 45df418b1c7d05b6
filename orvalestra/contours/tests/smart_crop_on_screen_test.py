"""The smart crop window in the real layout program on a virtual display, driven by xdotool: a double click opens it
on a landscape picture, the palette's first photo size crops it to 8 by 10 inches, centred and full height, as the
frame's rules give it, and the frame follows drags without leaving the picture; Escape leaves it open, a second
double click opens no other, and deleting the picture closes it. At a scale of 1 and of 2: the window works in its own
pixels, which at 2 are two of the screen's each way, and it and its palette open within the room that a panel along
the screen's foot leaves."""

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

CROP, PALETTE = "Smart Crop", "Crop Palette"
COLOUR = (200, 60, 30)
PICTURE = (400, 600)
# What the screen leaves for windows (x, y, width, height, in the screen's pixels) under a panel of 120 rows at its foot.
WORK_AREA = (0, 0, 1920, 960)


def expected_frame(window_width, window_height, natural_width, natural_height, width, height):
    """The frame (x, y, width, height) that a typed size gives: the largest centred crop of its proportions, each
    value rounded to the window's pixels."""
    if natural_width / natural_height > width / height:
        cw, ch = min(1.0, natural_height / height * width / natural_width), 1.0
        left, top = (1 - cw) * 0.5, 0.0
    else:
        cw, ch = 1.0, min(1.0, natural_width / width * height / natural_height)
        left, top = 0.0, (1 - ch) * 0.5
    return tuple(int(value + 0.5) for value in (window_width * left, window_height * top, window_width * cw,
                                                window_height * ch))


class SmartCropOnScreen(unittest.TestCase):
    def setUp(self):
        if not (PRODUCT / "Orvalestra").exists():
            self.skipTest("this build has no layout program")
        require_programs("Xvfb", "xdotool", "xprop")
        self.root = self.enterContext(DataRoot())
        self.root.install_printer("Epson9900", "epson9900")

    def windows(self, title):
        return [w for w, t in self.display.windows(title) if t == title]

    def shot(self, name):
        if os.environ.get("OV_SCREENSHOTS"):
            suffix = "" if self.scale == 1 else f"_x{self.scale}"
            Image.fromarray(self.display.screenshot()).save(Path(os.environ["OV_SCREENSHOTS"]) / f"{name}{suffix}.png")

    def xdotool(self, *arguments):
        return self.display.run("xdotool", *map(str, arguments))

    def drag(self, window, start, end):
        """A left-button drag in window coordinates, in steps so that the window sees the pointer move."""
        self.xdotool("mousemove", "--window", window, *start)
        self.xdotool("mousedown", "1")
        for step in range(1, 6):
            at = [round(a + (b - a) * step / 5) for a, b in zip(start, end)]
            self.xdotool("mousemove", "--window", window, *at)
        self.xdotool("mouseup", "1")

    def crop_pixels(self, window):
        x, y, width, height = self.display.geometry(window)
        return self.display.screenshot()[y:y + height, x:x + width].astype(int)

    def unshaded_columns(self, window):
        """The first and last column of the plain run round the window's middle, on rows clear of the outline and the
        handles. The shade's pattern leaves every other column bare, so that a run ends within a pixel of the frame's
        edge; none when the middle itself is shaded."""
        pixels = self.crop_pixels(window)
        height, width = pixels.shape[:2]
        rows = pixels[height // 6:height // 3]
        middle = width // 2
        dotted = (np.abs(rows - rows[:, middle][:, None]).max(axis=-1) > 40).any(axis=0)
        if dotted[middle - 1:middle + 2].any():
            return None
        left = np.flatnonzero(dotted[:middle])
        right = np.flatnonzero(dotted[middle:])
        return (left.max() + 1 if left.size else 0, middle + right.min() - 1 if right.size else width - 1)

    def shaded(self, window):
        pixels = self.crop_pixels(window)
        return bool((np.abs(pixels - pixels[pixels.shape[0] // 2, 1]).max(axis=-1) > 40).any())

    def assert_frame_columns(self, window, first, last):
        """Waits until the plain run lies within one of the window's pixels of `first` to `last` (screen pixels)."""
        def near():
            seen = self.unshaded_columns(window)
            return seen is not None and abs(seen[0] - first) <= self.scale and abs(seen[1] - last) <= self.scale
        try:
            wait_until(near, f"the frame's inside at columns {first} to {last}", seconds=10)
        except TimeoutError:
            self.fail(f"the inside is {self.unshaded_columns(window)}, not {first} to {last}")

    def test_a_photo_size_crops_centred_and_the_frame_stays_in_the_picture(self):
        picture = write_tiff(self.root.scratch / "field.tif", np.full((*PICTURE, 3), COLOUR, np.uint8), dpi=200)
        for scale in (1, 2):
            with self.subTest(scale=scale):
                self.scale = scale
                self.display = Display()
                self.addCleanup(self.display.close)
                self.crop_and_close(picture)

    def assert_in_work_area(self, window):
        x, y, width, height = self.display.geometry(window)
        left, top, room_width, room_height = WORK_AREA
        self.assertTrue(left <= x and top <= y and x + width <= left + room_width and y + height <= top + room_height,
                        f"{self.display.title(window)} at {(x, y, width, height)} leaves {WORK_AREA}")

    def crop_and_close(self, picture):
        s = self.scale
        # The work area that a window manager would publish for its panel, read by the program as it starts.
        self.display.run("xprop", "-root", "-f", "_NET_SUPPORTED", "32a", "-set", "_NET_SUPPORTED", "_NET_WORKAREA")
        self.display.run("xprop", "-root", "-f", "_NET_WORKAREA", "32c", "-set", "_NET_WORKAREA",
                         ", ".join(map(str, WORK_AREA)))
        program = subprocess.Popen([PRODUCT / "Orvalestra", picture],
                                   env=dict(self.display.env(self.root.env), QT_SCALE_FACTOR=str(s)),
                                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.addCleanup(lambda: program.poll() is None and program.kill())
        main = wait_until(lambda: self.windows(MAIN_WINDOW), "the window")[0]
        wait_until(lambda: not self.display.splash_shows(), "the end of the splash screen")

        def picture_centre():
            screen = self.display.screenshot().astype(int)
            close = (np.abs(screen - COLOUR).max(axis=-1) < 40)
            rows, columns = np.nonzero(close)
            return (int(columns.mean()), int(rows.mean())) if rows.size > 1000 else None

        centre = wait_until(picture_centre, "the picture on the canvas")
        self.xdotool("mousemove", *centre)
        self.xdotool("click", "--repeat", "2", "--delay", "80", "1")
        crop = wait_until(lambda: self.windows(CROP), "the smart crop window")[0]
        palette = wait_until(lambda: self.windows(PALETTE), "the crop palette")[0]
        _, _, width, height = self.display.geometry(crop)
        self.assertAlmostEqual(width / height, PICTURE[1] / PICTURE[0], delta=0.02)
        # At 2 the picture still fits 90 % of the screen: the window keeps the preview's size and moves up instead.
        self.assertEqual((width, height), (s * PICTURE[1], s * PICTURE[0]))
        self.assert_in_work_area(crop)
        self.assert_in_work_area(palette)
        self.shot("smart_crop_opened")

        # The first photo size, 8 by 10 inches, from the palette's menu.
        _, _, palette_width, _ = self.display.geometry(palette)
        self.xdotool("mousemove", "--window", palette, palette_width // 2, 20)
        self.xdotool("click", "1")
        self.xdotool("sleep", "1")
        self.xdotool("key", "Down", "Return")
        # In the window's own pixels, then on the screen: the outline covers the frame's edge pixels, inside them.
        x, _, w, _ = (s * value for value in expected_frame(width // s, height // s, PICTURE[1], PICTURE[0], 8, 10))
        self.assert_frame_columns(crop, x + s, x + w - s - 1)
        self.shot("smart_crop_8x10")

        # Moved far right, the frame stops at the picture's edge.
        self.drag(crop, (x + w // 2, height // 4), (x + w // 2 + 2 * width, height // 4))
        self.assert_frame_columns(crop, width - w + s, width - s - 1)
        # Its left edge, dragged past the right one, leaves a frame of a pixel, too small to draw; dragged back out
        # from the window's corner, where that pixel lies, it grows again.
        self.drag(crop, (width - w, height // 2), (width + 50, height // 2))
        wait_until(lambda: not self.shaded(crop), "the smallest frame", seconds=10)
        self.shot("smart_crop_smallest")
        self.drag(crop, (width - 1, height - 1), (width - 101, height - 1))
        wait_until(lambda: self.shaded(crop), "the frame grown again", seconds=10)

        # Escape leaves it open, and a second double click on the picture opens no other.
        self.display.key(crop, "Escape")
        self.xdotool("mousemove", *centre)
        self.xdotool("click", "--repeat", "2", "--delay", "80", "1")
        self.xdotool("sleep", "1")
        self.assertEqual(len(self.windows(CROP)), 1)

        # The picture deleted, its window and palette go.
        self.xdotool("mousemove", *centre)
        self.xdotool("click", "1")
        self.display.key(main, "Delete")
        wait_until(lambda: not self.windows(CROP) and not self.windows(PALETTE), "the window to close", seconds=15)
        self.display.key(main, "ctrl+q")
        program.wait(timeout=20)


if __name__ == "__main__":
    unittest.main()
