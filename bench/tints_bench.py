"""The online profile tab's work on the user-interface thread, in the real layout program offscreen, timed from
inside it by the tints_stopwatch plugin: for four printers, the tab and the media index updater fetching from a
loopback content server that sends 4 MB a second, 28 media archives of 1 MB and four printers' indexes of 5,000
entries, until all is unpacked and the lists are filled; then 20 brands chosen by key in an index of 20,000 entries;
paced drags over the tone graph and a tint's hue field in the corrections window of a photograph; and, on a printer
profile with gray inks, the narrow-gamut strip of that window repainting after picker clicks, handle releases and
typed knots."""

import os
import random
import shutil
import signal
import subprocess
import time
import zipfile

from data_root import DataRoot
from harness import PINNED, Row, limit
from photograph import photograph
from picture_files import write_tiff
from product import BUILD, PRODUCT, SOURCE, TOOLS

STRIP_MS = 50
# A printer profile with gray-conversion data, which gives the corrections window its narrow-gamut panel: the build's
# test profile, copied into the data root's colour folder and chosen for the printer by its description.
GRAY_INKS = BUILD / "test_profiles/gray_printer_qmgd.icm"
GRAY_INKS_NAME = "Test Toned Gray Printer"
FRAME_MS = 16.7
STALL_MS = 16
FILL_MS = 250
REFILL_MS = 50
SPEED = 4 * 1024 * 1024
# The system's interpreter, which has the FTP server's library.
SERVER_PYTHON = "/usr/bin/python3"
# The current printer first, then three more: their gateways and the model names that their type codes give.
PRINTERS = [("epson3880", "3880"), ("epsonP800", "P800"), ("epson7900", "X900"), ("HP130", "HP130")]
MEDIA_ARCHIVES = [
    "IPF1000", "IPF2000", "IPF4000", "IPF6000", "R3000", "4900", "P10000", "P20000", "P6000", "P8000", "P5000",
    "P7000", "P9000", "P800", "P600", "7890", "9890", "11880", "7900", "9900", "4880", "7880", "9880", "4800", "7800",
    "9800", "3880", "3800"]


def index_document(entries, brands):
    """An index of the maker's form, one chain of levels an entry, spread over the brands."""
    key = lambda name, value: f"<key>{name}</key><string>{value}</string>"
    parts = ['<?xml version="1.0"?><IndicesDocument>']
    for i in range(entries):
        parts.append(
            "<dict>" + key("MANUFACTURER", f"Brand {i % brands:03d}") + "<dict>" + key("PAPER_NAME", f"Paper {i // brands}")
            + key("THICKNESS", "Medium") + "<dict>" + key("INK_TYPE", "Photo") + "<dict>" + key("VIEWING_TYPE", "day")
            + "<dict>" + key("QUALITY", "HQ") + key("ATC", "1") + key("PATH", f"epson/p/profile_{i}.icc")
            + "</dict></dict></dict></dict></dict>")
    parts.append("</IndicesDocument>")
    return "".join(parts)


def write_index(path, model, entries, brands):
    with zipfile.ZipFile(path, "w", zipfile.ZIP_DEFLATED) as archive:
        archive.writestr(f"{model}.xml", index_document(entries, brands))


def lay_out(work):
    """The served folders and the large index."""
    generator = random.Random(20261229)
    index_root, media_root = work / "served/index", work / "served/media"
    for folder in index_root, media_root:
        folder.mkdir(parents=True)
    for _, model in PRINTERS:
        write_index(index_root / f"{model}.zip", model, 5000, 50)
    for model in MEDIA_ARCHIVES:
        with zipfile.ZipFile(media_root / f"{model}_vok.zip", "w", zipfile.ZIP_STORED) as archive:
            archive.writestr(f"{model}_vok.xml", "<media/>")
            archive.writestr("padding.bin", generator.randbytes(1 << 20))
    big = work / f"{PRINTERS[0][1]}.zip"
    write_index(big, PRINTERS[0][1], 20000, 100)
    return index_root, media_root, big


