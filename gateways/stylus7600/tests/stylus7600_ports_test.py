"""Each kind of port, and how a job ends when something goes wrong on the way."""

import contextlib
import errno
import socket
import struct
import subprocess
import tempfile
import unittest

import numpy as np

from cups_scheduler import CupsScheduler
from escp_decoder import decode
from gateway_stream import PRINTER, Gateways, raster_stream
from product import TOOLS, wait_until
from tcp_sink import TcpSink

SMALL_PAGE = raster_stream(np.random.default_rng(3).integers(0, 255, (60, 200, 3), np.uint8))
LONG_PAGE = raster_stream(np.zeros((4000, 100, 3), np.uint8))


class PortTest(unittest.TestCase):
    def setUp(self):
        self.sink = self.enterContext(TcpSink())
        self.gateways = Gateways(self.enterContext(tempfile.TemporaryDirectory()), self.sink.device)
        self.root = self.gateways.root

    def print_to(self, device, *options, stream=SMALL_PAGE):
        self.gateways.connect(device)
        result = self.gateways.run("epson3880", "-d", 1, *options, stream=stream)
        return result.returncode, result.stderr.decode()

    def status_of(self, device):
        self.gateways.connect(device)
        result = self.gateways.run("epson3880", "-S")
        self.assertEqual(result.returncode, 0)
        return struct.unpack("<i", result.stdout)[0]

    def bytes_over_tcp(self):
        self.assertEqual(self.print_to(self.sink.device), (0, ""))
        return self.sink.job()

    def plug_in(self, number, maker):
        """A file that stands for a printer device."""
        identity = self.root / f"sys/class/usbmisc/lp{number}/device/ieee1284_id"
        device = self.root / f"dev/usb/lp{number}"
        for path, text in (identity, f"MFG:{maker};"), (device, ""):
            path.parent.mkdir(parents=True, exist_ok=True)
            path.write_text(text)
        return device


class Ports(PortTest):
    def test_a_queue_gets_the_same_bytes_as_a_network_printer_and_nothing_of_a_failed_job(self):
        expected = self.bytes_over_tcp()
        with CupsScheduler(self.root) as cups:
            cups.add_raw_queue("Plotter", self.sink.port)
            self.assertEqual((self.status_of("Plotter"), self.status_of("Other")), (0, errno.ENOENT))
            self.assertEqual(self.print_to("Other"), (7, "Couldn't open windows printer(status == 0x2).\n"))
            self.assertEqual(self.print_to("Plotter", stream=LONG_PAGE[:-1])[0], 3)
            self.assertEqual(self.print_to("Plotter"), (0, ""))
            self.assertTrue(self.sink.job() == expected)
            wait_until(lambda: not cups.waiting_jobs(), "the queue to empty")
            self.assertEqual(self.sink.jobs, [])

    def test_a_usb_name_picks_the_device_by_number_or_by_maker(self):
        expected = self.bytes_over_tcp()
        for name, chosen in ("USB003", 2), ("epusb", 1), ("usbprinter", 1):
            devices = [self.plug_in(0, "Graphtec"), self.plug_in(1, "EPSON"), self.plug_in(2, "EPSON")]
            self.assertEqual((self.status_of(name), self.print_to(name)), (0, (0, "")))
            self.assertEqual([device.read_bytes() == expected for device in devices], [n == chosen for n in range(3)])

    def test_a_port_that_does_not_open(self):
        closed = self.enterContext(socket.socket())
        closed.bind(("127.0.0.1", 0))
        self.plug_in(4, "EPSON").unlink()
        cases = [
            (f"127.0.0.1/{closed.getsockname()[1]}", 15, "can't connect to socket: Connection refused\n"),
            ("127.0.0.1/nonsense", 15, "driver: tcp/nonsense: unknown service\n"),
            ("127.0.0.1/70000", 15, "driver: tcp/70000: unknown service\n"),
            ("Ep1394_1", 15, "Couldn't open firewire device(status == 0xf).\n"),
            ("USB001", errno.ENODEV, "not installed\nCouldn't open usb device(status == 0x13).\n"),
            ("USB005", errno.ENOENT, "Failed looking for device, HRESULT 0x80070002\n"),
            ("127.0.0.1", errno.ECONNREFUSED, "Couldn't open windows printer(status == 0x6f).\n"),
        ]
        for device, status, message in cases:
            with self.subTest(device):
                self.assertEqual(self.status_of(device), status)
                for options in [], ["-T", "ov_config"]:
                    code, messages = self.print_to(device, *options)
                    self.assertEqual(code, 7)
                    self.assertIn(message, messages)

    def test_a_printer_without_a_usable_entry(self):
        config = self.root / "ov_config"
        for text, code, message in [("PRINTER:host:Other:Other:usb:g:b:N\n", 5, b"printer attributes not found.\n"),
                                    ("PRINTER:host\n", 5, b"Error: improper configuration file entry\n"),
                                    (None, 4, b"can not open /etc/devattr file to read.\n")]:
            config.write_text(text) if text else config.unlink()
            result = self.gateways.run("epson3880", stream=SMALL_PAGE)
            self.assertEqual((result.returncode, result.stdout), (code, b""))
            self.assertIn(message, result.stderr)

    def test_a_file_is_sent_unchanged(self):
        for content in LONG_PAGE, b"":
            (self.root / "job").write_bytes(content)
            self.assertEqual(self.print_to(self.sink.device, "-T", "job"), (0, ""))
            self.assertTrue(self.sink.job() == content)
        self.assertEqual(self.print_to(self.sink.device, "-T", "none"), (1, "Error: couldn't open none\n"))


