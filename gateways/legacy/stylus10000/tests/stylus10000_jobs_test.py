"""The answers, the ports, and how a job ends when its raster or its port is wrong."""

import contextlib
import socket
import struct
import subprocess
import tempfile
import unittest

import numpy as np

from escp_decoder import decode
from gateway_stream import PRINTER, raster_header, raster_stream
from printing import PageTest, noise
from product import BUILD, TOOLS, wait_until

SMALL_PAGE = raster_stream(noise(60, 200))
LONG_PAGE = raster_stream(np.zeros((4000, 100, 3), np.uint8))
PAGE = ["-w", 10, "-h", 20]


class Answers(PageTest):
    def answer(self, name, build, *options):
        result = self.run_gateway(name, build, *options)
        self.assertEqual((result.returncode, result.stderr), (0, b""))
        return result.stdout

    def test_query_replies(self):
        # Without a page the printable area is the margins' negative, counted at 720 rows to the inch.
        cases = [("gw_stylus10600", "newer", [], 0xE0000108, 0x06203503, (-191, -929), 44),
                 ("gw_stylus10000", "newer", [], 0xE0000108, 0x06202503, (-191, -929), 44),
                 ("gw_stylus10000", "older", ["-s", 0], 0xE0000008, 0x2503, (5940, 9600), 43.75),
                 ("epson5500", "newer", ["-s", 1, "-d", 3], 0xE0000108, 0x2001, (2964, 3495), 12.75)]
        for name, build, options, flags, type_word, dots, widest in cases:
            with self.subTest(name=name, build=build):
                reply = self.answer(name, build, "-q", *options)
                self.assertEqual(len(reply), 500)
                self.assertEqual(struct.unpack_from("<3I2if", reply), (0, flags, type_word, *dots, widest))
                self.assertEqual(struct.unpack_from("<5I", reply, 0x1C4), (2, 180, 360, 720, 1440))
                self.assertEqual(struct.unpack_from("<I", reply, 0x28), (6,))
        self.assertEqual(self.answer("epson5500", "newer", "-q")[0xF8 + 36:][:12], b" 360 2-Pass".ljust(12, b"\0"))
        reply = self.answer("gw_stylus10600", "newer", "-q")
        self.assertEqual(struct.unpack_from("<5I", reply, 0x1C), (360, 0, 0, 6, 6))
        self.assertEqual([reply[0x80 + 12 * slot:][:12].rstrip(b"\0") for slot in range(6)],
                         [b"Legal", b"Letter", b"LetterLand", b"US-B", b"A4", b"A3/B"])
        self.assertEqual(struct.unpack_from("<12f", reply, 0x30)[-2:], (13, 19))
        # An index past the paper table takes its last page.
        self.assertEqual(self.answer("gw_stylus10000", "older", "-q", "-s", 9)[12:20],
                         self.answer("gw_stylus10000", "older", "-q", "-s", 6)[12:20])
        # The older build's pages have smaller printable sizes.
        older = self.answer("gw_stylus10000", "older", "-q")
        self.assertEqual(older[0x30:0x38], struct.pack("<2f", 8.25, 13.334))

    def test_descriptions(self):
        # The head's words before the counts, and the resolutions that open the payload.
        head = (0, 0xA0000008, 3, -191, -929, 44, 327, 0, 360, 0, 0, 0, 4, 0)
        newer = self.answer("gw_stylus10600", "newer", "-Q")
        self.assertEqual(struct.unpack_from("<3I2i2f7I", newer, 8), head)
        self.assertEqual(struct.unpack_from("<4f", newer, 120), (180, 360, 720, 1440))
        names = newer[4 * (30 + 4 + 14):-16 * 4].split(b"\0")[:-1]
        self.assertEqual(struct.unpack_from("<2I", newer), (len(newer), 5))
        self.assertEqual(len(newer), 256 + sum(len(name) + 1 for name in names))
        self.assertEqual(struct.unpack_from("<11I", newer, 64), (7, 10, 4, 16, 0, 6, 0, 0, 0, 0, 0))
        self.assertEqual(names[7:][:5] + names[-4:], [b"1440 8-Pass", b"1440 4-Pass", b" 720 4-Pass", b" 720 2-Pass",
                                                      b"720x360 2-Pass", b"KCMYcm Dye", b"KCMYcm Pigment",
                                                      b"KCMYcmUC Photo", b"KCMYcmUC Matte"])
        self.assertEqual(newer[-8:], struct.pack("<2f", -0.041666668, -0.041666668))

        older = self.answer("epson2000", "older", "-Q")
        self.assertEqual(struct.unpack_from("<2I", older), (len(older), 2))
        self.assertEqual(struct.unpack_from("<3I2i2f7I", older, 8), head[:3] + (0, 0, 12.75, 44) + head[7:])
        self.assertEqual(struct.unpack_from("<4f", older, 100), (180, 360, 720, 1440))
        self.assertEqual(struct.unpack_from("<3I6I", older, 64), (7, 12, 1) + (0,) * 6)
        self.assertEqual(older[116:124], struct.pack("<2f", 8.25, 13.334))
        self.assertEqual(older[172:].split(b"\0")[-2:], [b"KCMYcm Pigment", b""])


