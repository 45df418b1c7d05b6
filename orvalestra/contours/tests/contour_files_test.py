"""Cipher texts and contour files against an independent reading: zlib, SHA-1 and CRC-16/X.25 decipher and make them,
and the documents inside parse as XML with every float as "%.8g" and the contours that are not cut left out."""

import hashlib
import json
import os
import random
import struct
import subprocess
import tempfile
import unittest
import xml.etree.ElementTree as ElementTree
import zlib
from pathlib import Path

import numpy as np

from product import TOOLS

TOOL = TOOLS / "contour_tool"
DEFAULT_KEY = 0x6A09E667F3BCC908
COMPRESSED, CHECKSUM, HASH = 1, 2, 4


def ask(request, data_root=None):
    env = dict(os.environ)
    if data_root:
        env["ZEDIDIRI"] = str(data_root)
    done = subprocess.run([TOOL], input=json.dumps(request), capture_output=True, text=True, check=True, env=env,
                          timeout=20)
    return json.loads(done.stdout)


def crc16_x25(data):
    crc = 0xFFFF
    for byte in data:
        crc ^= byte
        for _ in range(8):
            crc = (crc >> 1) ^ 0x8408 if crc & 1 else crc >> 1
    return crc ^ 0xFFFF


def key_bytes(key):
    return key.to_bytes(8, "little")


def encrypt(key, plain, compression=0, protection=1, salt=0x5A):
    payload, flags = plain, 0
    if compression in (0, 1):
        packed = struct.pack(">I", len(plain)) + zlib.compress(plain, 9)
        if compression == 1 or len(packed) < len(plain):
            payload, flags = packed, flags | COMPRESSED
    integrity = b""
    if protection == 1:
        integrity, flags = struct.pack(">H", crc16_x25(payload)), flags | CHECKSUM
    elif protection == 2:
        integrity, flags = hashlib.sha1(payload).digest(), flags | HASH
    body, out, previous = bytes([salt]) + integrity + payload, bytearray(), 0
    for i, byte in enumerate(body):
        previous = byte ^ key_bytes(key)[i % 8] ^ previous
        out.append(previous)
    return bytes([3, flags]) + bytes(out)


def decrypt(key, cipher):
    assert cipher[0] == 3
    flags, previous, body = cipher[1], 0, bytearray()
    for i, byte in enumerate(cipher[2:]):
        body.append(byte ^ previous ^ key_bytes(key)[i % 8])
        previous = byte
    payload = bytes(body[1:])
    if flags & CHECKSUM:
        stored, payload = struct.unpack(">H", payload[:2])[0], payload[2:]
        assert stored == crc16_x25(payload), "checksum"
    elif flags & HASH:
        stored, payload = payload[:20], payload[20:]
        assert stored == hashlib.sha1(payload).digest(), "hash"
    if flags & COMPRESSED:
        (length,), payload = struct.unpack(">I", payload[:4]), zlib.decompress(payload[4:])
        assert length == len(payload)
    return payload


