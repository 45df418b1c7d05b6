"""The layout program's description query: while a gateway takes 10 s over `-Q` and posts a progress text every
50 ms, the user-interface thread must never stand still for longer than a person notices."""

import os
import subprocess

from data_root import DataRoot
from harness import limit
from product import TOOLS


def measure(_work):
    with DataRoot() as root:
        posts = []
        for step in range(200):
            posts += [f"Downloading medium {step} of 200..", "--sleep", "50"]
        gateway = root.scratch / "standin_slow_gateway"
        words = " ".join(f"'{p}'" for p in posts)
        gateway.write_text(f"#!/bin/sh\n'{TOOLS / 'progress_poster'}' {words}\n"
                           "printf '\\010\\000\\000\\000\\003\\000\\000\\000'\n")
        gateway.chmod(0o755)
        env = dict(root.env, QT_QPA_PLATFORM="offscreen")
        stall = subprocess.run([TOOLS / "printer_probe", "--query-stall", gateway], env=env, check=True,
                               capture_output=True, text=True, timeout=60).stdout.split()[0]
        yield limit("layout program: longest stall of its window during a 10 s printer query", float(stall), "ms",
                    under=100)
