"""The shared controls' tests that need a display with a selection (X11's middle-click paste), on one of their own."""

import os
import shutil
import subprocess
import sys
import unittest

from product import TOOLS


class QtOnScreen(unittest.TestCase):
    def test_line_edits_refuse_the_selection_on_a_display(self):
        self.assertTrue(shutil.which("xvfb-run"), "xvfb-run is not installed (scripts/bootstrap tests installs it)")
        done = subprocess.run(
            ["xvfb-run", "-a", "-s", "-screen 0 1024x768x24", str(TOOLS / "qt_tests"),
             "--gtest_filter=LineEdit*:ColorComboBox.*", "--gtest_brief=1"],
            env=dict(os.environ, OV_TEST_PLATFORM="xcb"), capture_output=True, text=True, timeout=300)
        sys.stdout.write(done.stdout[-4000:])
        self.assertEqual(done.returncode, 0, done.stdout[-4000:] + done.stderr[-2000:])
        self.assertNotIn("SKIPPED", done.stdout, "the tests skipped on the display")


if __name__ == "__main__":
    unittest.main()
