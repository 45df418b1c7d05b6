"""Hostile and broken clients get the error reply or lose their connection, and change nothing."""

import os
import struct
import time
import unittest

from print_protocol import DISABLE, SERVER, file_request, framed, job_request, option_text, record
from product import wait_until
from spool_case import PRINTER, SpoolCase, files_in

ALIVE = b"t: 0 11\nI'm Alive!\0"
RECORD_LETTERS = "CJKMPQRSUVWeuv"
# Requests that would do harm if the contents of a job were ever taken for them.
BAIT = b"\n" + framed("C", record(PRINTER, "r-1")) + b"-\n"


class Hostile(SpoolCase):
    def setUp(self):
        super().setUp()
        self.wire = self.connect()
        self.wire.schedule(PRINTER, DISABLE)
        self.add_saved(self.wire)
        self.secret = self.scratch / "secret"
        self.secret.write_text("h 0\nu 0\nsecret")
        for folder in ("color", "spool/tmp", "spool/tmp2"):
            (self.root.path / folder).mkdir(exist_ok=True)
        (self.root.path / "color/good.icc").write_text("good")
        (self.root.path / "spool/tmp/out").symlink_to(self.scratch)
        (self.root.path / "spool/tmp/link").symlink_to(self.secret)
        self.before = self.snapshot()

    def snapshot(self):
        # Jobs that were cut short are noted in the log.
        return {name: content for name, content in files_in(self.scratch).items()
                if not name.endswith(("seqfile", "spool/log", "ov_log_lock.lock"))}

    def tearDown(self):
        self.assertEqual(self.snapshot(), self.before)

    def assert_one_error(self, request):
        """The connection is still in step afterwards."""
        with self.subTest(request=request[:80]):
            self.wire.send(request + b"t:0\n")
            with self.assert_refused(""):
                self.wire.reply_line()
            self.assertEqual(self.wire.read(len(ALIVE)), ALIVE)

    def test_printer_names_that_are_paths_or_have_no_end(self):
        for printer in ("..", "../..", "../printers/Studio", "/tmp", "", b"x" * 64):
            for letter in RECORD_LETTERS:
                self.assert_one_error(framed(letter, record(printer, "r-1", 1)))
            self.assert_one_error(job_request("A", printer, BAIT, options=["-N"] * 50))
            self.assert_one_error(job_request("T", printer, BAIT) + b"C:1 1\n")
            self.assert_one_error(framed("E", record(printer, "r-1", 1)) + framed("R", BAIT) + framed("D", BAIT))

    def test_a_printer_that_is_not_installed_stays_so(self):
        # Error replies name files as the data root has them, and do not tell where it lies.
        self.wire.send(job_request("A", "Ghost", BAIT))
        with self.assert_refused("^PrintServer: couldn't open spool/printers/Ghost/seqfile for writing in get_seq. "):
            self.wire.reply()
        with self.assert_refused("^ov_print_server\nCouldn't open spool/printers/Ghost/pstatus: "):
            self.wire.status("Ghost")
        for letter in "VeSuWPQ":
            self.assert_one_error(framed(letter, record("Ghost", "r-1")))
        self.assertFalse(self.root.queue_folder("Ghost").exists())

    def test_side_files_of_a_job_that_does_not_exist_are_refused(self):
        self.wire.ask("V", record(PRINTER, selector=1) + b"preview")  # the saved job of setUp
        (self.queue / "previews/p-1").unlink()
        for letter in "Ve":
            self.assert_one_error(framed(letter, record(PRINTER, selector=7) + b"side file"))
        self.assertEqual(files_in(self.queue / "previews"), {})
        self.assertFalse((self.queue / "texts").exists())

    def test_job_and_file_names_that_are_paths_or_commands(self):
        for job in ("../../../../../secret", "r-1/../r-1", "r-1 -e", "r--1", "r-99999999999", "r-", b"r" * 256):
            for letter in "CJKMRUu":
                self.assert_one_error(framed(letter, record(PRINTER, job, 1)))
            self.assert_one_error(framed("E", record(PRINTER, job, 1)) + framed("R", BAIT) + framed("D", BAIT))
        for text in (b"Studio ../que", b"Studio ..", b".. d-1", b"Studio", b"Studio " + bytes(self.secret)):
            self.assert_one_error(framed("D", text))
        for target in (b"E", b"proc", bytes(self.scratch), b"/" * 256, b"/", b"/proc", b"/mnt/../proc"):
            self.assert_one_error(framed("w", struct.pack("64s256s256s", b"Studio", b"r-1", target)))
        self.assert_one_error(framed("c", b"good.icc"))
        self.assertEqual(self.wire.ask("a", b"../../secret\0"), "profile is missing")
        self.assert_one_error(framed("F", BAIT))

    def test_put_and_get_stay_inside_tmp(self):
        tmp = self.root.path / "spool/tmp"
        for name in (self.secret, tmp / "link", tmp / "out/secret", tmp / "out/new", "../tmp2/new", "../log", "..", ""):
            self.assert_one_error(file_request("f", name) + b"C:1 1\n")
            self.assert_one_error(file_request("F", name))

    def test_lengths_that_make_no_sense(self):
        head = framed("A", record(PRINTER)) + b"O:0\n"
        for length in (b"-1", b"-2147483648", b"9" * 30):
            for letter in "ACDEFJKMPQRTUVWacefluvw":
                self.assert_one_error(b"%s:%s\n" % (letter.encode(), length))
            self.assert_one_error(head + b"F:%s\n" % length)
            self.assert_one_error(job_request("T", PRINTER, b"") + b"C:%s 0\n" % length)
        for letter in RECORD_LETTERS.replace("S", "") + "fF":
            self.assert_one_error(framed(letter, b"short"))
        self.assert_one_error(framed("F", struct.pack("<12xi", -1)))
        self.assert_one_error(framed("Q", bytes(40_000_000)))

    def test_a_connection_cut_anywhere_inside_an_upload(self):
        content = b"x" * 50
        # The failures of a preview's upload also go among the server's own messages.
        preview_failure = b"Could not read data in do_save_preview().\n"
        for whole, messages in [
            (job_request("A", PRINTER, content), b""),
            (job_request("T", PRINTER, content) + b"C:2 1\n" + framed("F", content) * 2, b""),
            (framed("E", record(PRINTER, "r-1", 1)) + framed("R", option_text("edited")) + framed("D", content), b""),
            (framed("a", b"good.icc\0") + framed("F", content), b""),
            (framed("V", record(PRINTER, selector=1) + content), preview_failure),
            (file_request("f", "new") + b"C:1 1\n" + framed("F", content), b""),
            (framed("A", record(PRINTER)) + b"O:2147483647\nF:999999999999\n", b""),
        ]:
            line_ends = [at for at, byte in enumerate(whole) if byte == ord("\n")]
            around_lines = {at + step for at in line_ends[1:][-3:] for step in (-2, 0, 1)}
            for cut in {10, len(whole) - 1, *around_lines}:
                with self.subTest(sent=whole[:cut][-40:]):
                    result = self.root.run(SERVER, input=whole[:cut], check=False)
                    self.assertEqual((result.returncode, b"Z:1 " in result.stdout), (1, True))
                    self.assertIn(result.stderr, {b"", messages})

    def test_a_stalled_upload_holds_nobody_up(self):
        stalled = self.connect()
        stalled.send(job_request("A", PRINTER, bytes(100))[:-1])
        wait_until((self.queue / "reqs/r-2").exists)
        self.assertEqual(self.wire.jobs(PRINTER), [])
        stalled.close()
        stalled.process.wait()


