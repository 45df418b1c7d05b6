"""gw_surecolor_htm printing through a stand-in of the print-engine kit, which records what it is handed."""

import json
import struct
import subprocess
import tempfile
import unittest
from pathlib import Path

import numpy as np
from scipy.interpolate import CubicSpline

from cups_scheduler import CupsScheduler
from gateway_stream import PRINTER, Gateways, raster_stream
from product import BUILD, PRODUCT, TOOLS, wait_until
from tcp_sink import TcpSink

HTM_INI = """[CONFIGRATION]
StructConfig=71
[FILESETTING]
core_module=E_WHM3AG.DLL
[PRTSTRUCT3]
version=9
prt_format=6
mw_type=256
[OPTION]
ht_module=E_HT.DLL
mw_module=E_MW.DLL
rsc_modules=E_RSC1.DLL,E_RSC2.DLL
num_rsc=2
[BRSDATA]
tool_module=E_TOOL.DLL
cdg_file=p5000.cdg
[JOBDATA]
version=1
HostName=studio-host
HostNameSize=11
OwnerName=ann
OwnerNameSize=40
"""


# The test profile's qmdt items 71 to 73: round(65535 x (i / 255) ** gamma) for these gammas.
PROFILE_GAMMAS = (0.9, 1.0, 1.1)


def profile_curves():
    return [np.round((np.arange(256) / 255)**gamma * 65535) for gamma in PROFILE_GAMMAS]


def spline_tables():
    """The profile's curves spread over 65536 entries by a natural spline through their 256 points."""
    x = np.arange(256) / 255
    return [np.clip(np.floor(CubicSpline(x, curve, bc_type="natural")(np.arange(65536) / 65535) + 0.5), 0,
                    65535).astype(np.uint16) for curve in profile_curves()]


def add_test_profile(root):
    (root / "color").mkdir(exist_ok=True)
    (root / "color/printer.icm").write_bytes((BUILD / "test_profiles/rgb_printer_qmdt.icm").read_bytes())


def calls(records):
    return [record["call"] for record in records]


def first(records, call):
    return next(record for record in records if record["call"] == call)


def u32(record, offset):
    return struct.unpack_from("<I", record, offset)[0]


