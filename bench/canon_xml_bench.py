"""The Canon PRO gateway with the stand-in compressor: its speed beside the Stylus gateway's on the same raster, its
memory on the longest pages, and its answer from a stored database."""

from canon_printer import CanonPrinter
from gateway_runs import long_page_megabytes, photograph_speedups, use_one_core
from gateway_stream import Gateways, raster_stream
from harness import best_time, limit, run_quietly
from photograph import photograph
from product import TOOLS
from tcp_sink import TcpSink

STAND_INS = {"OV_TEST_STAND_INS": str(TOOLS)}


def canon_gateways(folder, printer):
    folder.mkdir()
    gateways = Gateways(folder, printer.device)
    gateways.env |= STAND_INS
    (gateways.root / "settings.ini").write_text(
        "[Canon]\n" + "".join(f"{key}={value}\n" for key, value in printer.settings().items()))
    run_quietly(gateways.command("CanonIPG4000", "-Q"), env=gateways.env)
    return gateways


def stylus_seconds(work, raster):
    """The Stylus gateway's best times on the raster, on all cores and on one."""
    with TcpSink(keep=False) as sink:
        gateways = Gateways(work / "stylus", sink.device)

        def print_photograph(**options):
            with raster.open("rb") as stream:
                run_quietly(gateways.command("epson3880", "-R", 360, "-d", 1), stdin=stream, env=gateways.env,
                            **options)

        return best_time(print_photograph), best_time(lambda: print_photograph(preexec_fn=use_one_core))


def measure(work):
    (work / "stylus").mkdir()
    raster = work / "photograph.raster"
    raster.write_bytes(raster_stream(photograph(10 * 360, 8 * 360)))
    theirs = stylus_seconds(work, raster)
    with CanonPrinter(media=2, keep=False) as printer:
        gateways = canon_gateways(work / "canon", printer)
        command = gateways.command("CanonIPG4000", "-M", "Stand-in Paper 1", "-w", 8, "-h", 10)
        yield from photograph_speedups(gateways, command, raster, "8 x 10 in photograph, CanonIPG4000, 8 bits",
                                       "our own gw_stylus7600 epson3880 1440 x 720", theirs, (1, 3))
        long_page = gateways.command("CanonIPG4000", "-M", "Stand-in Paper 1", "-w", 44, "-h", 100)
        megabytes = long_page_megabytes(gateways, work, long_page, 44, 100, ppi=300)
        yield limit("44 x 100 in, CanonIPG4000, 300 ppi: memory", megabytes, "MB", 128)
    with CanonPrinter(media=78, keep=False) as printer:
        gateways = canon_gateways(work / "catalogue", printer)
        describe = gateways.command("CanonIPG4000", "-Q")
        seconds = best_time(lambda: run_quietly(describe, env=gateways.env))
        yield limit("-Q from a stored database of 78 media, CanonIPG4000", seconds, "s", 1)
