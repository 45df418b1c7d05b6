"""The corrections window of a 24-megapixel 16-bit RGB photograph in the real layout program offscreen, timed from
inside it by the corrections_stopwatch plugin: Edit's Tone entry opening the window at 1920 x 1080 in its corrections
mode, global toning ticked, at "To fit" and at 100 %; 50 moves of the master curve's middle knot in the tone panel,
each until the after pane has painted every tile it shows from the new curve, then 20 moves 10 ms apart; the
user-interface thread's longest stall meanwhile; and the memory the window takes and gives back."""

import os
import signal
import subprocess

import numpy as np

from data_root import DataRoot
from harness import PINNED, Row, limit
from photograph import photograph
from picture_files import write_tiff
from product import PRODUCT, TOOLS

MOVE_MS = 100
OPEN_MS = 1000
STALL_MS = 16
ADDED_SHARE = 1.5
KEPT_MB = 10
PRINTER = "epson3880"
COLUMNS, ROWS = 6000, 4000


def picture(path):
    """A photograph of 6000 x 4000 pixels at 16 bits, its low bytes filled so that every bit counts."""
    high = photograph(ROWS, COLUMNS).astype(np.uint16)
    low = np.random.default_rng(11).integers(0, 256, high.shape, np.uint16)
    return write_tiff(path, high << 8 | low)


def run_program(root, mode, picture_path):
    results = root.scratch / f"{mode}.txt"
    results.unlink(missing_ok=True)
    home, runtime = root.scratch / "home", root.scratch / "runtime"
    home.mkdir(exist_ok=True)
    runtime.mkdir(mode=0o700, exist_ok=True)
    env = dict(root.env, HOME=str(home), XDG_RUNTIME_DIR=str(runtime), QT_QPA_PLATFORM="offscreen",
               QT_PLUGIN_PATH=str(TOOLS / "plugins"), QT_QPA_GENERIC_PLUGINS=f"corrections_stopwatch:{mode}",
               CORRECTIONS_STOPWATCH_RESULTS=str(results), CORRECTIONS_STOPWATCH_COLUMNS=str(COLUMNS))
    ended = subprocess.run([*PINNED, PRODUCT / "Orvalestra", picture_path], env=env, stdout=subprocess.DEVNULL,
                           stderr=subprocess.DEVNULL, timeout=600, check=False).returncode
    if not results.exists():
        how = f"by {signal.Signals(-ended).name}" if ended < 0 else f"with {ended}"
        raise RuntimeError(f"Orvalestra ended {how} without the {mode} figures")
    lines = results.read_text().splitlines()
    if lines and lines[0].startswith("failed "):
        raise RuntimeError(f"{mode}: {lines[0].removeprefix('failed ')}")
    return {name: float(value) for name, value in (line.split() for line in lines)}


def measure(work):
    photo = picture(work / "photograph.tif")
    picture_mb = COLUMNS * ROWS * 3 * 2 / (1 << 20)
    for mode, words in (("fit", '"To fit"'), ("full", "100 %")):
        # A data root of its own, so that the zoom chosen in one run does not open the next.
        with DataRoot() as root:
            root.install_printer(f"Printer{PRINTER}", PRINTER)
            figures = run_program(root, mode, photo)
        load = os.getloadavg()[0]
        where = f"{words}, {figures['tiles']:.0f} tiles shown (load {load:.1f})"
        yield limit(f"Orvalestra, corrections window of a 24 MP 16-bit photograph, toning on, {where}: a master-curve "
                    "move released until every tile shown is painted from it, median of 50", figures["move_median"],
                    "ms", MOVE_MS)
        yield limit("the same, worst of 50", figures["move_worst"], "ms", MOVE_MS)
        yield limit("20 moves 10 ms apart: the last released until every tile shown is painted from it",
                    figures["burst_ms"], "ms", MOVE_MS)
        yield limit("the user-interface thread's longest busy stretch during the moves (its processor time between "
                    "two events handled)", figures["busy_worst"], "ms", STALL_MS)
        yield Row("its longest stall meanwhile, waiting for a processor included", f"{figures['stall_worst']:.4g} ms")
        yield limit("Edit's Tone chosen until both panes are painted from the gathered pixels", figures["open_ms"],
                    "ms", OPEN_MS)
        yield Row("the user-interface thread's longest busy stretch meanwhile; its longest stall",
                  f"{figures['open_busy']:.4g} ms; {figures['open_stall']:.4g} ms")
        yield limit(f"memory the open window adds, in pictures of {picture_mb:.0f} MB", figures["added_mb"] / picture_mb,
                    "x", ADDED_SHARE)
        yield limit("memory kept once the window has gone", figures["kept_mb"], "MB", KEPT_MB)
