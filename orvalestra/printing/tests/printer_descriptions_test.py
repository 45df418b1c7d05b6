"""Printer descriptions that no built gateway answers yet, from stand-in gateways whose answers this test builds with
plistlib, ElementTree and struct: the printer state must read each kind as its rules say, keep nothing of an earlier
printer, and survive every broken answer with the reply's own lists."""

import base64
import json
import plistlib
import struct
import unittest
import xml.etree.ElementTree as ET

from data_root import DataRoot
from product import TOOLS

PROBE = TOOLS / "printer_probe"
BOTH_TOP_BITS = 0xC0000000


def f32(value):
    return struct.unpack("<f", struct.pack("<f", value))[0]


def reply(type_code, max_width=44.0, flags=BOTH_TOP_BITS, pages=(("Letter", 8.5, 11.0), ("A4", 8.27, 11.69)),
          qualities=("Draft", "Fine"), resolutions=(360, 720), dpi=720):
    data = bytearray(500)
    struct.pack_into("<III", data, 0, 0, flags, type_code << 8 | 3)
    struct.pack_into("<ff", data, 20, max_width, 100.0)
    struct.pack_into("<5I", data, 28, dpi, 1, 0, len(pages), len(qualities))
    for i, (name, width, length) in enumerate(pages):
        struct.pack_into("<ff", data, 48 + 8 * i, width, length)
        data[128 + 12 * i:128 + 12 * i + len(name)] = name.encode()
    for i, name in enumerate(qualities):
        data[248 + 12 * i:248 + 12 * i + len(name)] = name.encode()
    struct.pack_into(f"<{len(resolutions) + 1}I", data, 452, len(resolutions), *resolutions)
    return bytes(data)


def block(kind, body):
    """Kinds 9 and 10 count their body only."""
    size = len(body) if kind in (9, 10) else len(body) + 8
    return struct.pack("<II", size, kind) + body


def binary_664(page_names, pages, qualities, ink_sets, sources, margins, ranges, option):
    head = bytearray(42 * 4 - 8)
    struct.pack_into("<5I", head, 56 - 8, 0, 0, len(pages), len(qualities), len(ink_sets))
    struct.pack_into("<4I", head, 76 - 8, len(margins), len(ranges), len(sources), option)
    body = bytes(head) + b"".join(struct.pack("<ff", *p) for p in pages)
    body += b"".join(n.encode() + b"\0" for n in [*page_names, *qualities, *ink_sets, *sources])
    body += struct.pack(f"<{len(margins)}f", *margins)
    body += b"".join(struct.pack("<ff", *r) for r in ranges)
    return block(664, body)


def too_many_pages():
    """A whole block whose page count claims fifty."""
    data = bytearray(binary_664(["A"], [(8.0, 10.0)], [], [], [], [], [], 0))
    struct.pack_into("<I", data, 64, 50)
    return bytes(data)


def plist(document):
    return plistlib.dumps(document, fmt=plistlib.FMT_XML)


def xml_text(root):
    return ET.tostring(root, encoding="utf-8")


def sub(parent, tag, text=None, **attributes):
    element = ET.SubElement(parent, tag, attributes)
    if text is not None:
        element.text = str(text)
    return element


