"""A private data root with printers in it, installed by the same code as OVSetup's.

    with DataRoot() as root:                  # or, in a TestCase: root = self.enterContext(DataRoot())
        root.install_printer("Studio", "epson7800", f"127.0.0.1/{port}")
        root.start_listener()
        root.run(PRODUCT / "spool/jobclient", "-h", "127.0.0.1", "-p", "Studio", description)
"""

import contextlib
import os
import signal
import socket
import subprocess
import tempfile
from pathlib import Path

from product import PRODUCT, TOOLS, free_port, release_port, wait_until


class DataRoot:
    """Closing it ends every process that was started in it, and removes it."""

    def __init__(self):
        self._folder = tempfile.TemporaryDirectory(prefix="ov-")
        self._started = []
        # Room for a test's own files, outside the data root.
        self.scratch = Path(self._folder.name)
        # The standard data root has a blank in its path too.
        self.path = self.scratch / "data root"
        self.port = self._reserved_port = free_port()
        self.env = dict(
            os.environ,
            ZEDIDIRI=str(self.path),
            OV_TCPMUX_PORT=str(self.port),
            XDG_CONFIG_HOME=str(self.scratch / "config"),
        )
        self.run(TOOLS / "install_printer")

    def __enter__(self):
        return self

    def __exit__(self, *_):
        self.close()

    def install_printer(self, name, gateway="epson7800", device="127.0.0.1/9100", remote_host=None):
        """`gateway` is a program in the drivers folder, or the absolute path of a stand-in."""
        self.run(TOOLS / "install_printer", name, gateway, device, *([remote_host] if remote_host else []))

    def printer_folder(self, name):
        return self.path / "printers" / name

    def queue_folder(self, name):
        return self.path / "spool/printers" / name

    def run(self, *command, check=True, timeout=120, **options):
        """Runs a program to its end; the result holds its output as bytes."""
        words = [str(word) for word in command]
        result = subprocess.run(words, env=self.env, capture_output=True, timeout=timeout, **options)
        if check and result.returncode != 0:
            raise AssertionError(f"{words} ended with {result.returncode}:\n{result.stderr.decode(errors='replace')}")
        return result

    def start(self, *command, **options):
        """Starts a program and returns its Popen."""
        self._started.append(subprocess.Popen([str(word) for word in command], env=self.env, **options))
        return self._started[-1]

    def start_listener(self):
        """Starts tcpgate on `self.port` and waits until it answers. Install a printer first."""
        listener = self.start(PRODUCT / "spool/mux/tcpgate", stdin=subprocess.DEVNULL)
        wait_until(self.is_listening, "the listener")
        return listener

    def is_listening(self):
        with socket.socket() as probe:
            return probe.connect_ex(("127.0.0.1", self.port)) == 0

    def processes(self):
        """The ids of the living processes that were started in this data root, detached ones included."""
        mark = os.fsencode(f"ZEDIDIRI={self.path}")
        found = []
        for pid in filter(str.isdigit, os.listdir("/proc")):
            with contextlib.suppress(OSError):
                if mark in Path("/proc", pid, "environ").read_bytes().split(b"\0"):
                    found.append(int(pid))
        return found

    def close(self):
        while survivors := self.processes():
            for pid in survivors:
                with contextlib.suppress(ProcessLookupError):
                    os.kill(pid, signal.SIGKILL)
        for process in self._started:
            process.kill()
            process.wait()
        release_port(self._reserved_port)
        self._folder.cleanup()
