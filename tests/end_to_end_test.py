"""Jobs on their whole road, through the real client, server, scheduler, engine, converters and gateway."""

import os
import re
import signal
import socket
import subprocess
import sys
import time
import unittest
from pathlib import Path

import numpy as np

from escp_decoder import decode
from job_descriptions import block, description, example
from pdf_files import Pdf
from picture_files import write_tiff
from cutter_test import cut_block, svg_contour
from print_protocol import ENABLE, Wire, framed, option_text, record
from printing import PRINTER, StandInGateway, Studio, read_tiff
from product import PRODUCT, SOURCE, wait_until
from requirements import require_programs
from stand_in_cutter import StandInCutter
from tcp_sink import TcpSink
from volumes import mount_private_volume

CYAN, MAGENTA, YELLOW, BLACK = (0, 255, 255), (255, 0, 255), (255, 255, 0), (0, 0, 0)
# What each example names as its picture, and where it puts it: left, top, width and height in dots.
EXAMPLES = {"layout-job.txt": (b"/pictures/harbour.tif", (408, 318, 2160, 1440)),
            "relay-job.txt": (b"Does not matter", (0, 0, 2970, 3870))}
PRINTABLE_LETTER = (3876, 2976)


def quarters(folder):
    """A picture with another ink in each quarter."""
    pixels = np.array([[CYAN, MAGENTA], [YELLOW, BLACK]], np.uint8).repeat(100, 0).repeat(100, 1)
    return write_tiff(folder / "quarters.tif", pixels)


