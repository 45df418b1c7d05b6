"""Print of a page with a 24-megapixel picture through the real print server of this computer, in a private data root
whose printer is paused: from the print action to the server's answer that took the job, and how long the
user-interface thread was held meanwhile (the print action itself, and the longest pause until the answer)."""

import os
import subprocess

from data_root import DataRoot
from harness import Row, limit
from product import TOOLS

ANSWER_MS = 1000
GUI_BLOCK_MS = 100


def measure(work):
    with DataRoot() as root:
        queue = root.queue_folder("P")
        queue.mkdir(parents=True, exist_ok=True)
        (queue / "que").write_text("")
        output = subprocess.check_output([TOOLS / "print_submit"], text=True, env=root.env,
                                         stderr=subprocess.DEVNULL)
        queued = len(list((queue / "reqs").glob("d-*")))
    figures = {name: float(value) for name, value in (line.split() for line in output.splitlines())}
    where = f"(load {os.getloadavg()[0]:.1f})"
    yield limit(f"Print to the server's answer, 24 MP picture, first print of the run {where}",
                figures["first_total"], "ms", ANSWER_MS)
    yield limit("the same, median of 10 later prints", figures["total_median"], "ms", ANSWER_MS)
    yield limit("the same, worst of 11", figures["total_worst"], "ms", ANSWER_MS)
    yield limit("GUI thread held by the print action, worst of 11", figures["action_worst"], "ms", GUI_BLOCK_MS)
    yield limit("GUI thread's longest pause until the answer, worst of 11", figures["gap_worst"], "ms", GUI_BLOCK_MS)
    yield Row("jobs the server queued of the 11 printed", str(queued))
