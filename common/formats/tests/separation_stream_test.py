"""The layout program reads the PDF converter's separated planes as the converter writes them: a plane for each named
ink, 255 - round(255 t) over a patch of tint t, the names as the page spells them in UTF-8, and the two reports."""

import os
import shutil
import subprocess
import tempfile
import unittest
from pathlib import Path
from xml.etree import ElementTree

import numpy

from pdf_files import Pdf, spot
from product import PRODUCT, TOOLS

PROBE = TOOLS / "separation_stream_probe"
PDFRASTER = PRODUCT / "filters" / "pdfraster"
ACCENTED = 'Émail "$(x)'
# The same name as a PDF name object spells it: its UTF-8 bytes, with delimiters and blanks as #xx.
ACCENTED_IN_PDF = "#C3#89mail#20#22$#28x#29"
INKS = ["Cyan", "Magenta", "Yellow", "Black", "Gold", ACCENTED]


class SeparationStreams(unittest.TestCase):
    def setUp(self):
        self.folder = Path(tempfile.mkdtemp())
        self.addCleanup(shutil.rmtree, self.folder)
        # Eight patches of 9 x 24 points: the process inks, Gold at three tints and the accented spot.
        patches = ["0.6 0 0 0 k", "0 0.4 0 0 k", "0 0 1 0 k", "0 0 0 0.2 k",
                   "/Gold cs 0.25 scn", "/Gold cs 0.5 scn", "/Gold cs 1 scn", "/Accented cs 1 scn"]
        content = "".join(f"{paint} {9 * i} 0 9 24 re f " for i, paint in enumerate(patches))
        resources = (f"/ColorSpace << /Gold {spot('Gold', '0 0.2 0.9 0')} "
                     f"/Accented {spot(ACCENTED_IN_PDF, '0.5 0 0.5 0')} >>")
        self.pdf = Pdf().page(content, "0 0 72 24", resources).save(self.folder / "page.pdf")

    def converter_stream(self):
        arguments = ["-tn", "0", "-dpi", "72", "-contoursOff", "-separ", "-sendSpots"]
        for name in INKS:
            arguments += ["-sc", name]
        run = subprocess.run([PDFRASTER, *arguments, "-sid", "-ssl", self.pdf], capture_output=True, check=True,
                             env=dict(os.environ, ZEDIDIRI=str(self.folder)))
        return run.stdout

    def probe(self, stream, *options):
        return subprocess.run([PROBE, self.folder, *options], input=stream, capture_output=True)

    def test_planes_names_and_reports_come_as_the_converter_writes_them(self):
        run = self.probe(self.converter_stream())
        self.assertEqual(run.returncode, 0, run.stderr)
        columns, rows, count = map(int, run.stdout.split())
        self.assertEqual((columns, rows, count), (72, 24, 6))
        names = (self.folder / "names").read_bytes().decode("utf-8").split("\n")[:-1]
        self.assertEqual(names, INKS)

        planes = [numpy.frombuffer((self.folder / f"plane-{i}").read_bytes(), numpy.uint8).reshape(rows, columns)
                  for i in range(count)]
        # The middle of each patch, away from its edges: (plane, patch, tint).
        inked = {(0, 0): 0.6, (1, 1): 0.4, (2, 2): 1.0, (3, 3): 0.2, (4, 4): 0.25, (4, 5): 0.5, (4, 6): 1.0,
                 (5, 7): 1.0}
        for plane in range(count):
            for patch in range(8):
                tint = inked.get((plane, patch), 0.0)
                values = planes[plane][4:20, 9 * patch + 2 : 9 * patch + 7]
                with self.subTest(plane=INKS[plane], patch=patch):
                    self.assertLessEqual(numpy.abs(values.astype(int) - (255 - round(255 * tint))).max(), 1)

        labs = (self.folder / "labs").read_bytes().rstrip(b"\0")
        self.assertEqual([lab.get("Name") for lab in ElementTree.fromstring(labs)], ["Gold", ACCENTED])
        inks = (self.folder / "inks").read_bytes().rstrip(b"\0")
        self.assertEqual(ElementTree.fromstring(inks).tag, "Inks")

    def test_an_empty_short_or_oversized_stream_is_refused(self):
        stream = self.converter_stream()
        self.assertEqual(self.probe(b"").returncode, 1)
        # Cut in the header, the rows, the names and the reports.
        for length in [30, 48 + 100, len(stream) // 2, stream.index(b"Gold\n") + 2, len(stream) - 5]:
            with self.subTest(length=length):
                self.assertEqual(self.probe(stream[:length]).returncode, 1)
        self.assertEqual(self.probe(stream, "limit=1000").returncode, 3)


if __name__ == "__main__":
    unittest.main()
