"""The spooler: how soon an idle printer starts, how many jobs it takes a second, and how fast it lists saved jobs."""

import os
import shlex
import statistics
import time
from concurrent.futures import ThreadPoolExecutor

from data_root import DataRoot
from harness import Row, best_time, limit
from print_protocol import Wire, option_text
from product import wait_until

PRINTER = "Studio"
DESCRIPTION = b"IMAGES:0\n" * 500


def set_script(root, body):
    (root.queue_folder(PRINTER) / "interface.bat").write_text(f"#!/bin/sh\n{body}\n")


def wait_for_idle(wire):
    wait_until(lambda: not wire.jobs(PRINTER) and not wire.status(PRINTER).sched_pid, "an idle printer")


def start_latencies(root, wire):
    """From sending the schedule request until the script speaks, in milliseconds."""
    started = root.scratch / "started"
    os.mkfifo(started)
    set_script(root, f"echo > {shlex.quote(str(started))}")
    for _ in range(30):
        wire.add(PRINTER, DESCRIPTION)
        begin = time.perf_counter()
        wire.schedule(PRINTER)
        started.read_bytes()
        yield (time.perf_counter() - begin) * 1000
        wait_for_idle(wire)


def jobs_a_second(root, wire, clients=20, jobs_each=25):
    """Each job is flushed to the disk, run through an empty script and saved."""
    set_script(root, "")

    def client(_):
        with Wire.over_tcp(root) as own:
            for _ in range(jobs_each):
                own.add(PRINTER, DESCRIPTION)
                own.schedule(PRINTER)

    begin = time.perf_counter()
    with ThreadPoolExecutor(clients) as pool:
        list(pool.map(client, range(clients)))
    wait_for_idle(wire)
    return clients * jobs_each / (time.perf_counter() - begin)


def listing_time(root, wire, count):
    for job in range(1, count + 1):
        (root.queue_folder(PRINTER) / f"saved/r-{job}").write_bytes(option_text())
        (root.queue_folder(PRINTER) / f"saved/d-{job}").write_bytes(DESCRIPTION)
    assert len(wire.jobs(PRINTER, saved=True)) == count
    return best_time(lambda: wire.jobs(PRINTER, saved=True))


def measure(_work):
    with DataRoot() as root:
        # Every client here comes from one host, so that host is given room for all of them beside the main wire.
        (root.path / "settings.ini").write_text("[Spooler]\nMostConnectionsPerHost=32\n")
        root.install_printer(PRINTER)
        root.start_listener()
        with Wire.over_tcp(root) as wire:
            latency = statistics.median(start_latencies(root, wire))
            yield limit("spooler: schedule request to the script's start", latency, "ms", under=100)
            yield Row("spooler: 500 jobs from 20 clients, queued and printed", f"{jobs_a_second(root, wire):.0f} jobs/s")
            yield limit("spooler: listing 5000 saved jobs", listing_time(root, wire, 5000) * 1000, "ms", under=1000)
