"""Template and linked-template documents, written and read through template_probe and judged by Python's plistlib
and by xmllint: their frame, types and values, the documents of another writer, the refusals of damaged ones, and a
save that cannot be made keeping the old file."""

import json
import os
import plistlib
import random
import struct
import subprocess
import tempfile
import unittest
from pathlib import Path

from product import TOOLS
from requirements import require_programs
from volumes import mount_private_volume


def f32(v):
    return struct.unpack("f", struct.pack("f", v))[0]


class Probe:
    def __init__(self, root):
        env = dict(os.environ, ZEDIDIRI=str(root), QT_QPA_PLATFORM="offscreen")
        self.process = subprocess.Popen([TOOLS / "template_probe"], stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                        text=True, env=env)

    def ask(self, **request):
        self.process.stdin.write(json.dumps(request) + "\n")
        self.process.stdin.flush()
        answer = json.loads(self.process.stdout.readline())
        assert "error" not in answer, answer
        return answer

    def close(self):
        self.process.stdin.close()
        self.process.wait(timeout=30)
        self.process.stdout.close()


def frame(x, y, w, h, group=-1, **fields):
    return {"x": x, "y": y, "width": w, "height": h, "groupReference": group, "frameColor": [10, 20, 30, 255],
            **fields}


POSTER = {
    "width": 12.5, "height": 18.2, "positionX": 3, "positionY": 4, "hasBackground": True,
    "background": {"type": 0, "alpha": 200, "frameWidth": 0.3, "extraLeft": 0.5, "extraTop": 0.25,
                   "extraRight": 0.5, "extraBottom": 1.1, "colour": [200, 100, 50, 128],
                   "matteColour": [1, 2, 3, 40]},
    "frames": [
        frame(0.5, 0.25, 5, 7.7, group=-1),
        frame(6.3, 0.25, 5.7, 3.3, group=0, hasBackground=True, backgroundExtraLeft=0.1, backgroundExtraTop=0.2,
              backgroundExtraRight=0.3, backgroundExtraBottom=0.4, backgroundFrameWidth=0.05, backgroundSolid=False,
              backgroundColor=[255, 0, 0, 255], matteColor=[0, 255, 0, 100], contentsMode=1, contentsRotate=3,
              borderImageName="Borders/Deckle édge.png"),
        frame(6.3, 4.4, 5.7, 3.3, group=0),
    ],
}


