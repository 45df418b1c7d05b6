"""Questions about the printer, the files and ports of a job, and how a job ends when something goes wrong."""

import contextlib
import os
import select
import socket
import struct
import subprocess
import tempfile
import unittest
from pathlib import Path

import numpy as np

from gateway_stream import PRINTER, Gateways, raster_header, raster_stream
from product import BUILD, PRODUCT, TOOLS, wait_until
from rtl_decoder import decode
from tcp_sink import TcpSink

PAPER = ["-w", 8, "-h", 10]
NO_CALIBRATION = "No original calibration data found\n."
# A cancel is reported twice.
CANCELLED = f"{PRINTER}: Job Cancelled\n" * 2
PAGE = raster_stream(np.random.default_rng(2).integers(0, 65535, (40, 120, 3), np.uint16), dpi=(600, 600))
LONG_PAGE = raster_stream(np.zeros((3000, 200, 3), np.uint16), dpi=(600, 600))


def query_reply(reply):
    """The fields of the 500-byte reply that this gateway fills."""
    status, flags = struct.unpack_from("<2I", reply)
    width, length, max_width, max_length, resolution = struct.unpack_from("<2i2fI", reply, 12)
    pages, qualities = struct.unpack_from("<2I", reply, 40)
    pairs = struct.unpack_from("<14f", reply, 48)
    names = [reply[128 + 12 * i:140 + 12 * i].rstrip(b"\0").decode() for i in range(7)]
    quality_names = [reply[248 + 12 * i:260 + 12 * i].rstrip(b"\0").decode() for i in range(qualities)]
    resolutions = struct.unpack_from("<4I", reply, 452)
    return dict(status=status, flags=flags, type=reply[8:12].hex(" "), width=width, length=length,
                max_width=round(max_width, 2), max_length=max_length, resolution=resolution, pages=pages,
                pairs=pairs, names=names, qualities=quality_names, resolutions=resolutions)



def drain(device, received):
    """Reads all that `device` holds now into the list `received`; true when it held something."""
    before = len(received)
    while select.select([device], [], [], 0.05)[0] and (chunk := device.read(1 << 16)):
        received.append(chunk)
    return len(received) > before


def waiting(pid):
    """True when the process's first thread sleeps in poll(2) or read(2) (x86-64 and arm64 call numbers)."""
    with contextlib.suppress(OSError, IndexError):
        return Path("/proc", str(pid), "syscall").read_text().split()[0] in ("0", "7", "271", "63", "73")
    return False

class GatewayTest(unittest.TestCase):
    def setUp(self):
        self.sink = self.enterContext(TcpSink())
        self.gateways = Gateways(self.enterContext(tempfile.TemporaryDirectory()), self.sink.device)
        self.root = self.gateways.root

    def run_gateway(self, model, *options, stream=PAGE):
        """Without calibration files for the printer, every job begins with a note of that."""
        result = self.gateways.run(model, *options, stream=stream)
        return result.returncode, result.stdout, result.stderr.decode().removeprefix(NO_CALIBRATION)


