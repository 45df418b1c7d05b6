"""first_print.py FOLDER [PICTURE]: one picture on a Letter sheet, through the real queue into a TIFF file; with a
display, then the layout program with the printed job rebuilt on its canvas: the printer, the paper and the picture
where the print has it.

The folder gets a data root with an Epson 3880 in it, and keeps the last print only. Of a PDF file the first page is
printed. The last line of the output is the file's path.
"""

import os
import shutil
import struct
import subprocess
import sys
import time
from pathlib import Path

from job_descriptions import FILE_TYPES, block, description
from photograph import photograph
from picture_files import write_tiff
from print_protocol import Wire
from product import PRODUCT, TOOLS, free_port

PRINTER = "Epson3880"
CONVERTERS = {".tif": "tifraster", ".jpg": "jpgraster", ".png": "pngraster", ".psd": "psdraster", ".pdf": "pdfraster",
              ".svg": "svgraster"}
DPI = 360
SHEET_IN, MARGIN_IN, BORDER_IN = (8.5, 11), 0.117, 0.6
# The place of Letter among the printer's page sizes.
LETTER = 1
PRINTING, PROCESSING = 1, 2


def identify(picture):
    """The file's type and size, from the first converter that knows it; of a PDF file, its first page's."""
    if not picture.is_file():
        sys.exit(f"{picture}: no such file.")
    for suffix, converter in CONVERTERS.items():
        answer = subprocess.run([PRODUCT / "filters" / converter, "-hdronly", picture], capture_output=True)
        if answer.returncode == 0:
            rows, columns = struct.unpack_from(">2i", answer.stdout)
            return FILE_TYPES[suffix], columns, rows
    sys.exit(f"{picture} is no TIFF, JPEG, PNG, Photoshop, PDF or SVG file that can be read.")


def page_with(picture, output_folder):
    """The picture as large as it fits, with crop marks."""
    kind, width, height = identify(picture)
    printable = [(side - 2 * MARGIN_IN) * DPI for side in SHEET_IN]
    scale = min((room - 2 * BORDER_IN * DPI) / pixels for room, pixels in zip(printable, (width, height)))
    size = [max(round(pixels * scale), 1) for pixels in (width, height)]
    corner = [round((room - dots) / 2) for room, dots in zip(printable, size)]
    region = block(picture, (*corner, *size), FILETYPE=kind, USE_ALPHA_SIGNATURE=1,
                   INPUTPROFILE="sRGB Color Space Profile.icm", ICCBITMAPEMBEDDEDPROFILE="Apply",
                   ICCBITMAPCMYKPROFILE="DefCmykBlend.icm", ICCBITMAPGRAYPROFILE="Gray Gamma 2.2.icc",
                   OUTPUTPROFILE="defaultprinter.icm")
    return description(region, page=SHEET_IN, JOBNAME=picture.stem, PAGE_MARGINS=[MARGIN_IN] * 4, MEDIA_SIZE=LETTER,
                       CUTSHEET=1, DPI=DPI, CROPMARKS=(0, 0.01, 0.25, -0.1), PRINT_TO_FILE=output_folder)


def pages_of(picture):
    """The number of pages of a PDF file, if pdfinfo can tell."""
    try:
        info = subprocess.run(["pdfinfo", picture], capture_output=True, text=True, check=True).stdout
    except (OSError, subprocess.CalledProcessError):
        return None
    return next((int(line.split()[1]) for line in info.splitlines() if line.startswith("Pages:")), None)


def follow_queue(wire):
    """Shows how far the job has come, in steps of 10 %, until the queue is empty: first the engine's processing, then
    the printing. A line is shown only when it is further on than the last."""
    shown = None
    while wire.jobs(PRINTER):
        status = wire.status(PRINTER)
        if not status.enabled:
            sys.exit(f"The job failed: {status.reason}\n{wire.log()}")
        stage = {PROCESSING: 0, PRINTING: 1}.get(status.state & 0xFF)
        # The scheduler says "printing" as it starts the job, before the engine reports anything.
        starting = stage == 1 and status.percent == 0 and shown is None
        if stage is not None and not starting and (shown is None or (stage, status.percent // 10 * 10) > shown):
            shown = stage, status.percent // 10 * 10
            print(f"  {('processing', 'printing')[stage]} {shown[1]:3} %", flush=True)
        time.sleep(0.01)


def main(folder, picture=None):
    folder = Path(folder).resolve()
    root, prints = folder / "data", folder / "prints"
    prints.mkdir(parents=True, exist_ok=True)
    picture = Path(picture).resolve() if picture else write_tiff(folder / "balloons.tif", photograph(2400, 2000))
    if picture.suffix.lower() == ".pdf" and (pages := pages_of(picture) or 0) > 1:
        print(f"{picture.name} has {pages} pages; this prints the first.", flush=True)
    # A job that failed in an earlier run would still block the queue, and only the last print is kept.
    shutil.rmtree(root, ignore_errors=True)
    for earlier in prints.iterdir():
        earlier.unlink()
    os.environ["ZEDIDIRI"] = str(root)
    request = folder / "job.txt"
    request.write_text(page_with(picture, prints))

    print(f"Installing the printer {PRINTER} in {root}", flush=True)
    subprocess.run([TOOLS / "install_printer", PRINTER, "epson3880", "127.0.0.1/9100"], check=True)
    job = subprocess.check_output([PRODUCT / "spool/jobclient", "-p", PRINTER, request], text=True).strip()
    print(f"Queued {picture.name} as {job}", flush=True)
    server = subprocess.Popen(PRODUCT / "spool/ov_print_server", stdin=subprocess.PIPE, stdout=subprocess.PIPE)
    with server, Wire(server.stdout, server.stdin) as wire:
        follow_queue(wire)
    printed = list(prints.iterdir())
    print("Printed to", *printed, sep="\n", flush=True)
    if os.environ.get("DISPLAY") and (PRODUCT / "Orvalestra").exists():
        # The scheduler keeps the printed job's description among the saved jobs, by the job's number.
        saved = root / "spool/printers" / PRINTER / "saved" / f"d-{job.rpartition('-')[2]}"
        show_layout(folder, root, picture, saved)


def show_layout(folder, root, picture, saved):
    """Opens the layout program on the data root with the printed job rebuilt from its saved description, and a
    listener of its own that ends with the window, and does not wait. The program keeps its settings in the folder,
    so that the printer is the one installed here and the window opens where it was left the last time."""
    print(f"Opening Orvalestra on {root} with {picture.name} as it printed; it stays open when this ends.", flush=True)
    env = dict(os.environ, OV_TCPMUX_PORT=str(free_port()), XDG_CONFIG_HOME=str(folder / "config"))
    # The listener lives as long as the window; neither holds this program's output open.
    subprocess.Popen(["/bin/sh", "-c", '"$1" & listener=$!; "$2" --rebuild "$3"; kill "$listener"', "show_layout",
                      PRODUCT / "spool/mux/tcpgate", PRODUCT / "Orvalestra", saved],
                     env=env, stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                     start_new_session=True)


if __name__ == "__main__":
    if len(sys.argv) not in (2, 3):
        sys.exit("Usage: scripts/run [PICTURE]")
    main(*sys.argv[1:])
