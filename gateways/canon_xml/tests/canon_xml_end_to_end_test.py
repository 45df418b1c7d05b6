"""The Stylus tests' photograph on its whole road to a PRO-4000: through the client, the scheduler and the engine to
gw_canon_xml, and from there to the printer's print port."""

import struct
import unittest
from pathlib import Path

import numpy as np
from scipy.interpolate import CubicSpline

from canon_printer import CanonPrinter, decode_raster, split_commands
from job_descriptions import block, description
from photograph import photograph
from picture_files import write_tiff
from printing import PRINTER, StandInGateway, Studio
from product import PRODUCT, TOOLS

ROWS, COLUMNS = 240, 360
# What the Canon gateway answers a query with.
CANON_FLAGS = 0xE0000208


def prepare(studio, printer):
    studio.env["OV_TEST_STAND_INS"] = str(TOOLS)
    (studio.path / "settings.ini").write_text(
        "[Canon]\n" + "".join(f"{key}={value}\n" for key, value in printer.settings().items()))


class EndToEnd(unittest.TestCase):
    def job(self, studio, quality=0, **region):
        picture = write_tiff(studio.scratch / "photograph.tif", photograph(ROWS, COLUMNS))
        return description(block(picture, (36, 18, COLUMNS, ROWS), **region), page=(4, 3), DPI=360,
                           MEDIA_TYPE=quality, MEDIANAME="Stand-in Paper 1")

    def print_job(self, **job):
        """The documents and the SendData blocks that the printer gets."""
        with CanonPrinter(media=2) as printer, Studio("CanonIPG4000", printer.device) as studio:
            prepare(studio, printer)
            studio.run(PRODUCT / "drivers/CanonIPG4000", "-p", PRINTER, "-Q")
            studio.run(PRODUCT / "spool/jobclient", "-p", PRINTER, studio.request(self.job(studio, **job)))
            left, log = studio.wait_for_queue()
            self.assertEqual(left, [], log)
            return split_commands(printer.sink.job())

    def engine_raster(self, **job):
        """What the engine makes of the job for this family, as a stand-in of the gateway records it."""
        with Studio(family="gw_canon_xml") as studio:
            gateway = studio.gateway
            gateway.answer(flags=CANON_FLAGS, largest=(44.25, 708.65))
            studio.run_engine(self.job(studio, **job))
            [run] = gateway.take_runs()
            header = (gateway.folder / "raster").read_bytes()[:32]
            return gateway.raster(), struct.unpack("<8i", header), run

    def test_the_photograph_reaches_the_printer_as_the_engine_made_it(self):
        raster, header, arguments = self.engine_raster()
        self.assertIn("-j", arguments)
        documents, blocks = self.print_job()
        self.assertEqual([operation for operation, _ in documents][:3], ["StartJob", "SetJobConfiguration",
                                                                       "SetConfiguration"])
        self.assertEqual(documents[-1][0], "EndJob")
        self.assertEqual(len(documents[1][1]), 396)
        self.assertEqual(len(documents[-1][1]), 307)
        self.assertTrue(all(flag == "ON" and len(data) == 65534 for flag, data in blocks[:-2]))
        self.assertEqual(blocks[-1], ("OFF", b"\x1b%-12345X"))
        data = b"".join(data for _, data in blocks)
        rows_, columns = header[0], header[1]
        self.assertIn(b"\x1b*p%dX\x1b*p%dY" % (header[2], header[3]), data)
        rows, _ = decode_raster(data, columns, 3)
        planes = np.array([[np.frombuffer(plane, np.uint8) for plane in row] if row else [[255] * columns] * 3
                           for row in rows] + [[[255] * columns] * 3] * (rows_ - len(rows)))
        # The quality prints 8 bits, the high bytes of the engine's samples through the identity curves.
        np.testing.assert_array_equal(planes.transpose(0, 2, 1), (raster >> 8).astype(np.uint8))

    def test_sixteen_bits_go_through_the_profiles_channel_curves(self):
        profile = {"OUTPUTPROFILE": "rgb_curves_printer_qmdt.icm"}
        raster, header, arguments = self.engine_raster(quality=1, **profile)
        self.assertEqual(Path(arguments[arguments.index("-P") + 1]).name, "rgb_curves_printer_qmdt.icm")
        _, blocks = self.print_job(quality=1, **profile)
        rows, _ = decode_raster(b"".join(data for _, data in blocks), header[1], 6)
        printed = np.array([[np.frombuffer(row[2 * c], np.uint8).astype(int) << 8 | np.frombuffer(row[2 * c + 1], np.uint8)
                             for c in range(3)] for row in rows if row is not None]).transpose(0, 2, 1)
        knots = np.arange(256) / 255
        shapes = [knots ** 0.7, knots ** 1.6, np.where(knots < 0.6, 0.4 * knots, 0.24 + 1.9 * (knots - 0.6))]
        expected = np.empty_like(raster, dtype=float)
        for channel, shape in enumerate(shapes):
            points = np.round(np.clip(shape, 0, 1) * 65535)
            spline = CubicSpline(knots, points, bc_type="natural")
            expected[..., channel] = np.clip(np.floor(spline(raster[..., channel] / 65535) + 0.5), 0, 65535)
        kept = ~(raster == 65535).all(axis=(1, 2))
        self.assertEqual(len(printed), kept.sum())
        self.assertLessEqual(np.abs(printed - expected[kept]).max(), 2)


if __name__ == "__main__":
    unittest.main()
