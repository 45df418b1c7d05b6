"""The first print's script on a real display: it names the printed TIFF before the layout program's window opens,
and ends while that window stays open."""

import os
import signal
import subprocess
import sys
import tempfile
import time
import unittest
from pathlib import Path

import numpy as np

from picture_files import write_tiff
from product import PRODUCT, SOURCE, wait_until
from requirements import require_programs
from startup_test import MAIN_WINDOW, Display

SCRIPT = SOURCE / "scripts" / "first_print.py"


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
