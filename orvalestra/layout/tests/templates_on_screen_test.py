"""The templates editor in the real layout program on a virtual display, opened from its menu with real keys; and the
window tests of the editor's frames and chains, of a linked template laid out and of a page shuffled, on a display of
their own at 100 % and at 200 %. They write their screenshots into the build folder."""

import os
import shutil
import subprocess
import sys
import unittest
from pathlib import Path

from data_root import DataRoot
from product import BUILD, PRODUCT, TOOLS, wait_until
from requirements import require_programs

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "shell" / "tests"))
from startup_test import MAIN_WINDOW, Display  # noqa: E402

EDITOR = "Templates Editor"


class TemplatesMenu(unittest.TestCase):
    def setUp(self):
        require_programs("Xvfb", "xdotool", "xprop")
        self.root = self.enterContext(DataRoot())
        self.root.install_printer("Epson9900", "epson9900")
        self.display = Display()
        self.addCleanup(self.display.close)

    def test_the_templates_menu_opens_the_editor_with_the_saved_templates(self):
        # A template as the editor saves it, made by the document probe.
        folder = self.root.path / "templates"
        folder.mkdir(parents=True, exist_ok=True)
        probe = subprocess.run([TOOLS / "template_probe"], input='{"op": "write", "path": "%s", "record": '
                               '{"width": 8, "height": 6, "frames": [{"x": 1, "y": 1, "width": 2, "height": 2}]}}\n'
                               % (folder / "Poster.xml"), capture_output=True, text=True,
                               env=dict(self.root.env, QT_QPA_PLATFORM="offscreen"), check=True)
        self.assertIn('"result":0', probe.stdout)

        program = subprocess.Popen([PRODUCT / "Orvalestra"], env=self.display.env(self.root.env),
                                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.addCleanup(lambda: program.poll() is None and program.kill())
        window = wait_until(lambda: [w for w, t in self.display.windows(MAIN_WINDOW) if t == MAIN_WINDOW],
                            "the window")[0]
        wait_until(lambda: not self.display.splash_shows(), "the end of the splash screen")

        self.display.key(window, "alt+e")
        wait_until(self.display.drop_down_menus, "the Edit menu", seconds=15)
        self.display.run("xdotool", "key", "t")
        editor = wait_until(lambda: [w for w, t in self.display.windows(EDITOR) if t == EDITOR], "the editor")[0]
        _, _, width, height = self.display.geometry(editor)
        self.assertGreaterEqual((width, height), (640, 640))
        if os.environ.get("OV_SCREENSHOTS"):
            from PIL import Image
            Image.fromarray(self.display.screenshot()).save(Path(os.environ["OV_SCREENSHOTS"]) / "editor_menu.png")

        self.display.key(editor, "Escape")
        wait_until(lambda: not self.display.windows(EDITOR), "the editor to close")
        self.display.key(window, "ctrl+q")
        self.assertEqual(program.wait(timeout=20), 0)


class TemplatesWindowOnScreen(unittest.TestCase):
    def test_frames_chains_and_a_linked_template_take_real_input_at_100_and_200_percent(self):
        for program in ("xvfb-run", "xdotool"):
            self.assertTrue(shutil.which(program), f"{program} is not installed (scripts/bootstrap tests installs it)")
        screenshots = BUILD / "screenshots"
        screenshots.mkdir(parents=True, exist_ok=True)
        for scale, screen in ((1, "1920x1080"), (2, "3200x2000")):
            with self.subTest(scale=scale):
                environment = dict(os.environ, OV_TEST_PLATFORM="xcb", OV_SCREENSHOTS=str(screenshots),
                                   QT_SCALE_FACTOR=str(scale))
                done = subprocess.run(
                    ["xvfb-run", "-a", "-s", f"-screen 0 {screen}x24", str(TOOLS / "ov_qt_tests"),
                     "--gtest_filter=TemplatesOnScreen.*", "--gtest_brief=1"],
                    env=environment, capture_output=True, text=True, timeout=600)
                sys.stdout.write(done.stdout[-4000:])
                self.assertEqual(done.returncode, 0, done.stdout[-4000:] + done.stderr[-2000:])
                self.assertNotIn("SKIPPED", done.stdout, "the window tests skipped on the display")


if __name__ == "__main__":
    unittest.main()
