"""Printing through a relay queue of a real CUPS scheduler: lp, CUPS's own filters, ovrelay, the backend, and the
spooler behind it."""

import math
import os
import socket
import struct
import subprocess
import tempfile
import time
import unittest
from pathlib import Path

import numpy as np
from PIL import Image

from cups_scheduler import CupsScheduler
from data_root import DataRoot
from escp_decoder import decode
from print_protocol import Wire
from printing import PRINTER, Studio
from product import PRODUCT, TOOLS, wait_until
from requirements import require_programs, require_root
from tcp_sink import TcpSink

BACKEND = PRODUCT / "spool/cups/orvalestra-relay"
FILTER = PRODUCT / "spool/cups/ovrelay"
HEADER_SIZE = 3808
RESOLUTION = 360
LETTER = (612, 792)
# The decoder's planes of these inks.
CYAN, MAGENTA, YELLOW = 0, 1, 2


# The relay queue is made by OVSetup's library, which a build without Qt lacks.
HAS_SETUP = (TOOLS / "add_relay").exists()


def patches_pdf(path, pages=1, size=LETTER):
    """Colour patches and a smooth ramp, one set to a page, each page a little different."""
    program = [f"<</PageSize [{size[0]} {size[1]}]>> setpagedevice"]
    for page in range(pages):
        program += [
            "1 0 0 setrgbcolor 72 500 150 150 rectfill",
            "0 0.6 0.2 setrgbcolor 300 500 150 150 rectfill",
            f"0 0 1 setrgbcolor 72 {100 + 20 * page} 150 150 rectfill",
            "0 1 99 { dup 100 div 0.5 mul 0.3 add dup 0.8 setrgbcolor 3 mul 300 add 100 3 200 rectfill } for",
            "showpage",
        ]
    subprocess.run(["gs", "-q", "-dNOPAUSE", "-dBATCH", "-dSAFER", "-sDEVICE=pdfwrite", f"-sOutputFile={path}",
                    "-c", " ".join(program)], check=True, timeout=60)
    return path


def gcvt(value):
    """The relay's numbers, which the header holds in single precision: eight digits, and always a point."""
    text = f"{float(np.float32(value)):.8g}"
    return text if "." in text or "e" in text else text + "."


def relay_header(width, height, stride=None, page_size=None, resolution=300.0, output="None", folder_mode=0,
                 announce=0, width_in=8.5, height_in=11.0):
    """A RelayPortHeader built from its table of offsets."""
    stride = 3 * width if stride is None else stride
    page_size = stride * height if page_size is None else page_size
    header = bytearray(HEADER_SIZE)
    struct.pack_into("<IIIII", header, 0, HEADER_SIZE, 0x89ABCDEF, 0, 0, 0)
    struct.pack_into("<IIiIII", header, 20, page_size & 0xFFFFFFFF, stride & 0xFFFFFFFF, -1, width & 0xFFFFFFFF, 0,
                     height)
    struct.pack_into("<8f", header, 44, width_in, height_in, width / resolution if resolution > 0 else 1,
                     height / resolution if resolution > 0 else 1, 0.25, 0.25, resolution, 360.0)
    for offset, text in (80, output), (600, "None"), (1120, "None"):
        encoded = text.encode("utf-16-le")
        header[offset:offset + len(encoded)] = encoded
    struct.pack_into("<ii", header, 3800, folder_mode, announce)
    return bytes(header)


def rows(width, height, stride=None, value=128):
    stride = 3 * width if stride is None else stride
    return (bytes([value]) * (3 * width) + bytes(stride - 3 * width)) * height


def cups_raster(width, height, colour_space=1, bits=8, channels=3, resolution=(RESOLUTION, RESOLUTION)):
    """An uncompressed version 1 CUPS raster page, big-endian, from the header's table of offsets: its 420-byte
    header knows no colour count or page size in fractions of a point, as older renderers write it."""
    header = bytearray(420)
    bytes_per_line = width * channels * bits // 8
    struct.pack_into(">II", header, 276, *resolution)
    struct.pack_into(">II", header, 352, *LETTER)
    struct.pack_into(">IIIIIIIII", header, 372, width, height, 0, bits, bits * channels, bytes_per_line, 0,
                     colour_space, 0)
    return b"RaSt" + bytes(header) + bytes(bytes_per_line * height)


