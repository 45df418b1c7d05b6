"""The system-printer gateways, until the scheduler holds the job of a queue that prints to /dev/null: their speed
beside Gutenprint's driver for the same model where it has one, else beside our own Stylus gateway on the same raster,
and their memory on the longest pages."""

import struct

import gutenprint
from cups_scheduler import CupsScheduler, paper_driver
from gateway_runs import long_page_megabytes
from gateway_stream import Gateways, raster_header
from harness import best_time, limit, run_quietly, speedup
from photograph import photograph
from product import BUILD

from canon_xml_bench import stylus_seconds

# Names and sizes in points.
PAPERS = [("Photo8x10", 576, 720), ("Roll44x100", 3168, 7200)]


def null_queue(cups, folder, name):
    description = folder / f"{name}.ppd"
    description.write_text(paper_driver(PAPERS))
    cups._ask("/usr/sbin/lpadmin", "-p", name, "-E", "-v", "file:///dev/null", "-P", description)


def vok_context(queue, width_in, length_in):
    """A printer context naming `queue`, whose settings record asks for a paper of this size and 360 dpi."""
    settings = bytearray(220)
    struct.pack_into("<4H", settings, 64, 0x401, 0, 220, 0)
    struct.pack_into("<I", settings, 72, 0xE)
    struct.pack_into("<4h", settings, 76, 1, 0, round(length_in * 254), round(width_in * 254))
    struct.pack_into("<h", settings, 90, 360)

    def name(text):
        encoded = (text + "\0").encode("utf-16-le")
        return struct.pack("<I", len(encoded)) + encoded
    return bytes(settings) + name(queue) + name("cups")


def all_cores_speedup(gateways, command, raster, case, yardstick, theirs, at_least=0.5):
    """The driver gateways have a target on all cores only: at least half the speed of our own Stylus gateway, or
    that of Gutenprint's driver for the same model."""
    def print_photograph():
        with raster.open("rb") as stream:
            run_quietly(command, stdin=stream, env=gateways.env)
    return speedup(case, best_time(print_photograph), yardstick, theirs, at_least)


def measure(work):
    (work / "stylus").mkdir()
    pixels = photograph(10 * 360, 8 * 360)
    raster = work / "photograph.raster"
    raster.write_bytes(raster_header(*pixels.shape) + pixels.tobytes())
    theirs = stylus_seconds(work, raster)
    yardstick = "our own gw_stylus7600 epson3880 1440 x 720"
    # The same model's driver of Gutenprint, for the same photograph.
    p9000 = gutenprint.seconds_per_square_inch(work, "escp2-p9000-s", "721x720dpi") * 8 * 10
    folder = work / "system"
    folder.mkdir()
    with CupsScheduler(folder) as cups:
        null_queue(cups, folder, "Null")
        gateways = Gateways(folder, "Null")
        # The driver gateway prints only with a profile, whose curves it applies.
        (folder / "color").mkdir()
        (folder / "color/printer.icm").write_bytes((BUILD / "test_profiles/rgb_printer_qmdt.icm").read_bytes())
        command = gateways.command("epsonP9000", "-c", "-w", 8, "-h", 10, "-R", 360, "-P", "printer.icm")
        yield all_cores_speedup(gateways, command, raster, "8 x 10 in photograph, epsonP9000, /dev/null queue",
                                "Gutenprint SC-P9000 1440 x 720", p9000, 1)
        long_page = gateways.command("epsonP9000", "-w", 44, "-h", 100, "-R", 360, "-P", "printer.icm")
        megabytes = long_page_megabytes(gateways, work, long_page, 44, 100)
        yield limit("44 x 100 in, epsonP9000, 360 ppi: memory", megabytes, "MB", 128)

        context = vok_context("Null", 8, 10)
        vok_raster = work / "vok.raster"
        vok_raster.write_bytes(raster_header(*pixels.shape, pixel_type=0x100) + struct.pack("<I", len(context))
                               + context + pixels.tobytes())
        command = gateways.command("voklarge")
        yield all_cores_speedup(gateways, command, vok_raster, "8 x 10 in photograph, voklarge, /dev/null queue",
                                yardstick, theirs[0])
        long_page = gateways.command("voklarge")
        megabytes = long_page_megabytes(gateways, work, long_page, 44, 100, context=vok_context("Null", 44, 100))
        yield limit("44 x 100 in, voklarge, 360 ppi: memory", megabytes, "MB", 128)