class PageSetup(PageTest):
    def test_the_page_is_set_up_in_print_rows(self):
        # (program, build, options): unit command, page length, paper size, page format, remote-mode commands. The page
        # format begins the weave's lead of 80 rows above the printable area's top, 84 or 164 rows below the edge.
        roll = [("R:SN", b"\0\x01\0"), ("R:PP", b"\0\x03\0"), ("R:SN", b"\0\x05\x33")]
        cases = [
            ("gw_stylus10000", "newer", ["-c"], (8640, 7200, 8640, 84 - 80, 8640 - 396)),
            ("gw_stylus10000", "newer", [], (8346, 7200, 8346, 164 - 80, 8346 - 400)),
            ("gw_stylus10000", "older", [], (9120, 7368, 9120, 84 - 80, 9120 - 396)),
        ]
        for name, build, options, (length, width, paper_length, top, bottom) in cases:
            with self.subTest(name=name, build=build, options=options):
                page = decode(self.send(name, build, "-w", 10, "-h", 12, *options, stream=SMALL_PAGE))
                self.assertEqual(page.parameters("(U"), [struct.pack("<3BH", 2, 2, 1, 1440)])
                self.assertEqual(page.parameters("(C"), [struct.pack("<i", length)])
                self.assertEqual(page.parameters("(S"), [struct.pack("<2i", width, paper_length)])
                self.assertEqual(page.parameters("(c"), [struct.pack("<2i", top, bottom)])
        # The older build's job block on the roll, and the reset's.
        remote = [(name, parameters) for name, parameters in page.commands if name.startswith("R:") and name != "R:"]
        self.assertEqual(remote[:3], roll)
        self.assertEqual([name for name, _ in remote], ["R:SN", "R:PP", "R:SN", "R:AC", "R:AC", "R:SN", "R:PH",
                                                        "R:LD"])


    def test_a_quality_past_the_one_way_list_prints_the_same_mode_in_both_directions(self):
        # (program, build, -d, resolution, direction, dot size, raster command's rows and dots per inch)
        cases = [("gw_stylus10600", "newer", 2, (720, 720), 1, 0x10, (180, 360)),
                 ("gw_stylus10600", "newer", 7, (720, 720), 0, 0x10, (180, 360)),
                 ("gw_stylus10000", "older", 9, (720, 360), 0, 0x11, (180, 360)),
                 ("epson2000", "newer", 11, (360, 360), 0, 0x01, (120, 360))]
        for name, build, quality, resolution, direction, dot_size, per_inch in cases:
            with self.subTest(name=name, quality=quality):
                page = decode(self.send(name, build, "-d", quality, *PAGE, stream=SMALL_PAGE), resolution[0])
                self.assertEqual(page.resolution, resolution)
                self.assertEqual(page.parameters("U"), [bytes([direction])])
                self.assertEqual(page.parameters("(e"), [bytes([0, dot_size])])
                self.assertEqual(page.parameters("(D"), [struct.pack("<H2B", 14400, *(14400 // n for n in per_inch))])


class Bands(PageTest):
    def test_a_band_counts_its_rows_down_to_the_last_nozzle_that_prints(self):
        # At the top of the page the head stands above the picture, and prints its first rows with its upper nozzles.
        tall = raster_stream(noise(400, 40))
        for name, build, nozzles in ("gw_stylus10000", "newer", 180), ("gw_stylus10000", "older", 180), \
                                    ("epson2000", "newer", 48):
            with self.subTest(name=name, build=build):
                page = decode(self.send(name, build, "-d", 0, *PAGE, stream=tall))
                self.assertEqual(len(page.bands[0].packed), nozzles)

    def test_eight_passes_each_start_on_their_own_column(self):
        # A pass at 180 dots to the inch is sent with an empty dot after each of its dots.
        for build in "newer", "older":
            with self.subTest(build):
                page = decode(self.send("gw_stylus10000", build, "-d", 0, *PAGE, stream=SMALL_PAGE), 1440)
                self.assertEqual(sorted({band.column for band in page.bands}), list(range(8)))
                self.assertEqual({band.column_step for band in page.bands}, {4})

    def test_a_page_without_a_size_prints_nothing(self):
        # Without -s, -w and -h the page is the listed "Undefined" one, which leaves no room for the picture.
        for name, build in ("gw_stylus10600", "newer"), ("gw_stylus10000", "older"), ("epson2000", "newer"):
            with self.subTest(name=name, build=build):
                page = decode(self.send(name, build, stream=SMALL_PAGE))
                self.assertEqual((page.ended, page.bands), (True, []))


class Jobs(PageTest):
    def print_to(self, device, name="gw_stylus10600", build="newer", *options, stream=SMALL_PAGE):
        self.gateways.connect(device)
        result = self.run_gateway(name, build, "-d", 1, *PAGE, *options, stream=stream)
        return result.returncode, result.stderr.decode()

    def test_a_printer_that_cannot_be_reached(self):
        closed = self.enterContext(socket.socket())
        closed.bind(("127.0.0.1", 0))
        device = f"127.0.0.1/{closed.getsockname()[1]}"
        for build in "newer", "older":
            with self.subTest(build):
                self.gateways.connect(device)
                status = self.run_gateway("gw_stylus10000", build, "-S")
                self.assertEqual((status.returncode, struct.unpack("<i", status.stdout)), (0, (15,)))
                code, messages = self.print_to(device, "gw_stylus10000", build)
                self.assertEqual(code, 7)
                self.assertIn("can't connect to socket: Connection refused\n", messages)

    def test_a_printer_without_a_usable_entry(self):
        config = self.gateways.root / "ov_config"
        for text, code, message in [("PRINTER:host:Other:Other:usb:g:b:N\n", 5, b"printer attributes not found.\n"),
                                    ("PRINTER:host\n", 5, b"Error: improper configuration file entry\n"),
                                    (None, 4, b"can not open /etc/devattr file to read.\n")]:
            config.write_text(text) if text else config.unlink()
            result = self.run_gateway("gw_stylus10600", "newer", stream=SMALL_PAGE)
            self.assertEqual((result.returncode, result.stdout), (code, b""))
            self.assertIn(message, result.stderr)

    def test_two_files_take_the_place_of_the_raster_and_the_port(self):
        expected = self.send("gw_stylus10600", "newer", "-d", 1, *PAGE, stream=SMALL_PAGE)
        (self.gateways.root / "page").write_bytes(SMALL_PAGE)
        # Nothing may be sent to the printer.
        for build in "newer", "older":
            self.assertEqual(self.print_to("127.0.0.1/1", "gw_stylus10600", build, "-f", "page", "out"), (0, ""))
            printed = (self.gateways.root / "out").read_bytes()
            self.assertTrue(decode(printed).ended)
        self.assertEqual(self.print_to("127.0.0.1/1", "gw_stylus10600", "newer", "-R", 360, "-f", "page", "out"),
                         (0, ""))
        self.assertTrue((self.gateways.root / "out").read_bytes() == expected)
        self.assertEqual(self.print_to("127.0.0.1/1", "gw_stylus10600", "newer", "-f", "none", "out"),
                         (1, "Error: couldn't open f_input file none.\n"))
        self.assertEqual(self.print_to("127.0.0.1/1", "gw_stylus10600", "newer", "-f", "page", "no/out"),
                         (1, "Error: couldn't open f_output file no/out.\n"))

    def test_rasters_of_each_resolution_land_alike_and_others_are_refused(self):
        pixels = noise(36, 36)
        bounds = set()
        for dpi in 180, 360, 720, 1440:
            stream = raster_stream(pixels.repeat(dpi // 180, 0).repeat(dpi // 180, 1), x=dpi // 18, y=dpi // 36,
                                   dpi=(dpi, dpi))
            bounds.add(decode(self.send("gw_stylus10600", "newer", *PAGE, stream=stream)).ink_bounds())
        self.assertEqual(len(bounds), 1)
        for dpi in (0, 0), (360, 720), (500, 500):
            stream = raster_header(10, 10, dpi=dpi) + bytes(300)
            code, messages = self.print_to(self.sink.device, stream=stream)
            self.assertEqual(code, 2, dpi)

    def test_the_page_unit_follows_the_rows_whatever_the_job_resolution(self):
        # The 5500 at 720 by 720 counts positions in 1/720 inch, so its page unit must not come out as 0.
        for name, build, quality in ("epson5500", "older", 2), ("epson5500", "older", 3), ("gw_stylus10000", "older", 4):
            with self.subTest(name=name, quality=quality):
                with_r = decode(self.send(name, build, "-d", quality, *PAGE, stream=SMALL_PAGE))
                self.assertEqual(self.print_to(self.sink.device, name, build, "-d", quality), (0, ""))
                without = decode(self.sink.job())
                rows_per_inch = 360 if quality > 2 else 720
                self.assertEqual(with_r.resolution[1], rows_per_inch)
                self.assertEqual((without.resolution, without.ink_bounds()), (with_r.resolution, with_r.ink_bounds()))

    def test_a_profiles_name_is_found_in_the_data_roots_colour_folder(self):
        (self.gateways.root / "color").mkdir()
        profile = (BUILD / "test_profiles/six_ink_printer_qmdt.icm").read_bytes()
        (self.gateways.root / "color/inks.icm").write_bytes(profile)
        pixels = raster_stream(noise(60, 200, dtype=np.uint16))
        # Started from another folder, so that only the data root leads to the profile.
        elsewhere = self.enterContext(tempfile.TemporaryDirectory())

        def printed(*options):
            command = self.gateways.command(self.program("gw_stylus10600", "newer"), "-R", 360, *PAGE, *options)
            result = subprocess.run(command, input=pixels, env=self.gateways.env, cwd=elsewhere, capture_output=True,
                                    timeout=120)
            self.assertEqual((result.returncode, result.stderr), (0, b""))
            return self.sink.job()

        built_in, profiled, missing = (printed(*options) for options in ([], ["-P", "inks.icm"], ["-P", "gone.icm"]))
        self.assertFalse(profiled == built_in)
        self.assertTrue(missing == built_in)

    def test_rasters_that_the_ink_sets_cannot_print(self):
        gray = raster_stream(np.zeros((10, 10, 1), np.uint8))
        self.assertEqual(self.print_to(self.sink.device, stream=gray),
                         (2, "Unsupported Samples Per Pixel in get_image()\n"))
        self.assertEqual(self.print_to(self.sink.device, "epson1270", "newer", "-I", 1),
                         (2, "Samples Per Pixel must be 1 or 6 for monochrome inkset.\n"))
        self.assertEqual(self.print_to(self.sink.device, "epson1270", "older", "-I", 1, stream=gray), (0, ""))

    def test_a_raster_that_cannot_be_printed_never_reaches_the_printer(self):
        refused = [(SMALL_PAGE[:10], 1), (raster_header(10, 10, dpi=(500, 500)) + bytes(300), 2),
                   (raster_stream(np.zeros((10, 10, 1), np.uint8)), 2)]
        for stream, code in refused:
            self.assertEqual(self.print_to(self.sink.device, stream=stream)[0], code)
        # The printer's first connection is the good job's.
        self.assertEqual(self.print_to(self.sink.device), (0, ""))
        self.assertTrue(decode(self.sink.job()).ended)

    def test_the_older_build_knows_no_borderless_or_shifted_page(self):
        code, messages = self.print_to(self.sink.device, "gw_stylus10000", "older", "-b", "-C")
        self.assertEqual(code, 0)
        self.assertIn("illegal option -- b", messages)
        self.assertIn("illegal option -- C", messages)

    def test_a_long_way_down_goes_in_several_feeds(self):
        stream = raster_stream(noise(20, 20), y=360 * 100)
        page = decode(self.send("gw_stylus10000", "older", "-w", 10, "-h", 120, stream=stream))
        self.assertGreater(sum(page.feeds), 0xFFFF)
        self.assertEqual(page.ink_bounds()[0], 80 + 720 * 100)

    def test_a_short_raster_ends_the_page_as_a_cancel_does(self):
        for name, build in ("gw_stylus10600", "newer"), ("epson5500", "older"):
            with self.subTest(name=name, build=build):
                self.assertEqual(self.print_to(self.sink.device, name, build, stream=LONG_PAGE[:-100]),
                                 (3, f"Error: line 3999: got 200 of 300 bytes in get_scanline.\n"
                                     f"{PRINTER}: Job Cancelled\n"))
                self.assertTrue(decode(self.sink.job()).ended)

    @contextlib.contextmanager
    def cancel_event(self):
        with subprocess.Popen([TOOLS / "platform_probe", "set", f"ov_{PRINTER}_cancel"], env=self.gateways.env,
                              stdin=subprocess.PIPE, stdout=subprocess.PIPE) as holder:
            holder.stdout.readline()
            yield

    def test_a_cancel_ends_on_a_whole_band_and_a_reset(self):
        for name, build in ("gw_stylus10600", "newer"), ("gw_stylus10000", "older"):
            with self.subTest(name=name, build=build):
                before = self.sink.received
                command = self.gateways.command(self.program(name, build), "-d", 1, *PAGE)
                with subprocess.Popen(command, env=self.gateways.env, stdin=subprocess.PIPE, stderr=subprocess.PIPE,
                                      bufsize=0) as gateway:
                    gateway.stdin.write(LONG_PAGE[:-1000])  # it then waits for the rest
                    wait_until(lambda: self.sink.received > before + 2000, "the first bands")
                    with self.cancel_event():
                        self.assertEqual(gateway.wait(60), 3)
                    self.assertEqual(gateway.stderr.read().decode(), f"{PRINTER}: Job Cancelled\n")
                self.assertTrue(decode(self.sink.job()).ended)


if __name__ == "__main__":
    unittest.main()
