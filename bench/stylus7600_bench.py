"""The Stylus Pro 7600-class gateway: its speed beside Gutenprint's, and its memory on the largest pages."""

import gutenprint
from gateway_runs import long_page_megabytes, use_one_core
from gateway_stream import Gateways, raster_stream
from harness import best_time, limit, run_quietly, speedup
from photograph import photograph
from tcp_sink import TcpSink


def print_photograph(gateways, raster, **options):
    with raster.open("rb") as stream:
        run_quietly(gateways.command("epson3880", "-R", 360, "-d", 1), stdin=stream, env=gateways.env, **options)


def memory_for(gateways, work, model, width_in, length_in):
    """At the best quality."""
    command = gateways.command(model, "-R", 360, "-d", 0, "-w", width_in, "-h", length_in + 1)
    return long_page_megabytes(gateways, work, command, width_in, length_in)


def measure(work):
    raster = work / "photograph.raster"
    raster.write_bytes(raster_stream(photograph(10 * 360, 8 * 360)))
    theirs = gutenprint.seconds_per_square_inch(work, "escp2-3880", "1440x720dpi") * 8 * 10
    case = "8 x 10 in photograph, epson3880, 1440 x 720"
    with TcpSink(keep=False) as sink:
        gateways = Gateways(work, sink.device)
        yield speedup(case, best_time(lambda: print_photograph(gateways, raster)), "Gutenprint", theirs, 20)
        alone = best_time(lambda: print_photograph(gateways, raster, preexec_fn=use_one_core))
        yield speedup(f"{case}, one core", alone, "Gutenprint", theirs, 6)
        for model, width_in, length_in in ("epson9900", 44, 100), ("epsonP800", 17, 10), ("epson2880", 13, 10):
            megabytes = memory_for(gateways, work, model, width_in, length_in)
            yield limit(f"{width_in} x {length_in} in, {model}, 2880 x 1440: memory", megabytes, "MB", 128)
