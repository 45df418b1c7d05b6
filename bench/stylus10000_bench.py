"""The Stylus Pro 10000-class gateway: its speed beside Gutenprint's, and its memory on the largest pages."""

import gutenprint
from gateway_runs import long_page_megabytes, use_one_core
from gateway_stream import Gateways, raster_stream
from harness import best_time, limit, run_quietly, speedup
from photograph import photograph
from tcp_sink import TcpSink

# In the older build, the program's own name means the Stylus Pro 10000.
STYLUS_10000 = "gw_stylus10000"


def print_photograph(gateways, raster, **options):
    with raster.open("rb") as stream:
        run_quietly(gateways.command(STYLUS_10000, "-R", 360, "-d", 0, "-w", 10, "-h", 12), stdin=stream,
                    env=gateways.env, **options)


def memory_for(gateways, work, model, options, width_in, length_in):
    """In 16 bits."""
    command = gateways.command(model, "-R", 360, *options, "-w", width_in, "-h", length_in + 1)
    return long_page_megabytes(gateways, work, command, width_in, length_in, sample_bytes=2)


def measure(work):
    raster = work / "photograph.raster"
    raster.write_bytes(raster_stream(photograph(10 * 360, 8 * 360)))
    theirs = gutenprint.seconds_per_square_inch(work, "escp2-10000", "1440x720dpi") * 8 * 10
    case = "8 x 10 in photograph, Stylus Pro 10000, 1440 x 720"
    with TcpSink(keep=False) as sink:
        gateways = Gateways(work, sink.device)
        yield speedup(case, best_time(lambda: print_photograph(gateways, raster)), "Gutenprint", theirs, 8)
        alone = best_time(lambda: print_photograph(gateways, raster, preexec_fn=use_one_core))
        yield speedup(f"{case}, one core", alone, "Gutenprint", theirs, 2)
        for model, options, mode in [(STYLUS_10000, ["-d", 0], "1440 x 720"),
                                     ("gw_stylus10600", ["-d", 4, "-I", 3], "360 x 720")]:
            megabytes = memory_for(gateways, work, model, options, 44, 60)
            yield limit(f"44 x 60 in, {model}, {mode}: memory", megabytes, "MB", 128)
