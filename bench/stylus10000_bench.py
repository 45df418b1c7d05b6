"""The Stylus Pro 10000-class gateway: its speed beside Gutenprint's, and its memory on the largest pages."""

import gutenprint
from gateway_runs import long_page_megabytes, photograph_speedups
from gateway_stream import Gateways, raster_stream
from harness import limit
from photograph import photograph
from tcp_sink import TcpSink

# In the older build, the program's own name means the Stylus Pro 10000.
STYLUS_10000 = "gw_stylus10000"


def memory_for(gateways, work, model, options, width_in, length_in):
    """In 16 bits."""
    command = gateways.command(model, "-R", 360, *options, "-w", width_in, "-h", length_in + 1)
    return long_page_megabytes(gateways, work, command, width_in, length_in, sample_bytes=2)


def measure(work):
    raster = work / "photograph.raster"
    raster.write_bytes(raster_stream(photograph(10 * 360, 8 * 360)))
    theirs = gutenprint.seconds_per_square_inch(work, "escp2-10000", "1440x720dpi") * 8 * 10
    with TcpSink(keep=False) as sink:
        gateways = Gateways(work, sink.device)
        command = gateways.command(STYLUS_10000, "-R", 360, "-d", 0, "-w", 10, "-h", 12)
        yield from photograph_speedups(gateways, command, raster, "8 x 10 in photograph, Stylus Pro 10000, 1440 x 720",
                                       "Gutenprint", theirs, (8, 2))
        for model, options, mode in [(STYLUS_10000, ["-d", 0], "1440 x 720"),
                                     ("gw_stylus10600", ["-d", 4, "-I", 3], "360 x 720")]:
            megabytes = memory_for(gateways, work, model, options, 44, 60)
            yield limit(f"44 x 60 in, {model}, {mode}: memory", megabytes, "MB", 128)