def centres(position):
    left, top, width, height = position
    return [(top + height * row // 4, left + width * column // 4) for row in (1, 3) for column in (1, 3)]


class Examples(unittest.TestCase):
    """Each example is printed once from this computer and once through the listener, once to each kind of output."""

    def setUp(self):
        self.sink = self.enterContext(TcpSink())
        self.studio = self.enterContext(Studio("epson3880", self.sink.device))
        self.picture = quarters(self.studio.scratch)
        self.studio.add_example_profiles()

    def print_example(self, name, over_tcp, **header):
        text = example(name, **header)
        named = text.replace(EXAMPLES[name][0], bytes(self.picture))
        if over_tcp:
            self.studio.start_listener()
            with Wire.over_tcp(self.studio) as wire:
                wire.transfer(PRINTER, text, [self.picture.read_bytes()])
                wire.schedule(PRINTER)
        else:
            self.studio.run(PRODUCT / "spool/jobclient", "-p", PRINTER, self.studio.request(named))
        left, log = self.studio.wait_for_queue()
        self.assertEqual(left, [], log)
        self.assertTrue((self.studio.queue / "saved/d-1").exists())

    def check_file(self, name, over_tcp):
        # A job from the network may print to files only in the data root's prints folder.
        folder = (self.studio.path if over_tcp else self.studio.scratch) / "prints"
        folder.mkdir()
        self.print_example(name, over_tcp, PRINT_TO_FILE=folder)
        [file] = folder.iterdir()
        page = read_tiff(file)
        left, top, width, height = position = EXAMPLES[name][1]
        self.assertEqual(page.shape, (*PRINTABLE_LETTER, 3))
        inked = page.min(axis=2) < 60000
        self.assertTrue(inked[top:top + height, left:left + width].all())
        self.assertEqual(inked.sum(), width * height)
        colours = [page[centre] / 257 for centre in centres(position)]
        np.testing.assert_allclose(colours, [CYAN, MAGENTA, YELLOW, BLACK], atol=40)
        self.assertEqual(self.sink.received, 0)

    def check_dots(self, name, over_tcp):
        self.print_example(name, over_tcp)
        page = decode(self.sink.job())
        self.assertTrue(page.ended)
        across, down = (dots_per_inch // 360 for dots_per_inch in page.resolution)
        left, top, width, height = position = EXAMPLES[name][1]
        box = (top * down, left * across, (top + height) * down, (left + width) * across)
        np.testing.assert_allclose(page.ink_bounds(), box, atol=2)
        # The planes come in the order of the picture's quarters.
        for ink, (row, column) in enumerate(centres(position)):
            window = (row * down, column * across, row * down + 64, column * across + 64)
            self.assertEqual(page.planes(window)[:4].sum(axis=(1, 2)).argmax(), ink)

    def test_the_layout_job_to_a_file(self):
        self.check_file("layout-job.txt", over_tcp=False)

    def test_the_layout_job_through_the_listener_to_a_printer(self):
        self.check_dots("layout-job.txt", over_tcp=True)

    def test_the_relay_job_through_the_listener_to_a_file(self):
        self.check_file("relay-job.txt", over_tcp=True)

    def test_the_relay_job_to_a_printer(self):
        self.check_dots("relay-job.txt", over_tcp=False)


class StylusPro10000(unittest.TestCase):
    """The class's two builds, each under the name with which the set-up program installs it."""

    def test_the_relay_job_prints_on_each_build(self):
        for program in "gw_stylus10600", "gw_stylus10000":
            with self.subTest(program), TcpSink() as sink, Studio(program, sink.device) as studio:
                studio.add_example_profiles()
                named = example("relay-job.txt").replace(EXAMPLES["relay-job.txt"][0], bytes(quarters(studio.scratch)))
                studio.run(PRODUCT / "spool/jobclient", "-p", PRINTER, studio.request(named))
                left, log = studio.wait_for_queue()
                self.assertEqual(left, [], log)
                stream = sink.job()
                # Cyan, yellow and light magenta stand higher on the head: four rows on the 10000, two on the 10600.
                rows = 2 if program == "gw_stylus10600" else 4
                page = decode(stream, dots_per_inch=1440, stagger=[rows, 0, rows, 0, 0, rows])
                self.assertTrue(page.ended)
                self.assertEqual(page.resolution, (1440, 720))
                left, top, width, height = position = EXAMPLES["relay-job.txt"][1]
                top = page.ink_bounds()[0]
                bounds = np.array(page.ink_bounds()) - [top, 0, top, 0]
                # The newer build cuts the picture to its own printable area: the letter sheet less its sheet margins of
                # 0.267 inches across and 0.772 inches down.
                if program == "gw_stylus10600":
                    width, height = int(8.5 * 360 - 96), int((11 - 0.77222222) * 360)
                np.testing.assert_allclose(bounds, (0, left * 4, height * 2, (left + width) * 4), atol=2)
                for ink, (row, column) in enumerate(centres(position)):
                    window = (top + row * 2, column * 4, top + row * 2 + 64, column * 4 + 64)
                    self.assertEqual(page.planes(window)[:4].sum(axis=(1, 2)).argmax(), ink)


class Interruptions(unittest.TestCase):
    def long_job(self, studio):
        return description(block(quarters(studio.scratch), (0, 0, 5760, 400000)), page=(17, 1150))

    def short_job(self, studio):
        return description(block(quarters(studio.scratch), (0, 0, 50, 50)), page=(4, 4))

    def stop(self, studio, letter, job):
        with Wire.over_pipes(studio) as wire:
            wire.on_jobs(letter, PRINTER, job)

    def test_a_job_that_fails_stays_queued_and_the_log_says_why(self):
        with Studio("epson3880") as studio:
            job = studio.submit(description(block("/gone/away.tif"), page=(4, 4)))
            left, log = studio.wait_for_queue()
            self.assertEqual(left, [job])
            self.assertIn("Error: couldn't open the picture /gone/away.tif", log)

    def test_a_cancelled_page_ends_with_a_reset_and_the_next_job_prints(self):
        with TcpSink() as sink, Studio("epson3880", sink.device) as studio:
            job = studio.submit(self.long_job(studio))
            studio.submit(self.short_job(studio))
            wait_until(lambda: sink.received > 100000, "the first bands")
            self.stop(studio, "R", job)
            left, log = studio.wait_for_queue()
            self.assertEqual(left, [], log)
            self.assertIn(decode(sink.job()).commands[-1][0], ["@", "R:LD"])
            self.assertTrue(decode(sink.job()).ended)

    def test_a_cancel_ends_a_converter_that_hangs_and_a_kill_a_gateway_that_does(self):
        for letter in "RK":
            with self.subTest(letter), Studio() as studio:
                hanging = studio.scratch / "hanging"
                hang = f"touch '{hanging}'; exec sleep 1000"
                if letter == "R":
                    studio.wrap_converter("tifraster", f'[ "$1" = -hdronly ] && exec "$real" "$@"; {hang}')
                studio.gateway.behave(StandInGateway.DISCARD if letter == "R" else hang)
                job = studio.submit(self.long_job(studio))
                wait_until(hanging.exists, "the program that hangs")
                self.stop(studio, letter, job)
                # Sooner than the engine would give up on a gateway by itself.
                wait_until(lambda: not studio.processes(), "the end of the job's processes", seconds=20)
                with Wire.over_pipes(studio) as wire:
                    self.assertTrue(wire.status(PRINTER).enabled, wire.log())


    def test_a_printer_that_takes_no_data_is_reported_once_and_its_job_can_be_cancelled(self):
        with socket.create_server(("127.0.0.1", 0)) as deaf:  # it never reads what arrives
            device = f"127.0.0.1/{deaf.getsockname()[1]}"
            with Studio("epson3880", device) as studio, Wire.over_pipes(studio) as wire:
                with (studio.path / "settings.ini").open("a") as settings:
                    settings.write("[Spooler]\nStalledPrinterSeconds=2\n")
                job = studio.submit(self.long_job(studio))
                message = f"Error: the printer takes no data on {device}"
                wait_until(lambda: message in wire.log(), "the report of the silent printer", seconds=70)
                self.assertEqual(wire.status(PRINTER).reason, message)
                time.sleep(3)
                self.assertEqual(wire.log().count(message), 1)
                wire.on_jobs("R", PRINTER, job)
                wait_until(lambda: not wire.jobs(PRINTER), "the end of the cancelled job", seconds=31)
                self.assertEqual(wire.jobs(PRINTER, saved=True), [job])


    def test_on_a_full_disk_the_status_names_the_cause(self):
        studio = self.enterContext(Studio())
        spool = studio.path / "spool"
        content = {path: (path.read_bytes(), path.stat().st_mode) for path in spool.rglob("*") if path.is_file()}
        mount_private_volume(self, spool, "2m")
        for path, (data, mode) in content.items():
            path.parent.mkdir(parents=True, exist_ok=True)
            path.write_bytes(data)
            path.chmod(mode)
        wire = self.enterContext(Wire.over_pipes(studio))
        job = wire.add(PRINTER, description(block(quarters(studio.scratch), ROTATE=1), page=(4, 4)).encode())
        with self.assertRaises(OSError):
            (spool / "filler").write_bytes(bytes(4 << 20))
        wire.schedule(PRINTER)

        # The scheduler names itself in the status only once it has taken the job, so an idle status alone may still
        # be the one from before it started.
        def stopped():
            status = wire.status(PRINTER)
            return status if status.sched_pid == 0 and (not status.enabled or job not in wire.jobs(PRINTER)) else None

        status = wait_until(stopped, "the end")
        self.assertEqual((status.enabled, wire.jobs(PRINTER)), (0, [job]))
        self.assertRegex(status.reason, r"^Job r-1 finished with error # 1: Error: .*No space left on device")


class NetworkJobs(unittest.TestCase):
    """Whoever reaches the listener reaches no file of the computer outside the data root."""

    def setUp(self):
        require_programs("strace")
        self.studio = self.enterContext(Studio())
        self.outside = self.studio.scratch / "outside"
        self.outside.mkdir()
        self.secret = write_tiff(self.outside / "secret.tif", np.zeros((4, 4, 3), np.uint8))
        # The whole listener, and all that it starts, under watch.
        self.trace = self.studio.scratch / "trace"
        # The leak checker cannot work under a tracer.
        sanitizer = ":".join(filter(None, [os.environ.get("ASAN_OPTIONS"), "detect_leaks=0"]))
        self.studio.start("env", f"ASAN_OPTIONS={sanitizer}", "strace", "-f", "-qq", "-e", "trace=file", "-o", self.trace,
                          PRODUCT / "spool/mux/tcpgate", stdin=subprocess.DEVNULL)
        wait_until(self.studio.is_listening, "the listener")
        self.wire = self.enterContext(Wire.over_tcp(self.studio))

    def print_job(self, text, images=(), options=("-t", "-N")):
        """Gives the status once the queue has stopped."""
        self.wire.schedule(PRINTER, ENABLE)
        job = self.wire.transfer(PRINTER, text.encode(), images, options=options)
        self.wire.schedule(PRINTER)

        def stopped():
            status = self.wire.status(PRINTER)
            done = status.sched_pid == 0 and (not status.enabled or job not in self.wire.jobs(PRINTER))
            return status if done else None

        return job, wait_until(stopped, "the end of the job")

    def test_a_job_reaches_only_what_it_brought_and_the_prints_folder(self):
        picture = self.secret.read_bytes()
        job = lambda file, **header: description(block(file), page=(1, 1), **header)  # noqa: E731
        drawing = ('<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" width="9" '
                   f'height="9"><rect width="9" height="9" fill="url(#ink)"/><image xlink:href="{self.secret}" '
                   'width="9" height="9"/></svg>').encode()
        for text, options, sent, refusal in [
            (job("/etc/passwd"), ["-N"], picture, "may print only the pictures that it brought, not /etc/passwd"),
            (job(str(self.secret)), ["-N"], picture, f"may print only the pictures that it brought, not {self.secret}"),
            (job("sent.tif", PRINT_TO_FILE=self.outside), ["-t", "-N"], picture, "may print to files only in the"),
            (job("sent.tif", PRINT_TO_FILE="../spool/tmp"), ["-t", "-N"], picture, "may print to files only in the"),
            (description(block("sent.tif", OUTPUTPROFILE="/etc/passwd"), page=(1, 1)), ["-t", "-N"], picture,
             "may use only the profiles of the colour folder, not /etc/passwd"),
            (job("sent.svg"), ["-t", "-N"], drawing, f"may refer to nothing outside itself, not to {self.secret}"),
        ]:
            with self.subTest(refusal):
                number, status = self.print_job(text, [sent], options)
                self.assertEqual((status.enabled, self.wire.jobs(PRINTER)), (0, [number]))
                self.assertRegex(status.reason, f"^Job r-{number} finished with error # 1: Error: the job came over "
                                                f"the network, so it.*{re.escape(refusal)}")
                self.wire.on_jobs("R", PRINTER, number)
        # What it brought, into the prints folder, prints; a drawing may refer to itself.
        alone = drawing.replace(str(self.secret).encode(), b"data:,")
        for file, sent in ("sent.tif", picture), ("sent.svg", alone):
            number, status = self.print_job(job(file, PRINT_TO_FILE="pages"), [sent])
            self.assertEqual((status.enabled, status.reason, self.wire.jobs(PRINTER, saved=True)[-1]), (1, "", number))
        self.assertEqual(sorted(path.name for path in (self.studio.path / "prints/pages").iterdir()),
                         ["job-2.tif", "job.tif"])
        self.assert_nothing_outside_reached()

    def test_a_cut_reads_only_the_contours_that_the_job_named_on_this_computer(self):
        # Three sides, where the picture's own shape would give four.
        triangle = '<svg xmlns="http://www.w3.org/2000/svg" width="9" height="9"><path d="M0 0H9V9Z"/></svg>'
        (self.outside / "secret.svg").write_text(triangle)
        (self.studio.scratch / "local.svg").write_text(triangle)
        cutter = self.enterContext(StandInCutter())

        def blind_cut_job(picture, contour):
            return description(block(picture, (0, 0, 100, 100)), page=(1, 1), after_header=cut_block(
                connection=cutter.address, CUT_REGISTRATION_OFF=" 1", contours=svg_contour(contour)))

        def cut(job, line, count=1):
            """Waits for the line in the log; a cut's end and its error line come by separate streams."""
            self.wire.ask("u", record(PRINTER, f"r-{job}"))
            wait_until(lambda: self.wire.log().count(line) == count, line)

        sent, _ = self.print_job(blind_cut_job("sent.tif", self.outside / "secret.svg"), [self.secret.read_bytes()])
        self.assertEqual(self.wire.jobs(PRINTER, saved=True), [sent])
        cut(sent, "Error: the job came over the network, so its cut may use only the contours that it named when it "
                  f"was added on this computer, not {self.outside / 'secret.svg'}.")
        self.assertEqual(cutter.connections, 0)

        # A job added on this computer keeps its contour when it is changed over the network.
        picture = write_tiff(self.studio.scratch / "local.tif", np.zeros((4, 4, 3), np.uint8))
        text = blind_cut_job(picture, self.studio.scratch / "local.svg").encode()
        local = self.studio.submit(text)
        wait_until(lambda: local in self.wire.jobs(PRINTER, saved=True), "the local job's print")
        printed = (self.studio.queue / f"saved/d-{local}").read_bytes()
        edit = (framed("E", record(PRINTER, f"r-{local}", selector=1)) + framed("R", option_text())
                + framed("D", printed))
        self.wire.send(edit)
        self.wire.reply()
        self.assertIn(b"o network\n", (self.studio.queue / f"saved/r-{local}").read_bytes())
        cut(local, "Finished cut job.", count=2)
        self.assertEqual(len(cutter.plot().strokes), 3)
        self.assert_nothing_outside_reached()

    def assert_nothing_outside_reached(self):
        trace = self.trace.read_text()
        for forbidden in ("/etc/passwd", str(self.outside)):
            self.assertEqual([line for line in trace.splitlines() if f'"{forbidden}' in line], [])
        # The stand-in printer keeps what it is sent in a folder of its own.
        allowed = "|".join(re.escape(str(folder)) for folder in (self.studio.path, self.studio.gateway.folder))
        # A call that another process interrupted names its path on its first line, not where it resumes.
        written = [line for line in trace.splitlines()
                   if re.search(r"O_WRONLY|O_RDWR|O_CREAT|mkdir|rename|unlink|rmdir", line) and "resumed>" not in line
                   and not re.search(rf'"({allowed}|/dev/|/proc/)', line)]
        self.assertEqual(written, [])


def viewers_of(root, program=b"/Orvalestra"):
    """The processes of the program that run on the data root."""
    found = []
    for process in Path("/proc").iterdir():
        try:
            command = (process / "cmdline").read_bytes().split(b"\0")[0]
            environment = (process / "environ").read_bytes().split(b"\0")
        except OSError:
            continue
        if command.endswith(program) and f"ZEDIDIRI={root}".encode() in environment:
            found.append(int(process.name))
    return found


class FirstPrint(unittest.TestCase):
    def test_the_readmes_command_prints_a_picture_on_a_page(self):
        with Studio() as studio:
            # With a display the command goes on to open the queue viewer.
            studio.env.pop("DISPLAY", None)
            first_print = [sys.executable, "-B", SOURCE / "scripts/first_print.py", studio.scratch / "run"]
            result = studio.run(*first_print, quarters(studio.scratch))
            lines = result.stdout.decode().splitlines()
            page = read_tiff(Path(lines[-1]))
            np.testing.assert_allclose(page[1200, 1000] / 257, CYAN, atol=40)
            # Progress only rises: the engine's processing first, then the printing.
            progress = [(("processing", "printing").index(words[0]), int(words[1]))
                        for words in (line.split() for line in lines) if len(words) == 3 and words[2] == "%"]
            self.assertTrue(progress)
            self.assertEqual(progress, sorted(set(progress)))

            # Of a PDF it says which page it prints; and only the last print is kept.
            blue = "0 0 1 rg 0 0 72 72 re f"
            two_pages = Pdf().page(blue).page(blue).save(studio.scratch / "two.pdf")
            lines = studio.run(*first_print, two_pages).stdout.decode().splitlines()
            self.assertIn("two.pdf has 2 pages; this prints the first.", lines)
            self.assertEqual(list((studio.scratch / "run/prints").iterdir()), [Path(lines[-1])])

            missing = studio.run(*first_print, studio.scratch / "nowhere.png", check=False)
            self.assertNotEqual(missing.returncode, 0)
            self.assertEqual(missing.stderr.decode(), f"{studio.scratch / 'nowhere.png'}: no such file.\n")

    def test_with_a_display_the_layout_program_stays_open_and_the_command_ends(self):
        if not (PRODUCT / "Orvalestra").exists():
            self.skipTest("this build has no layout program")
        with Studio() as studio:
            studio.env.update(DISPLAY=":0", QT_QPA_PLATFORM="offscreen")
            run = studio.scratch / "run"
            result = studio.run(sys.executable, "-B", SOURCE / "scripts/first_print.py", run, quarters(studio.scratch))
            lines = result.stdout.decode().splitlines()
            opening = (f"Opening Orvalestra on {run / 'data'} with quarters.tif as it printed; it stays open when this"
                       " ends.")
            self.assertIn(opening, lines)
            # The printed file's path comes first, then the window opens.
            self.assertLess(lines.index(str(run / "prints/quarters.tif")), lines.index(opening))
            windows = wait_until(lambda: viewers_of(run / "data"), "the layout program")
            try:
                time.sleep(1)
                self.assertEqual(viewers_of(run / "data"), windows, "the window closed")
            finally:
                for pid in windows:
                    os.kill(pid, signal.SIGTERM)


if __name__ == "__main__":
    unittest.main()
