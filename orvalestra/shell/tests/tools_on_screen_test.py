"""The text editor's and the tool bar's window tests on a virtual display of their own, at 100 % and at 200 %: keys
typed, buttons and the page's menu pressed, the editor's handle and the alignment grid dragged and a colour chosen,
all through xdotool. They write their screenshots into the build folder."""

import os
import shutil
import subprocess
import sys
import unittest

from product import BUILD, TOOLS


class ToolsOnScreen(unittest.TestCase):
    def run_at(self, scale, screen):
        screenshots = BUILD / "screenshots"
        screenshots.mkdir(parents=True, exist_ok=True)
        environment = dict(os.environ, OV_TEST_PLATFORM="xcb", OV_SCREENSHOTS=str(screenshots),
                           QT_SCALE_FACTOR=str(scale))
        done = subprocess.run(
            ["xvfb-run", "-a", "-s", f"-screen 0 {screen}x24", str(TOOLS / "ov_qt_tests"),
             "--gtest_filter=TextEditorOnScreen.*:ToolBarOnScreen.*", "--gtest_brief=1"],
            env=environment, capture_output=True, text=True, timeout=600)
        sys.stdout.write(done.stdout[-4000:])
        self.assertEqual(done.returncode, 0, done.stdout[-4000:] + done.stderr[-2000:])
        self.assertNotIn("SKIPPED", done.stdout, "the window tests skipped on the display")

    def test_the_editor_and_the_tool_bar_take_real_input_at_100_and_200_percent(self):
        for program in ("xvfb-run", "xdotool"):
            self.assertTrue(shutil.which(program), f"{program} is not installed (scripts/bootstrap tests installs it)")
        for scale, screen in ((1, "1920x1080"), (2, "3200x2000")):
            with self.subTest(scale=scale):
                self.run_at(scale, screen)


if __name__ == "__main__":
    unittest.main()
