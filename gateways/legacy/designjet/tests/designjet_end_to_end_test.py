"""A job on its whole road to a DesignJet: through the client, the scheduler and the engine to gw_designjet."""

import unittest

import numpy as np

from job_descriptions import block, description
from picture_files import write_tiff
from printing import PRINTER, Studio, read_tiff
from product import PRODUCT
from rtl_decoder import decode
from tcp_sink import TcpSink

# Cyan, magenta, yellow and black quarters, 300 pixels each way.
QUARTERS = np.array([[(0, 255, 255), (255, 0, 255)], [(255, 255, 0), (0, 0, 0)]], np.uint8).repeat(150, 0).repeat(150, 1)
CYAN, MAGENTA, YELLOW, BLACK = 0, 1, 2, 3


class EndToEnd(unittest.TestCase):
    def job(self, studio, **keywords):
        picture = write_tiff(studio.scratch / "quarters.tif", QUARTERS)
        # Quality 1 prints at 600 dots per inch, which the raster then has too.
        return description(block(picture, (60, 30, 300, 300)), page=(4, 3), DPI=600, MEDIA_TYPE=1, **keywords)

    def test_a_job_prints_through_the_queue(self):
        with TcpSink() as sink, Studio("HP90", sink.device) as studio:
            studio.run(PRODUCT / "spool/jobclient", "-p", PRINTER, studio.request(self.job(studio)))
            left, log = studio.wait_for_queue()
            self.assertEqual(left, [], log)
            page = decode(sink.job())
        self.assertTrue(page.ended and page.form_feed)
        self.assertEqual(page.resolution, (600, 600))
        levels = page.levels()
        inked = np.argwhere(levels.any(axis=0))
        np.testing.assert_allclose([*inked.min(axis=0), *inked.max(axis=0) + 1], [30, 60, 330, 360], atol=2)
        for (row, column), ink in zip([(105, 135), (105, 285), (255, 135), (255, 285)], [CYAN, MAGENTA, YELLOW, BLACK]):
            window = levels[:4, row - 20:row + 20, column - 20:column + 20].sum(axis=(1, 2))
            self.assertEqual(window.argmax(), ink, (row, column))

    def test_a_job_to_a_file_is_written_by_the_engine(self):
        with TcpSink() as sink, Studio("hp5042", sink.device) as studio:
            folder = studio.scratch / "prints"
            folder.mkdir()
            studio.run(PRODUCT / "spool/jobclient", "-p", PRINTER,
                       studio.request(self.job(studio, PRINT_TO_FILE=folder)))
            left, log = studio.wait_for_queue()
            self.assertEqual(left, [], log)
            [file] = folder.iterdir()
            page = read_tiff(file)
            self.assertEqual(sink.received, 0)
        self.assertEqual(page.shape[:2], (1800, 2400))
        self.assertLess(page[105, 135].astype(float)[0] / page[105, 135].max(), 0.3)


if __name__ == "__main__":
    unittest.main()