class KitPrinting(unittest.TestCase):
    def setUp(self):
        self.sink = self.enterContext(TcpSink())
        self.root = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.gateways = Gateways(self.root, self.sink.device)
        self.kit = self.root / "HTM/P5000"
        self.kit.mkdir(parents=True)
        (self.kit / "htm.ini").write_text(HTM_INI)
        (self.kit / "E_WHM3AG.so").symlink_to(TOOLS / "kit_stand_in.so")
        (self.root / "printers" / PRINTER).mkdir(parents=True)
        self.record = self.root / "record.jsonl"
        self.env = {"OV_TEST_STAND_INS": str(TOOLS), "OV_KIT_RECORD": str(self.record)}

    def print_page(self, stream, *options, env=None):
        self.record.unlink(missing_ok=True)
        result = self.gateways.run("epsonP5000", *options, stream=stream, env=self.env | (env or {}))
        records = [json.loads(line) for line in self.record.read_text().splitlines()] if self.record.exists() else []
        return result, records

    def test_a_page_reaches_the_kit_in_bands_of_64_rows_and_its_bytes_reach_the_printer(self):
        pixels = np.random.default_rng(7).integers(0, 256, (130, 5, 3), np.uint8)
        result, records = self.print_page(raster_stream(pixels, x=3, y=4), "-c", "-l", "12")
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertIn(b"is a stand-in for tests", result.stderr)
        self.assertEqual(calls(records), ["GetCalibData", "InitJob", "InitPage", "BandOut", "BandOut", "BandOut",
                                          "TerminatePageEx", "DestroyJob"])
        self.assertEqual(self.sink.job(), b"".join(f"{call}\n".encode() for call in calls(records)[1:]))
        self.assertTrue(all(record.get("handle_ok", True) for record in records))

        calibration, init_job, init_page = records[:3]
        self.assertEqual(calibration["tool"], str(self.kit / "E_TOOL.so"))
        self.assertEqual((calibration["address"], calibration["folder"]),
                         ("127.0.0.1", str(self.root / "printers" / PRINTER)))
        self.assertEqual(u32(bytes.fromhex(calibration["request"]), 16), 1)

        print_record = bytes.fromhex(init_job["PRTSTRUCT3"])
        self.assertEqual(struct.unpack_from("<H", print_record)[0], 9)
        self.assertEqual(struct.unpack_from("<2I2i", print_record, 4), (7, 6, 360, 360))
        self.assertEqual(struct.unpack_from("<2i", print_record, 52)[0], 3)
        # The calibration file was fetched, so the kit gets the colour data file; the cut sheet from source 0.
        self.assertEqual(u32(print_record, 72) & 0x100, 0x100)
        self.assertEqual(u32(print_record, 76) & 0x80000410, 0x80000000)
        self.assertEqual((u32(print_record, 84), u32(print_record, 104)), (7, 0xFFFFFFFF))
        self.assertEqual(init_job["cdg"], str(self.kit / "p5000.cdg"))
        self.assertEqual((init_job["printer"], init_job["folder"]), ("127.0.0.1", str(self.root / "printers" / PRINTER)))
        media = bytes.fromhex(init_job["MEDIAOPT"])
        self.assertEqual((u32(media, 4), u32(media, 8)), (1, 123))
        # StructConfig links the cut record, which the job leaves as read without auto cut.
        self.assertEqual(bytes.fromhex(init_job["CUTCMD"]), struct.pack("<2H2i", 1, 0xFFFF, -1, -1))
        self.assertEqual(init_job["rsc"], [str(self.kit / "E_RSC1.so"), str(self.kit / "E_RSC2.so")])
        self.assertEqual((init_job["ht"], init_job["mw"]), (str(self.kit / "E_HT.so"), str(self.kit / "E_MW.so")))
        options = bytes.fromhex(init_job["SALLYOPT"])
        self.assertEqual(u32(options, 24), 2)
        # A version 1 job record carries no host; sizes are kept within their texts.
        job = bytes.fromhex(init_job["JOBDATA"])
        self.assertEqual(init_job["job_texts"][:3], ["ann", "", ""])
        self.assertEqual((u32(job, 32), u32(job, 64), u32(job, 136)), (3, 0, 4))
        self.assertEqual(init_job["hdd_options"][:8], "00010001")
        halftone = bytes.fromhex(init_page["HTSTRUCT3"])
        self.assertEqual(struct.unpack_from("<H2x3I", halftone), (1, 4, 0, 0xFFFFFFFF))
        self.assertEqual(struct.unpack_from("<i", halftone, 40)[0], 180)
        self.assertIsNone(init_page["ABWP_PARAMS"])

        bands = records[3:6]
        for band, top, rows in zip(bands, (0, 64, 128), (64, 64, 2)):
            self.assertEqual(struct.unpack_from("<Q2I", bytes.fromhex(band["source"])), (0, 5, rows))
            self.assertEqual(struct.unpack("<4i", bytes.fromhex(band["rect"])), (3, 4 + top, 8, 4 + top + rows))
            self.assertEqual(u32(bytes.fromhex(band["buffer"]), 0), 20)
            self.assertTrue(band["unused_null"] and band["tail_in_buffer"])
            data = np.frombuffer(bytes.fromhex(band["band"]), np.uint8).reshape(64, 5, 4)
            np.testing.assert_array_equal(data[:rows, :, :3], pixels[top:top + rows])
            self.assertTrue((data[:rows, :, 3] == 0).all())
            self.assertTrue((data[rows:] == 255).all())
        self.assertEqual(bytes.fromhex(records[6]["TPINFOSTRUCT"]), struct.pack("<H2xI", 1, 0))

        # The calibration file stays for later runs.
        self.assertTrue((self.root / "printers" / PRINTER / "127.0.0.1.HC1").exists())
        self.assertEqual(calls(self.print_page(raster_stream(pixels))[1])[0], "InitJob")

    def test_sixteen_bit_and_gray_rows(self):
        pixels = np.array([[[0, 32896, 32896], [65535, 1, 40000]]], np.uint16)
        result, records = self.print_page(raster_stream(pixels))
        self.assertEqual(result.returncode, 0, result.stderr)
        init_job, band = first(records, "InitJob"), first(records, "BandOut")
        self.assertEqual(u32(bytes.fromhex(init_job["PRTSTRUCT3"]), 4), 0x87)
        data = np.frombuffer(bytes.fromhex(band["band"]), "<u2").reshape(64, 2, 4)
        np.testing.assert_array_equal(data[0, :, :3], pixels[0])
        self.assertTrue((data[0, :, 3] == 0).all())
        # Inverted CIELAB (0, 128, 128) is the paper's white.
        gray = np.array([[[0, 128, 128], [255, 128, 128]]], np.uint8)
        result, records = self.print_page(raster_stream(gray), "-I", "2")
        self.assertEqual(result.returncode, 0, result.stderr)
        data = np.frombuffer(bytes.fromhex(first(records, "BandOut")["band"]), np.uint8).reshape(64, 2, 4)
        np.testing.assert_array_equal(data[0, 0], [255, 255, 255, 0])
        self.assertTrue((data[0, 1, :3] < 10).all(), data[0, 1])

    def test_a_profiles_curves_reach_the_kit_for_both_sample_sizes(self):
        add_test_profile(self.root)
        tables = spline_tables()
        rng = np.random.default_rng(11)
        for pixels in (rng.integers(0, 65536, (3, 40, 3), np.uint16), rng.integers(0, 256, (3, 40, 3), np.uint8)):
            with self.subTest(sample=pixels.dtype.name):
                result, records = self.print_page(raster_stream(pixels), "-P", "printer.icm")
                self.assertEqual(result.returncode, 0, result.stderr)
                data = np.frombuffer(bytes.fromhex(first(records, "BandOut")["band"]),
                                     np.dtype(pixels.dtype).newbyteorder("<")).reshape(64, 40, 4)
                # Sixteen-bit values index the tables; 8-bit ones take the high byte of the entry v x 256.
                wide = pixels.dtype == np.uint16
                index, shift = (1, 0) if wide else (256, 8)
                expected = np.stack([tables[c][pixels[..., c].astype(np.int64) * index] >> shift for c in range(3)],
                                    axis=-1)
                np.testing.assert_array_equal(data[:3, :, :3], expected)
                self.assertFalse((data[:3, :, 0] == pixels[..., 0]).all())

    def test_a_refusal_or_a_short_raster_still_closes_the_page_and_the_job(self):
        stream = raster_stream(np.zeros((70, 4, 3), np.uint8))
        cases = [("InitJob", stream, 16, ["InitJob", "DestroyJob"]),
                 ("InitPage", stream, 16, ["InitJob", "InitPage", "TerminatePageEx", "DestroyJob"]),
                 ("BandOut", stream, 16, ["InitJob", "InitPage", "BandOut", "TerminatePageEx", "DestroyJob"]),
                 ("DestroyJob", stream, 16, ["InitJob", "InitPage", "BandOut", "BandOut", "TerminatePageEx",
                                             "DestroyJob"]),
                 ("", stream[:-5], 1, ["InitJob", "InitPage", "BandOut", "TerminatePageEx", "DestroyJob"])]
        (self.root / "printers" / PRINTER / "127.0.0.1.HC1").write_text("kept")
        for failing, given, code, expected in cases:
            with self.subTest(failing or "short raster"):
                result, records = self.print_page(given, env={"OV_KIT_FAIL": failing})
                self.assertEqual(result.returncode, code, result.stderr)
                self.assertEqual(calls(records), expected)
                last = result.stderr.decode().splitlines()[-1]
                if failing:
                    self.assertEqual(last, f"Error: the print-engine kit refused {failing} (7).")
                self.assertEqual(self.sink.job(), b"".join(f"{call}\n".encode() for call in expected))

    def test_a_printer_that_hangs_up_ends_the_job_with_7_after_closing_it_in_the_kit(self):
        (self.root / "printers" / PRINTER / "127.0.0.1.HC1").write_text("kept")
        # A page of 1000 bands: the printer's hang-up is seen long before its end, even on a busy machine, whose
        # socket takes the first bands before the printer has hung up.
        rows = 1000 * 64
        with TcpSink(hang_up_after=1) as sink:
            self.gateways.connect(sink.device)
            result, records = self.print_page(raster_stream(np.zeros((rows, 2, 3), np.uint8)))
        self.assertEqual(result.returncode, 7, result.stderr)
        self.assertIn(b"couldn't write to", result.stderr)
        self.assertEqual(calls(records)[-2:], ["TerminatePageEx", "DestroyJob"])
        self.assertLess(calls(records).count("BandOut"), rows // 64)

    def test_without_the_tests_a_stand_in_is_no_kit(self):
        result, records = self.print_page(raster_stream(np.zeros((4, 4, 3), np.uint8)),
                                          env={"OV_TEST_STAND_INS": ""})
        self.assertEqual((result.returncode, result.stderr.decode()),
                         (16, f"Error: the print-engine kit {self.kit}/E_WHM3AG.so is not installed.\n"))
        self.assertEqual((records, self.sink.jobs), ([], []))

    def test_a_kit_that_cannot_be_driven_ends_before_any_port(self):
        stream = raster_stream(np.zeros((4, 4, 3), np.uint8))
        (self.kit / "htm.ini").write_text(HTM_INI.replace("E_RSC1.DLL,E_RSC2.DLL", ",".join(["R.DLL"] * 10)))
        result, records = self.print_page(stream)
        self.assertEqual((result.returncode, result.stderr.decode()),
                         (16, f"Error: {self.kit}/htm.ini names more than 9 resource modules.\n"))
        (self.kit / "htm.ini").write_text(HTM_INI.replace("E_RSC1.DLL", "R" * 500))
        result, records = self.print_page(stream)
        self.assertEqual((result.returncode, result.stderr.decode()),
                         (16, f"Error: {self.kit}/htm.ini names a resource module of 500 characters.\n"))
        # Another maker's stand-in is a module without the kit's entry points.
        (self.kit / "htm.ini").write_text(HTM_INI)
        (self.kit / "E_WHM3AG.so").unlink()
        (self.kit / "E_WHM3AG.so").symlink_to(TOOLS / "cnwssgrc.so")
        result, records = self.print_page(stream)
        self.assertEqual(result.returncode, 16)
        self.assertTrue(result.stderr.decode().endswith(f"Error: the print-engine kit {self.kit}/E_WHM3AG.so lacks "
                                                        "InitJob.\n"), result.stderr)
        self.assertEqual(self.sink.jobs, [])

    def test_the_kits_bytes_reach_a_raw_queue(self):
        (self.root / "printers" / PRINTER / "127.0.0.1.HC1").write_text("kept")
        with CupsScheduler(self.root) as cups:
            cups.add_raw_queue("Plotter", self.sink.port)
            self.gateways.connect("Plotter")
            result, records = self.print_page(raster_stream(np.zeros((4, 4, 3), np.uint8)))
            self.assertEqual(result.returncode, 0, result.stderr)
            self.assertEqual(self.sink.job(), b"".join(f"{call}\n".encode() for call in calls(records)
                                                       if call != "GetCalibData"))

    def test_a_cancel_stops_the_bands_and_closes_the_job_in_order(self):
        (self.root / "printers" / PRINTER / "127.0.0.1.HC1").write_text("kept")
        stream = raster_stream(np.zeros((4000, 64, 3), np.uint8))
        with subprocess.Popen(self.gateways.command("epsonP5000"), env=self.gateways.env | self.env, cwd=self.root,
                              stdin=subprocess.PIPE, stderr=subprocess.PIPE) as gateway:
            gateway.stdin.write(stream[:len(stream) // 4])
            gateway.stdin.flush()
            wait_until(lambda: self.sink.received > 100, "the first bands")
            with subprocess.Popen([TOOLS / "platform_probe", "set", f"ov_{PRINTER}_cancel"], env=self.gateways.env,
                                  stdin=subprocess.PIPE, stdout=subprocess.PIPE) as holder:
                holder.stdout.readline()
                self.assertEqual(gateway.wait(60), 0)
                holder.stdin.close()
        received = self.sink.job().decode().split()
        self.assertEqual(received[-2:], ["TerminatePageEx", "DestroyJob"])
        self.assertLess(received.count("BandOut"), 4000 // 64)


class P900Printing(unittest.TestCase):
    """The second kit gateway fills the kit's records itself and prints here to a printer on USB."""

    def setUp(self):
        self.root = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.gateways = Gateways(self.root, "USB001")
        self.kit = self.root / "HTM/P900"
        self.kit.mkdir(parents=True)
        (self.kit / "E_WHM3AH.so").symlink_to(TOOLS / "kit_stand_in.so")
        identity = self.root / "sys/class/usbmisc/lp0/device/ieee1284_id"
        identity.parent.mkdir(parents=True)
        identity.write_text("MFG:EPSON;")
        self.device = self.root / "dev/usb/lp0"
        self.device.parent.mkdir(parents=True)
        self.record = self.root / "record.jsonl"
        self.env = {"OV_TEST_STAND_INS": str(TOOLS), "OV_KIT_RECORD": str(self.record)}

    def print_page(self, stream, *options, env=None):
        self.record.unlink(missing_ok=True)
        self.device.write_bytes(b"")
        result = self.gateways.run("gw_surecolor_p900", "-c", "-w", "1", "-h", "1", *options, stream=stream,
                                   env=self.env | (env or {}))
        records = [json.loads(line) for line in self.record.read_text().splitlines()] if self.record.exists() else []
        return result, records

    def test_a_page_of_65_rows_goes_as_bands_of_64_and_2_cut_at_the_bands_width(self):
        pixels = np.random.default_rng(9).integers(0, 256, (65, 80, 3), np.uint8)
        result, records = self.print_page(raster_stream(pixels, x=3, y=5, dpi=(100, 100)), "-g", "3", "-l", "12")
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertEqual(calls(records), ["InitJob", "InitPage", "BandOut", "BandOut", "TerminatePageEx",
                                          "DestroyJob"])
        self.assertEqual(self.device.read_bytes(), b"".join(f"{call}\n".encode() for call in calls(records)))

        init_job = records[0]
        print_record = bytes.fromhex(init_job["PRTSTRUCT3"])
        self.assertEqual(struct.unpack_from("<H2x2I", print_record), (12, 7, 101))
        # One inch of paper less the sheet's margins of 0.12 inch, at 100 ppi.
        self.assertEqual(struct.unpack_from("<10i", print_record, 12),
                         (100, 100, 2880, 1440, 100, 100, 76, 76, 76, 76))
        self.assertEqual(struct.unpack_from("<2i7I", print_record, 52), (12, 12, 272, 2, 0, 0x10001, 0x80000010, 0, 7))
        self.assertEqual((u32(print_record, 88), struct.unpack_from("<H", print_record, 92)[0]), (256, 0xFFFF))
        self.assertEqual((u32(print_record, 104), u32(print_record, 224)), (101, 4))
        self.assertEqual(init_job["hmm"], str(self.kit / "E_WHM3AH.so"))
        self.assertEqual(init_job["rsc"], [str(self.kit / "E_WSP0BE.so")])
        self.assertEqual((init_job["ht"], init_job["mw"], init_job["TRIMINFO"], init_job["CUTCMD"]),
                         (None, None, None, None))
        media = bytes.fromhex(init_job["MEDIAOPT"])
        self.assertEqual(struct.unpack_from("<H2x2I", media), (9, 0x81, 123))
        self.assertEqual(struct.unpack_from("<H", media, 26)[0], 82)
        self.assertEqual(struct.unpack_from("<16I", media, 52), (1024,) * 16)
        job = bytes.fromhex(init_job["JOBDATA"])
        self.assertEqual((struct.unpack_from("<H", job)[0], u32(job, 68)), (7, 0xFFFFFFFF))
        halftone = bytes.fromhex(records[1]["HTSTRUCT3"])
        self.assertEqual(struct.unpack_from("<H2x3I", halftone), (6, 4, 0, 3))
        self.assertEqual(struct.unpack_from("<i", halftone, 40)[0], 220)

        for band, top, rows, height, sent in zip(records[2:4], (0, 64), (64, 1), (64, 2), (64, 66)):
            self.assertEqual(struct.unpack_from("<Q2I", bytes.fromhex(band["source"])), (0, 76, sent))
            self.assertEqual(struct.unpack("<4i", bytes.fromhex(band["rect"])), (0, 5 + top, 76, 5 + top + height))
            data = np.frombuffer(bytes.fromhex(band["band"]), np.uint8).reshape(64, 76, 4)
            # The row starts one pixel before its offset, and what passes the band's width is cut.
            np.testing.assert_array_equal(data[:rows, 2:, :3], pixels[top:top + rows, :74])
            self.assertTrue((data[:rows, 2:, 3] == 0).all())
            self.assertTrue((data[:rows, :2] == 255).all() and (data[rows:] == 255).all())

    def test_the_medium_quality_and_paper_source_reach_the_kits_page_record(self):
        glossy = ("-M", "Epson Premium Glossy")
        # Options; media type, print resolution, quality code, microweave, paper source, option bits, more option bits,
        # raster margin.
        cases = [(("-M", "Washi"), 0, (1440, 1440), 4, 0x10001, 7, 0x80000010, 0, (12, 12)),
                 ((*glossy, "-b", "-w", "8", "-h", "10"), 272, (1440, 1440), 3, 0x10001, 0x103, 0x80010010, 0,
                  (-140, -140)),
                 (("-M", "Velvet Fine Art Paper", "-I", "1", "-B", "-d", "1"), 314, (1440, 1440), 4, 0x10001, 7,
                  0x80000010, 0, (12, 12)),
                 ((*glossy, "-B", "-d", "1"), 272, (2880, 1440), 5, 0x10001, 7, 0x80000010, 0x80, (12, 12)),
                 ((*glossy, "-G", "-d", "1"), 272, (1440, 1440), 3, 0x10001, 7, 0x80000010, 0x100, (12, 12)),
                 (("-M", "Baryta", "-G", "-d", "1"), 411, (1440, 1440), 3, 0x10001, 7, 0x80000010, 0, (12, 12)),
                 ((*glossy, "-t", "3"), 272, (2880, 1440), 4, 0x10001, 0x21C, 0x80000000, 0, (12, 79)),
                 ((*glossy, "-d", "4"), 272, (1440, 1440), 3, 0x10005, 7, 0x80000010, 0, (12, 12))]
        stream = raster_stream(np.zeros((1, 4, 3), np.uint8), dpi=(100, 100))
        for options, media, resolution, quality, weave, source, option_bits, more_bits, margin in cases:
            with self.subTest(options):
                result, records = self.print_page(stream, *options)
                self.assertEqual(result.returncode, 0, result.stderr)
                record = bytes.fromhex(records[0]["PRTSTRUCT3"])
                self.assertEqual(struct.unpack_from("<2i", record, 20), resolution)
                self.assertEqual(struct.unpack_from("<2i", record, 52), margin)
                self.assertEqual((u32(record, 60), u32(record, 72), u32(record, 76), u32(record, 84)),
                                 (media, weave, option_bits, source))
                self.assertEqual((u32(record, 176), u32(record, 224)), (more_bits, quality))
                borderless = "-b" in options
                self.assertEqual((u32(record, 120), records[0]["TRIMINFO"] is not None), (82 * borderless, borderless))

    def test_sixteen_bit_rows_keep_their_high_bytes_and_gray_white_stays_white(self):
        pixels = np.array([[[0x1234, 0xABCD, 0xFF00]]], np.uint16)
        result, records = self.print_page(raster_stream(pixels, dpi=(100, 100)))
        self.assertEqual(result.returncode, 0, result.stderr)
        data = np.frombuffer(bytes.fromhex(first(records, "BandOut")["band"]), np.uint8).reshape(64, 76, 4)
        np.testing.assert_array_equal(data[0, 0], [0x12, 0xAB, 0xFF, 0])
        gray = np.array([[[0, 128, 128]]], np.uint8)
        result, records = self.print_page(raster_stream(gray, dpi=(100, 100)), "-I", "2")
        data = np.frombuffer(bytes.fromhex(first(records, "BandOut")["band"]), np.uint8).reshape(64, 76, 4)
        np.testing.assert_array_equal(data[0, 0], [255, 255, 255, 0])

    def test_a_profiles_curves_take_each_8_bit_value_to_its_curves_high_byte(self):
        add_test_profile(self.root)
        pixels = np.random.default_rng(12).integers(0, 256, (2, 76, 3), np.uint8)
        result, records = self.print_page(raster_stream(pixels, dpi=(100, 100)), "-P", "printer.icm")
        self.assertEqual(result.returncode, 0, result.stderr)
        data = np.frombuffer(bytes.fromhex(first(records, "BandOut")["band"]), np.uint8).reshape(64, 76, 4)
        curves = profile_curves()
        expected = np.stack([curves[c].astype(np.uint16)[pixels[..., c]] >> 8 for c in range(3)], axis=-1)
        np.testing.assert_array_equal(data[:2, :, :3], expected)

    def test_a_refusal_ends_with_16_after_closing_the_page_and_the_job(self):
        stream = raster_stream(np.zeros((70, 4, 3), np.uint8), dpi=(100, 100))
        for failing, expected, message in (
                ("InitPage", ["InitJob", "InitPage", "TerminatePageEx", "DestroyJob"],
                 "Error: the print-engine kit refused InitPage (7)."),
                ("BandOut", ["InitJob", "InitPage", "BandOut", "TerminatePageEx", "DestroyJob"], "BandOut error 7")):
            with self.subTest(failing):
                result, records = self.print_page(stream, env={"OV_KIT_FAIL": failing})
                self.assertEqual(result.returncode, 16, result.stderr)
                self.assertEqual(calls(records), expected)
                self.assertEqual(result.stderr.decode().splitlines()[-1], message)
        result, records = self.print_page(stream[:-3])
        self.assertEqual((result.returncode, calls(records)[-2:]), (1, ["TerminatePageEx", "DestroyJob"]))
        self.assertIn("Couldn't read raster", result.stderr.decode().splitlines())
        self.assertNotIn(b"get_scanline", result.stderr)
        result, records = self.print_page(stream, env={"OV_TEST_STAND_INS": ""})
        self.assertEqual((result.returncode, records, self.device.read_bytes()), (16, [], b""))

    def test_a_cancel_sends_no_further_band(self):
        stream = raster_stream(np.zeros((4000, 8, 3), np.uint8), dpi=(100, 100))
        self.device.write_bytes(b"")
        with subprocess.Popen(self.gateways.command("gw_surecolor_p900", "-c", "-w", "1", "-h", "1"),
                              env=self.gateways.env | self.env, cwd=self.root, stdin=subprocess.PIPE,
                              stderr=subprocess.PIPE) as gateway:
            gateway.stdin.write(stream[:len(stream) // 4])
            gateway.stdin.flush()
            wait_until(lambda: b"BandOut" in self.device.read_bytes(), "the first bands")
            with subprocess.Popen([TOOLS / "platform_probe", "set", f"ov_{PRINTER}_cancel"], env=self.gateways.env,
                                  stdin=subprocess.PIPE, stdout=subprocess.PIPE) as holder:
                holder.stdout.readline()
                self.assertEqual(gateway.wait(60), 0)
                holder.stdin.close()
        received = self.device.read_text().split()
        self.assertEqual(received[-2:], ["TerminatePageEx", "DestroyJob"])
        self.assertLess(received.count("BandOut"), 4000 // 64)


if __name__ == "__main__":
    unittest.main()
