"""A real CUPS scheduler of the test's own. It listens on `folder`/cups.sock only, which $CUPS_SERVER must name.

With `programs`, its ServerBin holds links to the system's backends and filters and to those programs, by folder:
{"backend": [path, ...], "filter": [...]}.
"""

import os
import shutil
import stat
import subprocess
from pathlib import Path

from product import PRODUCT, free_port, release_port, wait_until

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

# Administrative requests need a user whom nobody is.
REFUSING_CHANGES = """\
<Location /admin>
AuthType Basic
Require user nobody-at-all
</Location>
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
FileDevice Yes
"""


SYSTEM_SERVER_BIN = Path("/usr/lib/cups")
# The product's own programs, which a machine where it is installed has among the system's.
PRODUCT_PROGRAMS = {("backend", "orvalestra-relay"), ("filter", "ovrelay")}


def runs_as_cups_wants(path):
    """Whether CUPS, started by root, runs the program: root alone may change it and every folder on its way, and the
    user that it runs filters and backends as may reach it through them (a tree in root's own home is closed)."""
    path = Path(path).resolve()
    for step in (path, *path.parents):
        status = step.stat()
        sticky_folder = stat.S_ISDIR(status.st_mode) and status.st_mode & stat.S_ISVTX
        if status.st_uid != 0 or (status.st_mode & 0o022 and not sticky_folder) or not status.st_mode & 0o001:
            return False
    return True


def make_server_bin(folder, programs):
    """The system's programs and ours, side by side, as CUPS looks for them. The scheduler has only those of the
    product that the test gives it: an installed product's copies in the system's folders are left out. Where CUPS
    would not run them (a tree of a user's own, or one in root's home), they are those of a copy of the product beside
    `folder`."""
    folder.mkdir()
    given = [path for paths in programs.values() for path in paths]
    if os.geteuid() == 0 and not all(map(runs_as_cups_wants, given)):
        copy = folder.parent / "product"
        shutil.copytree(PRODUCT, copy, symlinks=True)
        programs = {kind: [copy / Path(path).relative_to(PRODUCT) if Path(path).is_relative_to(PRODUCT) else path
                           for path in paths] for kind, paths in programs.items()}
    ours = PRODUCT_PROGRAMS | {(kind, Path(path).name) for kind, paths in programs.items() for path in paths}
    for kind in SYSTEM_SERVER_BIN.iterdir():
        (folder / kind.name).mkdir()
        if kind.is_dir():
            for program in kind.iterdir():
                if (kind.name, program.name) not in ours:
                    (folder / kind.name / program.name).symlink_to(program)
    for kind, paths in programs.items():
        for path in paths:
            (folder / kind / Path(path).name).symlink_to(path)


GET_JOB = """\
{{
OPERATION Get-Job-Attributes
GROUP operation-attributes-tag
ATTR charset attributes-charset utf-8
ATTR naturalLanguage attributes-natural-language en
ATTR uri printer-uri $uri
ATTR integer job-id {job_id}
ATTR name requesting-user-name root
ATTR keyword requested-attributes {names}
}}
"""


def paper_driver(papers, media_types=()):
    """The description of a printer that takes PDF as it is, on the papers given, with `media_types` (each a choice
    keyword and its text) as its MediaType choices."""
    default = papers[0][0]
    lines = ['*PPD-Adobe: "4.3"', '*FormatVersion: "4.3"', '*FileVersion: "1.0"', "*LanguageVersion: English",
             "*LanguageEncoding: ISOLatin1", '*PCFileName: "PAPERS.PPD"', '*Manufacturer: "Test"',
             '*Product: "(Papers)"', '*ModelName: "Papers"', '*ShortNickName: "Papers"', '*NickName: "Papers"',
             '*PSVersion: "(3010.000) 0"', '*LanguageLevel: "3"', "*ColorDevice: True", "*DefaultColorSpace: RGB",
             "*FileSystem: False", '*Throughput: "1"', "*LandscapeOrientation: Plus90", "*TTRasterizer: Type42",
             '*cupsFilter2: "application/pdf application/vnd.cups-pdf 0 gziptoany"']
    for keyword in "PageSize", "PageRegion":
        lines += [f"*OpenUI *{keyword}: PickOne", f"*Default{keyword}: {default}"]
        lines += [f'*{keyword} {n}: "<</PageSize[{w} {h}]>>setpagedevice"' for n, w, h in papers]
        lines.append(f"*CloseUI: *{keyword}")
    lines.append(f"*DefaultImageableArea: {default}")
    lines += [f'*ImageableArea {n}: "0 0 {w} {h}"' for n, w, h in papers]
    lines.append(f"*DefaultPaperDimension: {default}")
    lines += [f'*PaperDimension {n}: "{w} {h}"' for n, w, h in papers]
    lines += ["*OpenUI *Resolution: PickOne", "*DefaultResolution: 360dpi",
              '*Resolution 360dpi: "<</HWResolution[360 360]>>setpagedevice"', "*CloseUI: *Resolution"]
    if media_types:
        lines += ["*OpenUI *MediaType: PickOne", f"*DefaultMediaType: {media_types[0][0]}"]
        lines += [f'*MediaType {keyword}/{text}: "<</MediaType({keyword})>>setpagedevice"'
                  for keyword, text in media_types]
        lines.append("*CloseUI: *MediaType")
    return "\n".join(lines) + "\n"


class CupsScheduler:
    def __init__(self, folder, programs=None, tcp=False, refuses_changes=False):
        """With `tcp` it listens on a loopback port too, at `self.address`: lpoptions finds a queue's PPD only there.
        With `refuses_changes` it forbids adding, changing and deleting queues."""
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
        configuration = CONFIGURATION.format(socket=self.socket) + (REFUSING_CHANGES if refuses_changes else "")
        self.address = self._port = None
        if tcp:
            self._port = free_port()
            self.address = f"127.0.0.1:{self._port}"
            configuration = f"Listen {self.address}\n{configuration}"
        (home / "cupsd.conf").write_text(configuration)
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

    def add_file_queue(self, name, folder, papers, media_types=()):
        """A queue that writes each job's PDF document to `folder`/page.pdf, and lists `papers`, each a name with a
        width and a length in points, and the `media_types` of `paper_driver`."""
        folder = Path(folder)
        folder.mkdir(parents=True, exist_ok=True)
        folder.chmod(0o777)  # the filter runs as another user
        description = folder.parent / f"{name}.ppd"
        description.write_text(paper_driver(papers, media_types))
        self._ask("/usr/sbin/lpadmin", "-p", name, "-E", "-v", f"file://{folder}/page.pdf", "-P", description)
        return folder / "page.pdf"

    def job_attributes(self, queue, job_id, names=()):
        """The attributes that the scheduler keeps of a job, as ipptool prints them. The scheduler leaves out
        collections and attributes of its printers' own unless they are asked for by `names`."""
        test = Path(self.socket).parent / "get-job.test"
        test.write_text(GET_JOB.format(job_id=job_id, names=",".join(["all", "media-col", *names])))
        uri = "ipp://" + str(self.socket).replace("/", "%2F") + f"/printers/{queue}"
        return self._ask("ipptool", "-tv", uri, test, check=False)

    def waiting_jobs(self):
        return self._ask("lpstat", "-o").splitlines()

    def close(self):
        self._process.terminate()
        self._process.wait()
        if self._port:
            release_port(self._port)

    def _ask(self, *command, check=True):
        return subprocess.run(command, env=self.env, capture_output=True, text=True, check=check, timeout=60).stdout
