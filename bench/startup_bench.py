"""Orvalestra's start: the real program with one printer, in a fresh data root, on a virtual display. It counts from
the start of the process to the X server's map of its main window, as a client watching the screen's top windows
hears of it, and to its answer to Ctrl+Q sent as soon as it is mapped: the event loop runs only after start-up has
queried the printer and opened the window."""

import os
import shutil
import subprocess
import time

from data_root import DataRoot
from harness import Row, limit
from product import PRODUCT
from window_maps import WindowMaps

USABLE_S = 2.0


def start_once(root, display, maps):
    env = dict(root.env, DISPLAY=display, QT_QPA_PLATFORM="xcb")
    began = time.monotonic()
    program = subprocess.Popen([PRODUCT / "Orvalestra"], env=env, stdout=subprocess.DEVNULL,
                               stderr=subprocess.DEVNULL)
    window = maps.first_mapped("Orvalestra V.O.K./Tarsh", began)
    shown = maps.mapped_at(window, began) - began
    window = str(window)
    subprocess.run(["xdotool", "windowfocus", "--sync", window], env=env, timeout=30)
    subprocess.run(["xdotool", "key", "ctrl+q"], env=env, timeout=30)
    program.wait(timeout=60)
    return shown, time.monotonic() - began


def measure(_work):
    if not all(shutil.which(program) for program in ("Xvfb", "xdotool", "xev", "stdbuf")):
        yield Row("Orvalestra start-up", "skipped: Xvfb, xdotool or xev missing")
        return
    read, write = os.pipe()
    server = subprocess.Popen(["Xvfb", "-displayfd", str(write), "-screen", "0", "1920x1080x24", "-nolisten", "tcp", "-noreset"],
                              pass_fds=[write], stderr=subprocess.DEVNULL)
    os.close(write)
    try:
        with os.fdopen(read) as numbers:
            display = ":" + numbers.readline().strip()
        maps = WindowMaps(display)
        with DataRoot() as root:
            root.install_printer("Epson3880", "epson3880")
            # The first run arranges its windows; the runs measured are the ones after it.
            start_once(root, display, maps)
            runs = [start_once(root, display, maps) for _ in range(3)]
        maps.close()
        load = os.getloadavg()[0]
        shown = min(run[0] for run in runs)
        answered = min(run[1] for run in runs)
        yield limit(f"Orvalestra: start to main window mapped, best of 3 (load {load:.1f})", shown, "s", USABLE_S)
        yield limit("Orvalestra: start to Ctrl+Q answered (start-up done, printer queried)", answered, "s", USABLE_S)
    finally:
        server.terminate()  # caught: the server removes its socket and lock file
        server.wait()
