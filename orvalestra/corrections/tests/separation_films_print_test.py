"""The films of a separated PDF page printed through the real print server, scheduler, engine and gateway: a page of
cyan, magenta, yellow and black patches, the spot "Gold" at 25, 50 and 100 % and a spot named with an accent, a quote
and a shell's substitution, separated as the separations window does, each plane placed as Apply places it with the
screen of "230 mesh" (46 lines an inch at 22.5 degrees, round dots). Each film covers its patches as the plane says,
is screened at that ruling and angle, lies in register with the others to a dot, and the accented spot prints."""

import json
import math
import subprocess
import unittest

import numpy as np

from printing import TEST_PROFILES, Studio, read_tiff
from product import PRODUCT, TOOLS

TOOL = TOOLS / "separation_films_tool"
ACCENTED = "\u00c9mail \"$(x)"
DPI = 360
# Patches of 24 points on a page of 144 x 72 points: (ink row, column, row, tint).
PATCHES = [(0, 0, 0, 1.0), (1, 1, 0, 1.0), (2, 2, 0, 1.0), (3, 3, 0, 1.0),
           (4, 0, 1, 0.25), (4, 1, 1, 0.5), (4, 2, 1, 1.0), (5, 3, 1, 1.0)]
PATCH = 24 / 72 * DPI


def patch_page():
    """The page, written as its bytes are: the spots as Separation colour spaces over DeviceCMYK."""
    def separation(name, tint):
        return (f"[/Separation /{name} /DeviceCMYK << /FunctionType 2 /Domain [0 1] /C0 [0 0 0 0] /C1 [{tint}] "
                "/N 1 >>]")
    content = ("1 0 0 0 k 0 36 24 36 re f 0 1 0 0 k 24 36 24 36 re f 0 0 1 0 k 48 36 24 36 re f "
               "0 0 0 1 k 72 36 24 36 re f /A cs 0.25 scn 0 0 24 36 re f 0.5 scn 24 0 24 36 re f 1 scn 48 0 24 36 re f "
               "/B cs 1 scn 72 0 24 36 re f")
    objects = ["<< /Type /Catalog /Pages 2 0 R >>", "<< /Type /Pages /Count 1 /Kids [3 0 R] >>",
               "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 144 72] /Contents 4 0 R /Resources << /ColorSpace << "
               f"/A {separation('Gold', '0 0.2 0.9 0')} /B {separation('#C3#89mail#20#22$#28x#29', '0.5 0 0.5 0')} "
               ">> >> >>",
               f"<< /Length {len(content)} >>\nstream\n{content}\nendstream"]
    pdf, offsets = b"%PDF-1.6\n", []
    for number, body in enumerate(objects, 1):
        offsets.append(len(pdf))
        pdf += f"{number} 0 obj\n{body}\nendobj\n".encode()
    table = len(pdf)
    pdf += f"xref\n0 {len(objects) + 1}\n0000000000 65535 f \n".encode()
    pdf += b"".join(f"{offset:010d} 00000 n \n".encode() for offset in offsets)
    pdf += f"trailer\n<< /Size {len(objects) + 1} /Root 1 0 R >>\nstartxref\n{table}\n%%EOF\n".encode()
    return pdf


def screen_peak(inked):
    """The strongest ruling of a halftoned patch: lines an inch and degrees from the horizontal, 0 to 90."""
    samples = inked.astype(float) - inked.mean()
    size = 512
    spectrum = np.abs(np.fft.rfft2(samples, s=(size, size)))
    spectrum[0, 0] = 0
    down, across = np.unravel_index(np.argmax(spectrum), spectrum.shape)
    down = down - size if down > size // 2 else down
    return math.hypot(across, down) / size * DPI, math.degrees(math.atan2(-down, across)) % 90


def patch_box(column, row, turns):
    """A patch's pixels on its film, [left, top, right, bottom), the page turned counter-clockwise `turns` times."""
    left, top = round(column * PATCH), round(row * 1.5 * PATCH)
    right, bottom = round((column + 1) * PATCH), round((row + 1) * 1.5 * PATCH)
    return (top, 2 * DPI - right, bottom, 2 * DPI - left) if turns % 2 else (left, top, right, bottom)


def print_films(turns, films=6, **grayscale):
    """The printed sheet's inked dots and the tool's answer, the page's planes placed turned `turns` times, or its
    grayscale film when `grayscale` gives the tool's gray profiles and the dot gain chosen."""
    with Studio("epson3880") as studio:
        page = studio.scratch / "patches.pdf"
        page.write_bytes(patch_page())
        prints = studio.scratch / "prints"
        prints.mkdir()
        request = {"pdf": str(page), "spots": ["Gold", ACCENTED], "turns": turns, "mesh": 46,
                   "filters": str(PRODUCT / "filters"), "print_to": str(prints), "folder": str(studio.scratch),
                   **grayscale}
        # In the data root, whose default profiles the converter renders a page's process colours through, as the
        # engine does.
        answer = json.loads(subprocess.run([TOOL], input=json.dumps(request), capture_output=True, text=True,
                                           check=True, env=studio.env).stdout)
        if "view" in answer:
            answer["view"] = np.fromfile(answer["view"], np.uint8).reshape(answer["view_height"],
                                                                            answer["view_width"])
        job = (studio.scratch / "job.txt").read_text(encoding="utf-8")
        assert job.count("HALFTONE_PARAMS: 10 46 22.5\n") == films, job
        studio.print_through_queue(job.encode("utf-8"))
        [printed] = prints.iterdir()
        return read_tiff(printed)[..., :3].min(axis=2) < 128, answer


