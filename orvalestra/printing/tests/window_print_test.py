"""A page laid out in the layout program's real window on a virtual display and printed by the panel's Print button,
through the window's own print-server client, the real server, scheduler, engine and gateway to a TIFF file: cropped,
turned, mirrored and stepped pictures, one at half opacity, their crop marks, a TIFF whose embedded Adobe RGB profile
applies, a PDF page and a text print where the canvas draws them and in the colours its preview shows, through an RGB
and a CMYK printer profile. The same job, sent to the printer of another data root's listener, travels with its
pictures, side file and profile and prints the same."""

import json
import shutil
import socket
import subprocess
import sys
import unittest
from pathlib import Path

import numpy as np
from PIL import Image

from pdf_files import Pdf
from picture_files import write_tiff
from data_root import DataRoot
from printing import PRINTER, TEST_PROFILES, Studio, read_tiff
from product import PRODUCT, TOOLS, wait_until
from requirements import require_programs

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "shell" / "tests"))
from print_matches_layout_test import near  # noqa: E402
from screen_colours import MEAN_DELTA_E, TAIL_DELTA_E, lab, unit, without_display_flare  # noqa: E402
from startup_test import Display  # noqa: E402

TOOL = TOOLS / "window_print_tool"
PRINTER_PROFILE = "rgb_printer.icm"
PRINTER_PROFILES = PRINTER_PROFILE, "cmyk_printer.icm"
MONITOR = "sRGB Color Space Profile.icm"
REMOTE = "127.0.0.2"
# Inches: where the pictures and the text stand on the Letter page.
TIFF_AT = {"x": 0.5, "y": 0.5, "width": 3.0, "height": 2.0}
PDF_AT = {"x": 4.5, "y": 0.5, "width": 3.0, "height": 2.0}
TEXT = {"text": "Harbour", "x": 0.5, "y": 5.4, "width": 2.5, "height": 1.0}
# The printer's margin on a Letter sheet, 42 of its dots at 360 dpi, from which the canvas counts whole dots: a
# picture at a whole dot covers whole pixels of the canvas's drawing.
MARGIN = 42 / 360
# Every way the canvas places a picture that the print must follow, in the order they are laid out, the text last;
# "file" is the TIFF with the embedded Adobe RGB profile, the PDF page, or a plain picture. Sizes are the whole
# picture's, which a crop fills; each stands on whole dots, far enough from the others for their crop marks.
CASES = [
    dict(TIFF_AT, name="Adobe RGB TIFF", file="adobe"),
    dict(PDF_AT, name="PDF page", file="pdf"),
    {"name": "plain", "file": "plain", "x": 0.5, "y": 3.2, "width": 2.4, "height": 1.6},
    {"name": "cropped and turned", "file": "plain", "x": 3.4, "y": 3.2, "width": 2.4, "height": 1.6,
     "crop": [0.125, 0.25, 0.5, 0.5], "turns": 1},
    {"name": "mirrored", "file": "plain", "x": 5.5, "y": 3.2, "width": 2.4, "height": 1.6, "mirror": True},
    {"name": "half opacity", "file": "plain", "x": 5.6, "y": 5.4, "width": 2.4, "height": 1.6, "opacity": 128},
    {"name": "stepped", "file": "plain", "x": 0.5, "y": 7.3, "width": 1.2, "height": 0.8, "steps": 2.5,
     "repeats": 2, "spacing": [0.2, 0.15]},
    {"name": "cropped, turned and mirrored", "file": "plain", "x": 4.8, "y": 7.6, "width": 2.4, "height": 1.6,
     "crop": [0.25, 0.125, 0.5, 0.75], "turns": 3, "mirror": True},
]
CASES = [dict(case, x=MARGIN + round((case["x"] - MARGIN) * 360) / 360,
              y=MARGIN + round((case["y"] - MARGIN) * 360) / 360) for case in CASES]


def open_window_studio(case, printer, *programs):
    """Skips the test class `case` in a build without the layout program or on a machine without the programs its
    prints need, and else gives it a virtual display and a studio of `printer`, both closed after the class."""
    if not TOOL.exists():
        raise unittest.SkipTest("this build has no layout program")
    require_programs("Xvfb", "xdotool", "tificc", *programs)
    case.display = Display()
    case.addClassCleanup(case.display.close)
    case.studio = Studio(printer)
    case.addClassCleanup(case.studio.close)


def smooth_picture(width=1080, height=720):
    """Hues and lightness changing slowly across and down, nowhere near the paper's white; at 3 by 2 inches it has
    as many pixels as the print has dots, so that print and preview show it unscaled."""
    y, x = np.mgrid[0:height, 0:width].astype(np.float64)
    red = 40 + 170 * x / (width - 1)
    green = 200 - 150 * y / (height - 1)
    blue = 60 + 90 * (x + y) / (width + height - 2)
    return np.stack([red, green, blue], axis=-1).round().astype(np.uint8)


