"""A page laid out in the layout program's real window on a virtual display and printed by the panel's Print button,
through the window's own print-server client, the real server, scheduler, engine and gateway to a TIFF file: a TIFF
whose embedded Adobe RGB profile applies, a PDF page and a text print where the canvas draws them and in the colours
its preview shows. The same job, sent to the printer of another data root's listener, travels with its pictures,
side file and profile and prints the same."""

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

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "shell" / "tests"))
from print_matches_layout_test import MEAN_DELTA_E, TAIL_DELTA_E, lab, near, unit, without_display_flare  # noqa: E402
from startup_test import Display  # noqa: E402

TOOL = TOOLS / "window_print_tool"
PRINTER_PROFILE = "rgb_printer.icm"
MONITOR = "sRGB Color Space Profile.icm"
REMOTE = "127.0.0.2"
# Inches: where the pictures and the text stand on the Letter page.
TIFF_AT = {"x": 0.5, "y": 0.5, "width": 3.0, "height": 2.0}
PDF_AT = {"x": 4.5, "y": 0.5, "width": 3.0, "height": 2.0}
TEXT = {"text": "Harbour", "x": 0.5, "y": 4.0, "width": 3.0, "height": 1.0}


def smooth_picture():
    """Hues and lightness changing slowly across and down, nowhere near the paper's white, with as many pixels as the
    print has dots, so that print and preview show them unscaled."""
    y, x = np.mgrid[0:720, 0:1080].astype(np.float64)
    red = 40 + 170 * x / 1079
    green = 200 - 150 * y / 719
    blue = 60 + 90 * (x + y) / 1798
    return np.stack([red, green, blue], axis=-1).round().astype(np.uint8)


def pdf_page(path):
    """One page of 3 by 2 inches, all of it the smooth picture."""
    pdf = Pdf()
    picture = pdf.image(smooth_picture(), "/DeviceRGB")
    pdf.page("q 216 0 0 144 0 0 cm /I Do Q", box="0 0 216 144", resources=f"/XObject << /I {picture} >>")
    return pdf.save(path)