class Documents(unittest.TestCase):
    def setUp(self):
        require_programs("xmllint")
        self.root = Path(tempfile.mkdtemp())
        self.templates = self.root / "templates"
        self.linked = self.root / "linked"
        self.probe = Probe(self.root)
        self.addCleanup(self.probe.close)
        # The folders come with the probe's first look at them.
        self.probe.ask(op="find", name="x")
        self.probe.ask(op="find", name="x", linked=True)

    def write(self, record, name="Poster.xml"):
        path = self.templates / name
        self.assertEqual(self.probe.ask(op="write", record=record, path=str(path))["result"], 0)
        return path

    def read(self, path):
        return self.probe.ask(op="read", path=str(path))

    def test_a_written_template_is_a_property_list_of_float32_values(self):
        path = self.write(POSTER)
        data = path.read_bytes()
        self.assertTrue(data.startswith(b"<!DOCTYPE plist>\n<plist version=\"1\">\n <dict>\n  <key>"), data[:60])
        self.assertNotIn(b"<?xml", data)
        data.decode("utf-8")
        self.assertEqual(subprocess.run(["xmllint", "--noout", path], capture_output=True).returncode, 0)
        plist = plistlib.loads(data, fmt=plistlib.FMT_XML)
        self.assertEqual(list(plist), [
            "Template Width", "Template Height", "Template Position X", "Template Position Y", "Background Type",
            "Background Alpha", "Background Frame Width", "Background Extra Left", "Background Extra Top",
            "Background Extra Right", "Background Extra Bottom", "Background Solid", "Background Color red",
            "Background Color green", "Background Color blue", "Matte Color red", "Matte Color green",
            "Matte Color blue", "Matte Color alpha", "Frame_0", "Frame_1", "Frame_2"])
        for key, value in (("Template Width", 12.5), ("Template Height", 18.2), ("Background Frame Width", 0.3),
                           ("Background Extra Bottom", 1.1)):
            self.assertEqual(f32(plist[key]), f32(value), key)
            self.assertIsInstance(plist[key], float)
        self.assertEqual((plist["Template Position X"], plist["Template Position Y"]), (0, 0))
        self.assertEqual([plist[f"Background Color {c}"] for c in ("red", "green", "blue")], [200, 100, 50])
        self.assertEqual(plist["Matte Color alpha"], 40)
        self.assertEqual(plist["Background Solid"], 0)
        second = plist["Frame_1"]
        self.assertEqual(list(second), [
            "Group Reference", "Frame X", "Frame Y", "Frame Width", "Frame Height", "Frame Color red",
            "Frame Color green", "Frame Color blue", "Has Background", "Frame Contents Mode", "Frame Contents Rotate",
            "Background Extra Left", "Background Extra Top", "Background Extra Right", "Background Extra Bottom",
            "Background Frame Width", "Background Solid", "Background Color red", "Background Color green",
            "Background Color blue", "Matte Color red", "Matte Color green", "Matte Color blue", "Matte Color alpha",
            "Border Image"])
        self.assertEqual(f32(second["Frame Width"]), f32(5.7))
        self.assertEqual(second["Border Image"], "Borders/Deckle édge.png")
        self.assertEqual((second["Frame Contents Rotate"], second["Matte Color alpha"]), (3, 100))
        self.assertNotIn("Background Solid", plist["Frame_0"])

    def test_reopening_and_saving_changes_no_byte(self):
        path = self.write(POSTER)
        first = path.read_bytes()
        answer = self.read(path)
        self.assertEqual(answer["result"], 1)
        again = self.write(answer["record"], "Again.xml")
        self.assertEqual(again.read_bytes(), first)

    def test_another_writers_document_reads_to_its_values(self):
        # plistlib writes a Python int as <integer>: whole sizes still read as reals, and no frame is dropped.
        frames = {f"Frame_{n}": {"Frame X": x, "Frame Y": 1.5, "Frame Width": 2.25, "Frame Height": 3,
                                 "Group Reference": g, "Frame Color red": 7, "Unknown": "pair",
                                 "Has Background": True}  # a boolean is the wrong type: no background
                  for n, (x, g) in enumerate(((4.0, 1), (1, 1), (9.0, -1)))}
        document = {"Template Width": 10.1, "Template Height": 7, "Comment": ["an", "array"], **frames,
                    "Frame X": 99.0}
        text = plistlib.dumps(document, fmt=plistlib.FMT_XML)
        text = text.replace(b"<dict>", b"<dict><!-- written elsewhere -->", 1)
        path = self.templates / "Elsewhere.xml"
        path.write_bytes(text)
        answer = self.read(path)
        self.assertEqual(answer["result"], 1)
        record = answer["record"]
        self.assertEqual(record["name"], "Elsewhere.xml")
        self.assertEqual((record["width"], record["height"]), (f32(10.1), 7.0))
        self.assertFalse(record["hasBackground"])
        # Ungrouped first, then by y and x; colours start white.
        self.assertIn(b"<integer>7</integer>", text)
        self.assertEqual([(f["groupReference"], f["x"]) for f in record["frames"]], [(-1, 9.0), (1, 1.0), (1, 4.0)])
        self.assertEqual({(f["width"], f["height"]) for f in record["frames"]}, {(2.25, 3.0)})
        self.assertEqual(record["frames"][0]["frameColor"], [7, 255, 255, 255])
        self.assertFalse(any(f["hasBackground"] for f in record["frames"]))

    def test_what_the_format_fixes(self):
        plain = self.templates / "Plain.xml"
        plain.write_text('<!DOCTYPE plist><plist version="1"><dict><key>Template Width</key><real>4</real>'
                         '<key>Template Height</key><real>5</real></dict></plist>')
        record = self.read(plain)["record"]
        self.assertEqual((record["width"], record["height"], record["frames"], record["hasBackground"]),
                         (4.0, 5.0, [], False))

        cases = [  # background type, image path, keys that must be absent
            (2, "", ["Background Image", "Background Color red", "Matte Color red"]),
            (3, "/pictures/wall.tif", ["Background Image", "Background Color red", "Matte Color red"]),
        ]
        for kind, image, absent in cases:
            record = dict(POSTER, background=dict(POSTER["background"], type=kind, imagePath=image))
            plist = plistlib.loads(self.write(record).read_bytes(), fmt=plistlib.FMT_XML)
            for key in absent:
                self.assertNotIn(key, plist, kind)
        record = self.read(self.write(POSTER))["record"]
        self.assertEqual(record["background"]["colour"], [200, 100, 50, 255])
        self.assertTrue(record["background"]["hasPicture"])
        self.assertTrue(record["frames"][1]["hasBackgroundSvg"])

        wild = self.templates / "Wild.xml"
        wild.write_text('<!DOCTYPE plist><plist version="1"><dict><key>Template Width</key><real>4</real>'
                        '<key>Frame_7</key><dict><key>Frame Width</key><real>1</real><key>Frame Height</key>'
                        '<real>1</real><key>Frame Color red</key><integer>300</integer></dict></dict></plist>')
        reds = {self.read(wild)["record"]["frames"][0]["frameColor"][0] for _ in range(20)}
        self.assertTrue(all(0 <= red <= 255 for red in reds))
        self.assertGreater(len(reds), 1)

        # The template's own red, green and blue out of range are held to the range's ends; only its matte alpha is
        # drawn at random. Each colour starts opaque black.
        loud = self.templates / "Loud.xml"
        loud.write_text('<!DOCTYPE plist><plist version="1"><dict><key>Template Width</key><real>4</real>'
                        '<key>Background Type</key><integer>1</integer>'
                        '<key>Background Color red</key><integer>300</integer>'
                        '<key>Background Color green</key><integer>-5</integer>'
                        '<key>Matte Color blue</key><integer>256</integer>'
                        '<key>Matte Color alpha</key><integer>300</integer></dict></plist>')
        backgrounds = [self.read(loud)["record"]["background"] for _ in range(20)]
        self.assertEqual({tuple(b["colour"]) for b in backgrounds}, {(255, 0, 0, 255)})
        self.assertEqual({tuple(b["matteColour"][:3]) for b in backgrounds}, {(0, 0, 255)})
        alphas = {b["matteColour"][3] for b in backgrounds}
        self.assertTrue(all(0 <= alpha <= 255 for alpha in alphas))
        self.assertGreater(len(alphas), 1)

    def test_every_element_under_the_root_is_read(self):
        split = self.templates / "Split.xml"
        split.write_text('<!DOCTYPE plist><plist version="1"><dict><key>Template Width</key><real>4</real></dict>'
                         '<dict><key>Template Height</key><real>5</real><key>Frame_0</key><dict>'
                         '<key>Frame Width</key><real>1</real><key>Frame Height</key><real>2</real></dict></dict>'
                         '</plist>')
        record = self.read(split)["record"]
        self.assertEqual((record["width"], record["height"]), (4.0, 5.0))
        self.assertEqual([(f["width"], f["height"]) for f in record["frames"]], [(1.0, 2.0)])

        self.write(POSTER, "Poster.xml")
        self.write(dict(POSTER, width=3), "Card.xml")
        chain = self.linked / "Split.xml"
        chain.write_text('<!DOCTYPE plist><plist version="1"><dict><key>Name_0</key><string>Poster</string></dict>'
                         '<dict><key>Name_1</key><string>Card</string></dict></plist>')
        answer = self.probe.ask(op="read_linked", path=str(chain))
        self.assertEqual(answer["result"], 1)
        self.assertEqual([t["name"] for t in answer["templates"]], ["Poster.xml", "Card.xml"])

    def test_damaged_documents_are_refused(self):
        good = self.write(POSTER).read_text()
        frame_zero = good.replace("<real>5.7</real>", "<real>0</real>", 1)
        cases = {
            "truncated": good[:len(good) // 2],
            "no XML": "Template Width: 6",
            "no property list": '<html><dict><key>Template Width</key><real>4</real></dict></html>',
            "not a number": good.replace("<real>12.5</real>", "<real>nan</real>"),
            "no width": good.replace("<real>12.5</real>", "<real>0</real>"),
            "negative height": good.replace("<real>18.2</real>", "<real>-18.2</real>"),
            "infinite": good.replace("<real>18.2</real>", "<real>inf</real>"),
        }
        for name, text in cases.items():
            with self.subTest(name):
                path = self.templates / "Damaged.xml"
                path.write_text(text)
                self.assertEqual(self.read(path)["result"], 0)
        path = self.templates / "Thin.xml"
        path.write_text(frame_zero)
        answer = self.read(path)
        self.assertEqual(answer["result"], 1)
        self.assertEqual(len(answer["record"]["frames"]), 2)

    def test_a_name_finds_its_file(self):
        self.write(POSTER, "Poster.xml")
        self.write(POSTER, "Wall.XML")
        self.write(POSTER, "Twice.Xml")
        self.write(POSTER, "Twice.XML")
        find = lambda name: self.probe.ask(op="find", name=name)["path"]
        self.assertEqual(find("Poster"), str(self.templates / "Poster.xml"))
        self.assertEqual(find("Wall"), str(self.templates / "Wall.XML"))
        for name in ("poster", "Twice", "../templates/Poster", "", "Po\0ster"):
            self.assertEqual(find(name), "", name)

    def test_a_linked_template_reads_its_chain(self):
        self.write(POSTER, "Poster.xml")
        self.write(dict(POSTER, width=3), "Card.xml")
        path = self.linked / "Set.xml"
        self.assertEqual(self.probe.ask(op="write_linked", names=["Poster", "Card", "Poster"], path=str(path))
                         ["result"], 1)
        data = path.read_bytes()
        self.assertEqual(plistlib.loads(data, fmt=plistlib.FMT_XML), {"Name_0": "Poster", "Name_1": "Card", "Name_2": "Poster"})
        self.assertTrue(data.startswith(b"<!DOCTYPE plist>\n<plist version=\"1\">\n <dict>\n  <key>"), data[:60])
        self.assertNotIn(b"<?xml", data)
        lint = subprocess.run(["xmllint", "--noout", path], capture_output=True, text=True)
        self.assertEqual(lint.returncode, 0, lint.stderr)
        answer = self.probe.ask(op="read_linked", path=str(path))
        self.assertEqual(answer["result"], 1)
        self.assertEqual([t["name"] for t in answer["templates"]], ["Poster.xml", "Card.xml", "Poster.xml"])
        self.assertTrue(all(t["linkName"] == answer["name"] for t in answer["templates"]))
        self.assertRegex(answer["name"], r"^LinkedTmpl_\{[0-9a-f]{8}-([0-9a-f]{4}-){3}[0-9a-f]{12}\}$")

        # A chain that an earlier save wrote with the suffixes still reads.
        old = self.linked / "Old.xml"
        old.write_text('<!DOCTYPE plist><plist version="1"><dict><key>Name_0</key><string>Poster.xml</string>'
                       '</dict></plist>')
        self.assertEqual(self.probe.ask(op="read_linked", path=str(old))["result"], 1)

        for names in (["Poster", "Missing"], ["../templates/Poster"], []):
            with self.subTest(names):
                bad = self.linked / "Bad.xml"
                bad.write_bytes(plistlib.dumps({f"Name_{n}": name for n, name in enumerate(names)}))
                self.assertEqual(self.probe.ask(op="read_linked", path=str(bad))["result"], 0)

    def test_a_linked_name_that_is_no_base_name_writes_nothing(self):
        for names in (["Poster", "a/b"], ["Po\0ster"], [""]):
            path = self.linked / "Refused.xml"
            self.assertEqual(self.probe.ask(op="write_linked", names=names, path=str(path))["result"], 0)
            self.assertFalse(path.exists())


class FailedSaves(unittest.TestCase):
    """A save that cannot be made reports its failure and leaves the old file as it was."""

    def setUp(self):
        self.root = Path(tempfile.mkdtemp())
        self.folder = self.root / "templates"
        self.folder.mkdir()
        self.old = self.folder / "Poster.xml"
        self.old.write_bytes(b"the old document")
        (self.root / "linked").mkdir()
        self.old_chain = self.root / "linked" / "Set.xml"
        self.old_chain.write_bytes(b"the old chain")

    def saves(self):
        probe = Probe(self.root)
        self.addCleanup(probe.close)
        big = dict(POSTER, frames=[frame(i % 10, i // 10, 0.5, 0.5) for i in range(400)])
        return (probe.ask(op="write", record=big, path=str(self.old))["result"],
                probe.ask(op="write_linked", names=["Poster"] * 20000, path=str(self.old_chain))["result"])

    def test_a_read_only_folder(self):
        if os.geteuid() == 0:
            # Root writes into any folder whatever its modes: a volume mounted read-only stops it.
            for folder, old in ((self.folder, self.old), (self.root / "linked", self.old_chain)):
                content = old.read_bytes()
                mount_private_volume(self, folder, "1m")
                old.write_bytes(content)
                subprocess.run(["mount", "-o", "remount,ro", folder], check=True)
        else:
            for folder in (self.folder, self.root / "linked"):
                folder.chmod(0o555)
                self.addCleanup(folder.chmod, 0o755)
        self.assertEqual(self.saves(), (-1, 0))
        self.assertEqual(self.old.read_bytes(), b"the old document")
        self.assertEqual(self.old_chain.read_bytes(), b"the old chain")

    def test_a_full_disk(self):
        for folder, old in ((self.folder, self.old), (self.root / "linked", self.old_chain)):
            content = old.read_bytes()
            mount_private_volume(self, folder, "64k")
            old.write_bytes(content)
            filler = folder / "filler"
            with self.assertRaises(OSError), open(filler, "wb") as out:
                out.write(bytes(1 << 20))
        self.assertEqual(self.saves(), (-1, 0))
        self.assertEqual(self.old.read_bytes(), b"the old document")
        self.assertEqual(self.old_chain.read_bytes(), b"the old chain")


if __name__ == "__main__":
    unittest.main()
