"""What the gateways' benchmarks share: a photograph timed on all cores and on one, and a long page's peak memory."""

import os
import struct
import subprocess

from gateway_stream import raster_header
from harness import best_time, peak_megabytes, run_quietly, speedup
from photograph import photograph


def use_one_core():
    os.sched_setaffinity(0, [min(os.sched_getaffinity(0))])


def photograph_speedups(gateways, command, raster, case, yardstick, theirs, targets):
    """`command` printing the `raster` file, on all cores and on one, beside `theirs` seconds (one figure for both, or
    the yardstick's own on all cores and on one): two speed-ups, whose targets are `targets`."""
    def print_photograph(**options):
        with raster.open("rb") as stream:
            run_quietly(command, stdin=stream, env=gateways.env, **options)

    everywhere, alone = targets
    theirs_everywhere, theirs_alone = theirs if isinstance(theirs, tuple) else (theirs, theirs)
    yield speedup(case, best_time(print_photograph), yardstick, theirs_everywhere, everywhere)
    yield speedup(f"{case}, one core", best_time(lambda: print_photograph(preexec_fn=use_one_core)), yardstick,
                  theirs_alone, alone)


def long_page_megabytes(gateways, work, command, width_in, length_in, ppi=360, sample_bytes=1, context=None):
    """The peak memory of `command` printing one inch of the photograph, repeated `length_in` times down the page;
    a printer `context` comes between the header and the rows."""
    inch = photograph(ppi, width_in * ppi)
    if sample_bytes == 2:
        inch = inch.astype("<u2") * 257
    header = raster_header(length_in * ppi, width_in * ppi, sample_bytes=sample_bytes, dpi=(ppi, ppi),
                           pixel_type=0 if context is None else 0x100)
    if context is not None:
        header += struct.pack("<I", len(context)) + context
    (work / "header").write_bytes(header)
    (work / "inch").write_bytes(inch.tobytes())
    with subprocess.Popen(["cat", "header", *["inch"] * length_in], cwd=work, stdout=subprocess.PIPE) as source:
        return peak_megabytes(command, stdin=source.stdout, env=gateways.env)
