"""The contouring window's tests on a virtual display of their own: real pointer presses, drags and keys through
xdotool, at a scale of 1 and of 2. They write their screenshots into the build folder."""

import os
import shutil
import subprocess
import sys
import unittest

from product import BUILD, TOOLS


class ContouringOnScreen(unittest.TestCase):
    def test_window_tests_pass_on_a_display_at_both_scales(self):
        for program in ("xvfb-run", "xdotool", "potrace"):
            self.assertTrue(shutil.which(program), f"{program} is not installed (scripts/bootstrap tests installs it)")
        screenshots = BUILD / "screenshots"
        screenshots.mkdir(parents=True, exist_ok=True)
        # At a scale of 2 the screen has the room of 960 x 540, which the window must fit too.
        for scale in ("1", "2"):
            with self.subTest(scale=scale):
                environment = dict(os.environ, OV_TEST_PLATFORM="xcb", OV_SCREENSHOTS=str(screenshots),
                                   QT_SCALE_FACTOR=scale)
                done = subprocess.run(
                    ["xvfb-run", "-a", "-s", "-screen 0 1920x1080x24", str(TOOLS / "ov_qt_tests"),
                     "--gtest_filter=ContouringOnScreen.*", "--gtest_brief=1"],
                    env=environment, capture_output=True, text=True, timeout=600)
                sys.stdout.write(done.stdout[-4000:])
                self.assertEqual(done.returncode, 0, done.stdout[-4000:] + done.stderr[-2000:])
                self.assertNotIn("SKIPPED", done.stdout, "the window tests skipped on the display")


if __name__ == "__main__":
    unittest.main()
