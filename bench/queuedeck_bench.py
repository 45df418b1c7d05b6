"""queuedeck: how soon its window lists 5000 saved jobs, and how long a scroll step through them takes to paint."""

import os
import subprocess

from data_root import DataRoot
from harness import limit
from print_protocol import option_text
from product import TOOLS

PRINTER = "Studio"
JOBS = 5000


def measure(_work):
    with DataRoot() as root:
        root.install_printer(PRINTER)
        saved = root.queue_folder(PRINTER) / "saved"
        saved.mkdir(exist_ok=True)
        for job in range(1, JOBS + 1):
            (saved / f"r-{job}").write_bytes(option_text(f"sheet {job}"))
            # Every third one is a print-and-cut job, whose description the window reads for its mark.
            (saved / f"d-{job}").write_bytes(b"IMAGES:0\nCUT_PARAMS:1\n" if job % 3 == 0 else b"IMAGES:0\n")
        root.start_listener()
        env = dict(root.env, QT_QPA_PLATFORM="offscreen")
        output = subprocess.run([TOOLS / "list_speed", str(JOBS)], env=env, check=True, capture_output=True,
                                text=True, timeout=120).stdout.split()
        yield limit("queuedeck: 5000 saved jobs listed after the start", float(output[0]), "ms", under=1000)
        yield limit("queuedeck: a scroll step through them painted", float(output[1]), "ms", under=16)
