"""The layout program's built-in printer descriptions read as standard property lists, in the order and with the media
counts that their families' documentation gives, and the photo sizes' centimetre rows come back whole."""

import json
import plistlib
import subprocess
import unittest

import numpy

from data_root import DataRoot
from product import SOURCE, TOOLS

FOLDER = SOURCE / "orvalestra/printing/descriptions"
# File, the families that share it, its media count, and its options in order.
FEED = "Feed Adjust:-70,70,0"
CUT = "Cut Method:Normal,Single,Double"
TEXTS = [("10000_10600", [37, 53], 22, []), ("7600_9600", [50, 51], 28, []), ("type54", [54], 23, [FEED]),
         ("X800", [55], 40, [CUT, FEED]), ("2400", [56], 15, []), ("3800_3880", [57, 62], 12, [FEED]),
         ("X880", [58], 44, [CUT, FEED]), ("11880_X900", [59, 61], 34, [CUT, FEED]), ("2880_P600", [60, 73], 17, []),
         ("P800", [63], 13, [FEED]), ("X890", [64], 29, [CUT, FEED]),
         ("P7000_P5000", [65, 66, 67, 69, 74], 38, [CUT, FEED])]


class BuiltInDescriptions(unittest.TestCase):
    def test_each_text_is_a_standard_property_list_of_its_media(self):
        self.assertEqual(sorted(p.stem for p in FOLDER.glob("*.plist")), sorted(t[0] for t in TEXTS))
        for stem, _, count, options in TEXTS:
            with self.subTest(stem):
                raw = (FOLDER / f"{stem}.plist").read_bytes()
                self.assertIn(b'<!DOCTYPE plist PUBLIC "-//Apple//DTD PLIST 1.0//EN"', raw)
                self.assertIn(b"\n\t<key>Media</key>\n", raw, "indented with tabs")
                document = plistlib.loads(raw)
                self.assertEqual(list(document), ["ExtendedParams", "Media"])
                self.assertEqual(len(document["Media"]), count)
                self.assertEqual([p["Name"] for p in document["ExtendedParams"]], options)
                for medium in document["Media"]:
                    self.assertEqual(list(medium), ["Name", "SupportsPhoto", "SupportsMatte"])
        matte_only = plistlib.loads((FOLDER / "3800_3880.plist").read_bytes())["Media"][7]
        self.assertEqual(matte_only, {"Name": "Enhanced Matte", "SupportsPhoto": False, "SupportsMatte": True})

    def test_the_program_offers_each_familys_media(self):
        with DataRoot() as root:
            gateway = root.scratch / "standin_gateway"
            reply = root.scratch / "reply"
            gateway.write_text(f"#!/bin/sh\ncat '{reply}'\n")
            gateway.chmod(0o755)
            root.install_printer("Family", str(gateway), "127.0.0.1/9")
            for code in [62, 74, 68, 70]:
                data = bytearray(500)
                data[8:12] = (code << 8).to_bytes(4, "little")
                reply.write_bytes(bytes(data))
                state = json.loads(root.run(TOOLS / "printer_probe", "Family").stdout)
                text = next((t[0] for t in TEXTS if code in t[1]), None)
                expected = [m["Name"] for m in plistlib.loads((FOLDER / f"{text}.plist").read_bytes())["Media"]] \
                    if text else []
                self.assertEqual(state["built_in_media"], expected, code)

    def test_the_centimetre_photo_sizes_come_back_whole(self):
        sizes = json.loads(subprocess.run([TOOLS / "printer_probe", "--photo-sizes"], capture_output=True,
                                          check=True).stdout)
        self.assertEqual(len(sizes), 23)
        self.assertEqual((sizes[0][0], sizes[-1][0]), ('8"x 10"', "10 cm x 15 cm"))
        for name, width, height in sizes[20:]:
            centimetres = numpy.float32([width, height]) * numpy.float32(2.54)
            self.assertEqual(list(centimetres), [float(n) for n in name.replace("cm", "").split("x")], name)
            self.assertEqual(numpy.float32(width), numpy.float32(float(name.split()[0]) / 2.54))


if __name__ == "__main__":
    unittest.main()
