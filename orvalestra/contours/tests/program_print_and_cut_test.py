"""Print and cut from the layout program itself, a process of its own on a virtual display, driven by the pointer and
keys as a user drives it: a disk traced at Extreme by the real detection pass and saved with its contours as a
Photoshop document, as the contouring window's Save does, is opened on the command line; the panel's Print button,
found on the screen through the accessibility bus and clicked by xdotool, and the print intent dialog's Return send it
through the window's print-server client, the real server, scheduler and engine to a gateway that writes a file, with
the cutter that an earlier run chose; the scheduler then cuts the saved job through the engine's cut mode on the
stand-in cutter. Measured on the print from its registration marks, the cut lies on the printed edge."""

import configparser
import json
import os
import subprocess
import sys
import unittest
from pathlib import Path

import numpy as np
from PIL import Image

from accessibility import AccessibilityBus
from picture_files import write_tiff
from printing import PRINTER, Studio, read_tiff
from product import PRODUCT, SOURCE, TOOLS, wait_until
from requirements import require_programs
from stand_in_cutter import StandInCutter

sys.path.append(str(SOURCE / "tests"))
sys.path.insert(0, str(Path(__file__).resolve().parent))
from cutter_test import TOLERANCE_MM, cut_in_pixels, cut_origin, printed_boxes  # noqa: E402
from traced_print_and_cut_test import DPI, EXTREME, PPI, SIDE, edge_points, nearest_distances  # noqa: E402

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "shell" / "tests"))
from startup_test import MAIN_WINDOW, Display  # noqa: E402

CONTOUR_TOOL = TOOLS / "contour_tool"
# The print intent dialog.
INTENT = f"Printing to {PRINTER}"
# Dark red on light gray: no colour of the window's own, and darker than half the paper's white in every channel.
DISK, GROUND = (70, 10, 10), (235, 235, 235)


def disk_picture():
    rows, columns = np.mgrid[:SIDE, :SIDE] + 0.5
    inside = np.hypot(columns - SIDE / 2, rows - SIDE / 2) < 0.6 * PPI
    return np.where(inside[..., None], DISK, GROUND).astype(np.uint8)


def ask(request):
    done = subprocess.run([CONTOUR_TOOL], input=json.dumps(request), capture_output=True, text=True, check=True)
    return json.loads(done.stdout)