class Limits(SpoolCase):
    def limit(self, **settings):
        with (self.root.path / "settings.ini").open("a") as ini:
            ini.write("[Spooler]\n" + "".join(f"{key}={value}\n" for key, value in settings.items()))

    def test_a_silent_client_is_disconnected_and_its_unfinished_job_removed(self):
        self.limit(IdleClientSeconds=1)
        wire = self.connect()
        wire.watch(PRINTER)
        wire.send(job_request("A", PRINTER, bytes(100))[:-1])
        wait_until((self.queue / "reqs/r-1").exists)
        self.assertEqual(wire.process.wait(timeout=10), 1)
        self.assertEqual(files_in(self.queue / "reqs"), {})
        self.assertRegex(self.connect().log(), "Studio: PrintServer: the client fell silent before job r-1 had arrived")

    def test_a_description_beyond_the_limit_is_refused(self):
        self.limit(LargestDescriptionBytes=1000)
        wire = self.connect()
        self.assertEqual(wire.add(PRINTER, bytes(1000)), 1)
        wire.send(job_request("A", PRINTER, bytes(1001)) + b"t:0\n")
        with self.assert_refused("^PrintServer: the job description has 1001 bytes, more than the 1000 allowed.$"):
            wire.reply_line()
        self.assertEqual(wire.read(len(ALIVE)), ALIVE)
        self.assertEqual(wire.jobs(PRINTER), [1])

    def test_a_starting_server_removes_uploads_abandoned_a_day_ago(self):
        reqs, color = self.queue / "reqs", self.root.path / "color"
        for folder in (reqs, color):
            folder.mkdir(exist_ok=True)
            for name, age in [(".ov-old", 25), (".ov-new", 23), ("r-old", 25)]:
                (folder / name).write_bytes(b"x")
                os.utime(folder / name, (time.time() - age * 3600,) * 2)
        self.connect().heartbeat()
        for folder in (reqs, color):
            self.assertEqual(sorted(set(files_in(folder)) & {".ov-old", ".ov-new", "r-old"}), [".ov-new", "r-old"])


class Watchers(SpoolCase):
    def test_the_slot_of_a_killed_watcher_comes_free(self):
        watchers = [self.connect() for _ in range(128)]
        for watcher in [watchers[0], *watchers]:  # watching twice takes one slot
            watcher.watch(PRINTER)
        latecomer = self.connect()
        with self.assert_refused("^PrintServer: SetupIPCFam failed.$"):
            latecomer.watch(PRINTER)
        watchers[70].process.kill()
        watchers.pop(70).process.wait()
        latecomer.watch(PRINTER)
        latecomer.add(PRINTER, b"")
        self.assertEqual({watcher.heartbeat() for watcher in [latecomer, *watchers]}, {5})

    def test_a_session_file_of_zero_switches_the_flags_off(self):
        (self.queue / "session").write_text("0")
        wire = self.connect()
        wire.watch(PRINTER)
        wire.add(PRINTER, b"")
        self.assertEqual(wire.heartbeat(), 0)


if __name__ == "__main__":
    unittest.main()
