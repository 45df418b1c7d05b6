"""Add Relay against a real CUPS scheduler: what the settings file and the PPD get from the gateway's answers, and how a
failing step leaves everything as it was."""

import configparser
import os
import re
import socket
import struct
import subprocess
import tempfile
import unittest
from pathlib import Path

from cups_scheduler import CupsScheduler
from data_root import DataRoot
from product import PRODUCT, TOOLS
from requirements import require_programs, require_root

BACKEND = PRODUCT / "spool/cups/orvalestra-relay"
FILTER = PRODUCT / "spool/cups/ovrelay"
HAS_DESCRIPTION = 0xC0000000
PAGES = [("Letter", 8.5, 11.0), ("A2", 16.54, 23.39), ("TooWide", 30.0, 40.0)]


def query_reply(model_code, max_width=17.0, max_length=100.0, resolutions=(360, 720, 1440), flags=HAS_DESCRIPTION):
    """The 500-byte answer to -q, from its table of offsets."""
    reply = bytearray(500)
    struct.pack_into("<IIIii2f5I", reply, 0, 0, flags, model_code << 8, 0, 0, max_width, max_length, 0, 0, 0,
                     len(PAGES), 1)
    for index, (name, width, length) in enumerate(PAGES):
        struct.pack_into("<2f", reply, 0x30 + 8 * index, width, length)
        struct.pack_into("12s", reply, 0x80 + 12 * index, name.encode())
    struct.pack_into("<I", reply, 0x1C4, len(resolutions))
    for index, resolution in enumerate(resolutions):
        struct.pack_into("<I", reply, 0x1C8 + 4 * index, resolution)
    return bytes(reply)


def names(*texts):
    return b"".join(text.encode() + b"\0" for text in texts)


def binary_block(kind, counts_at, lists_at, counts, data):
    """A binary description: counts at their offset, data from theirs; the size word counts the whole block."""
    block = bytearray(lists_at)
    struct.pack_into(f"<{len(counts)}I", block, counts_at, *counts)
    block += data
    struct.pack_into("<II", block, 0, len(block), kind)
    return bytes(block)


def kind5(margins):
    """Resolutions, page sizes, qualities, ink sets, margins and one pad; counts from 56, lists from 120."""
    data = struct.pack("<f", 720) + struct.pack("<2f", 8.5, 11) + names("Letter") + names("Fine", "Draft") + \
        names("Photo", "Matte") + struct.pack(f"<{len(margins)}f", *margins) + struct.pack("<2f", 8, 44)
    return binary_block(5, 56, 120, [1, 0, 1, 2, 2, len(margins), 1, 0], data)


def plist_block(kind, pages, media=(), inksets=(), sources=()):
    def strings(values):
        return "".join(f"<string>{value}</string>" for value in values)
    page_dicts = "".join(f"<dict><key>Name</key><string>{name}</string><key>Width</key><real>{width}</real>"
                         f"<key>Height</key><real>{height}</real></dict>" for name, width, height in pages)
    media_dicts = "".join(f"<dict><key>Name</key><string>{name}</string><key>SupportsPhoto</key><{str(photo).lower()}/>"
                          f"<key>SupportsMatte</key><{str(matte).lower()}/></dict>" for name, photo, matte in media)
    text = (f'<?xml version="1.0"?><plist version="1.0"><dict><key>PageSizes</key><array>{page_dicts}</array>'
            f"<key>Inksets</key><array>{strings(inksets)}</array><key>Media</key><array>{media_dicts}</array>"
            f"<key>PaperSources</key><array>{strings(sources)}</array></dict></plist>").encode()
    return struct.pack("<II", len(text) + 8, kind) + text


