"""Pictures coming in: the first screen preview of 24-megapixel pictures beside `vipsthumbnail -s 1536` on the same
file, each the best of as many runs, a folder of 500 four-megapixel pictures filling a browser once beside one run of
`vipsthumbnail -s 128` on all cores, and a 100-page PDF's strip scrolled at 60 frames a second. The layout program's parts run offscreen in `import_previews`."""

import os
import shutil
import subprocess
import zlib

import numpy as np
from PIL import Image

from harness import Failed, Row, best_time, limit, run_quietly
from picture_files import write_psd
from product import PRODUCT, TOOLS

FIRST_PREVIEW_S = 1.0
REPEATS = 3
GUI_PAUSE_MS = 50
BROWSER_PICTURES = 500


def photo(width, height, seed=3):
    """Smooth colour with some grain, as a photograph has."""
    y, x = np.mgrid[0:height, 0:width]
    grain = np.random.default_rng(seed).integers(0, 24, (height, width, 3), np.uint8)
    base = np.dstack([(x * 255 // width), (y * 255 // height), ((x + y) * 255 // (width + height))]).astype(np.uint8)
    return base + grain


def write_pdf(path, pages):
    """Pages of shapes and text, written by the format's rules."""
    objects = ["<< /Type /Catalog /Pages 2 0 R >>", None, "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>"]
    kids = []
    for page in range(pages):
        content = "".join(f"{0.1 + 0.008 * i:.3f} 0.4 {0.9 - 0.008 * i:.3f} rg {20 + i * 5} {40 + i * 7} 300 200 re f\n"
                          for i in range(80))
        content += f"BT /F1 48 Tf 100 600 Td (Page {page + 1}) Tj ET\n"
        stream = zlib.compress(content.encode())
        objects.append(f"<< /Length {len(stream)} /Filter /FlateDecode >>\nstream\n".encode() + stream +
                       b"\nendstream")
        objects.append(f"<< /Type /Page /Parent 2 0 R /MediaBox [0 0 612 792] /Contents {len(objects)} 0 R "
                       f"/Resources << /Font << /F1 3 0 R >> >> >>")
        kids.append(f"{len(objects)} 0 R")
    objects[1] = f"<< /Type /Pages /Count {pages} /Kids [{' '.join(kids)}] >>"
    out = bytearray(b"%PDF-1.4\n")
    offsets = []
    for number, body in enumerate(objects, 1):
        offsets.append(len(out))
        out += f"{number} 0 obj\n".encode() + (body if isinstance(body, bytes) else body.encode()) + b"\nendobj\n"
    start = len(out)
    out += f"xref\n0 {len(objects) + 1}\n0000000000 65535 f \n".encode()
    out += b"".join(f"{offset:010d} 00000 n \n".encode() for offset in offsets)
    out += f"trailer\n<< /Size {len(objects) + 1} /Root 1 0 R >>\nstartxref\n{start}\n%%EOF\n".encode()
    path.write_bytes(out)


def first_preview_row(case, seconds, theirs=None):
    """The row of a first preview that took `seconds` (negative: none came) beside `theirs` of `vipsthumbnail`."""
    if seconds < 0:
        # The converters gave no picture in one of the runs: no time of it is worth a row.
        return Failed(f"{case}: failed (no preview came through the converters)", "failed", met=False)
    if not theirs:
        return limit(case, seconds, "s", FIRST_PREVIEW_S)
    return Row(case, f"{seconds:.3f} s", f"vipsthumbnail -s 1536 {theirs:.3f} s", f"{theirs / seconds:.2f}x",
               f"< {FIRST_PREVIEW_S:g} s, >= 1x", seconds < FIRST_PREVIEW_S and seconds <= theirs)


def figures(*arguments):
    environment = dict(os.environ, QT_QPA_PLATFORM="offscreen")
    output = subprocess.check_output([TOOLS / "import_previews", *arguments], text=True, env=environment)
    return {name: float(value) for name, value in (line.split() for line in output.splitlines())}


def measure(work):
    vips = shutil.which("vipsthumbnail")
    big = photo(6000, 4000)
    picture = Image.fromarray(big)
    files = {"JPEG": work / "photo.jpg", "TIFF": work / "photo.tif", "TIFF LZW": work / "photo_lzw.tif",
             "PNG": work / "photo.png", "PSD": work / "photo.psd"}
    picture.save(files["JPEG"], quality=92)
    picture.save(files["TIFF"])
    picture.save(files["TIFF LZW"], compression="tiff_lzw")
    picture.save(files["PNG"])
    write_psd(files["PSD"], big, 3)
    ours = {}
    for _ in range(REPEATS):
        for name, value in figures("first", PRODUCT / "filters", *files.values()).items():
            ours[name] = min(ours.get(name, value), value)
    load = os.getloadavg()[0]
    for kind, path in files.items():
        case = f"first preview of a 24 MP {kind}, best of {REPEATS} (load {load:.1f})"
        # Its PSD reader is ImageMagick's.
        theirs = vips and best_time(lambda: run_quietly([vips, "-s", 1536, path, "-o", work / "t_%s.jpg"]), REPEATS)
        yield first_preview_row(case, ours[path.name], theirs)

    folder = work / "folder"
    folder.mkdir()
    four = Image.fromarray(photo(2448, 1632))
    four.save(folder / "p000.jpg", quality=90)
    for index in range(1, BROWSER_PICTURES):
        shutil.copyfile(folder / "p000.jpg", folder / f"p{index:03}.jpg")
    browser = figures("browser", folder)
    load = os.getloadavg()[0]
    case = f"{BROWSER_PICTURES} 4 MP JPEGs fill a browser (load {load:.1f})"
    if vips:
        pictures = sorted(str(path) for path in folder.iterdir())
        out = work / "thumbs"
        out.mkdir()

        def all_cores():
            subprocess.run(["xargs", "-P", str(os.cpu_count()), "-n", "10", vips, "-s", "128", "-o",
                            f"{out}/%s.jpg"], input="\n".join(pictures), text=True, check=True)

        # Both once: the browser fills once.
        theirs = best_time(all_cores, repeats=1)
        ratio = theirs / browser["fill_seconds"]
        yield Row(case, f"{browser['fill_seconds']:.2f} s", f"vipsthumbnail -s 128, all cores {theirs:.2f} s",
                  f"{ratio:.2f}x", ">= 1x", ratio >= 1)
    else:
        yield Row(case, f"{browser['fill_seconds']:.2f} s", "vipsthumbnail missing")
    yield limit("GUI thread's longest pause while the browser fills", browser["longest_pause_ms"], "ms", GUI_PAUSE_MS)

    pdf = work / "hundred.pdf"
    write_pdf(pdf, 100)
    strip = figures("strip", pdf)
    within = strip["within_16_7"] * 100
    yield Row(f"100-page PDF strip scrolled at 60 frames a second ({int(strip['frames'])} frames)",
              f"{within:.1f} % within 16.7 ms", target=">= 99 %", met=within >= 99)
    yield limit("slowest frame of the strip", strip["slowest_ms"], "ms", 33)
