"""The stages of the image arithmetic on a 24-megapixel photograph, in processor time on one core."""

import subprocess

from harness import Row
from photograph import photograph
from product import PRODUCT, TOOLS

PROFILES = PRODUCT / "tmpl" / "color"


def measure(work):
    photograph(4000, 6000).tofile(work / "photo.rgb")
    command = [TOOLS / "imaging_stages", work / "photo.rgb", PROFILES / "sRGB Color Space Profile.icm",
               PROFILES / "DefCmykBlend.icm"]
    for line in subprocess.check_output(command, text=True).splitlines():
        seconds, stage = line.split(" ", 1)
        yield Row(f"24 MP, one core: {stage}", f"{float(seconds):.3f} s")
