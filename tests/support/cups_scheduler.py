"""A real CUPS scheduler of the test's own. It listens on `folder`/cups.sock only, which $CUPS_SERVER must name.

With `programs`, its ServerBin holds links to the system's backends and filters and to those programs, by folder:
{"backend": [path, ...], "filter": [...]}.
"""

import os
import subprocess
from pathlib import Path

from product import wait_until

CONFIGURATION = """\
Listen {socket}
Browsing No
WebInterface No
<Policy default>
<Limit All>
Order deny,allow
</Limit>
</Policy>
"""

FILES = """\
ServerRoot {home}
StateDir {home}
CacheDir {home}
RequestRoot {home}/spool
TempDir {home}/spool/tmp
Printcap {home}/printcap
ServerBin {server_bin}
ErrorLog {home}/error_log
AccessLog {home}/access_log
PageLog {home}/page_log
"""


SYSTEM_SERVER_BIN = Path("/usr/lib/cups")


def make_server_bin(folder, programs):
    """The system's programs and ours, side by side, as CUPS looks for them."""
    folder.mkdir()
    for kind in SYSTEM_SERVER_BIN.iterdir():
        (folder / kind.name).mkdir()
        if kind.is_dir():
            for program in kind.iterdir():
                (folder / kind.name / program.name).symlink_to(program)
    for kind, paths in programs.items():
        for path in paths:
            (folder / kind / Path(path).name).symlink_to(path)


class CupsScheduler:
    def __init__(self, folder, programs=None):
        folder = Path(folder)
        folder.chmod(0o755)  # started by root, the scheduler runs its backends as another user
        home = folder / "cups"
        (home / "spool/tmp").mkdir(parents=True)
        self.home = home
        self.socket = folder / "cups.sock"
        server_bin = SYSTEM_SERVER_BIN
        if programs is not None:
            server_bin = home / "serverbin"
            make_server_bin(server_bin, programs)
        (home / "cupsd.conf").write_text(CONFIGURATION.format(socket=self.socket))
        (home / "cups-files.conf").write_text(FILES.format(home=home, server_bin=server_bin))
        self._process = subprocess.Popen(
            ["/usr/sbin/cupsd", "-f", "-c", home / "cupsd.conf", "-s", home / "cups-files.conf"])
        try:
            wait_until(lambda: "is running" in self._ask("lpstat", "-r", check=False), "the CUPS scheduler")
        except TimeoutError:
            self.close()
            raise

    def __enter__(self):
        return self

    def __exit__(self, *_):
        self.close()

    def add_raw_queue(self, name, port):
        """A queue that passes its jobs on to a port on loopback."""
        self._ask("/usr/sbin/lpadmin", "-p", name, "-E", "-v", f"socket://127.0.0.1:{port}/?snmp=false")

    @property
    def env(self):
        """The environment in which clients reach this scheduler."""
        return dict(os.environ, CUPS_SERVER=str(self.socket), LC_ALL="C")

    def error_log(self):
        path = self.home / "error_log"
        return path.read_text(errors="replace") if path.exists() else ""

    def waiting_jobs(self):
        return self._ask("lpstat", "-o").splitlines()

    def close(self):
        self._process.terminate()
        self._process.wait()

    def _ask(self, *command, check=True):
        return subprocess.run(command, env=self.env, capture_output=True, text=True, check=check, timeout=60).stdout
