"""The colour tools' property-list documents (global toning, tint ranges, corrections) are exactly the text that their
rules give, which other parsers read to the same values; odd, broken and oversized files change nothing."""

import json
import os
import plistlib
import random
import re
import shutil
import subprocess
import tempfile
import unittest
import xml.etree.ElementTree as ElementTree
from pathlib import Path

import numpy as np

from product import TOOLS

PROBE = TOOLS / "tints_probe"


def shortest(value, kind):
    """The shortest text that reads back as the same number of that kind; plain unless the exponent form is shorter."""
    number = kind(value)
    # Of the plain forms of a whole number, all equally long, the exact one is nearest.
    plain = str(int(number)) if number == int(number) else np.format_float_positional(number, unique=True, trim="-")
    exponent = np.format_float_scientific(number, unique=True, trim="-", exp_digits=2)
    return plain if len(plain) <= len(exponent) else exponent


def document(entries, line_end):
    """The shared form: DOCTYPE, root, one dict indented by one space a level, each key followed by its value."""
    lines = ["<!DOCTYPE plist>", '<plist version="1">', " <dict>"]
    for key, kind, text in entries:
        lines += [f"  <key>{key}</key>", f"  <{kind}>{text}</{kind}>"]
    lines += [" </dict>", "</plist>"]
    return (line_end.join(lines) + line_end).encode("ascii")


def toning_entries(lab, blend, split):
    entries = [(f"Global_Tint_Lab_{i}", "real", shortest(v, np.float32)) for i, v in enumerate(lab)]
    return entries + [("Global_Tint_Blend", "integer", str(blend)),
                      ("Global_Tint_Split", "boolean", "true" if split else "false")]


def tints_entries(ab, count, left, right):
    entries = [(f"AB_{i}", "integer", str(ab[i])) for i in range(2 * count + 2)]
    if count >= 2:
        entries.append(("HandleLeft", "real", shortest(left, np.float32)))
    if count == 3:
        entries.append(("HandleRight", "real", shortest(right, np.float32)))
    return entries


CURVES = ["Grad", "Red", "Green", "Blue", "Black"]
CHANNELS = ["Red", "Green", "Blue"]


def corrections_entries(record):
    wide = lambda v: shortest(np.float64(np.float32(v)), np.float64)
    entries = [("Saturation", "real", wide(record["saturation"]))]
    for table, values in (("ColorData", record["color"]), ("PastelData", record["pastel"])):
        for channel, name in enumerate(CHANNELS):
            entries += [(f"{name}{table}_{i}", "real", wide(values[channel][i])) for i in range(6)]
    for name, knots in zip(CURVES, record["curves"]):
        entries.append((f"{name}KnotsNumber", "integer", str(len(knots))))
        for axis, suffix in ((0, "X"), (1, "Y")):
            entries.append((f"{name}Knots{suffix}Str", "string",
                            "".join("%g " % float(np.float32(knot[axis])) for knot in knots)))
    return entries


FRESH_CORRECTIONS = {"saturation": 1, "color": [[0] * 6] * 3, "pastel": [[0] * 6] * 3,
                     "curves": [[[0, 0], [0.5, 0.5], [1, 1]]] * 5}
ODD_CORRECTIONS = {
    "saturation": 1.3,
    "color": [[0.3, -0.125, 1e-7, 0, 2.5, -1], [0.1, 0.2, 0.7, 1e21, 0, -0.0], [0] * 6],
    "pastel": [[0] * 6, [0.25, 0, 0, 0, 0, 0.7], [123456.789, 0, 0, 0, 0, 3.4e-5]],
    "curves": [[[0, 0.05], [1 / 3, 0.4], [0.7, 0.81], [1, 1]], [[0.1, 0], [0.9, 1]],
               [[1, 0], [0.5, 0.25], [0, 1]], [[i / 16, (i / 16) ** 2] for i in range(17)], [[0, 0], [1, 1e-5]]],
}


