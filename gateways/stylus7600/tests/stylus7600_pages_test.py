"""The pages that the gateway prints, as the decoder sees them."""

import struct
import subprocess
import tempfile
import unittest

import numpy as np

from escp_decoder import decode
from gateway_stream import Gateways, raster_header, raster_stream
from product import TOOLS
from tcp_sink import TcpSink

PRO = [(2880, 1440), (1440, 720), (1440, 720), (720, 720), (360, 720)]
X900 = [(2880, 1440), (720, 1440), (720, 1440), (720, 720), (360, 720)]
SURECOLOR = [(2880, 1440), (1440, 720), (720, 720), (360, 720)]
PHOTO = [(2880, 1440), (1440, 1440), (1440, 720), (720, 720)]
# For each model: the resolution of each quality, and the rows that a roll is fed before the image's area begins.
MODELS = {
    **{f"epson{n}": (PRO, [0] * 5) for n in (3800, 3880, 4800, 7800, 9800, 4880, 7880, 9880, 11880, 9600)},
    **{f"epson{n}": (X900, [0] * 5) for n in (4900, 7900, 9900, 7890, 9890)},
    **{f"epsonP{n}": (SURECOLOR, [164, 82, 82, 82]) for n in (600, 800)},
    **{f"epson{n}": (PHOTO, [128, 64, 16, 8]) for n in (2400, 2880)},
}


def noise(rows, columns, samples=3, dtype=np.uint8):
    return np.random.default_rng(7).integers(0, np.iinfo(dtype).max, (rows, columns, samples), dtype)


class PageTest(unittest.TestCase):
    def setUp(self):
        self.sink = self.enterContext(TcpSink())
        self.gateways = Gateways(self.enterContext(tempfile.TemporaryDirectory()), self.sink.device)

    def send(self, model, *options, stream, env=None):
        result = self.gateways.run(model, "-R", 360, *options, stream=stream, env=env)
        self.assertEqual((result.returncode, result.stderr), (0, b""))
        return self.sink.job()

    def print_page(self, model, *options, pixels, **place):
        page = decode(self.send(model, *options, stream=raster_stream(pixels, **place)))
        self.assertTrue(page.ended)
        return page


class Dots(PageTest):
    def screened(self, command, pixels, leading_dots):
        """The dots [ink, row, column] of the ink pipeline alone."""
        output = subprocess.run([str(word) for word in (TOOLS / "stylus7600_screen", leading_dots, *command)],
                                input=raster_stream(pixels), env=self.gateways.env, capture_output=True, check=True)
        sizes, packed = output.stdout.split(b"\n", 1)
        planes, bits, rows, row_bytes = map(int, sizes.split())
        dots = np.unpackbits(np.frombuffer(packed, np.uint8).reshape(rows, planes, row_bytes), axis=2)
        if bits == 2:
            dots = dots[..., ::2] * 2 + dots[..., 1::2]
        return np.pad(dots.transpose(1, 0, 2), [(0, 10 - planes), (0, 0), (0, 0)])

    def assert_prints_the_screened_dots(self, command, resolution, lead, pixels):
        x, y = 21, 5  # five pixels past the head's start
        across, down = resolution[0] // 360, resolution[1] // 360
        page = self.print_page(*command, pixels=pixels, x=x, y=y)
        self.assertEqual(page.resolution, resolution)
        expected = self.screened(command, pixels, 5 * across)
        top, left = lead + y * down, 16 * across
        window = (top, left, top + expected.shape[1], left + expected.shape[2])
        self.assertEqual(page.ink_bounds(), (top, x * across, window[2], (x + pixels.shape[1]) * across))
        self.assertTrue(np.array_equal(page.planes(window), expected))
        return page

    def test_every_model_and_quality_prints_each_dot_once_in_its_place(self):
        for model, (resolutions, leads) in MODELS.items():
            for quality, (resolution, lead) in enumerate(zip(resolutions, leads)):
                with self.subTest(model=model, quality=quality):
                    pixels = noise(450 if lead else 20, 13)  # taller than the head, where that matters
                    self.assert_prints_the_screened_dots([model, "-d", quality], resolution, lead, pixels)

    def test_so_do_sheets_dye_and_rasters_of_inks(self):
        cases = [
            (["epsonP800", "-d", 1, "-c"], (1440, 720), 720 + 84, noise(450, 13)),
            (["epsonP800", "-d", 4, "-cb", "-h", 1.2], (2880, 1440), 1440 - 140, noise(450, 13)),
            (["epson2880", "-d", 2, "-cb"], (1440, 720), 720 - 89, noise(450, 13)),
            (["epson2400", "-d", 9], (1440, 1440), 128, noise(450, 13)),
            (["epson4800", "-d", 3, "-I", 2], (720, 720), 32, noise(250, 13)),
            (["epson9900", "-d", 1, "-I", 2], (720, 1440), 128, noise(250, 13)),
            (["gw_stylus7600", "-d", 3, "-I", 9], (720, 720), 16, noise(250, 13)),
            (["epson4800", "-d", 12], (1440, 1440), 0, noise(20, 13)),
            (["epson9900", "-d", 3], (720, 720), 0, noise(20, 13, 10, np.uint16)),
        ]
        for command, resolution, lead, pixels in cases:
            with self.subTest(command):
                self.assert_prints_the_screened_dots(command, resolution, lead, pixels)

    def test_the_weave_uses_the_whole_head_in_even_steps(self):
        page = self.print_page("epsonP800", pixels=noise(1000, 8))
        self.assertEqual({(band.row_step, band.column_step) for band in page.bands}, {(8, 4)})
        self.assertEqual(max(len(band.packed) for band in page.bands), 180)
        self.assertEqual(sum(page.feeds[48:56]), 8 * 40)

    def test_rows_are_compressed_only_where_that_pays(self):
        for pixels, compressed in ((noise(4, 13), False), (np.pad(noise(4, 13, 4), [(0, 0), (0, 500), (0, 0)]), True)):
            page = self.print_page("epson3880", "-d", 4, pixels=pixels)
            self.assertIn(compressed, {band.compressed for band in page.bands})

    def test_white_and_empty_rasters_get_no_dot(self):
        for model in ("epson3880", "epsonP800"):
            for shape in ((30, 40, 3), (0, 40, 3), (30, 0, 3)):
                with self.subTest(model=model, shape=shape):
                    self.assertEqual(self.print_page(model, pixels=np.full(shape, 255, np.uint8)).bands, [])

    def test_the_bytes_do_not_depend_on_the_threads_or_on_an_announced_block(self):
        pixels = noise(400, 300)
        for model in ("epson3880", "epsonP800"):
            alone = self.send(model, "-d", 1, stream=raster_stream(pixels), env={"OV_THREADS": "1"})
            shared = self.send(model, "-d", 1, stream=raster_stream(pixels, block=b"<job/>"), env={"OV_THREADS": "5"})
            self.assertTrue(alone == shared)