class SeparationFilmsPrint(unittest.TestCase):
    def test_each_film_prints_its_plane_screened_at_the_mesh_and_in_register(self):
        for turns in (0, 1):
            with self.subTest(turns=turns):
                self.check_films(turns)

    def check_films(self, turns):
        inked, answer = print_films(turns)
        films = answer["planes"]
        self.assertEqual([film["name"] for film in films], ["Cyan", "Magenta", "Yellow", "Black", "Gold", ACCENTED])
        for plane, film in enumerate(films):
            left, top, width, height = (film[key] for key in ("left", "top", "width", "height"))
            self.assertEqual((width, height), (DPI, 2 * DPI) if turns % 2 else (2 * DPI, DPI))
            own = inked[top:top + height, left:left + width]
            boxes = [(patch_box(column, row, turns), tint) for ink, column, row, tint in PATCHES if ink == plane]
            outside = np.ones_like(own)
            with self.subTest(film=film["name"]):
                # Away from its patches' edges a film covers each patch as its tint says, within 3 %, and nothing else.
                for (x0, y0, x1, y1), tint in boxes:
                    self.assertAlmostEqual(own[y0 + 8:y1 - 8, x0 + 8:x1 - 8].mean(), tint, delta=0.03)
                    outside[y0:y1, x0:x1] = False
                self.assertEqual(own[outside].sum(), 0, "ink outside the film's patches")
                # A solid patch is in register with the page to a dot on every side but one where a lighter patch
                # of the same ink adjoins, whose screen dots stand against it.
                solid = next(box for box, tint in boxes if tint == 1)
                rows, columns = np.nonzero(own)
                near = (columns >= solid[0] - 4) & (columns < solid[2] + 4) & (rows >= solid[1] - 4) & \
                       (rows < solid[3] + 4)
                found = (columns[near].min(), rows[near].min(), columns[near].max() + 1, rows[near].max() + 1)
                for side in range(4):
                    adjoined = any(box != solid and box[(side + 2) % 4] == solid[side] for box, tint in boxes)
                    if not adjoined:
                        self.assertLessEqual(abs(found[side] - solid[side]), 1, f"{found} against {solid}")
        # The half-tint of Gold shows the screen: 46 lines an inch at 22.5 degrees (or its right angle).
        gold = films[4]
        x0, y0, x1, y1 = patch_box(1, 1, turns)
        half = inked[gold["top"] + y0 + 4:gold["top"] + y1 - 4, gold["left"] + x0 + 4:gold["left"] + x1 - 4]
        ruling, angle = screen_peak(half)
        self.assertAlmostEqual(ruling, 46, delta=1.5)
        self.assertAlmostEqual(angle, 22.5, delta=1.5)

    def test_a_grayscale_film_prints_through_the_dot_gain_chosen_as_the_view_shows_it(self):
        # The page's gray source profile is a gray printer profile too, and listed first: the film must still take
        # the one chosen in the view, whose dots spread and so print the middle tones far lighter.
        profiles = [str(TEST_PROFILES / name) for name in ("gray_lab_printer.icm", "gray_dot_gain_printer.icm")]
        inked, answer = print_films(0, films=1, gray_profiles=profiles, dot_gain="Test Gray Printer With Dot Gain")
        [film] = answer["planes"]
        self.assertEqual(film["name"], "Grayscale")
        view = answer["view"]
        self.assertEqual(view.shape, (DPI, 2 * DPI))
        own = inked[film["top"]:film["top"] + film["height"], film["left"]:film["left"] + film["width"]]
        self.assertEqual(own.shape, view.shape)
        tones = []
        for _, column, row, _ in PATCHES:
            x0, y0, x1, y1 = patch_box(column, row, 0)
            shown = 1 - view[y0 + 8:y1 - 8, x0 + 8:x1 - 8].mean() / 255
            tones.append(shown)
            with self.subTest(patch=(column, row)):
                # The screened film covers each patch as the view's plane says it will, within 3 %.
                self.assertAlmostEqual(own[y0 + 8:y1 - 8, x0 + 8:x1 - 8].mean(), shown, delta=0.03)
        # Middle tones among the patches, where the two profiles part most.
        self.assertTrue(any(0.15 < tone < 0.85 for tone in tones), tones)


if __name__ == "__main__":
    unittest.main()
