"""Separation settings documents are plain XML that another parser reads: one Plane per screen, in the order of the
names' UTF-16 code units, with the angle and frequency in at most six significant digits."""

import shutil
import subprocess
import tempfile
import unittest
import xml.etree.ElementTree as ElementTree
from pathlib import Path

from product import TOOLS

PROBE = TOOLS / "separations_probe"


def code_units(name):
    return name.encode("utf-16-be")


class SeparationDocuments(unittest.TestCase):
    def setUp(self):
        self.folder = Path(tempfile.mkdtemp())
        self.addCleanup(shutil.rmtree, self.folder)

    def test_planes_parse_in_code_unit_order(self):
        planes = {
            "Yellow": (90, 45, 10),
            "Cyan": (22.5, 65, 10),
            "Magenta": (52.25, 133.333333, 3),
            "black": (7.5e-07, 1234567, 13),
            "Pantone 871 C": (0, 85, 9),
            "Ｆｕｌｌ": (15, 60, 10),
            "Spot \U0001F308": (30, 55, 13),
            "Émail & <Or>": (45, 100, 9),
        }
        document = self.folder / "screens"
        arguments = [f"{name}={a},{f},{c}" for name, (a, f, c) in planes.items()]
        subprocess.run([PROBE, str(document), *arguments], check=True)

        self.assertTrue(document.read_bytes().startswith(b'<?xml version="1.0" encoding="UTF-8"?>'))
        root = ElementTree.parse(document).getroot()
        self.assertEqual(root.tag, "Planes")
        names = [plane.find("name").text for plane in root]
        self.assertEqual(names, sorted(planes, key=code_units))
        # Code units and code points disagree here: the surrogates of the rainbow sort before the wide letters.
        self.assertLess(names.index("Spot \U0001F308"), names.index("Ｆｕｌｌ"))
        for plane in root:
            name = plane.find("name").text
            angle, frequency, code = planes[name]
            with self.subTest(name=name):
                self.assertEqual(plane.tag, "Plane")
                self.assertEqual(list(plane.attrib), ["angle", "frequency", "pattern"])
                self.assertEqual(plane.get("angle"), f"{angle:.6g}")
                self.assertEqual(plane.get("frequency"), f"{frequency:.6g}")
                self.assertEqual(plane.get("pattern"), str(code))

    def test_an_empty_document_has_its_root(self):
        document = self.folder / "empty"
        subprocess.run([PROBE, str(document)], check=True)
        root = ElementTree.parse(document).getroot()
        self.assertEqual((root.tag, len(root)), ("Planes", 0))

    def test_a_document_that_cannot_be_written_is_reported(self):
        result = subprocess.run([PROBE, str(self.folder / "missing" / "screens"), "Cyan=1,2,3"])
        self.assertEqual(result.returncode, 1)


if __name__ == "__main__":
    unittest.main()
