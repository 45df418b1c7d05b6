"""A picture with a solid background, laid out as the canvas holds it and printed as Print queues it, through the real
print server, scheduler, engine and gateway to a TIFF file: the background's drawing travels with the job as its side
file and prints around the picture, in the box and the colour that the layout shows."""

import base64
import json
import subprocess
import unittest

import numpy as np
from PIL import Image

from picture_files import write_tiff
from printing import Studio, read_tiff
from product import TOOLS
from print_matches_layout_test import smooth_picture
from screen_colours import MEAN_DELTA_E, TAIL_DELTA_E, lab, unit, without_display_flare

TOOL = TOOLS / "page_job_tool"
PRINTER_PROFILE = "rgb_printer.icm"
MONITOR = "sRGB Color Space Profile.icm"
RED = [200, 30, 40]
REGION = {"x": 2.0, "y": 2.0, "width": 2.4, "height": 1.6, "background": {"colour": RED, "extra": 0.5}}


class DrawnBackgroundPrint(unittest.TestCase):
    def test_a_solid_background_prints_around_its_picture_as_the_layout_shows_it(self):
        with Studio("epson3880") as studio:
            monitor = studio.colour / MONITOR
            (studio.colour / "sRGB.icc").write_bytes(monitor.read_bytes())
            pixels = smooth_picture()
            tiff = write_tiff(studio.scratch / "picture.tif", pixels)
            prints = studio.scratch / "prints"
            prints.mkdir()
            request = {"picture": str(tiff), "width": pixels.shape[1], "height": pixels.shape[0],
                       "pixels": base64.b64encode(pixels.tobytes()).decode(),
                       "source_profile": str(studio.colour / "sRGB.icc"),
                       "printer_profile": str(studio.colour / PRINTER_PROFILE), "print_to": str(prints),
                       "folder": str(studio.scratch), "regions": [REGION]}
            answer = json.loads(subprocess.run([TOOL], input=json.dumps(request), capture_output=True, text=True,
                                               check=True).stdout)
            description = (studio.scratch / "job.txt").read_text()
            self.assertIn("FILENAME:MetaRegion\nFILETYPE:3\n", description)
            side = (studio.scratch / "side-0").read_bytes()
            self.assertTrue(side.startswith(b"%PDF-"))
            self.assertFalse((studio.scratch / "side-1").exists())
            # The first job of the data root: its side file waits in the queue folder as the client leaves it.
            studio.travelling_file("texts/t-1-0", side)
            self.assertEqual(studio.print_through_queue(description.encode()), 1)
            [printed] = prints.iterdir()
            seen = studio.scratch / "seen.tif"
            subprocess.run(["tificc", "-w16", "-t1", f"-i{studio.colour / PRINTER_PROFILE}", f"-o{monitor}", printed,
                            seen], check=True, capture_output=True)
            page = lab(without_display_flare(unit(read_tiff(seen))))
            layout = lab(unit(np.asarray(Image.open(studio.scratch / "layout.png").convert("RGB"))))
        self.assertEqual(page.shape, layout.shape)

        # Blocks go picture first, then its background.
        (left, top, width, height), (b_left, b_top, b_width, b_height) = answer["blocks"]
        self.assertEqual((b_width, b_height), (round((2.4 + 1.0) * 360), round((1.6 + 1.0) * 360)))
        band = np.zeros(page.shape[:2], bool)
        band[b_top + 1:b_top + b_height - 1, b_left + 1:b_left + b_width - 1] = True
        band[top - 1:top + height + 1, left - 1:left + width + 1] = False
        outside = np.ones(page.shape[:2], bool)
        outside[b_top - 2:b_top + b_height + 2, b_left - 2:b_left + b_width + 2] = False
        paper = lab(np.ones(3))
        for name, shown in ("print", page), ("layout", layout):
            with self.subTest(shown=name):
                # Inked all round the picture, and paper beyond the background's box.
                self.assertGreater(np.linalg.norm(shown[band] - paper, axis=-1).min(), 30)
                self.assertLess(np.linalg.norm(shown[outside] - paper, axis=-1).max(), 3)
        # The print shows the background's red evenly, and as the layout shows it through the printer's profile.
        printed = page[band]
        delta = np.linalg.norm(printed - layout[band], axis=-1)
        print(f"background as printed: L*a*b* {printed.mean(axis=0).round(2)}, as shown "
              f"{layout[band].mean(axis=0).round(2)}; ΔE76 mean {delta.mean():.3f}, 99th percentile "
              f"{np.percentile(delta, 99):.3f}")
        self.assertLess(np.linalg.norm(printed.mean(axis=0) - lab(np.array(RED) / 255.0)), 12)
        self.assertLess(printed.std(axis=0).max(), 0.5)
        self.assertLess(delta.mean(), MEAN_DELTA_E)
        self.assertLess(np.percentile(delta, 99), TAIL_DELTA_E)

if __name__ == "__main__":
    unittest.main()