class StandIns(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.root = DataRoot()
        cls.addClassCleanup(cls.root.close)
        cls.count = 0

    def stand_in(self, reply_bytes, description=None, description_script=None):
        """Installs a printer whose gateway is a stand-in that answers with these bytes, and returns its name."""
        StandIns.count += 1
        name = f"StandIn{self.count}"
        folder = self.root.scratch / name
        folder.mkdir()
        (folder / "reply").write_bytes(reply_bytes)
        (folder / "description").write_bytes(description or b"")
        on_describe = description_script or f"cat '{folder / 'description'}'"
        script = folder / f"standin_gateway_{name}"
        script.write_text(f"#!/bin/sh\ncase \"$*\" in\n*-Q*) {on_describe} ;;\n*) cat '{folder / 'reply'}' ;;\nesac\n")
        script.chmod(0o755)
        self.root.install_printer(name, str(script), "127.0.0.1/9")
        return name

    def probe(self, *arguments):
        return json.loads(self.root.run(PROBE, *arguments).stdout)

    def test_kind_664_is_kind_6_with_a_longer_head(self):
        margins = [0.1, 0.2, 0.3, 0.4] * 4
        name = self.stand_in(reply(64), binary_664(["Roll 24"], [(24.0, 100.0)], ["Speed", "Quality"],
                                                   ["Photo", "Matte"], ["Roll", "Sheet"], margins,
                                                   [(23.9, 24.1)], 5))
        state = self.probe(name)
        self.assertEqual((state["page_size_names"], state["page_sizes"]), (["Roll 24"], [[24.0, 100.0]]))
        self.assertEqual(state["qualities"], ["Speed", "Quality"])
        self.assertEqual((state["ink_sets"], state["paper_sources"]), (["Photo", "Matte"], ["Roll", "Sheet"]))
        self.assertEqual(state["margins"], [f32(m) for m in margins])
        self.assertEqual(state["borderless_widths"], [[f32(23.9), f32(24.1)]])
        self.assertEqual(state["option_flags"], 5)

    def test_kind_7_margins_of_the_pro_1000_custom_size(self):
        pages = [{"Name": "Letter", "Width": 8.5, "Height": 11.0, "Margins": [0.1, 0.1, 0.1, 0.5]},
                 {"Name": "Too wide", "Width": 17.1, "Height": 22.0},
                 {"Name": "Just fits", "Width": 17.05, "Height": 22.0},
                 {"Width": 5.0, "Height": 7.0}]
        name = self.stand_in(reply(80, max_width=17.0),
                             block(7, plist({"PageSizes": pages, "Inksets": ["Photo", "Matte"],
                                             "PaperSources": ["Manual"], "MinimumLength": 4.0})))
        state = self.probe(name, "--custom", "8.5", "11")
        self.assertEqual(state["page_size_names"], ["Letter", "Just fits"])
        self.assertEqual(state["custom_margins"],
                         {"left": 0.25, "right": 0.25, "top": f32(0.118), "bottom": f32(0.197),
                          "width": 8.0, "height": f32(11 - f32(0.118) - f32(0.197))})
        self.assertAlmostEqual(state["custom_margins"]["height"], 10.685, places=5)
        self.assertEqual(state["minimum_length"], 4.0)
        self.assertEqual(state["ink_sets"], ["Photo", "Matte"])
        # Another family on a roll: the bottom margin leaves room for the cutter.
        other = self.stand_in(reply(65), block(7, plist({"PageSizes": pages[:1]})))
        self.assertEqual(self.probe(other)["catalogue_margins"][0]["bottom"], f32(0.12))

    def kind_8(self, **extra):
        medium = {"Name": "Luster", "Thickness": 300, "SupportsPhoto": True, "MarginsRoll": [0.12, 0.12, 0, 0.5],
                  "MarginsRollBorderless": [0, 0, 0, 0], "MarginsSheet": [0.12, 0.12, 0.12, 0.63]}
        document = {"PageSizes": [{"Name": "24 in", "Width": 24.15, "Height": 36.0},
                                  {"Name": "24.3 in", "Width": 24.3, "Height": 36.0}],
                    "Media": [medium], "Qualities": ["Fast", "Fine"], "BorderlessWidth": ["24"], **extra}
        return block(8, plist(document))

    def test_kind_8_margins_come_with_the_chosen_medium(self):
        name = self.stand_in(reply(90), self.kind_8(RollMarginsSetByPrinter=True, MinimumWidth=5.0))
        state = self.probe(name, "--centre", "--custom", "8", "10", "--media", "LUSTER")
        self.assertEqual(state["custom_size"], [8.0, 10.5])
        self.assertEqual(state["custom_margins"]["height"], 9.5)
        self.assertEqual((state["custom_margins"]["top"], state["custom_margins"]["bottom"]), (0.5, 0.5))
        self.assertEqual(state["qualities"], ["Fast", "Fine"])
        self.assertEqual(state["minimum_width"], 5.0)

        borderless = self.probe(name, "--borderless", "--media", "Luster")["catalogue_margins"]
        self.assertEqual(borderless[0]["left"], 0.0, "24.15 lies within 0.2 inch of 24")
        self.assertEqual(borderless[1]["left"], f32(0.12), "24.3 does not")

    def test_a_printer_after_another_keeps_none_of_its_values(self):
        first = self.stand_in(reply(90), self.kind_8(RollMarginsSetByPrinter=True, MinimumLength=30.0,
                                                     MinimumWidth=9.0))
        second = self.stand_in(reply(91), self.kind_8())
        state = self.probe(first, "--then", second)
        self.assertEqual(state["answers"], [True, True])
        self.assertEqual(state["minimum_width"], 1.0)
        self.assertEqual(state["minimum_length"], 1.0)

        canon = ET.Element("Query")
        sub(canon, "MinimumWidth", 10)
        sub(canon, "PrinterModel", 2)
        sub(sub(sub(canon, "Media"), "Medium"), "Name", "Gloss")
        media = canon.find("Media/Medium")
        sub(media, "InkSupported", "PBK")
        canon_a = self.stand_in(reply(81), block(9, xml_text(canon)))
        canon.remove(canon.find("MinimumWidth"))
        canon_b = self.stand_in(reply(81), block(9, xml_text(canon)))
        self.assertEqual(self.probe(canon_a, "--then", canon_b)["minimum_width"], 8.0)

    def test_kind_9_names_its_page_sizes_qualities_and_trays(self):
        query = ET.Element("Query", type="capabilities")
        sub(query, "InkSets", "Photo,Matte,GrayPhoto,GrayMatte", num="4")
        sizes = sub(query, "PageSizes", num="3")
        for size_name, width, height in [("custom_canon_210x297mm_blank25mm", 8.27, 11.69),
                                         ("iso_a1_594x841mm", 23.39, 33.11), ("na_arch-d_24x36in", 24, 36)]:
            size = sub(sizes, "PageSize")
            sub(size, "Name", size_name)
            sub(size, "Width", width)
            sub(size, "Height", height)
            sub(size, "SupportsBorderless", "TRUE")
        medium = sub(sub(query, "Media"), "Medium")
        sub(medium, "Name", "Photo Paper Pro")
        sub(medium, "InkSupported", "PBK")
        qualities = sub(medium, "Qualities")
        for quality in ["none", "Fine", "normal", "draft", "custom"]:
            sub(qualities, "Quality", quality)
        trays = sub(medium, "Trays")
        for tray in ["manual_1", "asf_1", "roll_1", "Manual_1"]:
            sub(trays, "Tray", tray)
        second = ET.Element("Query")
        sub(second, "InkSets", "One,Two", num="3")
        name = self.stand_in(reply(82), block(9, xml_text(query) + xml_text(second)))
        state = self.probe(name, "--media", "Photo Paper Pro")
        self.assertEqual(state["page_size_names"], ["A4 25mm margins", "A1", "Arch-d"])
        self.assertEqual(state["qualities"], ["Highest", "High", "Standard", "Custom"])
        self.assertEqual(state["paper_sources"], ["Manual", "ASF", "Roll_1", "Manual_1"])
        self.assertEqual(state["ink_sets"], ["Photo", "Matte", "GrayPhoto", "GrayMatte"], "num 3 does not match")
        self.assertEqual(state["borderless_widths"],
                         [[f32(w - 0.1), f32(w + 0.1)] for w in (8.27, 23.39, 24.0)])
        # Another letter case of the medium's name is no match.
        self.assertEqual(self.probe(name, "--media", "photo paper pro")["qualities"], [])

    def latex(self):
        query = ET.Element("Query")
        sets = sub(query, "InkSets")
        sub(sets, "InkSet", "Colour")
        sub(sub(query, "Trays"), "Tray", "Roll")
        size = sub(sub(query, "PageSizes"), "PageSize")
        sub(size, "Name", "24 x 36")
        sub(size, "Width", 24)
        sub(size, "Height", 36)
        media = sub(query, "Media")
        for medium_name in ["Vinyl", "Banner"]:
            medium = sub(media, "Medium")
            sub(medium, "Name", medium_name)
            sub(medium, "LoadedInPrinter", "TRUE")
            qualities = sub(medium, "Qualities")
            for quality_name in ["Fast", "Best"]:
                quality = sub(qualities, "Quality", Name=quality_name)
                sub(quality, "IccProfilePath", f"{medium_name}_{quality_name}.icc")
                settings = sub(quality, "Settings", num="2")
                sub(settings, "Setting", max="120", min="80", numericList="100", name="Temperature", units="C")
                sub(settings, "Setting", max="1", min="0", numericList="false", name="Dry", units="Bool")
        sub(sub(query, "Margins"), "Standard", left="0.2", right="0.2", top="0.1", bottom="0.5")
        return block(10, xml_text(query))

    def test_kind_10_margins_and_a_selection_that_survives_a_job_and_a_restart(self):
        name = self.stand_in(reply(70), self.latex())
        state = self.probe(name, "--centre", "--select-latex", "1", "1")
        self.assertEqual(state["catalogue_margins"][0],
                         {"left": f32(0.2), "right": f32(0.2), "top": 0.5, "bottom": 0.5,
                          "width": f32(24 - 2 * f32(0.2)), "height": 35.0})
        self.assertAlmostEqual(state["catalogue_margins"][0]["width"], 23.6, places=5)
        self.assertEqual(state["qualities"], ["Fast", "Best"], "the first medium's before the selection changed")
        selection = state["latex_selection"]
        written = ET.fromstring(f"<r>{selection}</r>")
        self.assertEqual(written.find("MediumName").text, "Banner")
        self.assertEqual(written.find("Quality").get("Name"), "Best")
        carried = base64.b64decode(base64.b64encode(selection.encode())).decode()
        self.assertEqual(self.probe(name, "--extra-xml", carried)["latex_selected"], [1, 1])
        self.assertEqual(self.probe(name)["latex_selected"], [0, 0])
        gone = selection.replace("Banner", "Canvas")
        self.assertEqual(self.probe(name, "--extra-xml", gone)["latex_selected"], [0, 0])

    def test_broken_answers_leave_the_replys_lists(self):
        cases = {
            "a block cut short": (block(6, bytes(200))[:120], "Done", ["Error: can't query printer driver."]),
            "counts past the end": (too_many_pages(), "Done", ["Error: can't query printer driver."]),
            "kind 3": (struct.pack("<II", 8, 3), "Done", []),
            "nothing at all": (b"", "Error: can't get data from the printer driver, it ended without writing an answer",
                               []),
        }
        for case, (description, result, criticals) in cases.items():
            with self.subTest(case):
                state = self.probe(self.stand_in(reply(61), description))
                self.assertEqual((state["result"], state["criticals"]), (result, criticals))
                self.assertEqual(state["page_size_names"], ["Letter", "A4"])
                self.assertEqual(state["qualities"], ["Draft", "Fine"])
                self.assertIsNone(state["ink_sets"])

    def test_a_printer_that_gives_no_reply_leaves_the_previous_one(self):
        good = self.stand_in(reply(61, qualities=("Only",)), struct.pack("<II", 8, 3))
        short = self.stand_in(reply(62)[:100])
        state = self.probe(good, "--then", short)
        self.assertEqual(state["answers"], [True, False])
        self.assertEqual(state["criticals"], ["Error: can't query printer driver."])
        self.assertEqual((state["type_code"], state["qualities"]), (61, ["Only"]))

        self.root.install_printer("Absent", str(self.root.scratch / "no_such_gateway"), "127.0.0.1/9")
        state = self.probe("Absent")
        self.assertFalse(state["answered"])
        self.assertTrue(state["criticals"][0].startswith("Error: couldn't contact "), state["criticals"])
        everyone = json.loads(self.root.run(PROBE, "--all").stdout)
        self.assertIsNone(everyone["codes"])
        self.assertEqual(len(everyone["criticals"]), 1)

        with DataRoot() as root:
            for printer in (good, short):
                root.install_printer(printer, str(self.root.scratch / printer / f"standin_gateway_{printer}"),
                                     "127.0.0.1/9")
            everyone = json.loads(root.run(PROBE, "--all").stdout)
        self.assertIsNone(everyone["codes"])
        self.assertEqual(everyone["criticals"],
                         [f"{short}: Error: can't query printer driver. the printer's gateway gave no full answer"])


if __name__ == "__main__":
    unittest.main()
