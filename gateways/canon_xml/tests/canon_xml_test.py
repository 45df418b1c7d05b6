"""gw_canon_xml against a stand-in PRO printer on loopback: its questions, its media database, and its print jobs."""

import contextlib
import os
import shutil
import socket
import struct
import subprocess
import tempfile
import threading
import time
import unittest
import xml.etree.ElementTree as ElementTree
from pathlib import Path

import numpy as np

from canon_printer import CanonPrinter, Medium, decode_raster, split_commands
from gateway_stream import PRINTER, Gateways, raster_header, raster_stream
from product import PRODUCT, TOOLS, start_on_free_udp_port, wait_until

STAND_INS = {"OV_TEST_STAND_INS": str(TOOLS)}


def parse_block(output):
    size, kind = struct.unpack_from("<II", output)
    return size, kind, output[8:]


class CanonTest(unittest.TestCase):
    def setUp(self):
        self.root = Path(self.enterContext(tempfile.TemporaryDirectory(prefix="ov-canon-")))
        self.gateways = Gateways(self.root)
        self.printer = self.enterContext(CanonPrinter(media=30))
        self.gateways.connect(self.printer.device)
        self.write_settings(self.printer.settings())
        self.folder = self.root / "printers" / PRINTER

    def write_settings(self, values):
        text = "[Canon]\n" + "".join(f"{key}={value}\n" for key, value in values.items())
        (self.root / "settings.ini").write_text(text)

    def run_gateway(self, model, *options, stream=b"", env=None):
        return self.gateways.run(model, *options, stream=stream, env=STAND_INS | (env or {}))

    def describe(self, model="CanonIPG4000", *options):
        result = self.run_gateway(model, "-Q", *options)
        self.assertEqual(result.returncode, 0, result.stderr)
        size, kind, payload = parse_block(result.stdout)
        self.assertEqual((kind, size), (9, len(payload)))
        return payload, result.stderr.decode()


