"""The engine, from a picture file to a gateway that discards the raster: speed against libvips, growth and memory."""

import os
import time

import numpy as np

from harness import Row, best_time, limit, peak_megabytes, run_quietly, speedup
from job_descriptions import block, description, tiles
from photograph import photograph
from picture_files import write_tiff
from print_protocol import Wire
from printing import PRINTER, StandInGateway, Studio
from product import wait_until
from tcp_sink import TcpSink

DPI = 360
SRGB, PRESS = "sRGB Color Space Profile.icm", "cmyk_printer.icm"
TO_CMYK = {"INPUTPROFILE": SRGB, "OUTPUTPROFILE": PRESS}
ROLL = (44, 100)
MEMORY_LIMIT_MB = 256


def filling(picture, inches, PRINT_TO_FILE=None, **keywords):
    return description(block(picture, (0, 0, inches[0] * DPI, inches[1] * DPI), **TO_CMYK, **keywords), page=inches,
                       **({"PRINT_TO_FILE": PRINT_TO_FILE} if PRINT_TO_FILE else {}))


def engine_time(studio, text, repeats=3):
    return best_time(lambda: run_quietly(studio.engine_command(text), env=studio.env), repeats)


def vips_time(studio, picture, scale, work, into_file=False):
    """`vips resize`, then `vips icc_transform` to 16-bit CMYK into a discarding device or a file."""
    enlarged, converted = work / "enlarged.v", work / ("converted.v" if into_file else "discarded.raw")
    if not into_file:
        converted.symlink_to(os.devnull)

    def resize_and_convert():
        run_quietly(["vips", "resize", picture, enlarged, scale, "--kernel", "cubic"])
        run_quietly(["vips", "icc_transform", enlarged, converted, studio.colour / PRESS,
                     "--input-profile", studio.colour / SRGB, "--intent", "perceptual", "--depth", 16])

    seconds = best_time(resize_and_convert)
    enlarged.unlink()
    converted.unlink()
    return seconds


def time_to_file(picture, work, repeats=3):
    """The page printed to a folder through the real gateway, which writes the file; each run into an empty folder."""
    folder = work / "prints"
    folder.mkdir()
    with Studio("epson9880") as studio:
        text = filling(picture, (24, 16), PRINT_TO_FILE=str(folder))
        times = []
        for _ in range(repeats):
            for printed in folder.iterdir():
                printed.unlink()
            start = time.perf_counter()
            run_quietly(studio.engine_command(text), env=studio.env)
            times.append(time.perf_counter() - start)
            if [path.suffix for path in folder.iterdir()] != [".tif"]:
                raise RuntimeError("the page printed to a file is missing")
        for printed in folder.iterdir():
            printed.unlink()
        return min(times)


def memory_cases(work, photo):
    large = write_tiff(work / "large.tif", np.tile(photo[:2500, :5000], (4, 2, 1)))
    yield "a turned 100-megapixel picture", filling(large, ROLL, ROTATE=1)
    yield "a 100-megapixel picture one inch high", description(block(large, (0, 0, DPI, DPI), **TO_CMYK), page=ROLL)

    width, height = ROLL[0] * DPI // 10, ROLL[1] * DPI // 20
    curve = {"XGRADKNOTS": (0, 0.5, 1), "YGRADKNOTS": (0, 0.4, 1)}
    blocks = []
    for number in range(200):
        picture = write_tiff(work / f"{number}.tif", photo[10 * number:][:1200, :1000])
        position = (number % 10 * width, number // 10 * height, width, height)
        blocks.append(block(picture, position, ROTATE=number % 4, **curve, **TO_CMYK))
    yield "200 pictures", description(*blocks, page=ROLL)


def time_to_stop(picture, request):
    """From the request to the end of the job's last process, with the real gateway in the middle of a long page."""
    with TcpSink(keep=False) as sink, Studio("epson9880", sink.device) as studio, Wire.over_pipes(studio) as wire:
        job = studio.submit(filling(picture, ROLL))
        wait_until(lambda: sink.received > 1 << 20, "the first bands")
        start = time.perf_counter()
        wire.on_jobs(request, PRINTER, job)
        wait_until(lambda: studio.processes() == [wire.process.pid], "the end of the job")
        return time.perf_counter() - start


def measure(work):
    photo = photograph(4000, 6000)
    picture = write_tiff(work / "photo.tif", photo)
    with Studio() as studio:
        studio.gateway.behave(StandInGateway.DISCARD)

        seconds = engine_time(studio, filling(picture, (24, 16)))
        yield speedup("engine: 24 megapixels to 24 x 16 in, 16-bit CMYK", seconds, "libvips",
                      vips_time(studio, picture, 24 * DPI / 6000, work), 1)

        into_files = vips_time(studio, picture, 24 * DPI / 6000, work, into_file=True)
        yield speedup("engine: the same page printed to a file by the gateway", time_to_file(picture, work),
                      "libvips into files", into_files, 2)

        growth = engine_time(studio, filling(picture, (32, 48), ROTATE=1)) / seconds
        yield limit("engine: time for four times the area, turned", growth, "x", 5)

        repeated = description(block(picture, **tiles((0, 0, 3 * DPI, 2 * DPI), (8, 8)), **TO_CMYK), page=(24, 16))
        yield Row("engine: the same page as 64 copies", f"{engine_time(studio, repeated):.3f} s")

        for case, text in memory_cases(work, photo):
            megabytes = peak_megabytes(studio.engine_command(text), env=studio.env)
            yield limit(f"engine: memory, 44 x 100 in, {case}", megabytes, "MB", MEMORY_LIMIT_MB)

    for name, request in [("cancel", "R"), ("kill", "K")]:
        yield limit(f"engine: a {name} ends the job after", time_to_stop(picture, request), "s", 1)