class Cipher(unittest.TestCase):
    KEY = 0x0F1E2D3C4B5A6978

    def test_the_checksum_is_crc16_x25(self):
        self.assertEqual(crc16_x25(b"123456789"), 0x906E)

    def test_texts_decipher_both_ways(self):
        rng = random.Random(1)
        texts = [b"a", b"contour " * 40, bytes(rng.randrange(256) for _ in range(700))]
        for text in texts:
            for compression in (0, 1, 2):
                for protection in (0, 1, 2):
                    case = (len(text), compression, protection)
                    ours = ask({"do": "encrypt", "key": "%x" % self.KEY, "compression": compression,
                                "protection": protection, "text": text.hex()})
                    self.assertEqual(decrypt(self.KEY, bytes.fromhex(ours["text"])), text, case)
                    theirs = encrypt(self.KEY, text, compression, protection, salt=rng.randrange(256))
                    got = ask({"do": "decrypt", "key": "%x" % self.KEY, "text": theirs.hex()})
                    self.assertEqual((bytes.fromhex(got["text"]), got["error"]), (text, 0), case)

    def test_one_changed_byte_fails_the_check(self):
        for protection in (1, 2):
            cipher = bytearray(encrypt(self.KEY, b"contour " * 40, compression=1, protection=protection))
            for at in (2, 3, 10, len(cipher) // 2, len(cipher) - 1):
                changed = bytearray(cipher)
                changed[at] ^= 0x01
                got = ask({"do": "decrypt", "key": "%x" % self.KEY, "text": changed.hex()})
                self.assertEqual((got["text"], got["error"]), ("", 3), (protection, at))
        got = ask({"do": "decrypt", "key": "%x" % self.KEY, "text": "0302"})
        self.assertEqual(got["error"], 2)


def square(x, y, side, bulge=0.0):
    return [[x, y, bulge], [x + side, y, 0], [x + side, y + side, bulge], [x, y + side, 0]]


class ContourFiles(unittest.TestCase):
    POLYLINES = [square(0, 0, 200), square(300, 0, 40), square(0, 300, 200), square(500, 300, 120, 0.4142136)]
    PARAMETERS = {"Dpi": 64, "MinimalContourDiameter": 1.0, "Threshold": 0.95}
    FLOATS = ["x1", "y1", "x2", "y2", "x3", "y3", "bulge", "R", "cx", "cy", "theta1", "theta2"]

    def setUp(self):
        self.root = Path(self.enterContext(tempfile.TemporaryDirectory()))

    def request(self, what, **more):
        return {"do": what, "polylines": self.POLYLINES, "rejected": [2], "size": [800, 600],
                "parameters": self.PARAMETERS, **more}

    def stored_document(self, path, key):
        data = path.read_bytes()
        (length,) = struct.unpack(">I", data[:4])
        self.assertEqual(length, len(data) - 4)
        plain = decrypt(key, data[4:])
        self.assertEqual(plain[-1:], b"\0")
        return ElementTree.fromstring(plain[:-1].decode())

    def test_a_file_parses_after_deciphering(self):
        key = random.Random(2).getrandbits(64) | 1
        (self.root / "settings.ini").write_text("[Contours]\nDocumentKey=0x%X\n" % key)
        path = self.root / "shapes.ovcontour"
        self.assertTrue(ask(self.request("save", path=str(path)), self.root)["saved"])
        built = ask(self.request("build"))["entries"]
        root = self.stored_document(path, key)

        self.assertEqual(root.tag, "OrvalestraContour")
        self.assertEqual([child.tag for child in root],
                         ["type", "RefWidth", "RefHeight", "contours", "AssociatedContouringData"])
        self.assertEqual((root.findtext("RefWidth"), root.findtext("RefHeight")), ("800", "600"))
        # The rejected square and the one smaller than an inch at 64 pixels per inch are left out.
        stored = root.find("contours")
        kept = [entry for entry in built if entry["id"] in (0, 3)]
        self.assertEqual(stored.get("num"), "2")
        self.assertEqual([e.findtext("id") for e in stored.findall("ContourEntry")], [str(e["id"]) for e in kept])
        for element, entry in zip(stored.findall("ContourEntry"), kept):
            self.assertEqual(element.findtext("area"), "%.8g" % np.float32(entry["area"]))
            self.assertEqual(element.find("Segments").get("num"), str(len(entry["segments"])))
            for segment, values in zip(element.find("Segments").findall("Segment"), entry["segments"]):
                names = [child.tag for child in segment]
                self.assertEqual(names, self.FLOATS + ["m_uvects", "m_dx", "m_dy"])
                texts = [segment.findtext(n) for n in self.FLOATS]
                texts += [u.text for u in segment.find("m_uvects")] + [segment.findtext("m_dx"), segment.findtext("m_dy")]
                self.assertEqual(texts, ["%.8g" % np.float32(v) for v in values])
        parameters = root.find("AssociatedContouringData")
        self.assertEqual([child.tag for child in parameters],
                         ["MinimalContourDiameter", "IsWrap", "ExcludeInteriors", "Flags", "Threshold", "Dpi", "Notch",
                          "Offset", "ContourWidth", "ContourHeight"])
        self.assertEqual(parameters.findtext("Threshold"), "%.8g" % np.float32(0.95))
        self.assertEqual(parameters.findtext("IsWrap"), "false")

        back = ask({"do": "load", "path": str(path)}, self.root)
        self.assertTrue(back["read"])
        self.assertEqual([e["id"] for e in back["entries"]], [0, 3])
        other_root = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.assertFalse(ask({"do": "load", "path": str(path)}, other_root)["read"])

    def test_without_a_setting_the_product_key_holds(self):
        path = self.root / "default.ovcontour"
        self.assertTrue(ask(self.request("save", path=str(path)), self.root)["saved"])
        self.assertEqual(len(self.stored_document(path, DEFAULT_KEY).find("contours")), 2)

    def write_claim(self, path, count):
        entry = "<ContourEntry><Segments num=\"1\"><Segment><x1>1</x1></Segment></Segments></ContourEntry>"
        document = f"<OrvalestraContour><contours num=\"{count}\">{entry}</contours></OrvalestraContour>\0"
        cipher = encrypt(DEFAULT_KEY, document.encode(), compression=1, protection=2)
        path.write_bytes(struct.pack(">I", len(cipher)) + cipher)

    def test_a_claim_of_many_entries_is_refused_cheaply(self):
        path = self.root / "claim.ovcontour"
        self.write_claim(path, 2 ** 31)
        self.assertFalse(ask({"do": "load", "path": str(path)}, self.root)["read"])
        self.write_claim(path, 2 ** 31 - 1)
        back = ask({"do": "load", "path": str(path)}, self.root)
        self.assertTrue(back["read"])
        self.assertEqual(len(back["entries"]), 1)


if __name__ == "__main__":
    unittest.main()