class Answers(CanonTest):
    def test_the_query_reply_holds_the_models_record_without_reading_ov_config(self):
        (self.root / "ov_config").unlink()
        result = self.run_gateway("CanonIPG4000", "-q", "-w", "3")
        self.assertEqual((result.returncode, len(result.stdout)), (0, 500))
        reply = result.stdout
        status, flags, type_word, width, length = struct.unpack_from("<5I", reply)
        self.assertEqual((status, flags, type_word), (0, 0xE0000208, 0x26305103))
        self.assertEqual((width, length), (int(np.float32(44.25) * 300), int(np.float32(708.65) * 300)))
        self.assertEqual(struct.unpack_from("<2f5I2f", reply, 20)[2:7], (300, 0, 0, 1, 1))
        self.assertEqual((reply[128:134], reply[248:253]), (b"Dummy\0", b"fine\0"))
        self.assertEqual(struct.unpack_from("<2I", reply, 368) + struct.unpack_from("<3I", reply, 452),
                         (1, 100, 2, 300, 600))

    def test_a_first_description_builds_the_database_and_a_later_one_fetches_only_what_changed(self):
        self.printer.delay = 0.05
        with subprocess.Popen([TOOLS / "canon_progress_watch"], env=self.gateways.env, stdin=subprocess.PIPE,
                              stdout=subprocess.PIPE, text=True) as watch:
            self.assertEqual(watch.stdout.readline(), "held\n")
            payload, _ = self.describe()
            watch.stdin.close()
            texts = watch.stdout.read().splitlines()
        # The watcher sees a text only when it stays long enough, as the dialog's poll does.
        expected = ["Deploying initial XML database..", "Getting capabilities..", "Downloading media.."] + [
            f"Downloading media {n} of 30" for n in range(1, 31)]
        self.assertEqual(texts, [text for text in expected if text in texts])
        self.assertTrue({"Getting capabilities..", "Downloading media 30 of 30"} <= set(texts), texts)
        self.assertEqual(payload[-1:], b"\0")
        subprocess.run(["xmllint", "--noout", "-"], input=payload[:-1], check=True)
        query = ElementTree.fromstring(payload[:-1])
        self.assertEqual((query.get("type"), query.find("PrinterModel").text), ("9", "2"))
        media = query.find("Media")
        self.assertEqual((media.get("num"), [m.find("Name").text for m in media][:2]),
                         ("30", ["Stand-in Paper 1", "Stand-in Paper 2"]))
        first = media[0]
        self.assertEqual([q.text for q in first.find("Qualities")], ["fine", "normal", "draft"])
        self.assertEqual([t.text for t in first.find("Trays")], ["auto", "roll_1", "manual_1"])
        pages = query.find("PageSizes")
        self.assertEqual([p.find("Name").text for p in pages],
                         ["iso_a4_210x297mm", "na_letter_8.5x11in", "na_arch-d_24x36in", "iso_a2_420x594mm"])
        a4 = pages[0]
        self.assertEqual((float(a4.find("Width").text), a4.find("SupportsBorderless").text), (21000 / 2540, "true"))
        self.assertEqual([float(m.text) for m in a4.find("Margins")], [300 / 2540] * 4 + [-300 / 2540] * 4)
        self.assertEqual(len(self.printer.resource_fetches), 60)

        # Nothing changed: nothing is fetched, and the stored database answers at once.
        self.describe()
        self.assertEqual(len(self.printer.resource_fetches), 60)

        (self.folder / "medium30.icc").write_bytes(b"old profile")
        (self.folder / "medium1.icc").write_bytes(b"kept profile")
        self.printer.media[11].checksum = "2"
        self.printer.media[29] = Medium(30, "7", icc="new30.icc")
        self.printer.resource_fetches.clear()
        with subprocess.Popen([TOOLS / "canon_progress_watch"], env=self.gateways.env, stdin=subprocess.PIPE,
                              stdout=subprocess.PIPE, text=True) as watch:
            watch.stdout.readline()
            self.describe("CanonIPG4000", "-w", "-20", "-h", "-20")
            watch.stdin.close()
            texts = watch.stdout.read().splitlines()
        self.assertEqual([t for t in texts if t.startswith("Downloading media ")],
                         ["Downloading media 12 of 30", "Downloading media 30 of 30"])
        self.assertEqual(sorted(self.printer.resource_fetches),
                         [("M012", "hmi2"), ("M012", "media_name"), ("M030", "hmi2"), ("M030", "media_name")])
        files = {path.name for path in self.folder.iterdir()}
        self.assertTrue({"M012_2_HMN.xml", "M030_7_HMI.xml", "medium1.icc"} <= files)
        self.assertFalse({"M012_1_HMN.xml", "M030_1_HMI.xml", "medium30.icc", "PopHeader_new.xml"} & files)

    def test_a_printer_slow_to_answer_still_gives_its_whole_database(self):
        # Over a second for each answer, as a loaded machine may hold the stand-in up: a media download's three
        # answers then take longer than a printer's command session, and still fit the tests' sessions.
        self.printer.delay = 1.1
        self.printer.media = self.printer.media[:1]
        payload, errors = self.describe()
        self.assertEqual([m.find("Name").text for m in ElementTree.fromstring(payload[:-1]).find("Media")],
                         ["Stand-in Paper 1"], errors)

    def test_polls_while_the_printer_has_no_answer_and_takes_a_long_chunked_one_whole(self):
        self.printer.capability_padding = 200_000
        self.printer.behaviour["GetCapability"] = ["204", "204", "204"]
        self.printer.media = self.printer.media[:1]
        self.describe()
        stored = (self.folder / "res_GetCapability.xml").read_bytes()
        self.assertGreater(len(stored), 200_000)
        subprocess.run(["xmllint", "--noout", "-"], input=stored, check=True)
        gaps = np.diff(self.printer.gets[:4])
        self.assertTrue(all(gap >= 0.09 for gap in gaps), gaps)

    def test_a_misbehaving_printer_never_spoils_the_answers(self):
        self.printer.media = self.printer.media[:2]
        self.describe()
        stored = (self.folder / "res_GetCapability.xml").read_bytes()
        # A silent printer holds each query for its session's whole time, so that time is short here.
        self.write_settings(self.printer.settings() | {"CommandSessionMs": 3000})
        cases = [["bare"], ["409"], ["503"] * 4, ["timeout"] * 4]
        for script in cases:
            with self.subTest(script):
                self.printer.behaviour["GetCapability"] = list(script)
                payload, _ = self.describe("CanonIPG4000", "-w", "-20", "-h", "-20")
                self.assertEqual(ElementTree.fromstring(payload[:-1]).find("Media").get("num"), "2")
                self.assertEqual((self.folder / "res_GetCapability.xml").read_bytes(), stored)
                self.printer.behaviour["GetCapability"] = list(script)
                result = self.run_gateway("CanonIPG4000", "-S")
                self.assertEqual((result.returncode, result.stdout), (0, struct.pack("<i", -1)))
        # A printer that let the exchange's time run out is not asked again within it.
        self.printer.behaviour.clear()
        self.write_settings(self.printer.settings())
        result = self.run_gateway("CanonIPG4000", "-S")
        self.assertEqual(result.stdout, struct.pack("<i", 0))
        # A body by Content-Length is taken whole.
        (self.folder / "res_GetCapability.xml").unlink()
        self.printer.behaviour["GetCapability"] = ["plain"]
        self.describe()
        self.assertEqual((self.folder / "res_GetCapability.xml").read_bytes(), stored)

    def test_a_printer_that_hands_out_no_usable_job_identifier_or_too_long_a_head_gives_no_media(self):
        self.printer.media = self.printer.media[:1]
        self.printer.job_id = "123456789"
        payload, errors = self.describe()
        self.assertIn("JobID is not found.\nResponse file was not created.\n", errors)
        self.assertEqual(self.printer.operations().count("ReceiveData"), 0)
        self.printer.job_id = "31415926"
        self.printer.long_post_heads = {"GetCapability"}
        payload, _ = self.describe()
        # After the first rebuild's two: four attempts, each taken for a writing time-out.
        self.assertEqual(self.printer.operations().count("GetCapability"), 2 + 4)
        self.assertEqual(ElementTree.fromstring(payload[:-1]).find("Media").get("num"), "0")

    def test_a_printer_whose_answers_cannot_be_read_is_said_to_be_so(self):
        self.printer.media = self.printer.media[:1]
        for operation, what in [("GetCapability", "capabilities"), ("ReceiveData", f"medium {self.printer.media[0].id}")]:
            with self.subTest(operation):
                shutil.rmtree(self.folder, ignore_errors=True)
                self.printer.behaviour = {operation: ["garbage"] * 8}
                payload, errors = self.describe()
                self.assertIn(f"The printer's {what} could not be read from its answer.\n", errors)
                self.assertEqual(ElementTree.fromstring(payload[:-1]).find("Media").get("num"), "0")

    def test_the_configuration_file_decides_first(self):
        config = self.root / "ov_config"
        cases = [("", 5, "printer attributes not found.\n"), ("PRINTER:host\n", 5, "Error: improper configuration "
                 "file entry\n"), (f"PRINTER:host:{PRINTER}:prefix\n", 5, f"Error: the printer {PRINTER} has no port "
                 "in ov_config.\n"), (None, 4, "can not open ov_config file to read.\n")]
        for text, code, message in cases:
            config.unlink(missing_ok=True)
            if text is not None:
                config.write_text(text)
            result = self.run_gateway("CanonIPG4000", "-Q")
            self.assertEqual((result.returncode, result.stderr.decode(), result.stdout), (code, message, b""))

    def test_a_resource_exchange_that_always_times_out_ends(self):
        self.write_settings(self.printer.settings() | {"ResourceSessionMs": 3000})
        self.printer.behaviour["ReceiveData"] = ["timeout"] * 20
        payload, _ = self.describe()
        self.assertEqual(ElementTree.fromstring(payload[:-1]).find("Media").get("num"), "0")
        # The silence used up the exchange's time: it is not begun again.
        self.assertEqual(self.printer.operations().count("StartResource"), 1)
        self.assertFalse((self.folder / "PopHeader.xml").exists())
        # The capability file is there, but no media list came whole: the next description builds the database.
        self.printer.behaviour.clear()
        self.write_settings(self.printer.settings())
        payload, _ = self.describe()
        self.assertEqual(ElementTree.fromstring(payload[:-1]).find("Media").get("num"), "30")

    def test_a_printer_that_trickles_its_answers_holds_no_query_past_the_exchanges_time(self):
        self.write_settings(self.printer.settings() | {"CommandSessionMs": 2000, "ResourceSessionMs": 3000})
        self.printer.media = self.printer.media[:2]
        # The media list comes slowly: the whole resource exchange has its time, not each read of it.
        self.printer.behaviour["ReceiveData"] = ["trickle"]
        started = time.monotonic()
        payload, _ = self.describe()
        self.assertLess(time.monotonic() - started, 3 + 1)
        self.assertEqual(ElementTree.fromstring(payload[:-1]).find("Media").get("num"), "0")
        for option in ("-S", "-Q"):
            with self.subTest(option):
                self.printer.behaviour["GetCapability"] = ["trickle"] * 4
                self.printer.behaviour["GetStatus"] = ["trickle"] * 4
                started = time.monotonic()
                result = self.run_gateway("CanonIPG4000", option)
                self.assertLess(time.monotonic() - started, 2 + 1, option)
                self.assertEqual(result.returncode, 0, result.stderr)

    def test_ids_from_the_printer_name_no_file_outside_its_folder(self):
        self.printer.media = [Medium(1), Medium(2)]
        self.printer.media[0].id = "../x"
        self.printer.media[1].checksum = "a/b"
        payload, errors = self.describe()
        self.assertEqual(ElementTree.fromstring(payload[:-1]).find("Media").get("num"), "0")
        self.assertIn("no usable id", errors)
        self.assertEqual(sorted(p.name for p in (self.root / "printers").iterdir()), [PRINTER])
        self.assertFalse(any("x_" in p.name for p in self.root.rglob("*")))

    def test_the_desktop_model_lists_its_sizes_by_print_area_and_keeps_its_side_margins(self):
        self.printer.desktop = True
        self.printer.media = self.printer.media[:1]
        payload, _ = self.describe("CanonIPG1000")
        query = ElementTree.fromstring(payload[:-1])
        self.assertEqual([query.find(name).text for name in ("PrinterModel", "SupportsSheetsOnly",
                                                             "TraySelectionForRoll", "MinimumWidth")],
                         ["0", "1", "0", "3.5039370078740157"])
        margins = {page.find("Name").text: len(page.find("Margins")) for page in query.find("PageSizes")}
        self.assertEqual(margins, {"iso_a4_210x297mm": 8, "na_letter_8.5x11in": 4, "na_arch-d_24x36in": 4,
                                   "iso_a2_420x594mm": 4})
        result = self.run_gateway("CanonIPG1000", "-M", "Stand-in Paper 1", "-w", "8.5", "-h", "11", "-a",
                                  stream=raster_stream(picture(2, 2)))
        self.assertEqual(result.returncode, 0, result.stderr)
        documents, _ = split_commands(self.printer.sink.job())
        values = {e.tag.split("}")[1]: e.text for e in ElementTree.fromstring(documents[2][1]).find(".//{*}param_set")}
        # A quarter inch each side on letter; the desktop model has no cutter, so -a changes nothing.
        self.assertEqual((values["printarea_left"], values["printarea_top"], values["printarea_width"],
                          values["cutting_type"]), ("635", "300", str(int((8.5 - 0.5) * 2540)), "none"))

    def test_an_installation_without_a_printer_answers_with_its_familys_text(self):
        self.gateways.connect("client")
        for model, media, sizes, printer_model, tail in (("CanonIPG4100", 78, 37, "4", b"\0\n"),
                                                          ("CanonIPG6000", 65, 36, "1", b"\0\n"),
                                                          ("CanonIPG1000", 20, 29, "0", b"\n")):
            payload, _ = self.describe(model)
            self.assertEqual(payload[-len(tail):], tail)
            query = ElementTree.fromstring(payload.rstrip(b"\0\n"))
            self.assertEqual((query.get("type"), query.find("PrinterModel").text), ("10", printer_model))
            self.assertEqual((len(query.find("Media")), len(query.find("PageSizes"))), (media, sizes))
        self.assertEqual(self.printer.documents, [])


