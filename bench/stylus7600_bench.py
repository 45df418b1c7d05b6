"""The Stylus Pro 7600-class gateway: its speed beside Gutenprint's, and its memory on the largest pages."""

import gutenprint
from gateway_runs import long_page_megabytes, photograph_speedups
from gateway_stream import Gateways, raster_stream
from harness import limit
from photograph import photograph
from tcp_sink import TcpSink


def memory_for(gateways, work, model, width_in, length_in):
    """At the best quality."""
    command = gateways.command(model, "-R", 360, "-d", 0, "-w", width_in, "-h", length_in + 1)
    return long_page_megabytes(gateways, work, command, width_in, length_in)


def measure(work):
    raster = work / "photograph.raster"
    raster.write_bytes(raster_stream(photograph(10 * 360, 8 * 360)))
    theirs = gutenprint.seconds_per_square_inch(work, "escp2-3880", "1440x720dpi") * 8 * 10
    with TcpSink(keep=False) as sink:
        gateways = Gateways(work, sink.device)
        yield from photograph_speedups(gateways, gateways.command("epson3880", "-R", 360, "-d", 1), raster,
                                       "8 x 10 in photograph, epson3880, 1440 x 720", "Gutenprint", theirs, (20, 20))
        for model, width_in, length_in in ("epson9900", 44, 100), ("epsonP800", 17, 10), ("epson2880", 13, 10):
            megabytes = memory_for(gateways, work, model, width_in, length_in)
            yield limit(f"{width_in} x {length_in} in, {model}, 2880 x 1440: memory", megabytes, "MB", 128)
