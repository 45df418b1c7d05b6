"""A real CUPS scheduler of the test's own. It listens on `folder`/cups.sock only, which $CUPS_SERVER must name."""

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
ErrorLog {home}/error_log
AccessLog {home}/access_log
PageLog {home}/page_log
"""


class CupsScheduler:
    def __init__(self, folder):
        folder = Path(folder)
        folder.chmod(0o755)  # started by root, the scheduler runs its backends as another user
        home = folder / "cups"
        (home / "spool/tmp").mkdir(parents=True)
        self.socket = folder / "cups.sock"
        (home / "cupsd.conf").write_text(CONFIGURATION.format(socket=self.socket))
        (home / "cups-files.conf").write_text(FILES.format(home=home))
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

    def waiting_jobs(self):
        return self._ask("lpstat", "-o").splitlines()

    def close(self):
        self._process.terminate()
        self._process.wait()

    def _ask(self, *command, check=True):
        env = dict(os.environ, CUPS_SERVER=str(self.socket), LC_ALL="C")
        return subprocess.run(command, env=env, capture_output=True, text=True, check=check, timeout=60).stdout