def picture(rows, columns, seed=1, dtype=np.uint8):
    pixels = np.random.default_rng(seed).integers(0, np.iinfo(dtype).max, (rows, columns, 3), dtype=dtype,
                                                  endpoint=True)
    return pixels


class Printing(CanonTest):
    def setUp(self):
        super().setUp()
        self.printer.media = self.printer.media[:2]
        payload, errors = self.describe()
        # Without its media every print would end as though the printer lacked the medium.
        self.assertEqual(ElementTree.fromstring(payload[:-1]).find("Media").get("num"), "2", errors)

    def print_page(self, stream, *options, model="CanonIPG4000", env=None):
        result = self.run_gateway(model, "-M", "Stand-in Paper 1", *options, stream=stream, env=env)
        return result.returncode, result.stderr.decode()

    def test_a_page_reaches_the_printer_in_blocks_between_its_documents(self):
        pixels = picture(300, 900)
        self.assertEqual(self.print_page(raster_stream(pixels), "-j", "Proof ]]> 1"), (0, "Note: "
                         f"{TOOLS / 'cnwssgrc.so'} is a stand-in for tests.\n"))
        documents, blocks = split_commands(self.printer.sink.job())
        operations = [operation for operation, _ in documents]
        self.assertEqual(operations[:3] + operations[-1:], ["StartJob", "SetJobConfiguration", "SetConfiguration",
                                                            "EndJob"])
        self.assertEqual(set(operations[3:-1]), {"SendData"})
        self.assertTrue(all(flag == "ON" and len(data) == 65534 for flag, data in blocks[:-2]))
        self.assertEqual((blocks[-1][0], blocks[-1][1]), ("OFF", b"\x1b%-12345X"))
        raster = b"".join(data for _, data in blocks)
        self.assertTrue(raster.startswith(b"\x1b%-12345X\x1b%0A\x1bE\x1b$v8W\x02\x03\x02\x08\x03\x08\x04\x08"
                                          b"\x1b*t360R\x1b*p0X\x1b*p0Y\x1b*r1A\x1b*b4M"))
        self.assertTrue(raster.endswith(b"\x1b*rC\x1b$E\x1b%-12345X"))
        rows, _ = decode_raster(raster, 900, 3)
        self.assertEqual(len(rows), 300)
        planes = np.array([[np.frombuffer(plane, np.uint8) for plane in row] for row in rows])
        np.testing.assert_array_equal(planes.transpose(0, 2, 1), pixels)
        job_name = ElementTree.fromstring(documents[0][1]).find(".//{*}jobname").text
        configuration = ElementTree.fromstring(documents[2][1])
        values = {element.tag.split("}")[1]: element.text for element in configuration.find(".//{*}param_set")}
        self.assertEqual((values["inputbin"], values["custom_papertype"], values["printquality"],
                          values["clearcoat"], values["borderlessprint"]), ("auto", "M001", "q_fine", "auto", "OFF"))
        self.assertTrue(job_name.startswith("Proof ]]"))

    def test_twelve_bits_go_as_six_transfers_a_row_and_white_rows_as_a_skip(self):
        pixels = np.full((6, 4, 3), 0xFFFF, np.uint16)
        pixels[0] = 0
        pixels[4, :, 1] = 0x1234
        self.assertEqual(self.print_page(raster_stream(pixels), "-d", "2")[0], 0)
        _, blocks = split_commands(self.printer.sink.job())
        rows, commands = decode_raster(b"".join(data for _, data in blocks), 4, 6)
        self.assertEqual(rows[0], [b"\xf0" * 4, b"\0" * 4] * 3)
        self.assertEqual(rows[1:4], [None] * 3)
        self.assertEqual(commands[6], ("skip", 3))
        self.assertEqual(commands[7][0], "alone")
        self.assertEqual(rows[4][2:4], [bytes([0xF1] * 4), bytes([0x23] * 4)])

    def test_rows_compressed_on_many_threads_go_out_as_on_one(self):
        # White runs at the edges of the 32-row strips that are compressed at once, and white first and last rows.
        pixels = picture(640, 400)
        white = [0, 31, 32, 33, 63, 64, 127, 160, 639]
        pixels[white] = 255
        streams = []
        for threads in ("1", "7"):
            self.assertEqual(self.print_page(raster_stream(pixels), env={"OV_THREADS": threads}), (0, "Note: "
                             f"{TOOLS / 'cnwssgrc.so'} is a stand-in for tests.\n"))
            streams.append(self.printer.sink.job())
        self.assertEqual(streams[0], streams[1])
        _, blocks = split_commands(streams[1])
        rows, commands = decode_raster(b"".join(data for _, data in blocks), 400, 3)
        # A row goes against the one before it, unless that one was white; white rows at the end go unannounced.
        expected, skipped, seeded = [], 0, False
        for row in range(639):
            if row in white:
                skipped, seeded = skipped + 1, False
                continue
            if skipped:
                expected.append(("skip", skipped))
                skipped = 0
            expected += [("seeded" if seeded else "alone", plane) for plane in range(3)]
            seeded = True
        self.assertEqual(commands, expected)
        self.assertEqual([row is None for row in rows], [row in white for row in range(639)])
        printed = np.array([[np.frombuffer(plane, np.uint8) for plane in row] for row in rows if row is not None])
        np.testing.assert_array_equal(printed.transpose(0, 2, 1), np.delete(pixels, white, axis=0))

    def test_a_custom_size_goes_in_hundredths_of_a_millimetre(self):
        self.assertEqual(self.print_page(raster_stream(picture(2, 2)), "-w", "10", "-h", "12")[0], 0)
        documents, _ = split_commands(self.printer.sink.job())
        values = {e.tag.split("}")[1]: e.text for e in ElementTree.fromstring(documents[2][1]).find(".//{*}param_set")}
        self.assertEqual((values["papersize"], values["papersize_custom_width"], values["papersize_custom_height"]),
                         ("UserDefinitionSize", "25400", "30480"))

    def test_failures_end_with_their_codes(self):
        stream = raster_stream(picture(4, 4))
        # Each says why: a quality past the medium's, a medium that the printer lacks, or none at all.
        for options, message in [
                (["-d", "9"], "Error: the medium Stand-in Paper 1 has no print quality highest.\n"),
                (["-M", "Glossy"], "Error: the printer has no medium Glossy, and without one there is no print "
                                   "quality to print with.\n")]:
            code, errors = self.print_page(stream, *options)
            self.assertEqual(code, 129)
            self.assertIn(message, errors)
        result = self.run_gateway("CanonIPG4000", stream=stream)
        self.assertEqual(result.returncode, 129)
        self.assertIn(b"Error: no medium was named (-M)", result.stderr)
        self.assertEqual(self.print_page(stream, "-s", "40")[0], 2)
        for header, message in ((raster_header(1, 1, samples=1), "Unsupported Samples Per Pixel(1) in get_image()\n"),
                                (raster_header(1, 1, sample_bytes=3), "Unsupported Bytes Per Samples(3) in get_image()\n")):
            code, errors = self.print_page(header + bytes(9))
            self.assertEqual((code, errors.endswith(message)), (2, True), errors)
        result = self.gateways.run("CanonIPG4000", stream=stream, env={"OV_TEST_STAND_INS": ""})
        self.assertEqual((result.returncode, result.stderr.decode().startswith(
            "Error: the raster compression library ")), (16, True))
        self.assertEqual(self.printer.sink.jobs, [])
        self.write_settings(self.printer.settings() | {"PrintPort": 1})
        code, errors = self.print_page(stream)
        self.assertEqual(code, 7)
        self.assertIn("connect", errors)
        self.write_settings(self.printer.settings())
        capability = self.folder / "res_GetCapability.xml"
        capability.write_bytes(capability.read_bytes().replace(b'inputbin="auto">auto<', b'inputbin="auto">none<'))
        code, errors = self.print_page(stream)
        self.assertEqual(code, 127)
        self.assertIn("Error: the printer has no input bin for the tray auto.\n", errors)

    def test_the_compressor_must_be_the_makers_and_keep_within_its_room(self):
        stream = raster_stream(picture(4, 4))
        # A stand-in beside the gateway, as an installation would have the maker's library, is no compressor.
        drivers = self.root / "copy" / "drivers"
        drivers.mkdir(parents=True)
        (self.root / "copy" / "lib").symlink_to(PRODUCT / "lib")
        shutil.copy(PRODUCT / "drivers" / "gw_canon_xml", drivers / "CanonIPG4000")
        shutil.copy(TOOLS / "cnwssgrc.so", drivers)
        result = subprocess.run([drivers / "CanonIPG4000", "-p", PRINTER, "-M", "Stand-in Paper 1"], input=stream,
                                env=self.gateways.env, cwd=self.root, capture_output=True, timeout=60)
        self.assertEqual((result.returncode, result.stderr.decode()), (16, "Error: the raster compression library "
                         f"{drivers / 'cnwssgrc.so'} is not installed.\n"))
        self.assertEqual(self.printer.sink.jobs, [])
        code, errors = self.print_page(stream, env={"OV_STAND_IN_OVERSTATES": "1"})
        self.assertEqual(code, 16)
        self.assertIn("Error: the raster compression library wrote 41 bytes into room for 32.\n", errors)

    def test_a_short_raster_still_ends_the_job_in_order(self):
        code, errors = self.print_page(raster_stream(picture(5, 10))[:-7])
        self.assertEqual(code, 1)
        self.assertTrue(errors.endswith(f"Error: line 4: got 23 of 30 bytes in get_scanline.\n{PRINTER}: Job Cancelled\n"),
                        errors)
        documents, blocks = split_commands(self.printer.sink.job())
        self.assertEqual(documents[-1][0], "EndJob")
        rows, _ = decode_raster(b"".join(data for _, data in blocks), 10, 3)
        self.assertEqual(len(rows), 4)

    def test_a_cancel_still_sends_the_trailer_and_the_end_of_the_job(self):
        pixels = picture(2000, 600)
        stream = raster_stream(pixels)
        gateway_env = self.gateways.env | STAND_INS
        with subprocess.Popen(self.gateways.command("CanonIPG4000", "-M", "Stand-in Paper 1"), env=gateway_env,
                              cwd=self.root, stdin=subprocess.PIPE, stderr=subprocess.PIPE) as gateway:
            gateway.stdin.write(stream[:len(stream) // 2])
            gateway.stdin.flush()
            wait_until(lambda: self.printer.sink.received > 100_000, "the first blocks")
            with subprocess.Popen([TOOLS / "platform_probe", "set", f"ov_{PRINTER}_cancel"], env=self.gateways.env,
                                  stdin=subprocess.PIPE, stdout=subprocess.PIPE) as holder:
                holder.stdout.readline()
                self.assertEqual(gateway.wait(60), 0)
        documents, blocks = split_commands(self.printer.sink.job())
        self.assertEqual(documents[-1][0], "EndJob")
        self.assertEqual(blocks[-1], ("OFF", b"\x1b%-12345X"))
        self.assertTrue(b"".join(data for _, data in blocks).endswith(b"\x1b*rC\x1b$E\x1b%-12345X"))

    def test_gray_jobs_arrive_as_inverted_lab_and_print_as_rgb(self):
        pixels = np.array([[[0, 32896, 32896], [65535, 32896, 32896], [32768, 32896, 32896]]], np.uint16)
        self.assertEqual(self.print_page(raster_stream(pixels), "-I", "2")[0], 0)
        _, blocks = split_commands(self.printer.sink.job())
        rows, _ = decode_raster(b"".join(data for _, data in blocks), 3, 3)
        planes = np.array([np.frombuffer(plane, np.uint8) for plane in rows[0]])
        np.testing.assert_array_equal(planes[:, :2], [[255, 0]] * 3)
        self.assertTrue(60 < planes[0, 2] < 140 and len(set(planes[:, 2])) == 1, planes)

    def test_a_file_job_is_a_page_of_the_paper_with_the_rows_inside_its_margins(self):
        from PIL import Image

        pixels = picture(20, 30)
        (self.root / "page.tif").write_bytes(b"\0" * 8_000_000)
        code, errors = self.print_page(raster_stream(pixels, x=5), "-o", "page", "-w", "4", "-h", "3",
                                       env={"OV_TEST_STAND_INS": ""})
        self.assertEqual((code, errors), (0, ""))
        with Image.open(self.root / "page.tif") as page:
            self.assertEqual((page.mode, page.size), ("RGB", (1440, 1080)))
            picture_area = np.asarray(page)
        self.assertLess((self.root / "page.tif").stat().st_size, 5_000_000)
        # 3 mm margins at 360 pixels an inch, as the printer reads them back from hundredths of a millimetre.
        np.testing.assert_array_equal(picture_area[43:63, 48:78], pixels)
        self.assertTrue((picture_area[:43] == 255).all() and (picture_area[63:] == 255).all())
        code, errors = self.print_page(raster_header(2, 2, samples=2), "-o", "page")
        self.assertEqual((code, errors), (2, "Unsupported Samples Per Pixel (2) in ProcessFileImage()\n"))
        code, errors = self.print_page(raster_stream(pixels)[:-1], "-o", "page")
        self.assertEqual((code, errors.endswith("Error in fread image\n")), (1, True), errors)
        self.assertEqual(self.print_page(raster_stream(pixels), "-o", str(self.root / "none/page"))[0], 7)


class Usb(CanonTest):
    def setUp(self):
        super().setUp()
        self.fixtures = self.root / "fixtures"
        self.fixtures.mkdir()
        from canon_printer import capability_document, media_list, reply

        self.media = media = [Medium(1), Medium(2)]
        (self.fixtures / "capability.xml").write_bytes(capability_document())
        (self.fixtures / "popheader.xml").write_bytes(media_list(media))
        (self.fixtures / "status.xml").write_bytes(reply("GetStatus", params="<ivec:response>OK</ivec:response>"))
        for medium in media:
            (self.fixtures / f"{medium.id}_HMN.xml").write_bytes(medium.name_file())
            (self.fixtures / f"{medium.id}_HMI.xml").write_bytes(medium.info_file())
        self.env = {"OV_UPI_FIXTURES": str(self.fixtures)}
        self.gateways.connect("usb")
        self.devices = [self.plug_in(0, "MFG:Canon;MDL:PRO-2000;"), self.plug_in(1, "MFG:Canon;MDL:PRO-4000;")]

    def plug_in(self, number, device_id):
        identity = self.root / f"sys/class/usbmisc/lp{number}/device/ieee1284_id"
        device = self.root / f"dev/usb/lp{number}"
        for path, text in (identity, device_id), (device, ""):
            path.parent.mkdir(parents=True, exist_ok=True)
            path.write_text(text)
        return device

    def test_the_printer_of_the_model_is_asked_and_printed_to_through_the_library(self):
        payload, _ = self.describe("CanonIPG4000")
        media = ElementTree.fromstring(payload[:-1]).find("Media")
        self.assertEqual([m.find("Name").text for m in media], ["Stand-in Paper 1", "Stand-in Paper 2"])
        requests = (self.fixtures / "requests.log").read_text().splitlines()
        self.assertEqual(requests[:4], ["USB002 1 -", "USB002 6 -", "USB002 4 M001", "USB002 3 M001"])
        result = self.run_gateway("CanonIPG4000", "-S", env=self.env)
        self.assertEqual(result.stdout, struct.pack("<i", 0))
        # Without the printer-information library nothing can be asked over USB.
        result = self.run_gateway("CanonIPG4000", "-S", env=self.env | {"OV_TEST_STAND_INS": str(self.fixtures)})
        self.assertEqual((result.returncode, result.stdout), (0, struct.pack("<i", 15)))
        pixels = picture(40, 70, seed=5)
        code = self.run_gateway("CanonIPG4000", "-M", "Stand-in Paper 2", stream=raster_stream(pixels),
                                env=self.env).returncode
        self.assertEqual(code, 0)
        documents, blocks = split_commands(self.devices[1].read_bytes())
        self.assertEqual((documents[0][0], documents[-1][0]), ("StartJob", "EndJob"))
        rows, _ = decode_raster(b"".join(data for _, data in blocks), 70, 3)
        planes = np.array([[np.frombuffer(plane, np.uint8) for plane in row] for row in rows])
        np.testing.assert_array_equal(planes.transpose(0, 2, 1), pixels)
        self.assertEqual(self.devices[0].read_bytes(), b"")
        self.assertEqual(self.printer.documents, [])

        # A changed medium is fetched again, and its old files go, as over the network.
        from canon_printer import media_list

        self.media[1].checksum = "2"
        (self.fixtures / "popheader.xml").write_bytes(media_list(self.media))
        self.describe("CanonIPG4000", "-w", "-20", "-h", "-20")
        names = {path.name for path in self.folder.iterdir()}
        self.assertTrue({"M001_1_HMN.xml", "M002_2_HMN.xml", "M002_2_HMI.xml"} <= names, names)
        self.assertFalse({"M002_1_HMN.xml", "M002_1_HMI.xml", "PopHeader_new.xml"} & names, names)

    def describe(self, model="CanonIPG4000", *options):
        result = self.run_gateway(model, "-Q", *options, env=self.env)
        self.assertEqual(result.returncode, 0, result.stderr)
        size, kind, payload = parse_block(result.stdout)
        self.assertEqual((kind, size), (9, len(payload)))
        return payload, result.stderr.decode()


class Search(CanonTest):
    def test_a_printer_without_an_address_is_found_by_its_model_on_the_network(self):
        configuration = self.root / "snmpd.conf"
        configuration.write_text(
            'rocommunity public 127.0.0.1\noverride .1.3.6.1.4.1.1602.1.1.1.1.0 octet_str "PRO-4000"\n'
            'override .1.3.6.1.4.1.2699.1.2.1.2.1.1.3.1 octet_str "MFG:Canon;CMD:IVEC;SOJ:CHMP;MDL:PRO-4000;"\n')
        env = self.gateways.env | {"SNMP_PERSISTENT_DIR": str(self.root / "snmp"), "MIBS": ""}
        def start(port):
            agent = subprocess.Popen(["/usr/sbin/snmpd", "-f", "-C", "-c", configuration, "-I", "override,vacm_conf",
                                      "-Le", f"udp:127.0.0.1:{port}"], env=env, stderr=subprocess.DEVNULL)
            self.addCleanup(agent.wait)
            self.addCleanup(agent.terminate)
            return agent

        _, port = start_on_free_udp_port(start)
        settings = (self.root / "settings.ini").read_text()
        (self.root / "settings.ini").write_text(settings + f"[Discovery]\nBroadcastAddress=127.0.0.1\nPort={port}\n")
        self.gateways.connect("auto")
        self.printer.media = self.printer.media[:1]
        status = wait_until(lambda: self.run_gateway("CanonIPG4000", "-S").stdout == struct.pack("<i", 0),
                            "the agent")
        self.assertTrue(status)
        payload, _ = self.describe()
        self.assertEqual(ElementTree.fromstring(payload[:-1]).find("Media").get("num"), "1")
        result = self.run_gateway("CanonIPG4000", "-M", "Stand-in Paper 1", stream=raster_stream(picture(2, 3)))
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertEqual(split_commands(self.printer.sink.job())[0][-1][0], "EndJob")

    def test_what_is_wrong_with_a_discovery_answer_stays_off_the_answer_channel(self):
        def element(tag, content):
            return bytes([tag, len(content)]) + content

        # The version as an octet string where an integer belongs, and no bindings.
        answer = element(0x30, element(0x04, b"\0") + element(0x04, b"public") +
                         element(0xA2, element(0x02, b"\0") * 3 + element(0x30, b"")))
        agent = self.enterContext(socket.socket(socket.AF_INET, socket.SOCK_DGRAM))
        agent.bind(("127.0.0.1", 0))

        def answer_every_question():
            with contextlib.suppress(OSError):
                while True:
                    _, sender = agent.recvfrom(4096)
                    agent.sendto(answer, sender)

        threading.Thread(target=answer_every_question, daemon=True).start()
        settings = (self.root / "settings.ini").read_text()
        (self.root / "settings.ini").write_text(
            settings + f"[Discovery]\nBroadcastAddress=127.0.0.1\nPort={agent.getsockname()[1]}\n")
        self.gateways.connect("auto")
        result = self.run_gateway("CanonIPG4000", "-S")
        self.assertIn(b"Illegal format : at version 0x4\n", result.stderr)
        self.assertEqual((result.returncode, len(result.stdout)), (0, 4))


if __name__ == "__main__":
    unittest.main()