def kind6_names(block):
    """Qualities, ink sets and paper sources of a kind-6 description, walked by its table: counts from 56, data
    from 128 in the order resolutions, values, page sizes, their names, qualities, ink sets, paper sources."""
    resolutions, values, pages, qualities, ink_sets, _, _, sources = struct.unpack_from("<8I", block, 56)
    at = 128 + 4 * resolutions + 4 * values + 8 * pages
    lists = []
    for count in (pages, qualities, ink_sets, sources):
        names = []
        for _ in range(count):
            end = block.index(b"\0", at)
            names.append(block[at:end].decode("latin-1"))
            at = end + 1
        lists.append(names)
    return lists[1:]


class AddRelay(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        require_root("a CUPS scheduler that runs backends as root needs root")
        require_programs("/usr/sbin/cupsd")
        cls.root = DataRoot()
        os.chmod(cls.root.scratch, 0o755)
        cls.cups = CupsScheduler(Path(tempfile.mkdtemp(dir=cls.root.scratch)),
                                 {"backend": [BACKEND], "filter": [FILTER]}, tcp=True)
        cls.env = dict(cls.root.env, CUPS_SERVER=str(cls.cups.socket), LC_ALL="C")

    @classmethod
    def tearDownClass(cls):
        cls.cups.close()
        cls.root.close()

    def stand_in(self, name, reply, block=b"", code=""):
        """A gateway that answers -q and -Q with these bytes."""
        folder = self.root.scratch / f"gateway-{name}"
        folder.mkdir()
        (folder / "q").write_bytes(reply)
        (folder / "Q").write_bytes(block)
        script = folder / "gateway"
        script.write_text(f"#!/bin/sh\n{code}\nexec cat \"{folder}/${{3#-}}\"\n")
        script.chmod(0o755)
        self.root.install_printer(name, script, "127.0.0.1/9")
        return script

    def add_relay(self, name, env=None):
        return subprocess.run([TOOLS / "add_relay", name], env=env or self.env, capture_output=True, text=True,
                              timeout=120)

    def settings(self, name):
        parser = configparser.ConfigParser(interpolation=None)
        parser.optionxform = str
        parser.read(self.root.path / f"relay/{name}.ini")
        return parser["OV_Printer"] if parser.has_section("OV_Printer") else {}

    def ppd_options(self, name):
        """Each option of the queue's PPD with its choices, as cupstestppd has checked them (the test scheduler has
        the filter, not the system)."""
        ppd = self.cups.home / f"ppd/{name}.ppd"
        check = subprocess.run(["cupstestppd", "-I", "filters", "-W", "none", "-v", ppd], capture_output=True, text=True)
        self.assertEqual(check.returncode, 0, "\n".join(line for line in check.stdout.splitlines() if "FAIL" in line or "**" in line))
        text = ppd.read_text()
        options = {}
        for option in re.findall(r"^\*OpenUI \*(\w+)", text, re.M):
            options[option] = re.findall(rf"^\*{option} ([^/:]+)/", text, re.M)
        return text, options

    def queues(self):
        return subprocess.run(["lpstat", "-v"], env=self.env, capture_output=True, text=True).stdout

    def test_an_epson3880_gets_its_resolutions_ink_sets_qualities_and_family_media(self):
        self.root.install_printer("Epson3880", "epson3880", "127.0.0.1/9")
        result = self.add_relay("Epson3880")
        self.assertEqual(result.returncode, 0, result.stderr)
        reply = subprocess.run([PRODUCT / "drivers/epson3880", "-p", "Epson3880", "-q"], env=self.root.env,
                               capture_output=True).stdout
        count, = struct.unpack_from("<I", reply, 0x1C4)
        resolutions = struct.unpack_from(f"<{count}I", reply, 0x1C8)
        block = subprocess.run([PRODUCT / "drivers/epson3880", "-p", "Epson3880", "-Q"], env=self.root.env,
                               capture_output=True).stdout
        self.assertEqual(struct.unpack_from("<I", block, 4)[0], 6)
        qualities, ink_sets, sources = kind6_names(block)
        values = self.settings("Epson3880")
        self.assertEqual(values["OV_Printer_Type"], str(struct.unpack_from("<I", reply, 8)[0]))
        self.assertEqual(values["OV_Quality_Array"], "".join(f"{name};" for name in qualities))
        self.assertEqual(values["OV_Inkset_Array"], "".join(f"{name};" for name in ink_sets))
        self.assertEqual(values["OV_PaperSrc_Array"], "".join(f"{name};" for name in sources))
        self.assertEqual([int(word) for word in values["OV_DPI_Array"].split()], list(resolutions))
        self.assertEqual(len(values["OV_Margins_Array"].split()), 16)
        media = values["OV_Media_Array"].split(";")
        self.assertEqual((len(media), media[0], media[-1]), (13, "Premium Luster Photo", ""))
        self.assertEqual(values["OV_Path_to_Spool"], str(self.root.path / "spool/printers/Epson3880"))
        self.assertEqual(values["OV_SaveJobsInFolder"], str(self.root.path / "spool/tmp"))

        self.ppd_options("Epson3880")
        listed = subprocess.run(["lpoptions", "-p", "Epson3880", "-l"], env=dict(self.env, CUPS_SERVER=self.cups.address),
                                capture_output=True, text=True, check=True).stdout
        options = {line.split("/")[0]: line.split(": ", 1)[1].replace("*", "").split() for line in listed.splitlines()}
        self.assertEqual(options["Resolution"], [f"{dpi}dpi" for dpi in dict.fromkeys(resolutions)])
        self.assertEqual(options["OVMedia"][:2], ["PremiumLusterPhoto", "PremiumGlossyPhoto"])
        self.assertEqual(len(options["OVMedia"]), 12)
        for option, value in [("OVInkset", "OV_Inkset_Array"), ("OVQuality", "OV_Quality_Array"),
                              ("OVPaperSource", "OV_PaperSrc_Array")]:
            self.assertEqual(len(options[option]), len(values[value].split(";")) - 1, option)
        self.assertIn(f"orvalestra-relay://127.0.0.1/Epson3880?root=", self.queues())

    def test_kind_five_gives_sixteen_of_its_margins_and_its_names(self):
        self.stand_in("Five", query_reply(57, max_width=44.0), kind5([0.1 * i for i in range(20)]))
        self.assertEqual(self.add_relay("Five").returncode, 0)
        values = self.settings("Five")
        self.assertEqual(len(values["OV_Margins_Array"].split()), 16)
        self.assertEqual((values["OV_Inkset_Array"], values["OV_Quality_Array"]), ("Photo;Matte;", "Fine;Draft;"))
        self.assertEqual(values["OV_Pads_Array"], "8 44")
        self.assertNotIn("OV_PaperSrc_Array", values)
        text, options = self.ppd_options("Five")
        self.assertIn('*MaxMediaWidth: "3168"', text)
        # Only the page sizes that fit the 44-inch printer.
        self.assertEqual(options["PageSize"], ["Letter", "A2", "TooWide"])

    def test_kind_seven_keeps_the_page_sizes_that_fit_and_gives_default_margins(self):
        pages = [("Narrow", 10.0, 10.0), ("AtTheLimit", 17.1, 10.0)]
        self.stand_in("Seven", query_reply(52), plist_block(7, pages, [("Gloss", True, False)], ["K3"], ["Roll"]))
        self.assertEqual(self.add_relay("Seven").returncode, 0)
        values = self.settings("Seven")
        self.assertEqual(values["OV_Margins_Array"].split(), ["0.1"] * 16)
        self.assertEqual((values["OV_Inkset_Array"], values["OV_PaperSrc_Array"]), ("K3;", "Roll;"))
        self.assertNotIn("OV_Media_Array", values)  # code 52 has no media names

        self.stand_in("SevenWide", query_reply(52), plist_block(7, pages[1:], inksets=["K3"]))
        self.assertEqual(self.add_relay("SevenWide").returncode, 0)
        self.assertNotIn("OV_Margins_Array", self.settings("SevenWide"))

    def test_a_canon_network_printer_lists_photo_media_then_matte_ones(self):
        media = [("Gloss", True, False), ("Both", True, True), ("Matte", False, True)]
        self.stand_in("Canon", query_reply(80), plist_block(8, [("A4", 8.27, 11.69)], media))
        self.assertEqual(self.add_relay("Canon").returncode, 0)
        self.assertEqual(self.settings("Canon")["OV_Media_Array"], "Gloss;Both;Both;Matte;")

    def test_the_settings_name_the_host_that_serves_the_printer(self):
        gateway = self.stand_in("Near", query_reply(57), kind5([0.1] * 16))
        self.assertEqual(self.add_relay("Near").returncode, 0)
        self.assertEqual(self.settings("Near")["OV_Printer_Host"], socket.gethostname())
        # A printer of another host: its queue is there, and pages reach it through the spool folder's "tmp".
        self.root.install_printer("Far", gateway, "client", remote_host="192.0.2.7")
        result = subprocess.run([TOOLS / "add_relay", "Far", "192.0.2.7"], env=self.env, capture_output=True,
                                text=True, timeout=120)
        self.assertEqual(result.returncode, 0, result.stderr)
        values = self.settings("Far")
        self.assertEqual((values["OV_Printer_Host"], values["OV_Path_to_Spool"]),
                         ("192.0.2.7", str(self.root.path / "spool")))
        self.assertIn("orvalestra-relay://192.0.2.7/Far?root=", self.queues())

    def test_a_failing_step_is_named_and_changes_nothing(self):
        too_many = binary_block(1, 52, 88, [1, 0, 1, 1000], struct.pack("<f", 360) + struct.pack("<2f", 1, 1) +
                                names("A", "Fine"))
        cases = {
            "Counts": (dict(reply=query_reply(57), block=too_many), "cannot be read"),
            "Dying": (dict(reply=b"", code="exit 3"), "answered -q with 0 bytes"),
            "Short": (dict(reply=query_reply(57), block=b"\x10\0"), "too few for a description"),
        }
        for name, (gateway, message) in cases.items():
            with self.subTest(name):
                self.stand_in(name, **gateway)
                result = self.add_relay(name)
                self.assertNotEqual(result.returncode, 0)
                self.assertIn(message, result.stderr)
                self.assertNotIn(f"{name}:", self.queues())
                self.assertFalse((self.root.path / f"relay/{name}.ini").exists())

        self.stand_in("Twice", query_reply(57), kind5([0.1] * 16))
        self.assertEqual(self.add_relay("Twice").returncode, 0)
        before = (self.root.path / "relay/Twice.ini").read_bytes()
        result = self.add_relay("Twice")
        self.assertIn("The relay queue Twice exists already.", result.stderr)
        self.assertEqual((self.root.path / "relay/Twice.ini").read_bytes(), before)

    def test_a_scheduler_without_the_relay_programs_gets_no_queue(self):
        self.stand_in("Lonely", query_reply(57), kind5([0.1] * 16))
        both = {"backend": [BACKEND], "filter": [FILTER]}
        for programs, refuses, message in [({}, False, "port driver is not installed"),
                                           ({"backend": [BACKEND]}, False, "cannot run the relay's filter"),
                                           (both, True, "The CUPS scheduler refused the relay queue Lonely")]:
            with (self.subTest(message),
                  CupsScheduler(Path(tempfile.mkdtemp(dir=self.root.scratch)), programs,
                                refuses_changes=refuses) as bare):
                result = self.add_relay("Lonely", dict(self.root.env, CUPS_SERVER=str(bare.socket)))
                self.assertIn(message, result.stderr)
                self.assertNotIn("Lonely", subprocess.run(["lpstat", "-v"], env=bare.env, capture_output=True,
                                                          text=True).stdout)
        result = self.add_relay("Lonely", dict(self.root.env, CUPS_SERVER=str(self.root.scratch / "nobody.sock")))
        self.assertIn("could not be asked", result.stderr)
        self.assertFalse((self.root.path / "relay/Lonely.ini").exists())


if __name__ == "__main__":
    unittest.main()
