"""pdfraster against pdftoppm at 360 dpi, and its memory on the largest pages."""

import io
import os
import random

from PIL import Image

from harness import best_time, limit, peak_megabytes, run_quietly, speedup
from pdf_files import HELVETICA, Pdf, spot
from photograph import photograph
from product import PRODUCT

PDFRASTER = [PRODUCT / "filters/pdfraster", "-tn", 0, "-dpi", 360, "-contoursOff"]
PRESS = "/usr/share/color/icc/ghostscript/default_cmyk.icc"
LETTER = "0 0 612 792"
SPOTS = [f"Spot{number}" for number in range(7)]


def add_photograph(pdf, rows, columns):
    jpeg = io.BytesIO()
    Image.fromarray(photograph(rows, columns)).save(jpeg, "JPEG", quality=90)
    entries = "/ColorSpace /DeviceRGB /BitsPerComponent 8 /Filter /DCTDecode"
    return pdf.raw_image(jpeg.getvalue(), columns, rows, entries)


def text_page():
    line = "(" + "The quick brown fox jumps over the lazy dog. " * 3 + ") ' "
    return Pdf().page("BT /F 9 Tf 11 TL 30 770 Td " + line * 68 + "ET", LETTER, HELVETICA)


def drawing_page():
    chance = random.Random(1)
    content = ""
    for _ in range(20000):
        x, y = chance.uniform(0, 612), chance.uniform(0, 792)
        near = lambda: f"{x + chance.uniform(-20, 20):.2f} {y + chance.uniform(-20, 20):.2f}"
        colour = " ".join(f"{chance.random():.2f}" for _ in range(3))
        content += f"{colour} rg {near()} m {near()} {near()} {near()} c b\n"
    return Pdf().page(content, LETTER, deflate=True)


def photograph_page():
    pdf = Pdf()
    resources = f"/XObject << /I {add_photograph(pdf, 4000, 6000)} >>"
    return pdf.page("1728 0 0 1152 0 0 cm /I Do", "0 0 1728 1152", resources)


def banner_page():
    """44 by 100 inches: a turned photograph, giant letters in a translucent group, a gradient and seven spots."""
    pdf = Pdf()
    letters = pdf.form("1 0 0 rg BT /F 2800 Tf 0 1 -1 0 2500 200 Tm (SALE) Tj ET", "0 0 3168 7200",
                       f"/Group << /S /Transparency >> /Resources << {HELVETICA} >>")
    resources = (f"/XObject << /I {add_photograph(pdf, 4000, 6000)} /L {letters} >> "
                 "/ExtGState << /Half << /ca 0.5 >> >> "
                 f"/ColorSpace << {''.join(f'/{name} {spot(name)}' for name in SPOTS)} >> "
                 "/Shading << /S << /ShadingType 2 /ColorSpace /DeviceRGB /Coords [0 0 0 7200] "
                 "/Function << /FunctionType 2 /Domain [0 1] /C0 [1 0 0] /C1 [0 0 1] /N 1 >> >> >>")
    content = "q 0 7200 -3168 0 3168 0 cm /I Do Q q 0 0 200 7200 re W n /S sh Q "
    content += "".join(f"/{name} cs 1 scn {2600 + 70 * index} 0 50 7200 re f " for index, name in enumerate(SPOTS))
    return pdf.page(content + "/Half gs /L Do", "0 0 3168 7200", resources)


def measure(work):
    for case, page in [("text, Letter", text_page), ("20,000 curves, Letter", drawing_page),
                       ("24 MP photograph, 24 x 16 in", photograph_page)]:
        path = page().save(work / "page.pdf")
        ours = best_time(lambda: run_quietly([*PDFRASTER, path]))
        theirs = best_time(lambda: run_quietly(["pdftoppm", "-r", 360, path]))
        yield speedup(f"pdfraster: {case}", ours, "pdftoppm", theirs, 1)

    banner = banner_page().save(work / "banner.pdf")
    environment = {**os.environ, "ZEDIDIRI": str(work)}
    plates = ["-separ", "-wuc", SPOTS[0], "0", "-whiteUC", "0.02", "-ch", "0.2"]
    for case, options in [("44 x 100 in to CMYK", ["-op", PRESS]), ("44 x 20 in to 12 planes", plates)]:
        megabytes = peak_megabytes([*PDFRASTER, *options, banner], env=environment)
        yield limit(f"pdfraster memory: {case}", megabytes, "MB", 256)
