"""The print jobs of a layout written from its pages alone, in a program with no canvas, no window and only a core
application, equal byte for byte the jobs that the layout program's window writes for the same layout: the same
pictures laid out the same way, on the page that the printer's real gateway gives, with crop marks and without."""

import json
import subprocess
import unittest

from data_root import DataRoot
from product import TOOLS

WINDOW = TOOLS / "window_job_tool"
ALONE = TOOLS / "layout_job_tool"
PRINTER = "Studio"
# Inches. A picture at the origin, one cropped and turned, a mirrored one, a stepped one at half opacity, and one
# whose crop, turns and mirror all apply; the last reaches past the sheet's printable area.
PICTURES = [
    {"path": "/pictures/harbour.tif", "x": 0.5, "y": 0.5, "width": 3.0, "height": 2.0},
    {"path": "/pictures/quay.tif", "x": 4.0, "y": 0.5, "width": 2.4, "height": 1.6, "crop": [0.125, 0.25, 0.5, 0.5],
     "turns": 1},
    {"path": "/pictures/boats.tif", "columns": 60, "x": 0.5, "y": 3.2, "width": 2.4, "height": 1.6, "mirror": True},
    {"path": "/pictures/nets.tif", "x": 3.4, "y": 3.5, "width": 1.2, "height": 0.8, "steps": 2.5, "repeats": 2,
     "spacing": [0.2, 0.15], "opacity": 128},
    {"path": "/pictures/gulls.tif", "rows": 50, "x": 5.0, "y": 6.0, "width": 2.4, "height": 4.0,
     "crop": [0.25, 0.125, 0.5, 0.75], "turns": 3, "mirror": True},
]


class LayoutJobAlone(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        if not WINDOW.exists() or not ALONE.exists():
            raise unittest.SkipTest("this build has no layout program")

    def jobs(self, root, tool, out, request, env):
        out.mkdir()
        run = subprocess.run([tool], input=json.dumps(dict(request, out=str(out))), capture_output=True, text=True,
                             timeout=300, env=env)
        self.assertEqual(run.returncode, 0, run.stdout + run.stderr)
        answer = json.loads(run.stdout.splitlines()[-1])
        self.assertEqual(answer["stop"], "")
        return answer["jobs"], {path.name: path.read_bytes() for path in out.iterdir()}

    def test_the_jobs_from_the_pages_alone_equal_the_windows(self):
        for gateway in ("epson3880", "epson9900"):
            for crop_marks in (False, True):
                with self.subTest(gateway=gateway, crop_marks=crop_marks), DataRoot() as root:
                    root.install_printer(PRINTER, gateway)
                    request = {"printer": PRINTER, "job_name": "Harbour", "crop_marks": crop_marks,
                               "pictures": PICTURES}
                    window, window_files = self.jobs(root, WINDOW, root.scratch / "window", request,
                                                     dict(root.env, QT_QPA_PLATFORM="offscreen"))
                    # The layout program alone reads the store that the window left, under no display at all.
                    env = {key: value for key, value in root.env.items()
                           if key not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM")}
                    alone, alone_files = self.jobs(root, ALONE, root.scratch / "alone", request, env)

                    self.assertEqual(len(window), 1, "one page, one job")
                    self.assertEqual(window[0]["printer"], PRINTER)
                    self.assertIn("job-0.txt", window_files)
                    description = window_files["job-0.txt"].decode()
                    self.assertEqual(description.count("\nTILEMODE:"), len(PICTURES), description)
                    self.assertEqual(alone, window)
                    self.assertEqual(sorted(alone_files), sorted(window_files))
                    for name, content in window_files.items():
                        self.assertEqual(alone_files[name], content, name)


if __name__ == "__main__":
    unittest.main()
