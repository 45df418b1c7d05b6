"""The Stylus Pro 7600-class gateway: its speed beside Gutenprint's, and its memory on the largest pages."""

import os
import subprocess

import gutenprint
from gateway_stream import Gateways, raster_header, raster_stream
from harness import best_time, limit, peak_megabytes, run_quietly, speedup
from photograph import photograph
from tcp_sink import TcpSink


def print_photograph(gateways, raster, **options):
    with raster.open("rb") as stream:
        run_quietly(gateways.command("epson3880", "-R", 360, "-d", 1), stdin=stream, env=gateways.env, **options)


def use_one_core():
    os.sched_setaffinity(0, [min(os.sched_getaffinity(0))])


def memory_for(gateways, work, model, width_in, length_in):
    """At the best quality. One inch of the photograph is repeated down the page."""
    inch = photograph(360, width_in * 360)
    (work / "header").write_bytes(raster_header(length_in * 360, width_in * 360))
    (work / "inch").write_bytes(inch.tobytes())
    with subprocess.Popen(["cat", "header", *["inch"] * length_in], cwd=work, stdout=subprocess.PIPE) as source:
        command = gateways.command(model, "-R", 360, "-d", 0, "-w", width_in, "-h", length_in + 1)
        return peak_megabytes(command, stdin=source.stdout, env=gateways.env)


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