class Endings(PortTest):
    def test_a_printer_that_hangs_up_fails_the_job(self):
        whole = len(self.bytes_over_tcp())
        for stream, taken in (LONG_PAGE, 100_000), (SMALL_PAGE, 0), (SMALL_PAGE, whole - 10):
            with self.subTest(taken), TcpSink(hang_up_after=taken) as rude:
                code, messages = self.print_to(rude.device, stream=stream)
                self.assertIn(code, (5, 7))
                self.assertRegex(messages, r"Error\(\d+\): couldn't write to tcp device")

    def test_a_device_that_fails_fails_the_job(self):
        device = self.plug_in(0, "EPSON")
        device.unlink()
        device.symlink_to("/dev/full")
        self.assertEqual(self.print_to("usb"),
                         (5, "Error(28): couldn't write to usb device.\nError: unable to send rtlReset.\n"))
        self.assertEqual(self.print_to("usb", "-T", "ov_config")[0], 7)

    def test_a_short_raster_ends_the_page_as_a_cancel_does(self):
        self.assertEqual(self.print_to(self.sink.device, stream=LONG_PAGE[:-100]),
                         (3, f"Error: line 3999: got 200 of 300 bytes in get_scanline.\n{PRINTER}: Job Cancelled\n"))
        self.assertTrue(decode(self.sink.job()).ended)

    @contextlib.contextmanager
    def cancel_event(self):
        with subprocess.Popen([TOOLS / "platform_probe", "set", f"ov_{PRINTER}_cancel"], env=self.gateways.env,
                              stdin=subprocess.PIPE, stdout=subprocess.PIPE) as holder:
            holder.stdout.readline()
            yield

    def test_a_cancel_ends_on_a_whole_band_and_a_reset(self):
        for model in "epson3880", "epsonP800":
            with self.subTest(model):
                self.gateways.run(model, "-d", 1, stream=LONG_PAGE)
                whole = self.sink.job()
                reset = whole[whole.rindex(b"\x0c\x1b@"):]
                before = self.sink.received
                with self.gateways.start(model, "-d", 1) as gateway:
                    gateway.stdin.write(LONG_PAGE[:-1000])  # it then waits for the rest
                    wait_until(lambda: self.sink.received > before + 20_000, "the first bands")
                    with self.cancel_event():
                        self.assertEqual(gateway.wait(60), 3)
                    self.assertEqual(gateway.stderr.read().decode(), f"{PRINTER}: Job Cancelled\n")
                cut = self.sink.job()
                page = decode(cut)
                self.assertTrue(page.ended and cut.endswith(reset) and whole.startswith(cut[:-len(reset)]))
                self.assertTrue(whole[len(cut) - len(reset):].startswith((b"\x1b(v", b"\x1b($\4\0")))
                last_row = page.bands[-1].row
                inks = [[band.ink for band in p.bands if band.row == last_row] for p in (page, decode(whole))]
                self.assertEqual(*inks)

    def test_a_cancel_leaves_no_file(self):
        with self.cancel_event():
            result = self.gateways.run("epson3880", "-o", "page", stream=SMALL_PAGE)
        self.assertEqual((result.returncode, (self.root / "page.tif").exists()), (3, False))


if __name__ == "__main__":
    unittest.main()
