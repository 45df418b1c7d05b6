"""Printing in a private data root: the engine run by hand or through the queue, and a stand-in for the gateway.

    with Studio() as studio:                       # a printer whose gateway keeps the raster
        page = studio.render(description(...))     # an array [row, column, sample]

    with Studio("epson3880", sink.device) as studio:
        studio.print_through_queue(description(...))
"""

import shutil
import struct
import subprocess

import numpy as np

from data_root import DataRoot
from print_protocol import Wire
from product import BUILD, PRODUCT, wait_until

ENGINE = PRODUCT / "ovbatch"
PRINTER = "Studio"
TEST_PROFILES = BUILD / "test_profiles"
# Bits of the query reply's flags.
SIXTEEN_BITS, COLOUR_INK_SET = 1 << 29, 1 << 3


def write_script(path, body):
    path.parent.mkdir(exist_ok=True)
    path.write_text(f"#!/bin/sh\n{body}\n")
    path.chmod(0o755)
    return path


class StandInGateway:
    """Answers the query, notes the arguments of each run, and does with the raster what it is told."""

    KEEP = 'exec cat >"$here/raster"'
    DISCARD = "exec cat >/dev/null"

    def __init__(self, folder, family="gw_stylus7600"):
        self.folder = folder
        # The engine knows a gateway's options by the name of its file.
        self.path = folder / family
        self.behave(self.KEEP)
        self.answer()

    def behave(self, commands):
        """Shell commands that run in place of printing; $here is the stand-in's folder."""
        write_script(self.path, f"""here=${{0%/*}}
            for word; do [ "$word" = -q ] && exec cat "$here/reply"; done
            printf '%s\\t' "$@" >>"$here/runs"; echo >>"$here/runs"
            {commands}""")

    def answer(self, flags=SIXTEEN_BITS | COLOUR_INK_SET, largest=(44, 1200), status=0):
        (self.folder / "reply").write_bytes(struct.pack("<5I2f472x", status, flags, 0, 0, 0, *largest))

    def take_runs(self):
        """The arguments of each run since the last call."""
        runs = self.folder / "runs"
        lines = runs.read_text().splitlines() if runs.exists() else []
        runs.unlink(missing_ok=True)
        return [line.split("\t")[:-1] for line in lines]

    def raster(self):
        data = (self.folder / "raster").read_bytes()
        rows, columns, *_, pixel_type, mode = struct.unpack_from("<8i", data)
        # A printer context or XML block comes between the header and the rows.
        start = 32 + (4 + struct.unpack_from("<I", data, 32)[0] if pixel_type & 0x300 else 0)
        return np.frombuffer(data, f"<u{mode >> 8}", offset=start).reshape(rows, columns, mode & 0xFF)


class Studio(DataRoot):
    """A data root with one printer, and the test profiles in its colour folder."""

    def __init__(self, model=None, device="127.0.0.1/9", family="gw_stylus7600"):
        """Without a model the printer gets a stand-in of the `family`'s gateway, which is `self.gateway`."""
        super().__init__()
        self.gateway = None if model else StandInGateway(self.scratch / "gateway", family)
        self.install_printer(PRINTER, model or self.gateway.path, device)
        self.queue = self.queue_folder(PRINTER)
        self.colour = self.path / "color"
        shutil.copytree(TEST_PROFILES, self.colour, dirs_exist_ok=True)

    def add_example_profiles(self):
        """The source and printer profiles that example jobs name, as copies of test profiles of the same kinds."""
        for name, stand_in in [("sRGB.icc", "sRGB Color Space Profile.icm"), ("luster3880.icc", "defaultprinter.icm")]:
            (self.colour / name).write_bytes((self.colour / stand_in).read_bytes())

    def request(self, description, job=1):
        """Writes a description where the engine can be pointed at it."""
        path = self.scratch / f"d-{job}"
        path.write_bytes(description if isinstance(description, bytes) else description.encode())
        return path

    def travelling_file(self, name, content):
        """Puts a transferred image ("imgs/d-1-img0") or a side file ("texts/t-1-0") into the queue folder."""
        (self.queue / name).parent.mkdir(exist_ok=True)
        (self.queue / name).write_bytes(content)

    def engine_command(self, description, *options):
        return [ENGINE, "-c", PRINTER, *options, "-N", self.request(description)]

    def run_engine(self, description, *options, **run_options):
        return self.run(*self.engine_command(description, *options), **run_options)

    def render(self, description, *options):
        """The raster that the stand-in gateway gets."""
        self.run_engine(description, *options)
        return self.gateway.raster()

    def wrap_converter(self, name, commands):
        """Lists shell commands in place of a converter; $real is the converter itself."""
        script = write_script(self.scratch / "filters" / name, f"real='{PRODUCT / 'filters' / name}'\n{commands}")
        config = self.path / "ov_config"
        config.write_text(config.read_text().replace(f"FILTER:{name}:", f"FILTER:{script}:"))

    def submit(self, description):
        """Queues a job whose files are on this computer, starts the scheduler and gives the job's number."""
        with Wire.over_pipes(self) as wire:
            job = wire.add(PRINTER, description if isinstance(description, bytes) else description.encode())
            wire.schedule(PRINTER)
        return job

    def wait_for_queue(self):
        """Waits until the queue is empty or disabled; gives the jobs that are left, and the log."""
        with Wire.over_pipes(self) as wire:
            wait_until(lambda: not wire.jobs(PRINTER) or not wire.status(PRINTER).enabled, "the queue", 200)
            return wire.jobs(PRINTER), wire.log()

    def print_through_queue(self, description):
        job = self.submit(description)
        left, log = self.wait_for_queue()
        assert not left, log
        return job


def read_tiff(path):
    """The pixels of a printed file, in their own depth, as libvips reads them."""
    def field(name):
        return subprocess.check_output(["vipsheader", "-f", name, path], text=True)

    raw = path.with_suffix(".raw")
    subprocess.run(["vips", "rawsave", path, raw], check=True)
    pixels = np.fromfile(raw, np.uint16 if "USHORT" in field("format").upper() else np.uint8)
    raw.unlink()
    return pixels.reshape(int(field("height")), int(field("width")), -1)
