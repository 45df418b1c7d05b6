"""Orvalestra's start: the real program with one printer, in a fresh data root, on a virtual display. It counts from
the start of the process to its main window on the screen, and to its answer to Ctrl+Q sent at once: the event loop
runs only after start-up has queried the printer and opened the window."""

import os
import shutil
import subprocess
import time

from data_root import DataRoot
from harness import Row, limit
from product import PRODUCT

USABLE_S = 2.0


def start_once(root, display):
    env = dict(root.env, DISPLAY=display, QT_QPA_PLATFORM="xcb")
    began = time.monotonic()
    program = subprocess.Popen([PRODUCT / "Orvalestra"], env=env, stdout=subprocess.DEVNULL,
                               stderr=subprocess.DEVNULL)
    window = subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--name", "Orvalestra V.O.K./Tarsh"],
                            env=env, capture_output=True, text=True, timeout=60).stdout.split()[0]
    shown = time.monotonic() - began
    subprocess.run(["xdotool", "windowfocus", "--sync", window], env=env, timeout=30)
    subprocess.run(["xdotool", "key", "ctrl+q"], env=env, timeout=30)
    program.wait(timeout=60)
    return shown, time.monotonic() - began


def measure(_work):
    if not (shutil.which("Xvfb") and shutil.which("xdotool")):
        yield Row("Orvalestra start-up", "skipped: Xvfb or xdotool missing")
        return
    read, write = os.pipe()
    server = subprocess.Popen(["Xvfb", "-displayfd", str(write), "-screen", "0", "1920x1080x24", "-nolisten", "tcp", "-noreset"],
                              pass_fds=[write], stderr=subprocess.DEVNULL)
    os.close(write)
    try:
        with os.fdopen(read) as numbers:
            display = ":" + numbers.readline().strip()
        with DataRoot() as root:
            root.install_printer("Epson3880", "epson3880")
            # The first run arranges its windows; the runs measured are the ones after it.
            start_once(root, display)
            runs = [start_once(root, display) for _ in range(3)]
        load = os.getloadavg()[0]
        shown = min(run[0] for run in runs)
        answered = min(run[1] for run in runs)
        yield limit(f"Orvalestra: start to main window shown, best of 3 (load {load:.1f})", shown, "s", USABLE_S)
        yield limit("Orvalestra: start to Ctrl+Q answered (start-up done, printer queried)", answered, "s", USABLE_S)
    finally:
        server.terminate()  # caught: the server removes its socket and lock file
        server.wait()
