"""What the tests of printed pages share."""

import tempfile
import unittest

from escp_decoder import decode
from gateway_stream import Gateways, raster_stream
from tcp_sink import TcpSink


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
