"""The DesignJet gateway: its time for each dot beside Gutenprint's driver of a DesignJet, which prints the same
language (HP RTL) at the 300 x 300 dpi that it offers in colour, and its memory."""

import gutenprint
from gateway_runs import long_page_megabytes, photograph_speedups
from gateway_stream import Gateways, raster_stream
from harness import limit
from photograph import photograph
from tcp_sink import TcpSink

# The finest quality of the roll models.
RESOLUTION = 1200
GUTENPRINT_DOTS_PER_SQUARE_INCH = 300 * 300


def memory_for(gateways, work, width_in, length_in):
    """At 600 pixels per inch, printed at 1200 dots per inch."""
    command = gateways.command("hp5060", "-R", 600, "-d", 0, "-w", width_in + 1, "-h", length_in + 1)
    return long_page_megabytes(gateways, work, command, width_in, length_in, ppi=600)


def measure(work):
    width_in, length_in = 8, 10
    raster = work / "photograph.raster"
    pixels = photograph(length_in * 600, width_in * 600).astype("<u2") * 257
    raster.write_bytes(raster_stream(pixels, dpi=(600, 600)))
    per_dot = gutenprint.seconds_per_square_inch(work, "pcl-desnj-3500", "300dpi") / GUTENPRINT_DOTS_PER_SQUARE_INCH
    dots = width_in * length_in * RESOLUTION**2
    with TcpSink(keep=False) as sink:
        gateways = Gateways(work, sink.device)
        command = gateways.command("hp5060", "-R", RESOLUTION, "-d", 0, "-w", width_in + 1, "-h", length_in + 1)
        case = f"{width_in} x {length_in} in 16-bit photograph, hp5060, {RESOLUTION} dpi, for Gutenprint's dots"
        # Gutenprint's time for as many dots as the DesignJet prints.
        yield from photograph_speedups(gateways, command, raster, case, "Gutenprint DesignJet 3500 300 x 300", per_dot * dots,
                                       (1, 1))
        megabytes = memory_for(gateways, work, 60, 10)
        yield limit(f"60 x 10 in, hp5060, {RESOLUTION} dpi: memory", megabytes, "MB", 128)