@unittest.skipUnless(HAS_SETUP, "the relay set-up is built only with the graphical programs")
class RelayQueue(unittest.TestCase):
    def setUp(self):
        require_root("a CUPS scheduler that runs backends as root needs root")
        require_programs("/usr/sbin/cupsd", "/usr/lib/cups/filter/gstoraster")
        self.sink = self.enterContext(TcpSink())
        self.studio = self.enterContext(Studio("epson3880", self.sink.device))
        self.studio.add_example_profiles()
        # The backend runs in CUPS's environment: it finds the listener's port in the data root.
        (self.studio.path / "settings.ini").write_text(f"[Spooler]\nTcpmuxPort={self.studio.port}\n")
        # CUPS's filters run as another user, who must reach the queue's PPD.
        os.chmod(self.studio.scratch, 0o755)
        (self.studio.scratch / "cups-home").mkdir()
        self.cups = self.enterContext(
            CupsScheduler(self.studio.scratch / "cups-home", {"backend": [BACKEND], "filter": [FILTER]}))
        self.env = dict(self.studio.env, CUPS_SERVER=str(self.cups.socket), LC_ALL="C")
        self.run_tool(TOOLS / "add_relay", PRINTER)
        ppd = (self.cups.home / f"ppd/{PRINTER}.ppd").read_text()
        self.margins = [float(word) for word in ppd.split('*OVMargins: "')[1].split('"')[0].split()]

    def run_tool(self, *command, check=True):
        result = subprocess.run([str(word) for word in command], env=self.env, capture_output=True, text=True,
                                timeout=120)
        if check and result.returncode != 0:
            raise AssertionError(f"{command} ended with {result.returncode}: {result.stderr}")
        return result

    def lp(self, path, *options, title="Doc"):
        output = self.run_tool("lp", "-d", PRINTER, "-t", title, "-o", "media=Letter", "-o",
                               f"Resolution={RESOLUTION}dpi", "-o", "OVOutputProfile=luster3880icc", "-o",
                               "OVInputProfile=sRGBicc", *options, path).stdout
        return int(output.split(f"{PRINTER}-")[1].split()[0])

    def wait_for_job(self, job, seconds=120, queue=PRINTER):
        """Waits until CUPS has finished with the job; gives the "ERROR:" lines that it logged of it."""
        wait_until(lambda: f"{queue}-{job} " not in "".join(f"{line} " for line in self.cups.waiting_jobs()),
                   f"CUPS job {job}", seconds)
        return [line for line in self.cups.error_log().splitlines()
                if line.startswith("E ") and f"[Job {job}] " in line and not self.is_schedulers_own(line)]

    def job_state(self, job, queue=PRINTER):
        attributes = self.cups.job_attributes(queue, job, ["job-state"])
        return attributes.split("job-state (enum) = ")[1].split()[0]

    @staticmethod
    def is_schedulers_own(line):
        """What CUPS adds to the errors of a job's programs, and what a filter says when the next one has died."""
        text = line.split("] ", 2)[-1]
        return text.startswith("Job ") or "Unable to open raster" in text

    def queued(self):
        que = self.studio.queue / "que"
        return [int(line[2:]) for line in que.read_text().split()] if que.exists() else []

    def description(self, job):
        return dict(line.split(":", 1) for line in (self.studio.queue / f"reqs/d-{job}").read_text().splitlines())

    def cut_by_margins(self, pdf):
        """The PDF's first page as pdftoppm renders it at the print's resolution, less the sheet margins."""
        subprocess.run(["pdftoppm", "-r", str(RESOLUTION), "-png", "-singlefile", pdf, self.studio.scratch / "ppm"],
                       check=True)
        page = np.asarray(Image.open(self.studio.scratch / "ppm.png").convert("RGB"))
        left, right, top, bottom = (round(margin * RESOLUTION) for margin in self.margins[:4])
        return page[top:page.shape[0] - bottom, left:page.shape[1] - right]

    def test_a_pdf_becomes_a_job_whose_tiff_is_the_page_cut_by_the_sheet_margins(self):
        pdf = patches_pdf(self.studio.scratch / "patches.pdf")
        self.assertEqual(self.wait_for_job(self.lp(pdf, title="Patches")), [])
        self.assertEqual(self.queued(), [1])
        # libtiff reads the page as Pillow does, without a complaint.
        info = subprocess.run(["tiffinfo", self.studio.queue / "imgs/d-1-img0"], capture_output=True, text=True,
                              check=True)
        self.assertEqual(info.stderr, "")
        self.assertIn("Samples/Pixel: 3", info.stdout)
        picture = np.asarray(Image.open(self.studio.queue / "imgs/d-1-img0"))

        expected = self.cut_by_margins(pdf)
        left, _, top, _ = (round(margin * RESOLUTION) for margin in self.margins[:4])
        self.assertEqual(picture.shape, expected.shape)
        close = np.abs(picture.astype(int) - expected.astype(int)).max(axis=2) <= 3
        self.assertGreater(close.mean(), 0.99)

        height, width = picture.shape[:2]
        lines = self.description(1)
        self.assertEqual(lines["JOBNAME"], "page 1 - Patches")
        self.assertEqual(lines["PAGE"], f" 0 0 {gcvt(width / RESOLUTION)} {gcvt(height / RESOLUTION)}")
        self.assertEqual(lines["CUSTOM SIZE"], "8.5 11.")
        self.assertEqual(lines["DPI"], f" {RESOLUTION}")
        self.assertEqual(lines["POSITION"], f" 0 0 {width} {height}")
        self.assertEqual((lines["OUTPUTPROFILE"], lines["INPUTPROFILE"]), ("luster3880.icc", "sRGB.icc"))
        self.assertEqual(lines["FILENAME"], "Does not matter")

        # Once the listener is there, the next schedule request prints it.
        self.studio.start_listener()
        with Wire.over_tcp(self.studio) as wire:
            wire.schedule(PRINTER)
        left_over, log = self.studio.wait_for_queue()
        self.assertEqual(left_over, [], log)
        dots = decode(self.sink.job())
        top_dot, left_dot, bottom_dot, right_dot = dots.ink_bounds()
        scale = dots.resolution[0] / RESOLUTION
        inked = np.argwhere(expected.min(axis=2) < 250)
        self.assertLessEqual(abs(left_dot - inked[:, 1].min() * scale), 2 * scale)
        self.assertLessEqual(abs(right_dot - (inked[:, 1].max() + 1) * scale), 2 * scale)
        down = dots.resolution[1] / RESOLUTION
        self.assertLessEqual(abs(top_dot - inked[:, 0].min() * down), 2 * down)
        self.assertLessEqual(abs(bottom_dot - (inked[:, 0].max() + 1) * down), 2 * down)
        # Each patch in its inks: red in magenta and yellow, blue in cyan and magenta.
        first_row, first_column = inked.min(axis=0)
        for (x, y), (wanted, unwanted) in {(72, 500): ((MAGENTA, YELLOW), CYAN),
                                            (72, 100): ((CYAN, MAGENTA), YELLOW)}.items():
            row = (LETTER[1] - y - 75) * RESOLUTION // 72 - top - first_row
            column = (x + 75) * RESOLUTION // 72 - left - first_column
            window = (int(top_dot + (row - 10) * down), int(left_dot + (column - 10) * scale),
                      int(top_dot + (row + 10) * down), int(left_dot + (column + 10) * scale))
            coverage = {ink: (dots.plane(ink, window) > 0).mean() for ink in (CYAN, MAGENTA, YELLOW)}
            for ink in wanted:
                self.assertGreater(coverage[ink], 0.3, (x, y, coverage))
            self.assertLess(coverage[unwanted], 0.1, (x, y, coverage))

    def test_pages_become_consecutive_jobs_and_a_text_file_prints_as_cups_text_filter_renders_it(self):
        pdf = patches_pdf(self.studio.scratch / "three.pdf", pages=3)
        self.assertEqual(self.wait_for_job(self.lp(pdf, title="Three")), [])
        self.assertEqual(self.queued(), [1, 2, 3])
        self.assertEqual([self.description(job)["JOBNAME"] for job in (1, 2, 3)],
                         ["page 1 - Three", "page 2 - Three", "page 3 - Three"])
        first, third = (np.asarray(Image.open(self.studio.queue / f"imgs/d-{job}-img0")) for job in (1, 3))
        self.assertFalse(np.array_equal(first, third))

        text = self.studio.scratch / "note.txt"
        text.write_text("Orvalestra relay\n" * 20)
        self.assertEqual(self.wait_for_job(self.lp(text)), [])
        self.assertEqual(self.queued(), [1, 2, 3, 4])
        picture = np.asarray(Image.open(self.studio.queue / "imgs/d-4-img0"))
        # CUPS's own text filter by hand, with the queue's PPD and the character set that the scheduler gives its
        # filters (without it the filter falls back to Courier), then the PDF at the print's resolution.
        by_hand = self.studio.scratch / "note.pdf"
        with open(by_hand, "wb") as output:
            subprocess.run(["/usr/lib/cups/filter/texttopdf", "1", "root", "note", "1", "media=Letter", text],
                           env=dict(self.env, PPD=str(self.cups.home / f"ppd/{PRINTER}.ppd"), CHARSET="utf-8"),
                           stdout=output, stderr=subprocess.DEVNULL, check=True)
        expected = self.cut_by_margins(by_hand)
        self.assertEqual(picture.shape, expected.shape)
        # Ghostscript renders the queue's copy, Poppler ours: the glyphs' edges differ by a little.
        difference = np.abs(picture.astype(int) - expected.astype(int)).max(axis=2)
        self.assertGreater((difference <= 3).mean(), 0.99)
        self.assertLess(difference.mean(), 2)

    def test_a_hostile_title_stays_one_line_of_each_file(self):
        # CUPS itself turns a title with a line feed away; what one does is for the unit tests.
        title = 'a "quoted" ../../x $(touch /tmp/owned) JOBNAME:evil'
        self.assertEqual(self.wait_for_job(self.lp(patches_pdf(self.studio.scratch / "p.pdf"), title=title)), [])
        description = (self.studio.queue / "reqs/d-1").read_text()
        self.assertEqual([line for line in description.splitlines() if line.startswith("JOBNAME:")],
                         [f"JOBNAME:page 1 - {title}"])
        options = (self.studio.queue / "reqs/r-1").read_text().splitlines()
        self.assertEqual([line for line in options if line.startswith("J ")], [f"J page 1 - {title}"])

    def test_bad_print_data_end_the_job_with_one_error_and_leave_nothing_of_the_page(self):
        good = relay_header(10, 4) + rows(10, 4)
        cases = {
            "cut in page 2": (relay_header(10, 4) + rows(10, 4) + rows(10, 2), "inside page 2, after 2 of its 4 rows"),
            "stride 0": (relay_header(10, 4, stride=0, page_size=0) + rows(10, 4), "stride"),
            "width 2^31": (relay_header(2**31, 1, stride=0, page_size=0) + rows(1, 1), "stride"),
            "NaN resolution": (relay_header(10, 4, resolution=math.nan) + rows(10, 4), "resolution"),
            "page over 4 GB": (relay_header(40000, 40000, page_size=0) + rows(10, 1), "page size"),
            "profile": (relay_header(10, 4, output="../../etc/passwd") + rows(10, 4), "../../etc/passwd"),
            "no header": (b"%!PS\n" * 1000, "do not begin with a relay header"),
        }
        earlier = self.wait_for_job(self.lp_raw(good))
        self.assertEqual(earlier, [])
        for name, (data, message) in cases.items():
            with self.subTest(name):
                job = self.lp_raw(data)
                errors = self.wait_for_job(job, seconds=20)
                self.assertEqual(len(errors), 1, errors)
                self.assertIn(message, errors[0])
                self.assertEqual(self.job_state(job), "aborted")
                # The page before the cut is printed; the number of the cut page is spent.
                self.assertEqual(self.queued(), [1, 2])
        for name, (raster, message) in {
                "CMYK": (cups_raster(10, 10, colour_space=6, channels=4), "not chunky 8-bit RGB"),
                "16-bit": (cups_raster(10, 10, bits=16), "not chunky 8-bit RGB"),
                "not square": (cups_raster(10, 10, resolution=(RESOLUTION, 2 * RESOLUTION)), "must be square"),
                # A letter page at 36 dpi, then a shorter one in the same stream, which has one sync word.
                "pages of two sizes": (cups_raster(306, 396, resolution=(36, 36)) +
                                       cups_raster(306, 395, resolution=(36, 36))[4:], "unlike the first page"),
                # The filter says where its raster ends; the backend, which has a megabyte of the page, does not
                # say it again.
                "cut in page 2": (cups_raster(612, 792, resolution=(72, 72)) +
                                  cups_raster(612, 792, resolution=(72, 72))[4:424 + 3 * 612], "Page 2 ends after 1"),
            }.items():
            with self.subTest(name):
                path = self.studio.scratch / f"{name}.ras"
                path.write_bytes(raster)
                job = self.lp(path, "-o", "document-format=application/vnd.cups-raster")
                errors = self.wait_for_job(job, seconds=20)
                self.assertEqual(len(errors), 1, errors)
                self.assertIn(message, errors[0])
                self.assertEqual(self.job_state(job), "aborted")
        # Only whole pages are queued, and nothing of the failed ones is left; the cut pages spent numbers 3 and 4.
        self.assertEqual(self.queued(), [1, 2])
        path = self.studio.scratch / "rgb.ras"
        path.write_bytes(cups_raster(RESOLUTION * 17 // 2, RESOLUTION * 11))
        self.assertEqual(self.wait_for_job(self.lp(path, "-o", "document-format=application/vnd.cups-raster")), [])
        self.assertEqual(self.queued(), [1, 2, 5])
        self.assertEqual(self.description(5)["CUSTOM SIZE"], "8.5 11.")
        self.assertEqual(sorted(path.name for path in (self.studio.queue / "imgs").iterdir()),
                         ["d-1-img0", "d-2-img0", "d-5-img0"])
        self.assertEqual(self.wait_for_job(self.lp_raw(good)), [])
        self.assertEqual(self.queued(), [1, 2, 5, 6])

    def lp_raw(self, data, queue=PRINTER, title=None):
        """Print data that go to the backend as they are."""
        with tempfile.NamedTemporaryFile(dir=self.studio.scratch, delete=False) as file:
            file.write(data)
        named = ["-t", title] if title else []
        output = self.run_tool("lp", "-d", queue, *named, "-o", "raw", file.name).stdout
        return int(output.split(f"{queue}-")[1].split()[0])

    def test_the_backend_refuses_a_printer_outside_the_data_root_and_works_as_its_owner(self):
        ppd = self.cups.home / f"ppd/{PRINTER}.ppd"
        root = str(self.studio.path).replace(" ", "%20")
        for queue, uri, message in [
            ("Escape", f"orvalestra-relay://127.0.0.1/..%2Fx?root={root}", "not a valid printer name"),
            ("Stranger", f"orvalestra-relay://127.0.0.1/Stranger?root={root}", "not installed"),
        ]:
            with self.subTest(queue):
                self.run_tool("lpadmin", "-p", queue, "-E", "-v", uri, "-P", ppd, "-o", "printer-error-policy=abort-job")
                errors = self.wait_for_job(self.lp_raw(relay_header(10, 4) + rows(10, 4), queue), 20, queue)
                self.assertEqual(len(errors), 1, errors)
                self.assertIn(message, errors[0])
        self.assertFalse((self.studio.path / "spool/printers/x").exists())

        # The data root of another user: the pages are that user's files.
        subprocess.run(["chown", "-R", "nobody:nogroup", self.studio.path], check=True)
        self.assertEqual(self.wait_for_job(self.lp_raw(relay_header(10, 4) + rows(10, 4))), [])
        self.assertEqual((self.studio.queue / "imgs/d-1-img0").owner(), "nobody")

    def test_cancel_ends_the_page_within_a_second(self):
        # A page that takes the filters a while: 24 by 36 inches.
        pdf = patches_pdf(self.studio.scratch / "poster.pdf", size=(1728, 2592))
        job = self.lp(pdf, "-o", "media=Custom.1728x2592", "-o", "Resolution=720dpi")
        wait_until(lambda: "now printing" in self.run_tool("lpstat", "-p", PRINTER).stdout, "the job to start")
        started = time.monotonic()
        self.run_tool("cancel", f"{PRINTER}-{job}")
        wait_until(lambda: not self.cups.waiting_jobs(), "the cancelled job", 10)
        self.assertLess(time.monotonic() - started, 1.0)
        wait_until(lambda: not any((self.studio.queue / "imgs").glob("*")) if (self.studio.queue / "imgs").exists()
                   else True, "the page's files to go", 5)

    def test_folder_pages_are_kept_in_the_jobs_folder_and_announced_when_asked(self):
        tmp = self.studio.path / "spool/tmp"
        # Rows with two bytes of padding: the padding stays out of the file, which libtiff and Pillow read.
        padded = relay_header(10, 4, stride=32, folder_mode=1) + rows(10, 4, stride=32, value=77)
        self.assertEqual(self.wait_for_job(self.lp_raw(padded)), [])
        first = tmp / f"Job_{PRINTER}_1.tif"
        info = subprocess.run(["tiffinfo", first], capture_output=True, text=True, check=True)
        self.assertEqual(info.stderr, "")
        self.assertIn("Image Width: 10 Image Length: 4", info.stdout)
        self.assertTrue((np.asarray(Image.open(first)) == 77).all())
        # Asked to announce it while no layout program listens: the job fails, saying so, and leaves no page behind
        # to wait unseen.
        job = self.lp_raw(relay_header(10, 4, folder_mode=1, announce=1) + rows(10, 4))
        errors = self.wait_for_job(job)
        self.assertEqual(len(errors), 1, errors)
        self.assertIn("Page 1 cannot be sent to the layout program: no layout program is running.", errors[0])
        self.assertEqual(self.job_state(job), "aborted")
        self.assertFalse((tmp / f"Job_{PRINTER}_2.tif").exists())
        # The layout program's end of the mailslot, as it owns it.
        slot = socket.socket(socket.AF_UNIX, socket.SOCK_DGRAM)
        run = self.studio.path / "run"
        run.mkdir(exist_ok=True)
        self.addCleanup(os.chdir, os.getcwd())
        os.chdir(run)  # the socket's path is longer than an address holds
        slot.bind("OVRelay_mailslot.mailslot")
        self.addCleanup(slot.close)
        self.assertEqual(self.wait_for_job(self.lp_raw(relay_header(10, 4, folder_mode=1, announce=1) + rows(10, 4))),
                         [])
        slot.settimeout(2)
        message = slot.recv(4096)
        self.assertEqual(message, (str(tmp / f"Job_{PRINTER}_2.tif") + "\0").encode("utf-16-le"))
        self.assertEqual(np.asarray(Image.open(tmp / f"Job_{PRINTER}_2.tif")).shape, (4, 10, 3))
        self.assertEqual(self.queued(), [])

    def test_a_document_past_the_page_limit_or_the_free_space_fails_saying_which(self):
        tmp = self.studio.path / "spool/tmp"
        page = rows(10, 4)
        self.assertEqual(self.wait_for_job(self.lp_raw(relay_header(10, 4, folder_mode=1) + page * 100)), [])
        self.assertEqual(len(list(tmp.glob("Job_*.tif"))), 100)
        for path in tmp.glob("Job_*.tif"):
            path.unlink()

        job = self.lp_raw(relay_header(10, 4, folder_mode=1) + page * 101)
        errors = self.wait_for_job(job)
        self.assertEqual(len(errors), 1, errors)
        self.assertIn("more than 100 pages, the most that one relay job may print (RelayMostPages", errors[0])
        self.assertEqual(self.job_state(job), "aborted")
        self.assertIn("RelayMostPages", self.job_message(job))
        self.assertFalse((tmp / f"Job_{PRINTER}_101.tif").exists())

        # However little the page, a disk that would keep less than the setting fails the job before it is written.
        free = os.statvfs(self.studio.path).f_bavail * os.statvfs(self.studio.path).f_frsize
        with (self.studio.path / "settings.ini").open("a") as settings:
            settings.write(f"RelayMostPages=2\nRelayLeastFreeBytes={free + 2**40}\n")
        job = self.lp_raw(relay_header(10, 4) + page)
        errors = self.wait_for_job(job)
        self.assertEqual(len(errors), 1, errors)
        self.assertIn("must stay free (RelayLeastFreeBytes", errors[0])
        self.assertEqual(self.job_state(job), "aborted")
        self.assertEqual(self.queued(), [])

    def job_message(self, job):
        attributes = self.cups.job_attributes(PRINTER, job, ["job-printer-state-message"])
        return attributes.split("job-printer-state-message (textWithoutLanguage) = ")[1].splitlines()[0]

    def test_a_printer_of_another_host_gets_the_page_through_jobclient(self):
        # The other host is a second data root whose listener has a loopback address of its own.
        other = self.enterContext(DataRoot())
        other.port = self.studio.port
        other.env["OV_TCPMUX_PORT"] = str(other.port)
        other.install_printer(PRINTER, "epson3880", self.sink.device)
        (other.path / "settings.ini").write_text(f"[Spooler]\nTcpmuxPort={other.port}\nTcpmuxAddress=127.0.0.2\n")
        other.start(PRODUCT / "spool/mux/tcpgate", stdin=subprocess.DEVNULL)
        def listening():
            with socket.socket() as probe:
                return probe.connect_ex(("127.0.0.2", other.port)) == 0
        wait_until(listening, "the other listener")
        self.studio.install_printer(PRINTER, "epson3880", "client", remote_host="127.0.0.2")
        self.run_tool("lpadmin", "-p", "Remote", "-E", "-v",
                      f"orvalestra-relay://127.0.0.2/{PRINTER}?root={str(self.studio.path).replace(' ', '%20')}",
                      "-P", self.cups.home / f"ppd/{PRINTER}.ppd")
        data = relay_header(10, 4, output="luster3880.icc") + rows(10, 4)
        # jobclient takes the title as one argument of its own, whatever the title holds.
        title = 'a "quoted" -p Other $(touch owned) ; x'
        self.assertEqual(self.wait_for_job(self.lp_raw(data, "Remote", title), queue="Remote"), [])
        self.assertEqual(list((self.studio.path / "spool/tmp").iterdir()), [])
        # The other host's scheduler prints it, and then moves it to the saved jobs, where its files have two names
        # for a moment.
        dots = decode(self.sink.job())
        self.assertTrue(dots.ended)
        self.assertNotEqual(dots.ink_bounds(), (0, 0, 0, 0))
        there = other.queue_folder(PRINTER)
        wait_until(lambda: not (there / "reqs/r-1").exists(), "the printed job to leave the queue")
        options = [path.read_text() for path in there.glob("*/r-1")]
        self.assertEqual(len(options), 1)
        self.assertIn(f"J {title}", options[0].splitlines())

    def test_twenty_documents_at_once_get_distinct_consecutive_numbers(self):
        data = relay_header(10, 4) + rows(10, 4)
        description = self.studio.request((Path(__file__).parents[3] / "examples/relay-job.txt").read_text()
                                          .replace("Does not matter", str(self.studio.scratch / "x.tif")))
        Image.fromarray(np.zeros((4, 10, 3), np.uint8)).save(self.studio.scratch / "x.tif")
        jobs = [self.lp_raw(data) for _ in range(20)]
        clients = [subprocess.Popen([PRODUCT / "spool/jobclient", "-p", PRINTER, description], env=self.studio.env,
                                    stdout=subprocess.DEVNULL, stderr=subprocess.PIPE) for _ in range(20)]
        for client in clients:
            with client:
                self.assertEqual(client.wait(timeout=120), 0, client.stderr.read())
        for job in jobs:
            self.assertEqual(self.wait_for_job(job), [])
        # A job that the scheduler is moving to "saved" may show in both folders for a moment.
        numbers = {int(path.name[2:]) for path in self.studio.queue.glob("*/r-*")}
        self.assertEqual(sorted(numbers), list(range(1, 41)))
        # The scheduler prints each of them once.
        self.studio.start_listener()
        with Wire.over_tcp(self.studio) as wire:
            wire.schedule(PRINTER)
        left_over, log = self.studio.wait_for_queue()
        self.assertEqual(left_over, [], log)
        printed = lambda: [job for job in self.sink.jobs if job]
        wait_until(lambda: len(printed()) >= 40, "forty jobs at the printer")
        self.assertEqual(len(printed()), 40)


if __name__ == "__main__":
    unittest.main()
