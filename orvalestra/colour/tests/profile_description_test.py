"""Profile records show the description that LittleCMS reads (through Pillow) for the profiles of the system, the
product and the tests, and for profiles made here with accented 'mluc' texts."""

import io
import struct
import subprocess
import tempfile
import unittest
from pathlib import Path

from PIL import ImageCms

from product import BUILD, PRODUCT, TOOLS

PROBE = TOOLS / "profile_probe"
SYSTEM_PROFILES = Path("/usr/share/color/icc")


def probe(paths):
    """(read, kind, description) for each path."""
    lines = subprocess.run([PROBE, *map(str, paths)], capture_output=True, text=True, check=True).stdout.splitlines()
    results = []
    for line in lines:
        read, kind, described = line.split(" ")
        results.append((read == "1", int(kind, 16), bytes.fromhex(described[1:]).decode("utf-8")))
    return results


def pillow_description(path):
    text = ImageCms.getProfileDescription(str(path))
    return text[:-1] if text.endswith("\n") else text


def shown(text):
    """An 'mluc' text as the catalogue shows it: Latin-1 as it is, every other UTF-16 unit as '?'."""
    return "".join(c if ord(c) < 0x100 else "?" * (len(c.encode("utf-16-be")) // 2) for c in text)


def tag_table_profile(tags, device_class=b"mntr", space=b"RGB ", version=0x04300000):
    """A profile by the ICC rules: header, tag table, tags on 4-byte boundaries."""
    table_end = 128 + 4 + 12 * len(tags)
    data = b""
    entries = b""
    for signature, body in tags:
        entries += struct.pack(">4sII", signature, table_end + len(data), len(body))
        data += body + bytes(-len(body) % 4)
    size = table_end + len(data)
    header = struct.pack(">I4sI4s4s4s12s4s", size, b"none", version, device_class, space, b"XYZ ", bytes(12), b"acsp")
    header += bytes(28) + struct.pack(">iii", 63190, 65536, 54061) + bytes(128 - 40 - 28 - 12)
    return header + struct.pack(">I", len(tags)) + entries + data


def mluc(records):
    body = struct.pack(">4sIII", b"mluc", 0, len(records), 12)
    offset = 16 + 12 * len(records)
    texts = b""
    for language, country, text in records:
        encoded = text.encode("utf-16-be")
        body += struct.pack(">2s2sII", language, country, len(encoded), offset + len(texts))
        texts += encoded
    return body + texts


def text_description(text):
    ascii_text = text.encode("ascii") + b"\0"
    return struct.pack(">4sII", b"desc", 0, len(ascii_text)) + ascii_text + struct.pack(">IIHB", 0, 0, 0, 0) + bytes(67)


def white_point():
    return struct.pack(">4sIiii", b"XYZ ", 0, 63190, 65536, 54061)


class ProfileDescriptions(unittest.TestCase):
    def compare(self, paths):
        self.assertTrue(paths)
        for path, (read, _, description) in zip(paths, probe(paths)):
            with self.subTest(path=str(path)):
                self.assertTrue(read)
                self.assertEqual(description, shown(pillow_description(path)))

    def test_profiles_of_the_system(self):
        paths = sorted(p for p in SYSTEM_PROFILES.rglob("*") if p.suffix.lower() in (".icc", ".icm"))
        # icc-profiles-free and colord-data, which scripts/bootstrap installs with the tests.
        self.assertTrue(any("colord" in str(p) for p in paths), "icc-profiles-free and colord-data are not installed")
        self.compare(paths)

    def test_profiles_of_the_product_and_the_tests(self):
        paths = sorted((PRODUCT / "tmpl" / "color").glob("*.ic*")) + sorted((BUILD / "test_profiles").glob("*.icm"))
        self.assertTrue(paths, "the build has made no profiles")
        self.compare(paths)

    def test_accented_and_other_texts_made_here(self):
        texts = [
            [(b"fr", b"FR", "Épreuve café crème ½ — déjà vu")],
            [(b"en", b"US", "Fine Art Bütten Matt"), (b"de", b"DE", "Büttenpapier")],
            [(b"pl", b"PL", "Łódź ñandú")],
            [(b"ja", b"JP", "写真 glossy")],
        ]
        with tempfile.TemporaryDirectory() as folder:
            paths = []
            for i, records in enumerate(texts):
                path = Path(folder) / f"made{i}.icc"
                path.write_bytes(tag_table_profile([(b"desc", mluc(records)), (b"wtpt", white_point())]))
                paths.append(path)
            path = Path(folder) / "version2.icc"
            path.write_bytes(tag_table_profile([(b"desc", text_description("Plain Old Print")),
                                                (b"wtpt", white_point())], b"prtr", b"CMYK", 0x02100000))
            paths.append(path)
            path = Path(folder) / "lcms_srgb.icc"
            path.write_bytes(ImageCms.ImageCmsProfile(ImageCms.createProfile("sRGB")).tobytes())
            paths.append(path)
            self.compare(paths)
            self.assertEqual(probe(paths[:1])[0][2], "Épreuve café crème ½ ? déjà vu")
            self.assertEqual(probe(paths[4:5])[0][:2], (True, 10))

            # Where LittleCMS looks for an English text, the record shows the first, whatever its language; a
            # character beyond the 16 bits is two units.
            path = Path(folder) / "first.icc"
            path.write_bytes(tag_table_profile([(b"desc", mluc([(b"pl", b"PL", "Łódź \U0001F5BC"),
                                                               (b"en", b"US", "Lodz")]))]))
            self.assertEqual(probe([path])[0][2], "?ód? ??")


if __name__ == "__main__":
    unittest.main()
