"""The region menu's "Contouring" in the real layout program on a virtual display, at a scale of 1 and of 2, driven by
xdotool: a right click on a picture and the entry chosen by key open the corrections window in its contouring mode on
the picture, fitted to its pane, and the whole window lies on the screen; Escape ends it, as its close button
does. In that window, three quick changes of the threshold trace once, at the last value, and a band drawn with the
pointer selects contours that D rejects and R reverts, as the colours on the screen show."""

import os
import shutil
import subprocess
import sys
import time
import unittest
from pathlib import Path

import numpy as np
from PIL import Image

from accessibility import AccessibilityBus
from data_root import DataRoot
from picture_files import write_tiff
from product import PRODUCT, wait_until
from requirements import require_programs

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "shell" / "tests"))
from startup_test import MAIN_WINDOW, Display  # noqa: E402

COLOUR = (30, 60, 200)
# The colours of the outlines: traced, selected, and selected but rejected.
TRACED, SELECTED, REJECTED = (128, 0, 255), (255, 0, 0), (0, 128, 255)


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

    def start(self, display, picture, env):
        """The layout program on the picture, once its main window shows without the splash screen."""
        program = subprocess.Popen([PRODUCT / "Orvalestra", picture], env=env, stdout=subprocess.DEVNULL,
                                   stderr=subprocess.DEVNULL)
        self.addCleanup(lambda: program.poll() is None and program.kill())
        wait_until(lambda: [w for w, t in display.windows(MAIN_WINDOW) if t == MAIN_WINDOW], "the window")
        wait_until(lambda: not display.splash_shows(), "the end of the splash screen")
        return program

    def open_contouring(self, display):
        """Contouring from the menu of the picture's region; the window, once it shows the picture fitted."""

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
        return window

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
        program = self.start(display, picture, dict(display.env(self.root.env), QT_SCALE_FACTOR=scale))
        window = self.open_contouring(display)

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

    def test_quick_changes_trace_once_and_a_band_selects_rejects_and_reverts(self):
        # Two disks on the left, which the band takes, and one on the right, which it leaves.
        pixels = np.full((400, 600, 3), 255, np.uint8)
        rows, columns = np.mgrid[:400, :600]
        for x, y, radius in ((130, 110, 60), (130, 290, 60), (440, 200, 90)):
            pixels[(rows - y) ** 2 + (columns - x) ** 2 < radius ** 2] = COLOUR
        picture = write_tiff(self.root.scratch / "disks.tif", pixels, dpi=100)
        # A pass traces its bitmap through potrace once: a potrace of the test's own, first along the path, notes the
        # arguments of each run and hands it to the real one.
        tools = self.root.scratch / "tools"
        tools.mkdir()
        runs = self.root.scratch / "potrace runs"
        (tools / "potrace").write_text(f'#!/bin/sh\necho "$*" >> "{runs}"\nexec "{shutil.which("potrace")}" "$@"\n')
        (tools / "potrace").chmod(0o755)
        buses = self.root.scratch / "buses"
        buses.mkdir()
        display = Display()
        self.addCleanup(display.close)
        bus = self.enterContext(AccessibilityBus(buses, display.name))
        env = dict(display.env(self.root.env), QT_SCALE_FACTOR="1", PATH=f"{tools}:{os.environ['PATH']}")
        program = self.start(display, picture, bus.env(env))
        window = self.open_contouring(display)
        title = display.title(window)
        left, top, width, height = bus.extents(bus.find(title, "panel", "Source Image"))

        def pane():
            return display.screenshot()[top:top + height, left:left + width].astype(int)

        # Where the picture lies in the pane: its disks reach from 70 to 530 across and from 50 to 350 down.
        def picture_pixels():
            found = np.nonzero(np.abs(pane() - COLOUR).max(axis=-1) < 40)
            return found if found[0].size > 1000 else None

        found_rows, found_columns = wait_until(picture_pixels, "the picture in the pane")
        scale = ((found_columns.max() + 1 - found_columns.min()) / 460, (found_rows.max() + 1 - found_rows.min()) / 300)

        def on_screen(x, y):
            return (str(round(left + found_columns.min() + (x - 70) * scale[0])),
                    str(round(top + found_rows.min() + (y - 50) * scale[1])))

        middle = round(found_columns.min() + 230 * scale[0])

        def outlines():
            """The colours of the outlines on the left and on the right: {colour: pixels} for each side."""
            shown = pane()
            return [{colour: int((np.abs(shown[:, side] - colour).max(axis=-1) < 40).sum())
                     for colour in (TRACED, SELECTED, REJECTED)} for side in (np.s_[:middle], np.s_[middle:])]

        def show(on_the_left, what):
            """Waits until the left disks' outlines show in one colour, or not at all, and the right one's as traced."""
            expected = [on_the_left, TRACED]

            def as_expected():
                return all((pixels > 300) if colour == wanted else (pixels < 20)
                           for side, wanted in zip(outlines(), expected) for colour, pixels in side.items())

            try:
                wait_until(as_expected, what, seconds=20)
            except TimeoutError:
                self.fail(f"{what}: the outlines show {outlines()} on the left and right")

        def shot(name):
            if os.environ.get("OV_SCREENSHOTS"):
                Image.fromarray(display.screenshot()).save(Path(os.environ["OV_SCREENSHOTS"]) / f"{name}.png")

        def band():
            display.run("xdotool", "mousemove", *on_screen(20, 20))
            display.run("xdotool", "mousedown", "1")
            for step in range(1, 9):
                display.run("xdotool", "mousemove", *on_screen(20 + 240 * step / 8, 20 + 365 * step / 8))
            display.run("xdotool", "mouseup", "1")

        def click_aside():
            display.run("xdotool", "mousemove", *on_screen(300, 385))
            display.run("xdotool", "click", "1")

        # The window opens on what the region holds and traces nothing until a parameter changes.
        self.assertFalse(runs.exists())
        field_left, field_top, _, field_height = bus.extents(bus.find(title, "spin box", "Advanced:"))
        display.run("xdotool", "mousemove", str(field_left + 12), str(field_top + field_height // 2))
        display.run("xdotool", "click", "1")
        started = time.monotonic()
        display.run("xdotool", "key", "--delay", "20", "Down", "Down", "Down")
        self.assertLess(time.monotonic() - started, 0.3, "the three changes took longer than the pause before a pass")
        show(TRACED, "the traced outlines")
        # A pass still to come would have started 300 ms after the last change.
        time.sleep(1)
        traced = runs.read_text().splitlines()
        self.assertEqual(len(traced), 1, traced)
        self.assertIn("-k 0.920000", traced[0])

        # The selection tool, the panel's one check box among its selection tools; the view drags until it is chosen.
        tool_left, tool_top, tool_width, tool_height = bus.extents(bus.find(title, "check box",
                                                                            "Contour Selection Tools:"))
        display.run("xdotool", "mousemove", str(tool_left + tool_width // 2), str(tool_top + tool_height // 2))
        display.run("xdotool", "click", "1")
        band()
        show(SELECTED, "the band's selection")
        shot("contouring_band_selected")
        display.key(window, "d")
        show(REJECTED, "the rejected selection")
        shot("contouring_band_rejected")
        click_aside()
        show(None, "the rejected outlines gone")
        shot("contouring_band_rejected_unselected")
        band()
        show(REJECTED, "the rejected outlines selected again")
        display.key(window, "r")
        show(SELECTED, "the reverted selection")
        click_aside()
        show(TRACED, "the reverted outlines")
        shot("contouring_band_reverted")
        self.assertEqual(len(runs.read_text().splitlines()), 1)
        program.terminate()
        program.wait(timeout=20)


if __name__ == "__main__":
    unittest.main()
