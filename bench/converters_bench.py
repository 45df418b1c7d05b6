"""The raster converters against libvips, and their memory on files of a gigabyte."""

import struct
import zlib

from PIL import Image

import picture_files as files
from harness import best_time, limit, peak_megabytes, run_quietly, speedup
from photograph import photograph
from product import PRODUCT

FILTERS = PRODUCT / "filters"
GIGABYTE_SHAPE = (18000, 20000, 3)
GIGABYTE = 18000 * 20000 * 3


def drawing(path):
    circles = "".join(f'<circle cx="{97 * i % 6000}" cy="{61 * i % 4000}" r="{40 + i % 200}" fill="#{i * 4099:06x}" '
                      'fill-opacity="0.7"/>' for i in range(1000))
    path.write_text(f'<svg xmlns="http://www.w3.org/2000/svg" width="6000" height="4000">{circles}</svg>')


def against_vips(work):
    pixels = photograph(4000, 6000)
    picture = Image.fromarray(pixels)
    picture.save(work / "plain.tif")
    picture.save(work / "lzw.tif", compression="tiff_lzw")
    picture.save(work / "photo.jpg", quality=92)
    picture.save(work / "photo.png", compress_level=3)
    files.write_psd(work / "photo.psd", pixels, mode=3)
    drawing(work / "drawing.svg")
    for converter, name, options in [("tifraster", "plain.tif", []), ("tifraster", "lzw.tif", []),
                                     ("jpgraster", "photo.jpg", []), ("pngraster", "photo.png", []),
                                     ("psdraster", "photo.psd", []), ("svgraster", "drawing.svg", ["-dpi", 72])]:
        def to_new_file(command):
            (work / "out.raw").unlink(missing_ok=True)
            run_quietly(command)

        ours = best_time(lambda: to_new_file([FILTERS / converter, *options, "-outfile", work / "out.raw", work / name]))
        theirs = best_time(lambda: to_new_file(["vips", "copy", work / name, work / "out.raw"]))
        yield speedup(f"{converter}, 24 MP {name}", ours, "vips copy", theirs, 1 / 1.2)


def write_sparse(path, start, size):
    with path.open("wb") as file:
        file.write(start)
        file.truncate(len(start) + size)


def write_deflated_tiff(path):
    """One strip, which libtiff would otherwise hold whole."""
    def start(size):
        return files.tiff_directory({**files.tiff_tags(GIGABYTE_SHAPE, 8, files.RGB, size), 259: (files.SHORT, [8])})

    packer = zlib.compressobj(0)
    with path.open("wb") as file:
        file.write(start(0))
        size = sum(file.write(packer.compress(bytes(GIGABYTE // 100))) for _ in range(100)) + file.write(packer.flush())
        file.seek(0)
        file.write(start(size))


def memory(work):
    write_sparse(work / "plain", files.tiff_directory(files.tiff_tags(GIGABYTE_SHAPE, 8, files.RGB, GIGABYTE)), GIGABYTE)
    write_deflated_tiff(work / "deflated")
    write_sparse(work / "document", files.psd_start(GIGABYTE_SHAPE, 8, mode=3) + struct.pack(">H", 0), GIGABYTE)
    for converter, name, what in [("tifraster", "plain", "uncompressed"), ("tifraster", "deflated", "in one zip strip"),
                                  ("psdraster", "document", "document")]:
        yield limit(f"{converter}, 1 GB {what}", peak_megabytes([FILTERS / converter, work / name]), "MB", 64)


def measure(work):
    yield from against_vips(work)
    yield from memory(work)
