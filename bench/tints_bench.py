"""The colour tools' repaints and the online profile tab's work on the user-interface thread: the narrow-gamut
strip's soft proof after a knot's tint changes, 50 different tints on a gray ink set; the tone graph's and a tint's
hue field's move and repaint for each paced step of a drag; and, for four printers, the tab and the media index
updater fetching from a loopback content server that sends 4 MB a second, 28 media archives of 1 MB and four
printers' indexes of 5,000 entries, until all is unpacked and the lists are filled; then a brand chosen in an index of
20,000 entries."""

import os
import random
import subprocess
import time
import zipfile
from pathlib import Path

from harness import Row, limit
from product import BUILD, SOURCE, TOOLS

STRIP_MS = 50
FRAME_MS = 16.7
STALL_MS = 16
FILL_MS = 250
REFILL_MS = 50
SPEED = 4 * 1024 * 1024
# The system's interpreter, which has the FTP server's library.
SERVER_PYTHON = "/usr/bin/python3"
# The current printer first, then three more, by their type codes and model names.
PRINTERS = [(62, "3880"), (63, "P800"), (61, "X900"), (70, "HP130")]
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
    """The served folders, the data root that fetches from them and the one with the large index."""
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
    big = work / "big"
    (big / "pindices").mkdir(parents=True)
    write_index(big / "pindices" / f"{PRINTERS[0][1]}.zip", PRINTERS[0][1], 20000, 100)
    (big / "network.ini").write_text("")
    return index_root, media_root, work / "online", big


class Server:
    def __init__(self, root, user, password):
        self.process = subprocess.Popen(
            [SERVER_PYTHON, SOURCE / "common/net/tests/servers.py", "ftp", root, user, password, str(SPEED)],
            stdout=subprocess.PIPE, text=True)
        self.address = f"127.0.0.1:{self.process.stdout.readline().strip()}"

    def close(self):
        self.process.kill()
        self.process.wait()


def online_figures(work):
    index_root, media_root, online, big = lay_out(work)
    index, media = Server(index_root, "index", "ip"), Server(media_root, "media", "mp")
    try:
        online.mkdir()
        (online / "network.ini").write_text(
            f"[ProfileIndex]\nHost={index.address}\nUser=index\nPassword=ip\n"
            f"[MediaUpdate]\nHost={media.address}\nUser=media\nPassword=mp\n")
        started = time.monotonic()
        output = subprocess.check_output(
            ["taskset", "-c", "11-14", TOOLS / "tints_online", online, big, *(str(code) for code, _ in PRINTERS)],
            text=True, timeout=300, env=dict(os.environ, HOME=str(work), XDG_CONFIG_HOME=str(work / "config")))
        # The media archives come one after another over one connection: at the server's pace they cannot all have
        # come sooner, or the figures were taken at another speed.
        served = sum(path.stat().st_size for path in media_root.iterdir())
        assert time.monotonic() - started >= served / SPEED, "the server did not keep to its pace"
    finally:
        index.close()
        media.close()
    return {name: float(value) for name, value in (line.split() for line in output.splitlines())}


def measure(work):
    output = subprocess.check_output(["taskset", "-c", "11-14", TOOLS / "tints_strip", BUILD / "test_profiles"],
                                     text=True)
    figures = {name: float(value) for name, value in (line.split() for line in output.splitlines())}
    load = os.getloadavg()[0]
    yield limit(f"strip repainted after a knot's tint changes, median of 50 (load {load:.1f})",
                figures["strip_median"], "ms", STRIP_MS)
    yield limit("the same, worst of 50", figures["strip_worst"], "ms", STRIP_MS)
    yield limit("tone graph drag step, 99th percentile of 300", figures["drag_p99"], "ms", FRAME_MS)
    if subprocess.run([SERVER_PYTHON, "-c", "import pyftpdlib"], capture_output=True).returncode != 0:
        yield Row("online profile tab and media index updater", "skipped: pyftpdlib missing")
        return
    figures = online_figures(Path(work))
    load = os.getloadavg()[0]
    yield limit(f"four printers fetching at 4 MB/s: longest stall of the user-interface thread (load {load:.1f})",
                figures["stall_worst"], "ms", STALL_MS)
    yield limit("current printer's index in place to its lists filled", figures["fill_after"], "ms", FILL_MS)
    yield limit("brand chosen to lists refilled, 20,000 entries, worst of 20", figures["refill_worst"], "ms",
                REFILL_MS)
    yield limit("hue field drag step, 99th percentile of 300", figures["hue_drag_p99"], "ms", FRAME_MS)