class Server:
    def __init__(self, root, user, password):
        self.process = subprocess.Popen(
            [SERVER_PYTHON, SOURCE / "common/net/tests/servers.py", "ftp", root, user, password, str(SPEED)],
            stdout=subprocess.PIPE, text=True)
        self.address = f"127.0.0.1:{self.process.stdout.readline().strip()}"

    def close(self):
        self.process.kill()
        self.process.wait()


def run_program(root, mode, network, *arguments, **stopwatch):
    """Runs Orvalestra offscreen on the data root with `arguments`, the stopwatch in it in `mode`, and returns its
    figures."""
    results = root.scratch / f"{mode}.txt"
    results.unlink(missing_ok=True)
    home, runtime = root.scratch / "home", root.scratch / "runtime"
    home.mkdir(exist_ok=True)
    runtime.mkdir(mode=0o700, exist_ok=True)
    env = dict(root.env, HOME=str(home), XDG_RUNTIME_DIR=str(runtime), QT_QPA_PLATFORM="offscreen",
               OV_NETWORK_SETTINGS=str(network), QT_PLUGIN_PATH=str(TOOLS / "plugins"),
               QT_QPA_GENERIC_PLUGINS=f"tints_stopwatch:{mode}", TINTS_STOPWATCH_RESULTS=str(results),
               **{f"TINTS_STOPWATCH_{name.upper()}": str(value) for name, value in stopwatch.items()})
    ended = subprocess.run([*PINNED, PRODUCT / "Orvalestra", *arguments], env=env, stdout=subprocess.DEVNULL,
                           stderr=subprocess.DEVNULL, timeout=300, check=False).returncode
    if not results.exists():
        how = f"by {signal.Signals(-ended).name}" if ended < 0 else f"with {ended}"
        raise RuntimeError(f"Orvalestra ended {how} without the {mode} figures")
    lines = results.read_text().splitlines()
    if lines and lines[0].startswith("failed "):
        raise RuntimeError(f"{mode}: {lines[0].removeprefix('failed ')}")
    return {name: float(value) for name, value in (line.split() for line in lines)}


def first_run(root):
    """A data root's first run lays out the windows, with no content server; the runs measured come after it."""
    offline = root.scratch / "no-server.ini"
    offline.write_text("")
    run_program(root, "arrange", offline)
    return offline


def fetch_figures(index_root, media_root):
    """The four printers' data root fetching from the two servers."""
    index, media = Server(index_root, "index", "ip"), Server(media_root, "media", "mp")
    try:
        with DataRoot() as root:
            for gateway, _ in PRINTERS:
                root.install_printer(f"Printer{gateway}", gateway)
            first_run(root)
            network = root.scratch / "network.ini"
            network.write_text(f"[ProfileIndex]\nHost={index.address}\nUser=index\nPassword=ip\n"
                               f"[MediaUpdate]\nHost={media.address}\nUser=media\nPassword=mp\n")
            started = time.monotonic()
            figures = run_program(root, "fetch", network,
                                  indexes=":".join(str(root.path / "pindices" / f"{model}.zip")
                                                   for _, model in PRINTERS),
                                  media=root.path / "mindices", media_count=len(MEDIA_ARCHIVES))
            # The media archives come one after another over one connection: at the server's pace they cannot all
            # have come sooner, or the figures were taken at another speed.
            served = sum(path.stat().st_size for path in media_root.iterdir())
            assert time.monotonic() - started >= served / SPEED, "the server did not keep to its pace"
            return figures
    finally:
        index.close()
        media.close()


def refill_figures(big):
    """The current printer's data root with the large index in place and no content server."""
    with DataRoot() as root:
        root.install_printer(f"Printer{PRINTERS[0][0]}", PRINTERS[0][0])
        (root.path / "pindices").mkdir(exist_ok=True)
        shutil.copy(big, root.path / "pindices")
        offline = first_run(root)
        return run_program(root, "refill", offline)


def drag_figures(mode):
    """A photograph opened on the current printer's data root, and a drag in its corrections window's Toolset."""
    with DataRoot() as root:
        root.install_printer(f"Printer{PRINTERS[0][0]}", PRINTERS[0][0])
        offline = first_run(root)
        picture = write_tiff(root.scratch / "photograph.tif", photograph(1200, 1600))
        figures = run_program(root, mode, offline, picture)
        assert figures["drag_paints"] >= 300, "the dragged part was not painted after each step"
        return figures


