"""The canvas's window tests on a virtual display of their own: real pointer presses, drags and menus through xdotool,
and files dragged from another program. They write their screenshots into the build folder."""

import os
import shutil
import subprocess
import sys
import unittest

from product import BUILD, TOOLS


class CanvasOnScreen(unittest.TestCase):
    def test_window_tests_pass_on_a_display(self):
        for program in ("xvfb-run", "xdotool"):
            self.assertTrue(shutil.which(program), f"{program} is not installed (scripts/bootstrap tests installs it)")
        screenshots = BUILD / "screenshots"
        screenshots.mkdir(parents=True, exist_ok=True)
        environment = dict(os.environ, OV_TEST_PLATFORM="xcb", OV_SCREENSHOTS=str(screenshots))
        done = subprocess.run(
            ["xvfb-run", "-a", "-s", "-screen 0 1920x1080x24", str(TOOLS / "ov_qt_tests"),
             "--gtest_filter=CanvasOnScreen.*:CanvasGestures.*:RegionMenuOnScreen.*:BackgroundDialogsOnScreen.*", "--gtest_brief=1"],
            env=environment, capture_output=True, text=True, timeout=600)
        sys.stdout.write(done.stdout[-4000:])
        self.assertEqual(done.returncode, 0, done.stdout[-4000:] + done.stderr[-2000:])
        self.assertNotIn("SKIPPED", done.stdout, "the window tests skipped on the display")


if __name__ == "__main__":
    unittest.main()
