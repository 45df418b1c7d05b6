"""What the spooler's tests share: a data root whose printer runs a shell script in place of the engine."""

import os
import shlex
import socket
import tempfile
import unittest
from pathlib import Path

from data_root import DataRoot
from print_protocol import Refused, Wire
from product import wait_until
from requirements import require_root
from volumes import mount_private_volume

PRINTER = "Studio"


class SpoolCase(unittest.TestCase):
    def setUp(self):
        self.root = self.enterContext(DataRoot())
        self.root.install_printer(PRINTER)
        self.queue = self.root.queue_folder(PRINTER)
        self.scratch = self.root.scratch
        self.set_script()

    def set_script(self, body=""):
        """The script runs in the scratch folder, notes its arguments, and has the description's path in $job."""
        script = self.queue / "interface.new"
        script.write_text(f"""#!/bin/sh
cd {shlex.quote(str(self.scratch))}
for job; do line="$line$job|"; done
echo "$line" >> runs
{body}
""")
        script.chmod(0o755)
        os.replace(script, self.queue / "interface.bat")

    def runs(self):
        """The arguments of each run of the script so far."""
        noted = self.scratch / "runs"
        return [line.split("|")[:-1] for line in noted.read_text().splitlines()] if noted.exists() else []

    def printed(self):
        return [int(arguments[-1].rsplit("d-")[-1]) for arguments in self.runs()]

    def connect(self):
        return self.enterContext(Wire.over_pipes(self.root))

    def add_saved(self, wire, description=b"description"):
        job = wire.add(PRINTER, description)
        wire.on_jobs("R", PRINTER, job)
        return job

    def wait_for_scheduler(self, wire):
        """Waits until it has ended, with nothing left that it may print, and gives the status."""

        def ended():
            jobs, status = (self.queue / "que").stat().st_size, wire.status(PRINTER)
            return status if status.sched_pid == 0 and not (jobs and status.enabled) else None

        return wait_until(ended, "the scheduler's end", seconds=180)

    def assert_refused(self, message):
        return self.assertRaisesRegex(Refused, message)


def removable_volume(case):
    """A volume where the desktop mounts those that a user plugs in, seen only by this process and its children."""
    require_root("only root may mount a volume")
    folder = Path(tempfile.mkdtemp(prefix="ov-", dir="/mnt"))
    case.addCleanup(folder.rmdir)
    mount_private_volume(case, folder, "1m")
    return folder


def files_in(folder):
    """Every file below `folder`, with its content."""
    return {str(path.relative_to(folder)): path.read_bytes() for path in folder.rglob("*") if path.is_file()}


def accepts(address, port):
    with socket.socket() as probe:
        return probe.connect_ex((address, port)) == 0


def is_running(pid):
    try:
        return Path(f"/proc/{pid}/stat").read_text().rsplit(")")[-1].split()[0] != "Z"
    except OSError:
        return False