class Answers(GatewayTest):
    def query(self, model, *options):
        code, reply, _ = self.run_gateway(model, *options, "-q")
        self.assertEqual((code, len(reply)), (0, 500))
        return query_reply(reply)

    def test_the_query_reply_names_the_model_and_its_paper(self):
        hp130 = self.query("HP130")
        self.assertEqual(hp130["type"], "07 46 20 06")
        self.assertEqual((hp130["width"], hp130["names"][0]), (0, "0.0x0.0"))
        self.assertEqual((hp130["max_width"], hp130["max_length"]), (24.6, 327))
        self.assertEqual((hp130["pages"], hp130["qualities"]), (6, ["Quality", "Production", "Speed"]))
        self.assertEqual(hp130["resolutions"], (3, 150, 300, 600))
        hp5060 = self.query("hp5060")
        self.assertEqual((hp5060["type"], hp5060["width"]), ("03 1b 00 00", 72000))
        self.assertEqual(hp5060["names"], [f"60.0x{60.0 * n:.1f}" for n in range(1, 8)])
        self.assertEqual(hp5060["pairs"][:10], (60, 60, 60, 120, 60, 180, 60, 240, 60, 300))
        self.assertEqual(hp5060["pairs"][10:], (0, 0, 0, 0))
        for model, code in ("hp5042", "03 1a 00 00"), ("HP90", "06 47 20 06"), ("HP30", "06 48 20 06"):
            self.assertEqual(self.query(model)["type"], code)
        # A program file name in any letter case, with the ending of Windows programs.
        link = self.root / "Hp130.EXE"
        link.symlink_to(PRODUCT / "drivers" / "gw_designjet")
        result = subprocess.run([link, "-p", PRINTER, "-q"], env=self.gateways.env, capture_output=True)
        self.assertEqual(query_reply(result.stdout)["type"], "07 46 20 06")

    def test_the_gray_ink_sets_clear_the_colour_flag(self):
        for ink_set, flags in (0, 0xE0000008), (1, 0xE0000000), (2, 0xE0000000), (3, 0xE0000008), (9, 0xE0000008):
            self.assertEqual(self.query("HP130", "-I", ink_set)["flags"], flags, ink_set)

    def test_page_size_width_and_length(self):
        for options, width, length in ((["-s", 9], 12, 18), (["-s", -3], 8.5, 14), (["-w", 70, "-h", 500], 24.6, 327),
                                       (["-s", 1, "-w", 0], 8.5, 11)):
            reply = self.query("HP130", "-d", 1, *options)
            self.assertEqual((reply["width"], reply["length"]), (round(600 * width), round(600 * length)), options)

    def test_the_printer_description(self):
        for model, inks, sources, top in ("HP130", 4, 5, 0.19685), ("HP30", 3, 4, 0.11811), ("hp5060", 3, 0, 0.19685):
            with self.subTest(model):
                code, block, _ = self.run_gateway(model, "-Q", "-c", "-d", 1, *PAPER)
                self.assertEqual(code, 0)
                words = struct.unpack_from("<32I", block)
                self.assertEqual((words[0], words[1], words[3], words[4]), (len(block), 6, 0xA0000008, 3))
                self.assertEqual(words[5:7], (round(600 * (8 - 2 * 0.19685)), round(600 * (10 - top - 0.47244))))
                self.assertEqual(words[14:22], (3, 0, 7, 3, inks, 16, 0, sources))
                self.assertEqual(struct.unpack_from("<3f", block, 128), (150, 300, 600))
                strings = block[196:-64].split(b"\0")[:-1]
                self.assertEqual(strings[:7], [b"Legal", b"Letter", b"LetterLand", b"US-B", b"A4", b"A3/B", b"4012"])
                self.assertEqual(strings[-sources - 1 if sources else len(strings) - 1], b"Embedded")
                margins = struct.unpack("<16f", block[-64:])
                self.assertAlmostEqual(margins[2], top, places=5)
                self.assertAlmostEqual(margins[3], 0.47244, places=5)

    def test_a_name_that_is_no_model(self):
        link = self.root / "hp5000"
        link.symlink_to(PRODUCT / "drivers" / "gw_designjet")
        result = subprocess.run([link, "-p", PRINTER, "-q"], env=self.gateways.env, capture_output=True)
        self.assertEqual((result.returncode, result.stdout), (2, b""))
        self.assertIn(b"hp5000", result.stderr)

    def test_a_query_needs_the_printers_entry(self):
        (self.root / "ov_config").write_text("PRINTER:host:Other:Other:usb:g:b:N\n")
        code, reply, messages = self.run_gateway("HP130", "-q")
        self.assertEqual((code, reply), (5, b""))
        self.assertIn("printer attributes not found", messages)
        (self.root / "ov_config").write_text("PRINTER:host\n")
        self.assertEqual(self.run_gateway("HP130", "-q")[::2], (5, "Error: improper configuration file entry\n"))