class ProgramPrintAndCut(unittest.TestCase):
    def setUp(self):
        if not (PRODUCT / "Orvalestra").exists():
            self.skipTest("this build has no layout program")
        require_programs("Xvfb", "xdotool", "xprop", "potrace")
        self.studio = self.enterContext(Studio("epson3880"))
        self.display = Display()
        self.addCleanup(self.display.close)
        buses = self.studio.scratch / "buses"
        buses.mkdir()
        self.buses = self.enterContext(AccessibilityBus(buses, self.display.name))

    def saved_with_contours(self):
        """The disk as a Photoshop document with the contours that a pass at Extreme traces round it."""
        pixels = disk_picture()
        source = write_tiff(self.studio.scratch / "disk.tif", pixels, dpi=PPI)
        rows = self.studio.scratch / "disk.rgb"
        rows.write_bytes(pixels.tobytes())
        parameters = {"Dpi": 254, "Threshold": EXTREME["threshold"] / 100,
                      "MinimalContourDiameter": EXTREME["diameter"]}
        traced = ask({"do": "detect", "pixels": str(rows), "width": SIDE, "height": SIDE, "ppi": PPI,
                      "parameters": parameters})
        self.assertTrue(traced["finished"], traced["message"])
        [entry] = traced["working"]["entries"]
        polyline = [[segment[0], segment[1], segment[6]] for segment in entry["segments"]]
        target = self.studio.scratch / "disk_withContour.psd"
        saved = ask({"do": "topsd", "program": str(PRODUCT / "filters" / "tifraster"),
                     "arguments": ["-profile", str(source)], "target": str(target), "polylines": [polyline],
                     "size": traced["bitmap"], "parameters": parameters})
        self.assertEqual(saved["code"], 0, saved["message"])
        return target

    def chosen_earlier(self, prints, cutter):
        """The printer, its profile, printing to a folder and the cutter, as an earlier run saved them."""
        settings = configparser.ConfigParser(interpolation=None)
        settings.optionxform = str
        settings["General"] = {"CurrentPrinter": PRINTER}
        settings["GlobalSettings"] = {"EngageCutter": "true", "CutterModel": "1", "CutterConnection": cutter.address,
                                      "PrintAnnotation": "false", "DoPrintCropMarks": "false"}
        settings[PRINTER] = {"DoPrintToFile": "true", "PrintToFolder": str(prints),
                             "PrinterProfile": "Test RGB Printer"}
        folder = self.studio.scratch / "config" / "Quillmere Software"
        folder.mkdir(parents=True)
        with (folder / "Orvalestra 12.0.ini").open("w") as file:
            settings.write(file, space_around_delimiters=False)

    def test_the_print_button_cuts_the_saved_contours_on_the_printed_edge(self):
        picture = self.saved_with_contours()
        prints = self.studio.scratch / "prints"
        prints.mkdir()
        cutter = self.enterContext(StandInCutter())
        self.chosen_earlier(prints, cutter)
        display = self.display
        program = subprocess.Popen([PRODUCT / "Orvalestra", picture], env=self.buses.env(display.env(self.studio.env)),
                                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.addCleanup(program.wait, timeout=30)
        self.addCleanup(program.terminate)
        wait_until(lambda: [w for w, t in display.windows(MAIN_WINDOW) if t == MAIN_WINDOW], "the window")
        wait_until(lambda: not display.splash_shows(), "the end of the splash screen")

        def disk_shows():
            shown = display.screenshot().astype(int)
            return (shown[..., 0] - shown[..., 1:].max(axis=-1) > 35).sum() > 1000

        wait_until(disk_shows, "the picture on the canvas", seconds=60)
        x, y, width, height = self.buses.extents(self.buses.find(MAIN_WINDOW, "push button", "Print"))
        display.run("xdotool", "mousemove", "--sync", str(x + width // 2), str(y + height // 2))
        if os.environ.get("OV_SCREENSHOTS"):
            Image.fromarray(display.screenshot()).save(Path(os.environ["OV_SCREENSHOTS"]) / "program_print_button.png")
        display.run("xdotool", "click", "1")
        intent = wait_until(lambda: [w for w, t in display.windows(INTENT) if t == INTENT], "the print intent dialog")
        if os.environ.get("OV_SCREENSHOTS"):
            Image.fromarray(display.screenshot()).save(Path(os.environ["OV_SCREENSHOTS"]) / "program_print_intent.png")
        display.key(intent[0], "Return")
        wait_until(lambda: list(prints.iterdir()), "the print", seconds=200)
        left, log = self.studio.wait_for_queue()
        self.assertEqual(left, [], log)
        [printed] = prints.iterdir()
        page = read_tiff(printed)
        [saved] = (self.studio.queue / "saved").glob("d-*")
        self.assertIn(f"CUT_PARAMS_CONNECTION:{cutter.address}", saved.read_text())
        self.studio.run(PRODUCT / "spool/sched", "-p", PRINTER, "-U", f"r-{saved.name[2:]}")
        cut = cut_in_pixels(cutter.plot(), cut_origin(page, DPI), DPI)

        [(left, top, right, bottom)] = printed_boxes(page, (0, DPI, page.shape[1], page.shape[0] - DPI))
        edge = edge_points(page[top - 4:bottom + 4, left - 4:right + 4], page.max() / 2, left - 4, top - 4)
        strays, uncut = nearest_distances(cut, edge).max() / DPI * 25.4, nearest_distances(edge, cut).max() / DPI * 25.4
        print(f"the cut at most {strays:.3f} mm from the printed edge, the edge at most {uncut:.3f} mm from the cut")
        self.assertLess(strays, TOLERANCE_MM, "the cut strays from the printed edge")
        self.assertLess(uncut, TOLERANCE_MM, "part of the printed edge is not cut")


if __name__ == "__main__":
    unittest.main()
