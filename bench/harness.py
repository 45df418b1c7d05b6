"""Runs the benchmarks and prints their results as one table.

A benchmark is a file NAME_bench.py in this folder with a generator `measure(work)`, which gets an empty folder and
yields one `Row` for each figure. Each runs in a home of its own, made for it and removed after it, in which the
temporary folders are made too: the programs it starts read no settings, data root or cache of the user who runs the
table, nor of the benchmark before, and leave nothing behind.
"""

import importlib
import os
import subprocess
import sys
import tempfile
import time
from dataclasses import dataclass
from pathlib import Path

from homes import temporary_home


@dataclass
class Row:
    case: str
    ours: str
    yardstick: str = ""
    ratio: str = ""
    target: str = ""
    met: bool | None = None


def speedup(case, seconds, yardstick, yardstick_seconds, at_least):
    """A row for "at least `at_least` times as fast as the yardstick"."""
    ratio = yardstick_seconds / seconds
    return Row(case, f"{seconds:.3f} s", f"{yardstick} {yardstick_seconds:.3f} s", f"{ratio:.2f}x",
               f">= {at_least:.3g}x", ratio >= at_least)


def limit(case, value, unit, under):
    """A row for a figure with an absolute bound."""
    return Row(case, f"{value:.4g} {unit}", target=f"< {under:g} {unit}", met=value < under)


# The start of a command that runs on the last four of the cores that this run may use (11 to 14 of 15), for the
# benchmarks of the layout program's window: the same share of the machine wherever the table runs, apart from most
# of the rest of its work.
PINNED = ["taskset", "-c", ",".join(str(core) for core in sorted(os.sched_getaffinity(0))[-4:])]


def best_time(action, repeats=3):
    """The shortest wall time of `action()`, in seconds."""
    times = []
    for _ in range(repeats):
        start = time.perf_counter()
        action()
        times.append(time.perf_counter() - start)
    return min(times)


def run_quietly(command, **options):
    """Runs a command that must succeed and discards its output."""
    options.setdefault("stdout", subprocess.DEVNULL)
    subprocess.run([str(word) for word in command], check=True, stderr=subprocess.DEVNULL, **options)


def peak_megabytes(command, **options):
    """The peak resident memory of the largest process that a command runs."""
    with tempfile.NamedTemporaryFile("r") as report:
        run_quietly(["/usr/bin/time", "-f", "%M", "-o", report.name, *command], **options)
        return int(report.read()) / 1024


# The table is printed row by row as the figures come, so its columns are as wide as most cells need and a longer cell
# widens its own row only.
WIDTHS = (100, 12, 40, 11, 10, 3)
HEADINGS = ("Case", "Ours", "Yardstick", "Speed ratio", "Target", "Met")


def table_line(cells, out=sys.stdout):
    print("| " + " | ".join(cell.ljust(width) for cell, width in zip(cells, WIDTHS)) + " |", file=out, flush=True)


class Failed(Row):
    """What is left of a benchmark that broke off."""


def rows_of(name, work):
    """The rows of one benchmark. One that fails ends with a row that says so and why, after the rows it gave."""
    try:
        yield from importlib.import_module(f"{name}_bench").measure(work)
    except Exception as error:  # noqa: BLE001: whatever breaks a benchmark is its row's reason
        reason = " ".join(f"{type(error).__name__}: {error}".split())
        yield Failed(f"{name}: failed ({reason})", "failed", met=False)


def main(names, out=sys.stdout):
    """Returns 1 when a benchmark failed, else 0."""
    names = names or sorted(file.stem.removesuffix("_bench") for file in Path(__file__).parent.glob("*_bench.py"))
    table_line(HEADINGS, out)
    table_line(["-" * width for width in WIDTHS], out)
    failures = 0
    for name in names:
        print(f"Measuring {name} ...", file=sys.stderr, flush=True)
        with temporary_home(), tempfile.TemporaryDirectory() as work:
            for row in rows_of(name, Path(work)):
                met = "" if row.met is None else "yes" if row.met else "NO"
                failures += isinstance(row, Failed)
                table_line((row.case, row.ours, row.yardstick, row.ratio, row.target, met), out)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