class Ports(GatewayTest):
    def test_a_refused_connection(self):
        closed = self.enterContext(socket.socket())
        closed.bind(("127.0.0.1", 0))
        self.gateways.connect(f"127.0.0.1/{closed.getsockname()[1]}")
        code, status, _ = self.run_gateway("hp5042", "-S")
        self.assertEqual((code, struct.unpack("<i", status)), (0, (15,)))
        code, _, messages = self.run_gateway("hp5042", *PAPER)
        self.assertEqual(code, 7)
        self.assertIn("can't connect to socket: Connection refused\n", messages)
        self.gateways.connect(self.sink.device)
        self.assertEqual(struct.unpack("<i", self.run_gateway("hp5042", "-S")[1]), (0,))

    def test_a_usb_name_picks_the_device_by_number_or_the_first_hp_printer(self):
        self.assertEqual(self.run_gateway("HP130", *PAPER)[0], 0)
        expected = self.sink.job()
        for name, chosen in ("USB002", 1), ("usb", 2), ("UsbPlotter", 2), ("epusb", None):
            devices = []
            for number, maker in enumerate(["EPSON", "Graphtec", "HP"]):
                identity = self.root / f"sys/class/usbmisc/lp{number}/device/ieee1284_id"
                device = self.root / f"dev/usb/lp{number}"
                for path, text in (identity, f"MFG:{maker};"), (device, ""):
                    path.parent.mkdir(parents=True, exist_ok=True)
                    path.write_text(text)
                devices.append(device)
            self.gateways.connect(name)
            code, _, messages = self.run_gateway("HP130", *PAPER)
            # A name of the other family's is a system printer's, which there is not.
            self.assertEqual(code, 0 if chosen is not None else 7, messages)
            self.assertEqual([device.read_bytes() == expected for device in devices], [n == chosen for n in range(3)])

    def test_files_of_the_job(self):
        (self.root / "page").write_bytes(PAGE)
        self.assertEqual(self.run_gateway("HP90", *PAPER, "-F", "page", stream=b"")[0], 0)
        from_file = self.sink.job()
        self.assertEqual(self.run_gateway("HP90", *PAPER)[0], 0)
        self.assertTrue(self.sink.job() == from_file)
        # -f prints into its second file and opens no port.
        (self.root / "second").write_text("old")
        before = self.sink.received
        self.assertEqual(self.run_gateway("HP90", *PAPER, "-f", "page", "second", stream=b"")[0], 0)
        self.assertTrue((self.root / "second").read_bytes() == from_file)
        self.assertEqual(self.sink.received, before)
        for options, message in ((["-F", "none"], "Error: couldn't open input file none.\n"),
                                 (["-f", "none", "second"], "Error: couldn't open f_input file none.\n"),
                                 (["-f", "page", "no/second"], "Error: couldn't open f_output file no/second.\n")):
            self.assertEqual(self.run_gateway("HP90", *options)[::2], (1, message))

    def test_a_file_is_sent_unchanged(self):
        for content in LONG_PAGE, b"":
            (self.root / "job").write_bytes(content)
            self.assertEqual(self.run_gateway("HP30", "-T", "job")[::2], (0, ""))
            self.assertTrue(self.sink.job() == content)
        # Options after the file's name are not read.
        self.assertEqual(self.run_gateway("HP30", "-T", "job", "-q")[:2], (0, b""))
        self.sink.job()
        self.assertEqual(self.run_gateway("HP30", "-T", "none")[::2], (1, "Error: couldn't open none\n"))


