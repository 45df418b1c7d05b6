"""The Stylus tests' photograph on its whole road to a SureColor P5000 and a P900: through the client, the scheduler
and the engine to the kit gateway, and from there through a stand-in of the print-engine kit to the printer's port."""

import json
import struct
import unittest

import numpy as np

from job_descriptions import block, description
from photograph import photograph
from picture_files import write_tiff
from printing import PRINTER, Studio
from product import PRODUCT, TOOLS
from tcp_sink import TcpSink

ROWS, COLUMNS = 150, 200
# What the kit gateways answer a query with: the first asks for 16-bit rows, the SC-P900 for 8-bit ones.
KIT_FLAGS = 0xE0000208
P900_FLAGS = 0xC0000208


class EndToEnd(unittest.TestCase):
    def job(self, studio):
        picture = write_tiff(studio.scratch / "photograph.tif", photograph(ROWS, COLUMNS))
        return description(block(picture, (36, 18, COLUMNS, ROWS)), page=(4, 3), DPI=360)

    def engine_raster(self, family="gw_surecolor_htm", flags=KIT_FLAGS):
        """What the engine makes of the job for this family, as a stand-in of the gateway records it."""
        with Studio(family=family) as studio:
            studio.gateway.answer(flags=flags, largest=(17.25, 1200))
            studio.run_engine(self.job(studio))
            [run] = studio.gateway.take_runs()
            header = (studio.gateway.folder / "raster").read_bytes()[:32]
            return studio.gateway.raster(), struct.unpack("<8i", header), run

    def kit_records(self):
        with TcpSink() as sink, Studio("epsonP5000", sink.device) as studio:
            kit = studio.path / "HTM/P5000"
            kit.mkdir(parents=True)
            (kit / "htm.ini").write_text("[FILESETTING]\ncore_module=E_WHM3AG.DLL\n[PRTSTRUCT3]\nversion=9\n")
            (kit / "E_WHM3AG.so").symlink_to(TOOLS / "kit_stand_in.so")
            record = studio.scratch / "record.jsonl"
            studio.env |= {"OV_TEST_STAND_INS": str(TOOLS), "OV_KIT_RECORD": str(record)}
            studio.run(PRODUCT / "spool/jobclient", "-p", PRINTER, studio.request(self.job(studio)))
            left, log = studio.wait_for_queue()
            self.assertEqual(left, [], log)
            records = [json.loads(line) for line in record.read_text().splitlines()]
            self.assertEqual(sink.job().decode().split(), [r["call"] for r in records if r["call"] != "GetCalibData"])
            return records

    def test_the_photograph_reaches_the_kit_as_the_engine_made_it(self):
        raster, header, arguments = self.engine_raster()
        self.assertEqual(arguments[:2], ["-p", PRINTER])
        records = self.kit_records()
        bands = [r for r in records if r["call"] == "BandOut"]
        rows, columns = header[0], header[1]
        self.assertEqual(len(bands), -(-rows // 64))
        sample = np.dtype(raster.dtype).newbyteorder("<")
        printed = np.concatenate([np.frombuffer(bytes.fromhex(band["band"]), sample).reshape(64, columns, 4)
                                  for band in bands])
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
