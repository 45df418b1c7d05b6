"""The printer state of the layout program against the product's real gateways, each installed in a private data root:
what the state reports through the probe must equal this test's own reading of the gateway's `-q` and `-Q` bytes,
decoded with struct from the layouts that docs/formats/gateway-stream.md gives."""

import json
import os
import struct
import unittest

from data_root import DataRoot
from product import PRODUCT, TOOLS

PROBE = TOOLS / "printer_probe"
GATEWAYS = ["epson3880", "epson9900", "gw_stylus10600", "epson1270", "gw_stylus10000", "HP130"]
HEAD_WORDS = {2: 25, 5: 30, 6: 32, 664: 42}
LETTER = (8.5, 11.0)


def f32(value):
    return struct.unpack("<f", struct.pack("<f", value))[0]


def names(data, at, count, width=12):
    return [data[at + i * width:at + (i + 1) * width].split(b"\0")[0].decode() for i in range(count)]


def decode_reply(data):
    assert len(data) == 500
    flags, type_word = struct.unpack_from("<II", data, 4)
    max_width, max_length = struct.unpack_from("<ff", data, 20)
    dpi, quality, page, page_count, quality_count = struct.unpack_from("<5I", data, 28)
    pages = [struct.unpack_from("<ff", data, 48 + 8 * i) for i in range(page_count)]
    resolution_count = struct.unpack_from("<I", data, 452)[0]
    return {"flags": flags, "type_word": type_word, "max_width": max_width, "max_length": max_length, "dpi": dpi,
            "quality": quality, "page": page, "pages": pages, "page_names": names(data, 128, page_count),
            "qualities": names(data, 248, quality_count),
            "resolutions": list(struct.unpack_from(f"<{resolution_count}I", data, 456))}


def c_strings(data, at, count):
    found = []
    for _ in range(count):
        end = data.index(b"\0", at)
        found.append(data[at:end].decode())
        at = end + 1
    return found, at


def decode_description(data):
    size, kind = struct.unpack_from("<II", data, 0)
    assert size == len(data), (size, len(data))
    counts = struct.unpack_from("<5I", data, 56)
    resolutions, extra, page_count, quality_count, inkset_count = counts
    margin_count = borderless_count = source_count = 0
    option = None
    if kind >= 5:
        margin_count, borderless_count = struct.unpack_from("<II", data, 76)
        if kind == 5:
            option = struct.unpack_from("<I", data, 84)[0]
        else:
            source_count, option = struct.unpack_from("<II", data, 84)
    at = HEAD_WORDS[kind] * 4 + 4 * (resolutions + extra)
    pages = [struct.unpack_from("<ff", data, at + 8 * i) for i in range(page_count)]
    at += 8 * page_count
    page_names, at = c_strings(data, at, page_count)
    qualities, at = c_strings(data, at, quality_count)
    ink_sets, at = c_strings(data, at, inkset_count)
    sources, at = c_strings(data, at, source_count)
    margins = list(struct.unpack_from(f"<{margin_count}f", data, at))
    at += 4 * margin_count
    ranges = [list(struct.unpack_from("<ff", data, at + 8 * i)) for i in range(borderless_count)]
    return {"kind": kind, "pages": pages, "page_names": page_names, "qualities": qualities, "ink_sets": ink_sets,
            "sources": sources if kind not in (2, 5) else None, "margins": margins, "ranges": ranges,
            "option": option}


def letter_for_unset(size):
    """A size of 1 inch or less stands for letter size."""
    return [size[0] if size[0] > 1.0 else 8.5, size[1] if size[1] > 1.0 else 11.0]