class Endings(GatewayTest):
    def test_rasters_that_cannot_be_printed(self):
        cases = [(raster_header(-1, 10, 3, 2), "describes no picture"), (raster_header(1, 10, 3, 3), "no picture"),
                 (raster_header(1, 10, 3, 2, dpi=(0, 0)), "no picture"),
                 (raster_header(1, 10, 5, 2), "Unsupported Samples Per Pixel in get_image()\n"),
                 (raster_header(1, 10, 1, 2), "Unsupported Samples Per Pixel in get_image()\n"),
                 (raster_header(1, 10, 7, 2), "To many samples per pixel for ink set in get_image()\n.")]
        for header, message in cases:
            code, _, messages = self.run_gateway("HP130", *PAPER, stream=header + bytes(140))
            self.assertEqual(code, 2, message)
            self.assertIn(message, messages)
        self.assertEqual(self.run_gateway("HP130", *PAPER, stream=raster_header(1, 10)[:20])[::2],
                         (1, "Error in fread image\n"))
        # The sheet models' first page size is narrower than its margins: nothing reaches the printer.
        before = self.sink.received
        code, _, messages = self.run_gateway("HP130", stream=raster_stream(np.zeros((2, 10, 3), np.uint16)))
        self.assertEqual((code, messages), (2, "Error: the page leaves no printable width.\n"))
        self.assertEqual(self.sink.received, before)

    def test_a_printer_that_hangs_up_fails_the_job(self):
        noise = raster_stream(np.random.default_rng(1).integers(0, 65535, (3000, 600, 3), np.uint16), dpi=(600, 600))
        with TcpSink(hang_up_after=200_000) as rude:
            self.gateways.connect(rude.device)
            code, _, messages = self.run_gateway("hp5042", "-d", 1, *PAPER, stream=noise)
        self.assertEqual(code, 7)
        self.assertRegex(messages, r"Error\(\d+\): couldn't write to tcp device.\nError: couldn't send black plane.\n")

    def test_a_short_raster_ends_the_page_as_a_cancel_does(self):
        code, _, messages = self.run_gateway("hp5060", "-d", 1, *PAPER, stream=LONG_PAGE[:-100])
        self.assertEqual((code, messages),
                         (3, f"Error: line 2999: got 1100 of 1200 bytes in get_scanline.\n{CANCELLED}"))
        # Every row before the short one is printed.
        self.assertEqual(len(self.assert_ends_as_cancelled(self.sink.job()).rows), 2999)

    def assert_ends_as_cancelled(self, stream):
        page = decode(stream)
        self.assertTrue(page.ended and page.aborted and not page.form_feed)
        self.assertTrue(stream.endswith(b"\x1b*o5W\x45\x9f\0\0\0\x1b*rC\x1b%-12345X@PJL EOJ\n"))
        return page

    @contextlib.contextmanager
    def cancel_event(self):
        with subprocess.Popen([TOOLS / "platform_probe", "set", f"ov_{PRINTER}_cancel"], env=self.gateways.env,
                              stdin=subprocess.PIPE, stdout=subprocess.PIPE) as holder:
            holder.stdout.readline()
            yield

    def test_a_cancel_ends_on_a_whole_row(self):
        before = self.sink.received
        with self.gateways.start("hp5060", "-d", 1, *PAPER) as gateway:
            gateway.stdin.write(LONG_PAGE[:-1000])  # it then waits for the rest
            wait_until(lambda: self.sink.received > before + 2000, "the first rows")
            with self.cancel_event():
                self.assertEqual(gateway.wait(60), 3)
            self.assertEqual(gateway.stderr.read().decode(), f"{NO_CALIBRATION}{CANCELLED}")
        page = self.assert_ends_as_cancelled(self.sink.job())
        self.assertGreater(len(page.rows), 0)

    def test_a_cancel_before_the_job(self):
        with self.cancel_event():
            code, _, messages = self.run_gateway("HP30", *PAPER)
        self.assertEqual((code, messages), (3, CANCELLED))

    def test_a_cancel_whose_end_cannot_be_sent_fails_as_the_end_does(self):
        # The printer takes the first rows and is gone by the time the job is cancelled.
        printer = self.gateways.root / "printer"
        os.mkfifo(printer)
        with self.gateways.start("hp5060", "-d", 1, *PAPER, "-f", "/dev/stdin", printer) as gateway:
            with open(printer, "rb", buffering=0) as taken:
                gateway.stdin.write(LONG_PAGE[:40_000])  # it then waits for the rest
                # Every row it has been given must be taken before the printer goes, or the gateway meets
                # the closed device while it still prints rows rather than when it ends the cancelled page.
                # With nothing more to take, twice, it waits for its input.
                received = []
                wait_until(lambda: not drain(taken, received) and received and waiting(gateway.pid)
                           and not drain(taken, received) and waiting(gateway.pid),
                           "the gateway to wait for the rest of the page")
            with self.cancel_event():
                self.assertEqual(gateway.wait(60), 5)
            messages = gateway.stderr.read().decode().removeprefix(NO_CALIBRATION)
        self.assertRegex(messages, rf"^{CANCELLED}Error\(32\): couldn't write to file device.\n"
                                   r"Error: unable to send rtlEndGraf.\n$")