def pdf_page(path):
    """One page of 3 by 2 inches, all of it the smooth picture."""
    pdf = Pdf()
    picture = pdf.image(smooth_picture(), "/DeviceRGB")
    pdf.page("q 216 0 0 144 0 0 cm /I Do Q", box="0 0 216 144", resources=f"/XObject << /I {picture} >>")
    return pdf.save(path)


def paper_distance(shown):
    return np.linalg.norm(shown - lab(np.ones(3)), axis=-1)


class WindowPrint(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        if not TOOL.exists():
            raise unittest.SkipTest("this build has no layout program")
        require_programs("Xvfb", "xdotool", "tificc")
        cls.display = Display()

    @classmethod
    def tearDownClass(cls):
        cls.display.close()

    @classmethod
    def lay_out(cls, studio):
        """The whole layout, with crop marks."""
        adobe = (studio.colour / "AdobeRGB1998.icc").read_bytes()
        files = {"adobe": write_tiff(studio.scratch / "harbour.tif", smooth_picture(), profile=adobe),
                 "pdf": pdf_page(studio.scratch / "chart.pdf"),
                 "plain": write_tiff(studio.scratch / "plain.tif", smooth_picture(864, 576))}
        pictures = [dict({key: value for key, value in case.items() if key not in ("name", "file")},
                         path=str(files[case["file"]])) for case in CASES]
        return {"pictures": pictures, "text": TEXT, "crop_marks": True}

    @classmethod
    def print_in_window(cls, studio, layout, env=None, printer_profile=PRINTER_PROFILE):
        """Runs the window in the studio's data root and waits for the print; gives the tool's answer and the
        printed file."""
        prints = studio.scratch / "prints"
        prints.mkdir(exist_ok=True)
        request = {"printer": PRINTER, "printer_profile": str(studio.colour / printer_profile),
                   "print_to": str(prints), "folder": str(studio.scratch), **layout}
        run = subprocess.run([TOOL], input=json.dumps(request), capture_output=True, text=True, timeout=300,
                             env=cls.display.env(env or studio.env))
        assert run.returncode == 0, run.stdout + run.stderr
        return json.loads(run.stdout), prints

    @staticmethod
    def printed(studio, prints):
        left, log = studio.wait_for_queue()
        assert left == [], log
        [printed] = prints.iterdir()
        return printed

    @staticmethod
    def seen(studio, printed, profile=PRINTER_PROFILE):
        """The print through the monitor profile, as the preview shows the printer's colours, in CIELAB. The screen
        rounds the preview to 8 bits once; the print, already rounded to its file's depth, is not rounded again."""
        seen = studio.scratch / "seen.tif"
        subprocess.run(["tificc", "-w16", "-t1", f"-i{studio.colour / profile}", f"-o{studio.colour / MONITOR}",
                        printed, seen], check=True, capture_output=True)
        return lab(without_display_flare(unit(read_tiff(seen))))

    printed_pages = {}

    @classmethod
    def local_print(cls, profile=PRINTER_PROFILE):
        """The whole layout printed once for each printer profile to this computer's server: the tool's answer, the
        print and the canvas's drawing in CIELAB, and the printed file's pixels."""
        if profile not in cls.printed_pages:
            with Studio("epson3880") as studio:
                answer, prints = cls.print_in_window(studio, cls.lay_out(studio), printer_profile=profile)
                printed = cls.printed(studio, prints)
                drawn = lab(unit(np.asarray(Image.open(studio.scratch / "layout.png").convert("RGB"))))
                cls.printed_pages[profile] = answer, cls.seen(studio, printed, profile), drawn, read_tiff(printed)
        return cls.printed_pages[profile]

    def cases(self, profile):
        """Each block with its case, from the print through the profile; blocks go top of the stacking order first,
        the text before the pictures in the order laid out backwards."""
        answer, page, layout, _ = self.local_print(profile)
        self.assertEqual(page.shape, layout.shape)
        names = [Path(name).name for name in answer["files"]]
        self.assertEqual(names, ["TextRegion"] + [{"adobe": "harbour.tif", "pdf": "chart.pdf", "plain": "plain.tif"}[
            case["file"]] for case in reversed(CASES)])
        return list(zip(answer["blocks"][1:], answer["extents"][1:], reversed(CASES)))

    def test_the_print_button_prints_each_picture_and_its_crop_marks_where_the_canvas_shows_them(self):
        for profile in PRINTER_PROFILES:
            answer, page, layout, _ = self.local_print(profile)
            self.assertEqual(answer["intents"], 1, "the print intent dialog came up once")
            # Ink: anything off the paper's white, so that a preview smoothed or shifted past its box shows; marks:
            # dark strokes outside the copies.
            inked = [paper_distance(shown) > 1 for shown in (page, layout)]
            covered = np.zeros(page.shape[:2], bool)
            for left, top, width, height in answer["extents"]:
                covered[top:top + height, left:left + width] = True
            marks = [(shown[..., 0] < 50) & ~covered for shown in (page, layout)]
            for (left, top, width, height), _, case in self.cases(profile):
                for ink, mark, shown in zip(inked, marks, ("print", "canvas")):
                    with self.subTest(case["name"], printer_profile=profile, on=shown):
                        box = ink[top - 1:top + height + 1, left - 1:left + width + 1]
                        inside = box[1:-1, 1:-1]
                        self.assertTrue(inside[[0, -1]].all() and inside[:, [0, -1]].all())
                        # Round a single copy lies paper, but where its crop marks meet its corners.
                        if case.get("steps", 1) == 1 and case.get("repeats", 1) == 1:
                            box = box & ~near(mark, 1)[top - 1:top + height + 1, left - 1:left + width + 1]
                            self.assertFalse(box[[0, -1]].any() or box[:, [0, -1]].any())
            # Outside the copies only the crop marks show, on the same rows and columns, and the frame that the
            # canvas keeps round a text on the pixels just outside it.
            text = np.zeros_like(covered)
            left, top, width, height = answer["blocks"][0]
            text[top:top + height, left:left + width] = True
            with self.subTest("crop marks", printer_profile=profile):
                self.assertGreater(marks[0].sum(), 1000)
                for axis in 1, 0:
                    np.testing.assert_array_equal(*(np.flatnonzero(mark.any(axis=axis)) for mark in marks))
                self.assertLess((marks[0] ^ marks[1]).sum(), 0.02 * marks[0].sum())
                for ink in inked:
                    self.assertFalse((ink & ~covered & ~near(text, 1) & ~near(marks[1], 1)).any())

    def test_each_picture_prints_in_the_colours_of_the_preview(self):
        """Mean and 99th-percentile ΔE76 between print and canvas, one pixel in from the edges of each copy, where the
        canvas shows a picture and not the paper between the copies of a stepped one."""
        for profile in PRINTER_PROFILES:
            _, page, layout, _ = self.local_print(profile)
            for _, (left, top, width, height), case in self.cases(profile):
                inside = np.zeros(page.shape[:2], bool)
                inside[top + 1:top + height - 1, left + 1:left + width - 1] = True
                inside &= paper_distance(layout) > 10
                delta = np.linalg.norm(page - layout, axis=-1)[inside]
                mean, tail = delta.mean(), np.percentile(delta, 99)
                print(f"{profile}, {case['name']}: mean ΔE76 {mean:.3f}, 99th percentile {tail:.3f} over "
                      f"{delta.size} pixels")
                with self.subTest(case["name"], printer_profile=profile):
                    self.assertLess(mean, MEAN_DELTA_E)
                    self.assertLess(tail, TAIL_DELTA_E)

    def test_a_text_prints_its_letters_where_the_canvas_draws_them(self):
        for profile in PRINTER_PROFILES:
            answer, page, layout, _ = self.local_print(profile)
            left, top, width, height = answer["blocks"][0]
            strokes = [(shown[..., 0] < 50)[top:top + height, left:left + width] for shown in (page, layout)]
            with self.subTest(printer_profile=profile):
                self.assertGreater(strokes[0].sum(), 500)
                # The same strokes but along their edges, where the two smooth them differently.
                edges = near(strokes[1], 1) & near(~strokes[1], 1)
                self.assertEqual((strokes[0] ^ strokes[1])[~edges].sum(), 0)
                # Their first and last rows and columns within a pixel.
                for axis in 0, 1:
                    ends = [np.flatnonzero(stroke.any(axis=axis))[[0, -1]] for stroke in strokes]
                    self.assertLessEqual(np.abs(ends[0] - ends[1]).max(), 1, ends)

    @classmethod
    def remote_print(cls):
        """The layout sent once from a window whose printer is that of another data root's listener: the tool's
        answer, the window's data root, the other's, the number of the job there, and the job's files there as the
        window's print ended."""
        if not hasattr(cls, "_remote"):
            remote = Studio("epson3880")
            here = DataRoot()
            cls.addClassCleanup(remote.close)
            cls.addClassCleanup(here.close)
            (remote.colour / PRINTER_PROFILE).unlink()
            (remote.path / "settings.ini").write_text(f"[Spooler]\nTcpmuxAddress={REMOTE}\n")
            remote.start(PRODUCT / "spool/mux/tcpgate", stdin=subprocess.DEVNULL)
            wait_until(lambda: accepts(REMOTE, remote.port), "the listener")
            # This computer knows the printer as one of the other's, which prints to its own prints folder.
            here.install_printer(PRINTER, "epson3880", "127.0.0.1/9", remote_host=REMOTE)
            here.colour = here.path / "color"
            shutil.copytree(TEST_PROFILES, here.colour, dirs_exist_ok=True)
            layout = dict(cls.lay_out(here), print_to=str(remote.path / "prints" / "window"))
            answer, _ = cls.print_in_window(here, layout, dict(here.env, OV_TCPMUX_PORT=str(remote.port)))
            wait_until(lambda: list((remote.queue / "reqs").glob("d-*")) + list((remote.queue / "saved").glob("d-*")),
                       "the job")
            [job] = [path.name[2:] for folder in ("reqs", "saved") for path in (remote.queue / folder).glob("d-*")]
            arrived = {f"{folder}/{path.name}": path.read_bytes() for folder in ("imgs", "texts")
                       for path in (remote.queue / folder).iterdir()}
            cls._remote = answer, here, remote, job, arrived
        return cls._remote

    def test_the_same_job_to_another_computers_printer_brings_its_pictures_text_and_profile(self):
        answer, here, remote, job, arrived = self.remote_print()
        # Pictures numbered in block order over the blocks that name one, the text as the job's side file 0, the
        # printer profile that the other computer lacked.
        names = [Path(name).name for name in answer["files"]]
        self.assertEqual(names[0], "TextRegion")
        arrived = dict(arrived)
        text = arrived.pop(f"texts/t-{job}-0")
        self.assertTrue(text.startswith(b"%PDF"))
        self.assertEqual(arrived, {f"imgs/d-{job}-img{number}": (here.scratch / name).read_bytes()
                                   for number, name in enumerate(names[1:])})
        self.assertEqual((remote.colour / PRINTER_PROFILE).read_bytes(), (here.colour / PRINTER_PROFILE).read_bytes())

    def test_the_same_job_on_another_computers_printer_prints_the_same(self):
        _, _, remote, _, _ = self.remote_print()
        printed = self.printed(remote, remote.path / "prints" / "window")
        np.testing.assert_array_equal(read_tiff(printed), self.local_print()[3])

    def test_a_second_job_to_that_printer_finds_the_profile_there_and_does_not_send_it_again(self):
        _, here, remote, _, _ = self.remote_print()
        remote.wait_for_queue()
        profile = remote.colour / PRINTER_PROFILE
        sent = profile.stat().st_mtime_ns
        layout = dict(self.lay_out(here), print_to=str(remote.path / "prints" / "again"))
        self.print_in_window(here, layout, dict(here.env, OV_TCPMUX_PORT=str(remote.port)))
        printed = self.printed(remote, remote.path / "prints" / "again")
        self.assertEqual(profile.stat().st_mtime_ns, sent)
        np.testing.assert_array_equal(read_tiff(printed), self.local_print()[3])

    def test_a_server_that_cannot_start_is_told_in_the_progress_dialog_and_nothing_is_queued(self):
        studio = self.enterContext(Studio("epson3880"))
        # The window as it runs from a product folder that lacks the print server.
        elsewhere = studio.scratch / "elsewhere"
        (elsewhere / "tools").mkdir(parents=True)
        (elsewhere / "product").mkdir()
        tool = elsewhere / "tools" / TOOL.name
        # A link where the scratch folder is on the build's file system; a copy where it is not.
        try:
            tool.hardlink_to(TOOL)
        except OSError:
            shutil.copy2(TOOL, tool)
        for folder in "lib", "tmpl", "drivers", "filters":
            (elsewhere / "product" / folder).symlink_to(PRODUCT / folder)
        layout = self.lay_out(studio)
        layout["pictures"] = layout["pictures"][-1:]
        request = {"printer": PRINTER, "printer_profile": str(studio.colour / PRINTER_PROFILE),
                   "print_to": str(studio.scratch / "prints"), "folder": str(studio.scratch), **layout}
        run = subprocess.run([tool], input=json.dumps(request), capture_output=True, text=True, timeout=300,
                             env=self.display.env(studio.env))
        self.assertEqual(run.returncode, 1, run.stdout + run.stderr)
        [told] = json.loads(run.stdout)["messages"]
        self.assertTrue(told.startswith("Can't connect to local server..\nPrintClient: "), told)
        self.assertIn(str(elsewhere / "product" / "spool" / "ov_print_server"), told)
        self.assertEqual(list(studio.queue.glob("*/d-*")), [])
        self.assertFalse((studio.queue / "que").exists() and (studio.queue / "que").read_text())


def accepts(address, port):
    with socket.socket() as probe:
        return probe.connect_ex((address, port)) == 0


if __name__ == "__main__":
    unittest.main()