class WindowPrint(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        if not TOOL.exists():
            raise unittest.SkipTest("this build has no layout program")
        for program in ("Xvfb", "xdotool", "tificc"):
            if not shutil.which(program):
                raise unittest.SkipTest(f"{program} is not installed")
        cls.display = Display()

    @classmethod
    def tearDownClass(cls):
        cls.display.close()

    @classmethod
    def lay_out(cls, studio):
        adobe = (studio.colour / "AdobeRGB1998.icc").read_bytes()
        tiff = write_tiff(studio.scratch / "harbour.tif", smooth_picture(), profile=adobe)
        pdf = pdf_page(studio.scratch / "chart.pdf")
        return {"pictures": [dict(TIFF_AT, path=str(tiff)), dict(PDF_AT, path=str(pdf))], "text": TEXT}

    @classmethod
    def print_in_window(cls, studio, layout, env=None):
        """Runs the window in the studio's data root and waits for the print; gives the tool's answer and the
        printed file."""
        prints = studio.scratch / "prints"
        prints.mkdir(exist_ok=True)
        request = {"printer": PRINTER, "printer_profile": str(studio.colour / PRINTER_PROFILE),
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
    def seen(studio, printed):
        """The print through the monitor profile, as the preview shows the printer's colours, in CIELAB."""
        seen = studio.scratch / "seen.tif"
        subprocess.run(["tificc", "-t1", f"-i{studio.colour / PRINTER_PROFILE}", f"-o{studio.colour / MONITOR}",
                        printed, seen], check=True, capture_output=True)
        return lab(without_display_flare(unit(read_tiff(seen))))

    @classmethod
    def local_print(cls):
        """The layout printed once to this computer's server: the tool's answer, the print and the canvas's
        drawing in CIELAB, and the printed file's pixels."""
        if not hasattr(cls, "_local"):
            with Studio("epson3880") as studio:
                answer, prints = cls.print_in_window(studio, cls.lay_out(studio))
                printed = cls.printed(studio, prints)
                layout = lab(unit(np.asarray(Image.open(studio.scratch / "layout.png").convert("RGB"))))
                cls._local = answer, cls.seen(studio, printed), layout, read_tiff(printed)
        return cls._local

    def boxes(self):
        answer, page, layout, _ = self.local_print()
        self.assertEqual(page.shape, layout.shape)
        # Blocks go top of the stacking order first: the text, the PDF page, the TIFF.
        self.assertEqual([Path(name).name for name in answer["files"]], ["TextRegion", "chart.pdf", "harbour.tif"])
        return answer["blocks"]

    def test_the_print_button_prints_each_picture_in_the_box_the_canvas_shows(self):
        answer, page, layout, _ = self.local_print()
        self.assertEqual(answer["intents"], 1, "the print intent dialog came up once")
        paper = lab(np.ones(3))
        inked = [np.linalg.norm(shown - paper, axis=-1) > 10 for shown in (page, layout)]
        _, *pictures = self.boxes()
        for (left, top, width, height), name in zip(pictures, ("PDF page", "TIFF")):
            for ink, shown in zip(inked, ("print", "canvas")):
                with self.subTest(name, on=shown):
                    box = ink[top - 1:top + height + 1, left - 1:left + width + 1]
                    self.assertTrue(box[1:-1, 1:-1].all())
                    self.assertFalse(box[[0, -1]].any() or box[:, [0, -1]].any())
        # Nothing prints outside the blocks, nor does the canvas draw anything there but the frame that it keeps
        # round a text on the pixels just outside it.
        covered = np.zeros(page.shape[:2], bool)
        for left, top, width, height in answer["blocks"]:
            covered[top:top + height, left:left + width] = True
        self.assertFalse(inked[0][~covered].any())
        self.assertFalse(inked[1][~near(covered, 1)].any())

    def colour_difference(self, block):
        """Mean and 99th-percentile ΔE76 between print and canvas, one pixel in from the block's edges."""
        _, page, layout, _ = self.local_print()
        left, top, width, height = self.boxes()[block]
        inside = np.s_[top + 1:top + height - 1, left + 1:left + width - 1]
        delta = np.linalg.norm(page[inside] - layout[inside], axis=-1)
        mean, tail = delta.mean(), np.percentile(delta, 99)
        print(f"block {block}: mean ΔE76 {mean:.3f}, 99th percentile {tail:.3f} over {delta.size} pixels")
        return mean, tail

    def test_a_tiff_with_its_embedded_adobe_rgb_profile_prints_in_the_colours_of_the_preview(self):
        mean, tail = self.colour_difference(2)
        self.assertLess(mean, MEAN_DELTA_E)
        self.assertLess(tail, TAIL_DELTA_E)

    def test_a_pdf_page_prints_in_the_colours_of_the_preview(self):
        mean, tail = self.colour_difference(1)
        self.assertLess(mean, MEAN_DELTA_E)
        self.assertLess(tail, TAIL_DELTA_E)

    def test_a_text_prints_its_letters_where_the_canvas_draws_them(self):
        _, page, layout, _ = self.local_print()
        left, top, width, height = self.boxes()[0]
        strokes = [(shown[..., 0] < 50)[top:top + height, left:left + width] for shown in (page, layout)]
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
        self.assertEqual([Path(name).name for name in answer["files"]], ["TextRegion", "chart.pdf", "harbour.tif"])
        arrived = dict(arrived)
        text = arrived.pop(f"texts/t-{job}-0")
        self.assertTrue(text.startswith(b"%PDF"))
        self.assertEqual(arrived, {f"imgs/d-{job}-img0": (here.scratch / "chart.pdf").read_bytes(),
                                   f"imgs/d-{job}-img1": (here.scratch / "harbour.tif").read_bytes()})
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
        tool.hardlink_to(TOOL)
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