class Settings(GatewayTest):
    def pjl(self, model, *options, stream=PAGE):
        code, _, messages = self.run_gateway(model, *options, stream=stream)
        self.assertEqual(code, 0, messages)
        return decode(self.sink.job())

    def test_the_job_header(self):
        page = self.pjl("HP130", "-d", 1, "-w", 8.5, "-h", 11, "-a", "-t", 3, "-M", "Photo Paper")
        self.assertEqual(page.pjl, {"MAXDETAIL": "OFF", "PRINTQUALITY": "HIGH", "RET": "OFF",
                                    "PAPERWIDTH": str(round((8.5 + 7 / 25.4) * 720)),
                                    "PAPERLENGTH": str(round((11 + 7 / 25.4) * 720)),
                                    "MEDIASOURCE": "REARPATH", "CUTTER": "ON"})
        self.assertEqual((page.media_type, page.unit), (7, 600))
        self.assertEqual(page.source_width, round(600 * (8.5 - 2 * 0.19685)))
        for source in 5, 99:
            self.assertEqual(self.pjl("HP130", *PAPER, "-t", source).pjl["MEDIASOURCE"], "AUTOSELECT")
        self.assertNotIn("CUTTER", self.pjl("HP130", *PAPER).pjl)
        # The paper's length covers only the image: 40 rows at 600 dpi, 10 rows below the top.
        stream = raster_stream(np.zeros((40, 10, 3), np.uint16), y=10, dpi=(600, 600))
        trimmed = self.pjl("hp5042", "-d", 1, *PAPER, "-D", stream=stream)
        self.assertEqual(trimmed.pjl["PAPERLENGTH"], str(round((50 / 600 + 7 / 25.4) * 720)))

    def test_profiles_are_found_in_the_data_roots_colour_folder(self):
        (self.root / "color").mkdir()
        for name in "designjet_printer_qmdt.icm", "six_ink_printer_qmdt.icm":
            (self.root / "color" / name).write_bytes((BUILD / "test_profiles" / name).read_bytes())

        def job(*options, stream=PAGE):
            code, _, messages = self.run_gateway("hp5060", "-d", 1, *PAPER, *options, stream=stream)
            self.assertEqual(code, 0, messages)
            return self.sink.job()

        built_in = job()
        self.assertFalse(job("-P", "designjet_printer_qmdt.icm") == built_in)
        # A profile that is not there, or that lacks this printer's three factors, leaves the built-in inks.
        for name in "gone.icm", "six_ink_printer_qmdt.icm":
            self.assertTrue(job("-P", name) == built_in, name)
        # The gray ink sets take their gray from -N: a three-sample raster its balance, a seven-sample one its curves.
        gray = raster_stream(np.random.default_rng(3).integers(0, 65535, (40, 120, 3), np.uint16), dpi=(600, 600))
        mixed = np.random.default_rng(4).integers(0, 65535, (40, 120, 7), np.uint16)
        mixed[:, :, 0] = 0
        mixed = raster_stream(mixed, dpi=(600, 600))
        for stream in gray, mixed:
            self.assertFalse(job("-I", 1, stream=stream) == job("-I", 1, "-N", "designjet_printer_qmdt.icm",
                                                               stream=stream))

    def test_the_rasters_resolution_across_is_its_resolution_down(self):
        pixels = np.random.default_rng(6).integers(0, 65535, (30, 50, 3), np.uint16)
        jobs = []
        # Its resolution down is not read at all, so not even a 0 there is refused.
        for dpi in (300, 300), (300, 600), (300, 150), (300, 0):
            self.assertEqual(self.run_gateway("hp5042", "-d", 1, "-R", 300, *PAPER,
                                              stream=raster_stream(pixels, dpi=dpi))[0], 0)
            jobs.append(self.sink.job())
        self.assertEqual(len(decode(jobs[0]).rows), 60)
        self.assertTrue(jobs[0] == jobs[1] == jobs[2])

    def test_media_limit_the_quality(self):
        for medium, asked, quality in (("Plain Paper", 0, "HIGH"), ("Photo Paper", 3, "NORMAL"),
                                       ("Two-Sided Brochure", 3, "NORMAL"), ("Photo Paper", 0, "HIGH")):
            page = self.pjl("HP90", "-d", asked, "-M", medium, *PAPER)
            self.assertEqual((page.pjl["PRINTQUALITY"], page.resolution[0]),
                             (quality, 1200 if asked == 0 and medium == "Photo Paper" else 600), medium)
        # The roll models know no media.
        self.assertEqual(self.pjl("hp5060", "-d", 0, "-M", "Plain Paper", *PAPER).resolution, (1200, 1200))

    def test_the_image_is_moved_back_onto_the_printable_area(self):
        printable = int(600 * (8 - 2 * 0.19685))
        for x, columns, start in (0, 6000, 0), (1000, 4000, printable - 4000), (5000, 100, printable - 100), \
                                  (100, 400, 100):
            stream = raster_stream(np.zeros((2, columns, 3), np.uint16), x=x, dpi=(600, 600))
            page = self.pjl("HP130", "-d", 1, *PAPER, stream=stream)
            self.assertEqual(page.cursor[0], start // 32 * 32, x)
            inked = np.flatnonzero(page.levels()[3].any(axis=0))
            self.assertEqual((inked[0], inked[-1] + 1), (start, min(start + columns, printable)), x)
        # An image taller than the page gives way with its offset, and then loses what lies past the page's end:
        # 10 inches at 600 dpi less the margins.
        printed = []
        for rows in 6000, 7000:
            stream = raster_stream(np.zeros((rows, 4, 3), np.uint16), y=300, dpi=(600, 600))
            page = self.pjl("HP130", "-d", 1, *PAPER, stream=stream)
            printed.append((page.cursor[1], len(page.rows)))
        self.assertEqual(printed[0], printed[1])
        self.assertEqual(printed[0][0], 0)
        self.assertLess(printed[0][1], 6000)
        # -C moves a sheet's image down by the difference of its bottom and top margins.
        stream = raster_stream(np.zeros((10, 4, 3), np.uint16), dpi=(600, 600))
        for model, options, y in ("HP130", ["-c", "-C"], round(7 / 25.4 * 600)), ("HP30", ["-c", "-C"], 213), \
                                 ("HP30", ["-C"], 0):
            self.assertEqual(self.pjl(model, "-d", 1, *PAPER, *options, stream=stream).cursor[1], y, (model, options))


if __name__ == "__main__":
    unittest.main()