class TintsDocuments(unittest.TestCase):
    def setUp(self):
        self.folder = Path(tempfile.mkdtemp())
        self.addCleanup(shutil.rmtree, self.folder)
        self.environment = dict(os.environ)

    def probe(self, *arguments, check=True):
        return subprocess.run([PROBE, *map(str, arguments)], env=self.environment, capture_output=True, text=True,
                              check=check, timeout=60)

    def read(self, command, path, *more):
        return json.loads(self.probe(command, path, *more).stdout)

    def assert_other_parsers_agree(self, path, expected):
        """xmllint accepts the file; plistlib reads the values that ElementTree does not need to."""
        subprocess.run(["xmllint", "--noout", str(path)], check=True)
        text = path.read_bytes().replace(b"\r\n", b"\n")
        # plistlib has no "boolean": those pairs are read with ElementTree.
        children = list(ElementTree.fromstring(text.split(b"\n", 1)[1]).find("dict"))
        booleans = {key.text: value.text for key, value in zip(children[0::2], children[1::2])
                    if value.tag == "boolean"}
        text = re.sub(rb"  <key>[^<]*</key>\n  <boolean>[^<]*</boolean>\n", b"", text)
        values = plistlib.loads(text, fmt=plistlib.FMT_XML)
        for key, kind, written in expected:
            if kind == "boolean":
                self.assertEqual(booleans[key], written, key)
            elif kind == "real":
                self.assertEqual(np.float32(values[key]), np.float32(float(written)), key)
            elif kind == "integer":
                self.assertEqual(values[key], int(written), key)
            else:
                self.assertEqual(values[key], written, key)

    def test_global_toning_is_its_rules_text_and_reads_back(self):
        cases = [
            ([75.82934, 0, 0, 75.82934, 0, 0], 50, False),
            ([60.5, -12.25, 1e-5, 99.84929, 3.3333333, -0.1], 0, True),
            ([1e8, -2.5e-7, 123456.7, 0, 1e21, 42], 100, True),
        ]
        for lab, blend, split in cases:
            with self.subTest(lab=lab):
                path = self.folder / "toning"
                self.probe("write-toning", path, json.dumps({"lab": lab, "blend": blend, "split": split}))
                expected = toning_entries(lab, blend, split)
                self.assertEqual(path.read_bytes(), document(expected, "\n"))
                self.assert_other_parsers_agree(path, expected)
                read = self.read("read-toning", path)
                self.assertTrue(read["ok"])
                self.assertEqual([np.float32(v) for v in read["lab"]], [np.float32(v) for v in lab])
                self.assertEqual((read["blend"], read["split"]), (blend, split))

    def test_tint_ranges_are_their_rules_text_on_both_scales(self):
        for scale, low, high in (("narrow", 0, 100), ("wide", -25, 125)):
            for count in range(4):
                with self.subTest(scale=scale, count=count):
                    ab = [low, high, 50, 7, 93, low + 1, high - 1, 49]
                    path = self.folder / f"tints-{scale}-{count}"
                    record = {"left": 0.3333, "right": 0.6666, "ab": ab, "count": count}
                    self.probe("write-tints", path, scale, json.dumps(record))
                    expected = tints_entries(ab, count, 0.3333, 0.6666)
                    self.assertEqual(path.read_bytes(), document(expected, "\n"))
                    self.assert_other_parsers_agree(path, expected)
                    read = self.read("read-tints", path, scale)
                    self.assertTrue(read["ok"])
                    self.assertEqual(read["count"], count)
                    # 50 percent is 0x8000 on both scales, and a percent 51.2 steps.
                    handles = [round(0x8000 + (p - 50) * 51.2) for p in ab[:2 * count + 2]]
                    self.assertEqual(read["ab"], handles + [0x8000] * (6 - 2 * count))

    def test_corrections_are_their_rules_text_with_cr_lf(self):
        for record in (FRESH_CORRECTIONS, ODD_CORRECTIONS):
            with self.subTest(saturation=record["saturation"]):
                path = self.folder / "corrections"
                self.probe("write-corrections", path, json.dumps(record))
                expected = corrections_entries(record)
                self.assertEqual(len(expected), 52)
                self.assertEqual(path.read_bytes(), document(expected, "\r\n"))
                self.assert_other_parsers_agree(path, expected)
                read = self.read("read-corrections", path)
                self.assertTrue(read["ok"])
                self.assertEqual(np.float32(read["saturation"]), np.float32(record["saturation"]))
                self.assertEqual(np.float32(read["color"]).tolist(), np.float32(record["color"]).tolist())
                self.assertEqual(np.float32(read["pastel"]).tolist(), np.float32(record["pastel"]).tolist())
                for want, got in zip(record["curves"], read["curves"]):
                    # A curve whose inputs fall is turned round when it is read.
                    want = sorted(want)
                    self.assertEqual(len(got), len(want))
                    np.testing.assert_allclose(got, want, rtol=1e-5, atol=1e-6)

    def test_a_comma_locale_writes_and_reads_the_same(self):
        locales = self.folder / "locales"
        locales.mkdir()
        made = subprocess.run(["localedef", "-i", "de_DE", "-f", "UTF-8", str(locales / "de_DE.UTF-8")],
                              capture_output=True)
        if made.returncode not in (0, 1) or not (locales / "de_DE.UTF-8").exists():
            self.fail(f"no German locale could be made ({made.stderr.decode(errors='replace').strip()}): localedef "
                      "takes it from the package locales, which scripts/bootstrap tests installs")
        plain = self.folder / "plain"
        self.probe("write-corrections", plain, json.dumps(ODD_CORRECTIONS))
        self.environment.update(LOCPATH=str(locales), LC_ALL="de_DE.UTF-8", LANG="de_DE.UTF-8")
        german = self.folder / "german"
        self.probe("write-corrections", german, json.dumps(ODD_CORRECTIONS))
        self.assertEqual(german.read_bytes(), plain.read_bytes())
        self.assertEqual(self.read("read-corrections", plain), self.read("read-corrections", german))
        toning = self.folder / "toning"
        self.probe("write-toning", toning, json.dumps({"lab": [60.5, -1.25, 2.5, 1, 2, 3], "blend": 7, "split": True}))
        self.assertIn(b"<real>-1.25</real>", toning.read_bytes())
        self.assertEqual(self.read("read-toning", toning)["lab"], [60.5, -1.25, 2.5, 1, 2, 3])

    def test_files_that_are_no_document_of_ours_change_nothing(self):
        readers = (("read-toning",), ("read-tints", "narrow"), ("read-corrections",))
        fresh = {}
        for reader in readers:
            fresh[reader] = self.read(reader[0], self.folder / "missing", *reader[1:])
            self.assertFalse(fresh[reader].pop("ok"))

        jpeg = self.folder / "picture.jpg"
        jpeg.write_bytes(b"\xff\xd8\xff\xe0\x00\x10JFIF\x00" + bytes(range(256)) * 64)
        # Well-formed and holding every key, but larger than any document of ours.
        large = self.folder / "large"
        large.write_bytes(b"<!--" + b" " * (2 << 20) + b"-->\n" +
                          document(toning_entries([1, 2, 3, 4, 5, 6], 9, True) + tints_entries([9] * 8, 3, 0.5, 0.7) +
                                   corrections_entries(ODD_CORRECTIONS), "\n"))
        for path in (jpeg, large):
            for reader in readers:
                with self.subTest(path=path.name, reader=reader[0]):
                    read = self.read(reader[0], path, *reader[1:])
                    self.assertFalse(read.pop("ok"))
                    self.assertEqual(read, fresh[reader])

        # A global toning is no tint ranges document, and the other way round; neither holds correction data.
        toning = self.folder / "toning"
        self.probe("write-toning", toning, json.dumps({"lab": [1, 2, 3, 4, 5, 6], "blend": 9, "split": True}))
        tints = self.folder / "tints"
        self.probe("write-tints", tints, "narrow", json.dumps({"left": 0.2, "right": 0.7, "ab": [9] * 8, "count": 3}))
        for path, reader in ((toning, readers[1]), (tints, readers[0]), (toning, readers[2]), (tints, readers[2])):
            with self.subTest(path=path.name, reader=reader[0]):
                read = self.read(reader[0], path, *reader[1:])
                self.assertFalse(read.pop("ok"))
                self.assertEqual(read, fresh[reader])

    def test_odd_curves_leave_the_curve_as_it_was(self):
        def corrections_with(count, xs, ys):
            return document([("RedKnotsNumber", "integer", str(count)), ("RedKnotsXStr", "string", xs),
                             ("RedKnotsYStr", "string", ys)], "\n")

        identity = [[0, 0], [0.5, 0.5], [1, 1]]
        cases = [
            ("no knots", 0, "", "", identity),
            ("one knot", 1, "0.5 ", "0.5 ", identity),
            ("eighteen", 18, "0 " * 18, "0 " * 18, identity),
            ("negative", -3, "0 1 ", "0 1 ", identity),
            ("repeated x", 3, "0 0.5 0.5 ", "0 0.5 1 ", identity),
            ("unordered x", 4, "0 0.6 0.4 1 ", "0 0.5 0.5 1 ", identity),
            ("x past 1", 2, "0 1.5 ", "0 1 ", identity),
            ("x not a number", 2, "0 nan ", "0 1 ", identity),
            ("short list", 4, "0 0.3 0.6 ", "0 0.2 0.4 ", identity),
            ("two rising", 2, "0.1 0.9", "0 1", [[0.1, 0], [0.9, 1]]),
            ("falling", 3, "1 0.5 0 ", "0 0.5 1 ", [[0, 1], [0.5, 0.5], [1, 0]]),
            ("seventeen", 17, " ".join(str(i / 16) for i in range(17)), " ".join("0.5" for _ in range(17)),
             [[i / 16, 0.5] for i in range(17)]),
        ]
        for what, count, xs, ys, expected in cases:
            with self.subTest(what):
                path = self.folder / "curve"
                path.write_bytes(corrections_with(count, xs, ys))
                read = self.read("read-corrections", path)
                self.assertTrue(read["ok"])
                np.testing.assert_allclose(read["curves"][1], expected, atol=1e-6)
                self.assertEqual(read["curves"][0], identity)

    def test_mutated_documents_keep_every_curve_usable(self):
        path = self.folder / "source"
        self.probe("write-corrections", path, json.dumps(ODD_CORRECTIONS))
        source = path.read_bytes()
        pieces = [b" ", b"0", b"-", b"9", b"e9", b"<", b"</string>", b"nan ", b"\x00", b"17", b"100000 "]
        generator = random.Random(20261229)
        mutant = self.folder / "mutant"
        for round_ in range(150):
            text = bytearray(source)
            for _ in range(generator.randint(1, 6)):
                at = generator.randrange(len(text))
                if generator.random() < 0.5:
                    del text[at:at + generator.randint(1, 8)]
                else:
                    text[at:at] = generator.choice(pieces)
            mutant.write_bytes(bytes(text))
            with self.subTest(round=round_):
                read = self.read("read-corrections", mutant)
                for knots in read["curves"]:
                    xs = [x for x, _ in knots]
                    self.assertTrue(2 <= len(knots) <= 17, knots)
                    self.assertTrue(all(0 <= x <= 1 for x in xs), knots)
                    self.assertTrue(all(b > a for a, b in zip(xs, xs[1:])), knots)

    def test_a_failed_write_reports_it_and_keeps_the_old_file(self):
        kept = self.folder / "kept"
        kept.mkdir()
        for command, arguments in (("write-toning", [json.dumps({"lab": [0] * 6, "blend": 1, "split": False})]),
                                   ("write-tints", ["narrow", json.dumps({"left": 0, "right": 0, "ab": [50] * 8,
                                                                           "count": 3})]),
                                   ("write-corrections", [json.dumps(FRESH_CORRECTIONS)])):
            with self.subTest(command):
                missing_folder = self.folder / "no" / "such" / "document"
                self.assertEqual(self.probe(command, missing_folder, *arguments, check=False).returncode, 1)
                self.assertFalse(missing_folder.exists())
                # A folder in the document's place cannot be replaced.
                self.assertEqual(self.probe(command, kept, *arguments, check=False).returncode, 1)
                self.assertTrue(kept.is_dir())
                self.assertEqual(self.probe(command, "", *arguments, check=False).returncode, 1)


if __name__ == "__main__":
    unittest.main()