def strip_figures():
    """A photograph opened on the current printer's data root, its printer profile one with gray inks, and the strip
    of the narrow-gamut panel in its corrections window."""
    with DataRoot() as root:
        printer = f"Printer{PRINTERS[0][0]}"
        root.install_printer(printer, PRINTERS[0][0])
        colour = root.path / "color"
        colour.mkdir(exist_ok=True)
        shutil.copy(GRAY_INKS, colour)
        settings = root.scratch / "config/Quillmere Software"
        settings.mkdir(parents=True)
        (settings / "Orvalestra 12.0.ini").write_text(f"[{printer}]\nPrinterProfile={GRAY_INKS_NAME}\n")
        offline = first_run(root)
        picture = write_tiff(root.scratch / "photograph.tif", photograph(1200, 1600))
        figures = run_program(root, "strip", offline, picture)
        assert figures["strip_toned"] == 1, "the strip does not show the typed tints"
        return figures


def measure(work):
    # The corrections window comes last: a window that fails leaves the rows before it standing.
    yield from online_rows(work)
    strip = strip_figures()
    load = os.getloadavg()[0]
    for name, words in (("click", "a knot's picker clicked"), ("release", "a range handle released after a drag"),
                        ("typed", "a key typed into a knot's field")):
        yield limit(f"Orvalestra, corrections window of a 2 MP photograph on a gray ink set: {words}, until the strip "
                    f"has repainted, worst of 50 (load {load:.1f})", strip[f"{name}_worst"], "ms", STRIP_MS)
    yield Row("Orvalestra: the same, median of the 150; the longest stall of the user-interface thread meanwhile, and "
              "while the window opened", f"{strip['strip_median']:.4g} ms; {strip['strip_stall']:.4g} ms; "
              f"{strip['open_stall']:.4g} ms")
    for mode, words in (("graph", "tone graph"), ("hue", "a shadow tint's hue field")):
        drag = drag_figures(mode)
        load = os.getloadavg()[0]
        yield limit(f"Orvalestra, corrections window of a 2 MP photograph: {words} drag step, the move, the window's "
                    f"answer and the repaint, 99th percentile of 300 (load {load:.1f})", drag["drag_p99"], "ms",
                    FRAME_MS)
        yield Row("Orvalestra: the same, worst step; the longest stall of the user-interface thread during the drag, "
                  "and while the window opened",
                  f"{drag['drag_worst']:.4g} ms; {drag['drag_stall']:.4g} ms; {drag['open_stall']:.4g} ms")


def online_rows(work):
    """The online profile tab's rows; the content server needs pyftpdlib."""
    if subprocess.run([SERVER_PYTHON, "-c", "import pyftpdlib"], capture_output=True).returncode != 0:
        yield Row("Orvalestra: online profile tab and media index updater", "skipped: pyftpdlib missing")
        return
    index_root, media_root, big = lay_out(work)
    fetch = fetch_figures(index_root, media_root)
    load = os.getloadavg()[0]
    yield Row(f"Orvalestra, four printers fetching at 4 MB/s: the window's first frame, start-up's end (load {load:.1f})",
              f"{fetch['first_frame']:.4g} ms")
    yield limit("Orvalestra: longest stall of the user-interface thread from that frame until all is unpacked",
                fetch["stall_worst"], "ms", STALL_MS)
    yield limit(f"Orvalestra: current printer's index in place ({fetch['arrived_at']:+.0f} ms from the event loop's "
                "start) to its lists filled", fetch["fill_after"], "ms", FILL_MS)
    refill = refill_figures(big)
    assert refill["brands"] == 100, f"the list chosen from has {refill['brands']:g} entries, not the 100 brands"
    assert refill["brand_paints"] >= 20, "the brand list was not painted after each choice"
    load = os.getloadavg()[0]
    yield limit(f"Orvalestra: brand chosen by key to lists refilled and painted, 20,000 entries, worst of 20 "
                f"(load {load:.1f})", refill["refill_worst"], "ms", REFILL_MS)