class RealGateways(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.root = DataRoot()
        cls.addClassCleanup(cls.root.close)
        for gateway in GATEWAYS:
            cls.root.install_printer(f"P_{gateway}", gateway, "127.0.0.1/9")

    def gateway_bytes(self, gateway, *arguments):
        return self.root.run(PRODUCT / "drivers" / gateway, "-p", f"P_{gateway}", *arguments).stdout

    def probe(self, printer, *options):
        return json.loads(self.root.run(PROBE, printer, *options).stdout)

    def test_the_state_reports_what_the_gateway_answered(self):
        for gateway in GATEWAYS:
            with self.subTest(gateway=gateway):
                reply = decode_reply(self.gateway_bytes(gateway, "-q"))
                self.assertEqual(reply["flags"] & 0xC0000000, 0xC0000000, "every one of them has a description")
                position = reply["resolutions"].index(reply["dpi"]) if reply["dpi"] in reply["resolutions"] else 0
                described = decode_description(
                    self.gateway_bytes(gateway, "-R", str(reply["resolutions"][position]), "-Q"))
                state = self.probe(f"P_{gateway}")
                self.assertEqual(state["criticals"], [])
                self.assertEqual(state["result"], "Done")
                self.assertEqual(state["type_word"], reply["type_word"])
                self.assertEqual(state["dpi"], reply["dpi"])
                self.assertEqual(state["resolutions"], [str(r) for r in reply["resolutions"]])
                self.assertEqual(state["page_size_index"], reply["page"])
                self.assertEqual(state["quality_index"], reply["quality"])
                self.assertEqual(state["page_size_names"], described["page_names"])
                self.assertEqual(state["page_sizes"], [letter_for_unset(p) for p in described["pages"]])
                self.assertEqual(state["qualities"], described["qualities"])
                self.assertEqual(state["ink_sets"], described["ink_sets"])
                self.assertEqual(state["paper_sources"], described["sources"])
                if described["kind"] == 2:
                    # No margins in the record: the system driver's table, all zero while no context was applied.
                    self.assertEqual(state["margins"], [0.0] * 16)
                    self.assertEqual(state["borderless_widths"], [])
                    self.assertEqual(state["option_flags"], 6)
                else:
                    self.assertEqual(state["margins"], described["margins"])
                    self.assertEqual(len(state["margins"]), 16)
                    self.assertEqual(state["borderless_widths"], described["ranges"])
                    self.assertEqual(state["option_flags"], described["option"])
                self.assertEqual(state["custom_size"], list(LETTER))

        hp = decode_description(self.gateway_bytes("HP130", "-R", "300", "-Q"))
        self.assertEqual(len(hp["sources"]), 5)

    def test_the_epson9900_margins_and_the_10600_option_word(self):
        margins = self.probe("P_epson9900")["margins"]
        # Sets of left, right, top and bottom: sheet, then roll.
        self.assertEqual(margins[3], f32(198 / 360))
        self.assertEqual(margins[7], f32(42 / 360))
        self.assertEqual(self.probe("P_gw_stylus10600")["option_flags"], 6)

    def test_the_description_query_asks_at_the_resolution_in_force(self):
        log = self.root.scratch / "arguments"
        wrapper = self.root.scratch / "epson9900_wrapper"
        wrapper.write_text(f"#!/bin/bash\necho \"$@\" >> '{log}'\nexec -a epson9900 '{PRODUCT / 'drivers/epson9900'}' \"$@\"\n")
        wrapper.chmod(0o755)
        self.root.install_printer("Wrapped", str(wrapper), "127.0.0.1/9")
        reply = decode_reply(self.gateway_bytes("epson9900", "-q"))
        state = self.probe("Wrapped")
        self.assertEqual(state["criticals"], [])
        position = reply["resolutions"].index(reply["dpi"]) if reply["dpi"] in reply["resolutions"] else 0
        self.assertEqual(log.read_text().splitlines(),
                         ["-p Wrapped -q", f"-p Wrapped -R {reply['resolutions'][position]} -Q"])

    def test_all_printers_are_asked_by_their_dat_file_prefix(self):
        with DataRoot() as root:
            log = root.scratch / "arguments"
            for gateway in GATEWAYS[:2]:
                wrapper = root.scratch / f"{gateway}_wrapper"
                wrapper.write_text(f"#!/bin/bash\necho \"$@\" >> '{log}'\n"
                                   f"exec -a {gateway} '{PRODUCT / 'drivers' / gateway}' -p P \"${{@:3}}\"\n")
                wrapper.chmod(0o755)
                root.install_printer(f"Name_{gateway}", str(wrapper), "127.0.0.1/9")
            # The set-up program writes the name again as the prefix; here they differ.
            config = root.path / "ov_config"
            text = config.read_text()
            for gateway in GATEWAYS[:2]:
                text = text.replace(f":Name_{gateway}:Name_{gateway}:", f":Name_{gateway}:Prefix_{gateway}:")
            config.write_text(text)
            answer = json.loads(root.run(PROBE, "--all").stdout)
            expected = [decode_reply(self.gateway_bytes(g, "-q"))["type_word"] >> 8 & 0xFF for g in GATEWAYS[:2]]
            self.assertEqual(answer["criticals"], [])
            self.assertEqual(answer["codes"], expected)
            self.assertEqual(len(set(expected)), 2, "two gateways of different families")
            self.assertEqual(log.read_text().splitlines(), [f"-p Prefix_{g} -q" for g in GATEWAYS[:2]])


if __name__ == "__main__":
    unittest.main()
