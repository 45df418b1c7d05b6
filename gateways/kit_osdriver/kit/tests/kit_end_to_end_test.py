"""The Stylus tests' photograph on its whole road to a SureColor P5000 and a P900: through the client, the scheduler
and the engine to the kit gateway, and from there through a stand-in of the print-engine kit to the printer's port."""

import json
import struct
import unittest
from pathlib import Path

import numpy as np

from job_descriptions import block, description
from kit_printing_test import spline_tables
from photograph import photograph
from picture_files import write_tiff
from printing import PRINTER, Studio
from product import PRODUCT, TOOLS
from tcp_sink import TcpSink

ROWS, COLUMNS = 150, 200
# What the kit gateways answer a query with: the first asks for 16-bit rows, the SC-P900 for 8-bit ones.
KIT_FLAGS = 0xE0000208
P900_FLAGS = 0xC0000208


def kit_band_pixels(records, columns, sample):
    """The RGBX rows of every band the kit was handed, top to bottom."""
    bands = [r for r in records if r["call"] == "BandOut"]
    return np.concatenate([np.frombuffer(bytes.fromhex(band["band"]), sample).reshape(64, columns, 4)
                           for band in bands])


class EndToEnd(unittest.TestCase):
    def job(self, studio, header=None, **region):
        picture = write_tiff(studio.scratch / "photograph.tif", photograph(ROWS, COLUMNS))
        return description(block(picture, (36, 18, COLUMNS, ROWS), **region), page=(4, 3), DPI=360, **(header or {}))

    def engine_raster(self, family="gw_surecolor_htm", flags=KIT_FLAGS, **keywords):
        """What the engine makes of the job for this family, as a stand-in of the gateway records it."""
        with Studio(family=family) as studio:
            studio.gateway.answer(flags=flags, largest=(17.25, 1200))
            studio.run_engine(self.job(studio, **keywords))
            [run] = studio.gateway.take_runs()
            header = (studio.gateway.folder / "raster").read_bytes()[:32]
            return studio.gateway.raster(), struct.unpack("<8i", header), run

    def kit_records(self, **keywords):
        with TcpSink() as sink, Studio("epsonP5000", sink.device) as studio:
            kit = studio.path / "HTM/P5000"
            kit.mkdir(parents=True)
            (kit / "htm.ini").write_text("[FILESETTING]\ncore_module=E_WHM3AG.DLL\n[PRTSTRUCT3]\nversion=9\n")
            (kit / "E_WHM3AG.so").symlink_to(TOOLS / "kit_stand_in.so")
            record = studio.scratch / "record.jsonl"
            studio.env |= {"OV_TEST_STAND_INS": str(TOOLS), "OV_KIT_RECORD": str(record)}
            studio.run(PRODUCT / "spool/jobclient", "-p", PRINTER, studio.request(self.job(studio, **keywords)))
            left, log = studio.wait_for_queue()
            self.assertEqual(left, [], log)
            records = [json.loads(line) for line in record.read_text().splitlines()]
            self.assertEqual(sink.job().decode().split(), [r["call"] for r in records if r["call"] != "GetCalibData"])
            return records

    def test_the_printers_profile_reaches_the_kit_as_its_curves(self):
        """The job's printer profile colours the engine's raster and names the gateway's curves (-P)."""
        keywords = {"ICCPRINTERPROFILE": "rgb_printer_qmdt.icm"}
        raster, header, arguments = self.engine_raster(**keywords)
        profile = arguments[arguments.index("-P") + 1]
        self.assertEqual(Path(profile).name, "rgb_printer_qmdt.icm")
        self.assertNotIn("-P", self.engine_raster()[2])
        rows, columns = header[0], header[1]
        printed = kit_band_pixels(self.kit_records(**keywords), columns, np.dtype("<u2"))
        # The test profile's qmdt curves, spread over 65536 entries, indexed by the engine's 16-bit samples.
        tables = spline_tables()
        expected = np.stack([tables[c][raster[..., c]] for c in range(3)], axis=-1)
        np.testing.assert_array_equal(printed[:rows, :, :3], expected)
        self.assertFalse(np.array_equal(expected, raster))

    def test_a_gray_ink_set_reaches_the_kit_by_way_of_inverted_lab_and_back(self):
        """The engine hands a gray ink set's page over as inverted CIELAB; the gateway turns it back into the RGB
        that the engine would have printed in colour."""
        lab, header, arguments = self.engine_raster(header={"INKSET": 2})
        self.assertEqual(arguments[arguments.index("-I") + 1], "2")
        rgb, colour_header, _ = self.engine_raster()
        self.assertEqual(header, colour_header)
        rows, columns = header[0], header[1]
        self.assertEqual(lab.dtype, np.uint16)
        # The paper: 100 - L* is 0 and a*, b* are raised by 128 (in 16 bits, 128 x 257).
        paper = (rgb == 65535).all(axis=-1)
        self.assertTrue(paper.any() and not paper.all())
        self.assertTrue((lab[paper] == [0, 32896, 32896]).all())
        self.assertFalse((lab[~paper] == [0, 32896, 32896]).all(axis=-1).any())

        printed = kit_band_pixels(self.kit_records(header={"INKSET": 2}), columns, np.dtype("<u2")).astype(int)
        self.assertTrue((printed[:rows][paper] == [65535, 65535, 65535, 0]).all())
        self.assertTrue((printed[rows:] == 65535).all())
        difference = np.abs(printed[:rows, :, :3] - rgb.astype(int))
        # Two conversions of 16-bit samples, through tables: within a quarter of an 8-bit level.
        self.assertLessEqual(difference.max(), 64, np.unravel_index(difference.argmax(), difference.shape))

    def test_the_photograph_reaches_the_kit_as_the_engine_made_it(self):
        raster, header, arguments = self.engine_raster()
        self.assertEqual(arguments[:2], ["-p", PRINTER])
        records = self.kit_records()
        bands = [r for r in records if r["call"] == "BandOut"]
        rows, columns = header[0], header[1]
        self.assertEqual(len(bands), -(-rows // 64))
        sample = np.dtype(raster.dtype).newbyteorder("<")
        printed = kit_band_pixels(records, columns, sample)
        for band, top in zip(bands, range(0, rows, 64)):
            self.assertEqual(struct.unpack("<4i", bytes.fromhex(band["rect"])),
                             (header[2], header[3] + top, header[2] + columns, header[3] + min(top + 64, rows)))
        # Without a profile the channel curves are the identity: the kit gets the engine's samples.
        np.testing.assert_array_equal(printed[:rows, :, :3], raster)
        self.assertTrue((printed[:rows, :, 3] == 0).all())
        self.assertTrue((printed[rows:] == np.iinfo(sample).max).all())

    def test_the_photograph_reaches_the_p900s_kit_as_the_engine_made_it(self):
        raster, header, _ = self.engine_raster("gw_surecolor_p900", P900_FLAGS)
        self.assertEqual(raster.dtype, np.uint8)
        with Studio("gw_surecolor_p900", "USB001") as studio:
            identity = studio.path / "sys/class/usbmisc/lp0/device/ieee1284_id"
            identity.parent.mkdir(parents=True)
            identity.write_text("MFG:EPSON;")
            device = studio.path / "dev/usb/lp0"
            device.parent.mkdir(parents=True)
            device.write_bytes(b"")
            (studio.path / "HTM/P900").mkdir(parents=True)
            (studio.path / "HTM/P900/E_WHM3AH.so").symlink_to(TOOLS / "kit_stand_in.so")
            record = studio.scratch / "record.jsonl"
            studio.env |= {"OV_TEST_STAND_INS": str(TOOLS), "OV_KIT_RECORD": str(record),
                           "OV_DEVICE_ROOT": str(studio.path)}
            studio.run(PRODUCT / "spool/jobclient", "-p", PRINTER, studio.request(self.job(studio)))
            left, log = studio.wait_for_queue()
            self.assertEqual(left, [], log)
            records = [json.loads(line) for line in record.read_text().splitlines()]
            self.assertEqual(device.read_bytes().decode().split(), [r["call"] for r in records])
        bands = [r for r in records if r["call"] == "BandOut"]
        rows, columns, x = header[0], header[1], header[2]
        self.assertEqual(len(bands), -(-rows // 64))
        width = len(bytes.fromhex(bands[0]["band"])) // (64 * 4)
        printed = np.concatenate([np.frombuffer(bytes.fromhex(band["band"]), np.uint8).reshape(64, width, 4)
                                  for band in bands])
        # The band starts one column before the raster's offset.
        place = max(x - 1, 0)
        np.testing.assert_array_equal(printed[:rows, place:place + columns, :3], raster[:, :width - place])
        self.assertTrue((printed[:rows, :, 3] == 0).all())


if __name__ == "__main__":
    unittest.main()
