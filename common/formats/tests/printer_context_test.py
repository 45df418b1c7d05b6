"""Printer-context texts read the same here as in the product: a driver record of 220 bytes with its private options,
then the printer name and the port as counted UTF-16 texts, all as hexadecimal with the low half of each byte first."""

import json
import struct
import subprocess
import unittest

from product import TOOLS

TOOL = TOOLS / "printer_context_tool"
PUBLIC = struct.Struct("<64sHHHHI8h5h64sH13I")


def to_text(block):
    return "".join("%X%X" % (byte & 0xF, byte >> 4) for byte in block)


def from_text(text):
    assert len(text) % 2 == 0
    return bytes(int(text[i + 1] + text[i], 16) for i in range(0, len(text), 2))


def utf16_field(text, units):
    data = text.encode("utf-16-le")
    return data + bytes(2 * units - len(data))


def counted(text):
    data = (text + "\0").encode("utf-16-le")
    return struct.pack("<I", len(data)) + data


def options_bytes(options):
    return b"".join(f"{name}={value}".encode() + b"\0" for name, value in options)


def split_block(block):
    """The driver record, the private bytes, the name and the port."""
    size, extra = struct.unpack_from("<HH", block, 68)
    record, private = block[:size], block[size:size + extra]
    at = size + extra
    names = []
    for _ in range(2):
        (length,) = struct.unpack_from("<I", block, at)
        names.append(block[at + 4:at + 4 + length].decode("utf-16-le"))
        at += 4 + length
    assert at == len(block)
    return record, private, names[0], names[1]


def tool(*args, text=None):
    return subprocess.run([TOOL, *args], input=text, capture_output=True, text=True, check=True).stdout


class PrinterContextText(unittest.TestCase):
    def test_product_text_decodes_here(self):
        # The one option fills exactly the 1000 private bytes.
        options = [("x", "v" * 997)]
        text = tool("encode", "P1", "USB001", *(f"{n}={v}" for n, v in options))
        self.assertEqual(len(text), 2496)
        block = from_text(text)
        self.assertEqual(len(block), 1248)
        record, private, name, port = split_block(block)
        self.assertEqual((name, port), ("P1\0", "USB001\0"))
        self.assertEqual(private, options_bytes(options))
        fields = PUBLIC.unpack(record)
        self.assertEqual(fields[0].decode("utf-16-le").rstrip("\0"), "P1")
        self.assertEqual(fields[3:5], (220, 1000))
        self.assertEqual(fields[5], 0xE)  # paper size, length and width are set
        orientation, paper_size, length, width, scale, copies = fields[6:12]
        self.assertEqual((paper_size, length, width, copies), (0, 2794, 2159, 2))

    def test_text_made_here_decodes_in_the_product(self):
        options = [("media", "A4"), ("ColorModel", "Gray"), ("Résolution", "720x720dpi")]
        private = options_bytes(options)
        record = PUBLIC.pack(utf16_field("Épreuve", 32), 0x401, 7, 220, len(private), 0x8000F, 1, 9, 2970, 2100,
                             100, 1, 15, -4, 2, 1, 720, 0, 1, utf16_field("A4", 32), 0, *([0] * 12), 0x12345678)
        self.assertEqual(len(record), 220)
        block = record + private + counted("Ré") + counted("ipp://h")
        got = json.loads(tool("decode", text=to_text(block)))
        self.assertEqual(got["name"], "Ré")
        self.assertEqual(got["port"], "ipp://h")
        self.assertEqual(got["device"], "Épreuve")
        self.assertEqual(got["form"], "A4")
        self.assertEqual((got["size"], got["extra"], got["fields"]), (220, len(private), 0x8000F))
        self.assertEqual((got["paper_size"], got["paper_length"], got["paper_width"], got["copies"]),
                         (9, 2970, 2100, 1))
        self.assertEqual(got["panning_height"], 0x12345678)
        self.assertEqual([tuple(option) for option in got["options"]], options)

    def test_a_cut_text_is_refused(self):
        block = from_text(tool("encode", "P1", "USB001", "a=b"))
        failed = subprocess.run([TOOL, "decode"], input=to_text(block[:-1]), capture_output=True, text=True)
        self.assertNotEqual(failed.returncode, 0)


if __name__ == "__main__":
    unittest.main()
