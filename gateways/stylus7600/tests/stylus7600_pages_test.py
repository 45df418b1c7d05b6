"""The pages that the gateway prints, as the decoder sees them."""

import struct
import unittest

import numpy as np

from gateway_stream import raster_header, raster_stream
from photograph import photograph
from printing import PageTest


class Tones(PageTest):
    # One bit and two, woven and not.
    MODES = [("epson3880", "-d", 1), ("epsonP800", "-d", 0), ("epson9900", "-d", 4)]

    def look(self, mode, pixels, ppi):
        """The print as sRGB, over the whole of the raster. Its first row must have ink."""
        page = self.print_page(*mode, pixels=pixels)
        top = page.ink_bounds()[0]
        size = [count * dpi // 360 for count, dpi in zip(pixels.shape, page.resolution[::-1])]
        return page.picture((top, 0, top + size[0], size[1]), ppi=ppi).astype(int)

    def test_ramps_never_step_back_and_gray_stays_neutral(self):
        # Rows of patches: cyan, magenta, yellow and black, from solid to none.
        amounts = np.linspace(65535, 0, 24).astype(np.uint16)
        patches = amounts[None, :, None] * np.eye(4, dtype=np.uint16)[:, None, :]
        for mode in self.MODES:
            with self.subTest(mode):
                seen = self.look(mode, patches.repeat(40, axis=0).repeat(40, axis=1), ppi=9)
                absorbed = seen[[0, 1, 2, 3], :, [0, 1, 2, 1]]
                self.assertGreaterEqual(np.diff(absorbed).min(), 0)
                self.assertTrue((absorbed[:, 0] < 100).all() and (seen[:, -1] == 255).all())
                self.assertLessEqual(np.ptp(seen[3], axis=1).max(), 4)

    def test_a_photograph_is_recognised(self):
        pixels = photograph(240, 360)
        shown = pixels.reshape(30, 8, 45, 8, 3).mean(axis=(1, 3))
        for mode in self.MODES:
            with self.subTest(mode):
                self.assertLess(np.abs(self.look(mode, pixels, ppi=45) - shown).mean(), 16)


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
            b"SN\3\0\0\1\0", b"PP\3\0\0\3\0", b"SN\3\0\0\5\x33", b"AC\2\0\0\1", b"AC\2\0\0\x41",
            b"SN\3\0\0\4\x70", b"PH\2\0\0\2", b"\x1b\0\0\0",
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
            (["epson4800", "-d", 3, "-I", 2, *borderless], -15, -15, "10 000000 0300"),
            (["epson11880", "-d", 2], 42, 42, "12 011000 0300"),
            (["epson4900", "-d", 3, "-c", "-t", 0], 42, 198, "10 010000 0100"),
            (["epson3880", "-d", 1, "-c", "-t", 2], 42, 42, "10 010000 0300"),
            (["epson3880", "-d", 0, *borderless], -15, -15, "12 018000 0200"),
            (["epson3880", "-d", 0, "-c", *borderless], -71, -71, "12 018000 0200"),
            (["epson2880", "-d", 3], 0, 42, "12 00 0300"),
            (["epson2880", "-d", 0, "-c"], -360, 42, "12 00 0200"),
            (["epson2880", "-d", 1, "-cb"], -360, -169, "12 00 0200"),
            (["epsonP600", "-d", 0], -360, 42, "14 00 0300"),
            (["epsonP800", "-d", 3, "-b"], -360, 337, "00 00 0300"),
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