class Placement(PageTest):
    def test_where_a_picture_lands(self):
        # A roll whose printable area is 180 by 360 pixels, at 360 by 720 dots per inch.
        paper = ["-d", 4, "-w", 264 / 360, "-h", 444 / 360]
        cases = [
            ("as asked", [], (10, 20), dict(x=30, y=40), (80, 30, 100, 50)),
            ("negative offsets", [], (10, 20), dict(x=-5, y=-5), (0, 0, 20, 20)),
            ("moved back in", [], (10, 20), dict(x=170, y=355), (700, 160, 720, 180)),
            ("cut", [], (1200, 1000), dict(x=9, y=9), (0, 0, 720, 180)),
            ("coarse", [], (10, 20), dict(x=30, y=40, dpi=(180, 180)), (160, 60, 200, 100)),
            ("fine", [], (41, 83), dict(x=40, y=80, dpi=(1440, 1440)), (40, 10, 60, 30)),
            ("centred on a sheet", ["-cC"], (10, 20), {}, (312, 0, 332, 20)),
            ("not on a roll", ["-C"], (10, 20), {}, (0, 0, 20, 20)),
            ("beyond 16 bits", ["-h", 400], (10, 20), dict(y=100000), (200000, 0, 200020, 20)),
        ]
        for name, options, size, place, bounds in cases:
            with self.subTest(name):
                page = self.print_page("epson7800", *paper, *options, pixels=np.zeros((*size, 3), np.uint8), **place)
                self.assertEqual(page.ink_bounds(), bounds)

    def test_unusable_rasters_end_the_job_before_the_printer_hears_of_it(self):
        cases = [(raster_header(1, 1)[:20], 1), (raster_header(1, 1, samples=5), 2), (raster_header(-1, 1), 2),
                 (raster_header(1, 1, dpi=(300, 300)), 2), (raster_header(1, 1, sample_bytes=3), 2)]
        for stream, code in cases:
            result = self.gateways.run("epson7800", stream=stream + bytes(99) * (code == 2))
            self.assertEqual((result.returncode, bool(result.stderr), self.sink.job()), (code, True, b""))

    def test_a_header_cannot_claim_more_memory_than_a_page_needs(self):
        result = self.gateways.run("epsonP800", stream=raster_header(2**31 - 1, 2**31 - 1, y=2**31 - 1) + bytes(10))
        self.assertEqual(result.returncode, 3)
        self.assertIn(b"got 10 of 6442450941 bytes", result.stderr)


class Commands(PageTest):
    PIXEL = np.zeros((1, 1, 3), np.uint8)

    def test_a_blank_page_byte_by_byte(self):
        stream = self.send("epson4800", "-d", 6, "-s", 1, "-I", 1, "-a", "-D", "-A", -99, "-M", "Backlight Film",
                           stream=raster_stream(~self.PIXEL, y=2))
        remote = b"\x1b(R\x08\0\0REMOTE1"
        self.assertEqual(stream[:16384], b"\x11" * 16384)
        self.assertEqual(stream[16384:], b"".join([
            b"\0\0\0\x1b\x01@EJL 1284.4\n@EJL     \n\x1b@\x1b@", remote,
            b"SN\3\0\0\1\0", b"PP\3\0\0\3\0", b"SN\3\0\0\5\x33", b"AC\2\0\0\1", b"AC\2\0\0\x41", b"IK\2\0\0\x41",
            b"SN\3\0\0\x0a\1", b"SN\3\0\0\4\x70", b"SN\3\0\0\x82\1", b"PH\2\0\0\2", b"\x1b\0\0\0",
            b"\x1b(G\1\0\1", b"\x1b(U\5\0\2\2\1\xa0\5", b"\x1b(C\4\0", struct.pack("<i", 7920),
            b"\x1b(S\x08\0", struct.pack("<ii", 6120, 7920), b"\x1b(c\x08\0", struct.pack("<ii", 84, 7920 - 84),
            b"\x1bU\0", b"\x1b(e\2\0\0\x12", b"\x1b(i\3\0\6\0\0", b"\x1b(D\4\0\x40\x38\x14\x0a",
            b"\x1b(v\4\0\4\0\0\0", b"\x1b(v\4\0\1\0\0\0" * 2, b"\x0c\x1b@", remote, b"LD\0\0\x1b\0\0\0"]))

    def test_the_set_up_of_each_family(self):
        # Paper of 8.5 by 14 inches, or 10 by 14. Top and bottom margin in 1/360 inch; dot size, microweave, paper path.
        borderless = ["-b", "-w", 10]
        cases = [
            (["epson9600", "-d", 3, "-cb"], 42, 198, "01 01 0200"),
            (["epson7800", "-d", 4, "-c"], 42, 198, "11 010000 0200"),
            (["epson7800", "-d", 0, "-c", *borderless], 42, 42, "05 010000 0200"),
            (["epson4800", "-d", 3, "-I", 2, *borderless], 0, 0, "10 000000 0300"),
            (["epson11880", "-d", 2], 42, 42, "12 011000 0300"),
            (["epson4900", "-d", 3, "-c", "-t", 0], 42, 198, "10 010000 0100"),
            (["epson3880", "-d", 1, "-c", "-t", 2], 42, 84, "10 010000 0201"),
            (["epson3880", "-d", 0, *borderless], -70, -279, "12 018000 0300"),
            (["epson2880", "-d", 3], 0, 0, "12 00 0300"),
            (["epson2880", "-d", 0, "-c"], -360, 42, "12 00 0200"),
            (["epson2880", "-d", 1, "-cb"], -360, -169, "12 00 0200"),
            (["epsonP600", "-d", 0], -360, 42, "14 00 0300"),
            (["epsonP800", "-d", 3, "-b"], 0, 0, "00 00 0300"),
            (["epsonP800", "-d", 2, "-cb"], -360, -156, "12 00 0200"),
        ]
        for command, top, bottom, codes in cases:
            with self.subTest(command):
                page = self.print_page(*command, pixels=self.PIXEL)
                down = page.resolution[1] // 360
                self.assertEqual(struct.unpack("<ii", *page.parameters("(c")), (top * down, (5040 - bottom) * down))
                sent = page.parameters("(e")[0][1:], *page.parameters("(i"), page.parameters("R:PP")[0][1:]
                self.assertEqual(" ".join(part.hex() for part in sent), codes)
                self.assertEqual(page.parameters("U"), [b"\1"])
                desktop = command[0][5] in "2P"
                self.assertEqual(bool(page.parameters("(m")), desktop)
                self.assertEqual(bool(page.parameters("DC1")), not desktop and command[0] != "epson3880")
                self.assertEqual(bool(page.parameters("R:JE")), command[0][5:] not in ("9600", "7800", "4800"))

    def test_a_desktop_roll_is_trimmed_to_the_image(self):
        for options, room in (["-D"], 126), (["-Db"], 42):
            page = self.print_page("epson2880", "-d", 3, *options, pixels=self.PIXEL, y=99)
            self.assertEqual(page.parameters("(C"), [struct.pack("<i", (100 + room) * 2)])


if __name__ == "__main__":
    unittest.main()
