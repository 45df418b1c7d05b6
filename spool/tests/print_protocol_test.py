"""The exact bytes of the print server's replies, and what each request does to the spool folder."""

import pwd
import re
import socket
import struct
import subprocess
import time
import unittest

from print_protocol import (ADMINISTRATOR, DISABLE, ENABLE, SERVER, Refused, Wire, file_request, framed, job_request,
                            option_text, record)
from product import wait_until
from requirements import require_programs, require_root
from spool_case import PRINTER, SpoolCase, files_in, removable_volume

HOST = socket.gethostname()


def text_reply(letter, text):
    return f"{letter}:0 1 {len(text) + 2}\n{text}".encode()


def error_reply(message):
    return f"Z:1 1 {len(message) + 2}\n{message}\n".encode()


class OverPipes(SpoolCase):
    # What the server adds to the options of a job that comes over the network.
    origin_note = b""

    def setUp(self):
        super().setUp()
        self.wire = self.connect()

    def exchange(self, request, reply):
        self.wire.send(request)
        self.assertEqual(self.wire.read(len(reply)), reply)

    def tearDown(self):
        """Nothing may follow the last reply."""
        self.wire.send(b"-\n")
        self.assertEqual(self.wire.reader.read(), b"")
        if self.wire.process:
            self.assertEqual(self.wire.process.wait(), 0)

    def test_requests_about_the_connection_and_the_printers(self):
        for name in ("Archive", ".hidden"):
            self.root.queue_folder(name).mkdir()
        self.root.queue_folder("a file").touch()
        for request, reply in [
            (b"t: 0  0\n", b"t: 0 11\nI'm Alive!\0"),
            (b"H:0\n", b"H:0\n"),
            (b"H:3\n", error_reply("PrintServer: incorrect size in do_heartbeat.")),
            (b"x:0\n", error_reply("Unknown service request(x).")),
            (b"L:7\n", b"L:672 2\n" + record("Archive") + record(PRINTER)),
            (framed("W", record(PRINTER)), b"W:0 0 0\n"),
            (framed("q", record(PRINTER, selector=2)), b"q:0 0 0\n"),
            (framed("q", record(PRINTER, selector=16)), b"q:0 0 0\n"),
            (framed("q", record(PRINTER, selector=5)), b"q:0 0 0\n"),
            (b"H:0\n", b"H:18\n"),
            (b"H:0\n", b"H:0\n"),
            (framed("W", record(PRINTER, selector=1)), b"W:0 0 0\n"),
            (framed("P", record(PRINTER)), b"P0 36\n" + struct.pack(">4xI28x", 1)),
            (framed("P", record("Archive")[:64]), b"P0 36\n" + bytes(36)),
            (framed("Q", record(PRINTER, selector=5)), b"Q:0 0\n"),
        ]:
            with self.subTest(request=request[:6]):
                self.exchange(request, reply)

    def test_a_job_from_its_arrival_to_its_deletion(self):
        description, sent = b"JOBNAME:x\r\n\0\xff", option_text("harbour", ["-t", "-N"])
        options = sent + self.origin_note
        self.wire.send(job_request("T", PRINTER, description, "harbour", ["-t", "-N"]) + b"C:2 1\n")
        self.assertRegex(self.wire.line(), rb"^C:0 \d+\n")
        self.exchange(framed("F", b"first") + framed("F", b""), text_reply("A", f"r-1 on {HOST}:Studio\n"))
        self.exchange(framed("V", record(PRINTER, selector=1) + b"PNG"), text_reply("V", "p-1 on Studio\n"))
        self.exchange(framed("e", record(PRINTER, "", 1, user_id=3) + b"PDF"), text_reply("e", "t-1-3 on Studio\n"))
        self.exchange(framed("v", record(PRINTER, selector=1)), text_reply("v", "Preview is 3 bytes\n") + b"PNG")
        self.exchange(framed("J", record(PRINTER, "r-1")), b"J:0 %d\n%sJ:0 13\n%s" % (len(options), options, description))
        self.assertEqual(files_in(self.queue / "imgs"), {"d-1-img0": b"first", "d-1-img1": b""})
        self.assertEqual(files_in(self.queue / "texts"), {"t-1-3": b"PDF"})

        posted = int((self.queue / "reqs/r-1").stat().st_mtime)
        entry = struct.pack(">256s10s64s64s2xI4x", b"harbour\n", b"r-1", b"studio1\n", b"ann\n", posted)
        self.exchange(framed("Q", record(PRINTER)), b"Q:404 1\n" + entry)
        self.exchange(framed("K", record(PRINTER, "r-1")), b"K:0 0 0\n")
        self.exchange(framed("R", record(PRINTER, "r-1") + bytes(164)), b"R:0 0 0\n")
        self.exchange(framed("D", b"Studio d-1"), b"D:13\n" + description)
        # The client's own note of where the job came from counts for nothing.
        edit = framed("E", record(PRINTER, "r-1", selector=1)) + framed("R", sent + b"o local\nO -n 2\n") + framed("D", b"new")
        self.exchange(edit, b"E:0 0 0\n")
        self.exchange(framed("Q", record(PRINTER, selector=1)), b"Q:404 1\n" + entry)
        self.assertEqual(files_in(self.queue / "saved"), {"r-1": sent + b"O -n 2\n" + self.origin_note, "d-1": b"new"})

        (self.queue / "imgs/d-10-img0").write_bytes(b"another job's")
        self.exchange(framed("C", record(PRINTER, "r-1")), b"C:0 0 0\n")
        self.assertEqual([name for name in files_in(self.queue) if "/" in name], ["imgs/d-10-img0"])
        self.exchange(framed("v", record(PRINTER, selector=1)),
                      error_reply("Could not determine file size in do_get_preview()."))

    def test_ordering_the_queue(self):
        (self.queue / "seqfile").write_text("8\n")
        for job in (8, 9, 10, 11):
            self.exchange(job_request("A", PRINTER, b""), text_reply("A", f"r-{job} on {HOST}:Studio\n"))

        def resubmit(job, position):
            return framed("U", record(PRINTER, job)[:-4] + struct.pack("<i", position))

        for request, reply, order in [
            (framed("M", record(PRINTER, "R-10", 7)), b"M:0 0 0\n", [8, 9, 11, 10]),
            (framed("M", record(PRINTER, "r-11", 0)), error_reply("PrintServer: Only admin can move jobs up."), [8, 9, 11, 10]),
            (framed("M", record(PRINTER, "r-11", 0, ADMINISTRATOR)), b"M:0 0 0\n", [11, 8, 9, 10]),
            (framed("R", record(PRINTER, "r-10") + record(PRINTER, "r-9")), b"R:0 0 0\n", [11, 8]),
            (resubmit("r-9", 0), b"U:0 0 0\n", [11, 9, 8]),
            (resubmit("r-10", 128), b"U:0 0 0\n", [11, 9, 8, 10]),
            (framed("R", record(PRINTER, "r-8") + record(PRINTER, "r-77") + record(PRINTER, "r-9")),
             error_reply("PrintServer: job r-77 on printer Studio not found."), [11, 9, 10]),
            (resubmit("r-8", -1), b"U:0 0 0\n", [8, 11, 9, 10]),
        ]:
            self.exchange(request, reply)
            self.assertEqual((self.queue / "que").read_text().split(), [f"r-{job}" for job in order])
        self.wire.on_jobs("R", PRINTER, 10, 9)
        self.assertEqual(self.wire.jobs(PRINTER, saved=True), [9, 10])

    def test_a_job_that_cannot_be_moved_stays_queued_and_the_others_are_removed(self):
        # A connection whose messages are kept.
        messages = self.scratch / "messages"
        with open(messages, "wb") as kept:
            server = self.root.start(SERVER, stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=kept)
        self.wire = self.enterContext(Wire(server.stdout, server.stdin, server))
        for job in (1, 2, 3):
            self.exchange(job_request("A", PRINTER, b""), text_reply("A", f"r-{job} on {HOST}:Studio\n"))
        (self.queue / "saved/r-2").mkdir(parents=True)
        (self.queue / "saved/r-2/in the way").touch()
        self.exchange(framed("R", b"".join(record(PRINTER, f"r-{job}") for job in (1, 2, 3))), b"R:0 0 0\n")
        self.assertEqual((self.queue / "que").read_text().split(), ["r-2"])
        self.assertEqual(set(files_in(self.queue / "saved")), {"r-1", "d-1", "r-3", "d-3", "r-2/in the way"})
        self.assertTrue((self.queue / "reqs/r-2").exists() and (self.queue / "reqs/d-2").exists())
        self.assertRegex(messages.read_text(), r"^PrintServer: remove_job: \S.*\n$")

    def test_failures_of_previews_and_texts_are_also_in_the_server_messages(self):
        with open(self.scratch / "messages", "w+b") as kept:
            server = self.root.start(SERVER, stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=kept)
            self.wire = self.enterContext(Wire(server.stdout, server.stdin, server))
            missing = "Could not determine file size in do_get_preview()."
            self.exchange(framed("v", record(PRINTER, selector=9)), error_reply(missing))
            # Job 9 does not exist, so neither its preview nor its text file is kept.
            refusals = [missing]
            for letter in "Ve":
                with self.assertRaises(Refused) as refused:
                    self.wire.ask(letter, record(PRINTER, selector=9) + b"data")
                refusals.append(str(refused.exception))
            self.assertRegex(refusals[1], r"^Could not create file .* in do_save_preview\(\)\. ")
            self.assertRegex(refusals[2], r"^Could not create file .* in do_save_text_file\(\)\. ")
            self.exchange(b"x:0\n", error_reply("Unknown service request(x)."))
            self.wire.send(b"-\n")
            self.assertEqual(server.wait(30), 0)
            kept.seek(0)
            self.assertEqual(kept.read().decode(), "".join(f"{refusal}\n" for refusal in refusals))
        self.wire = self.connect()

    def test_a_list_that_its_client_no_longer_takes_is_told_in_the_server_messages(self):
        (self.queue.parent.parent / "log").write_text("a line\n")
        for request, message in [(b"L:0\n", r"PrintServer: couldn't send printer list.\n"),
                                 (framed("l", record("")), r"PrintServer: send_log_req\(0\): Broken pipe\n")]:
            with self.subTest(request=request[:2]), open(self.scratch / "messages", "w+b") as kept:
                server = self.root.start(SERVER, stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=kept)
                server.stdout.readline()
                server.stdout.close()
                server.stdin.write(request)
                server.stdin.close()
                server.wait(30)
                kept.seek(0)
                self.assertRegex(kept.read().decode(), f"^{message}$")

    def test_a_job_without_its_description_is_not_resubmitted(self):
        self.add_saved(self.wire)
        (self.queue / "saved/d-1").unlink()
        options = option_text() + self.origin_note
        self.exchange(framed("J", record(PRINTER, "r-1", 1)), b"J:0 %d\n%s" % (len(options), options)
                      + error_reply("PrintServer: job r-1 on printer Studio not found."))
        self.exchange(framed("U", record(PRINTER, "r-1")), error_reply("PrintServer: unremove_job: No such file or directory"))
        self.assertEqual((self.wire.jobs(PRINTER), self.wire.jobs(PRINTER, saved=True)), ([], [1]))

    def test_a_transfer_that_does_not_fit_leaves_nothing(self):
        self.wire.send(job_request("T", PRINTER, b"x") + b"C:1 9000000000000\n")
        self.assertRegex(self.wire.line(), rb"^C:1 \d+\n")
        self.exchange(b"", error_reply(""))
        self.assertEqual((self.wire.jobs(PRINTER), files_in(self.queue / "reqs")), ([], {}))

    def test_scheduler_requests(self):
        self.add_saved(self.wire)
        self.exchange(framed("S", record(PRINTER, selector=DISABLE)), b"S:0 0 0\n")
        since = struct.unpack("<8xi39x", (self.queue / "pstatus").read_bytes())[0]
        self.assertAlmostEqual(since, time.time(), delta=60)
        self.exchange(framed("P", record(PRINTER)), b"P0 51\n" + struct.pack(">8xi16xI4x", since, 15) + b"Unknown reason\0")
        self.exchange(b"S:0\n" + record(PRINTER, selector=ENABLE), b"S:0 0 0\n")
        self.assertEqual(self.wire.status(PRINTER).reason, "")

        self.exchange(framed("u", record(PRINTER, "r-1") + b"?"), error_reply(""))
        self.exchange(framed("u", record(PRINTER, "r-1")), text_reply("u", "Cutting args: \n"))
        wait_until(self.runs)
        self.exchange(framed("w", struct.pack("64s256s256s", b"Studio", b"r-1", b"/proc")),
                      error_reply("PrintServer: do_save_cut_job: /proc is not a removable volume."))
        stick = bytes(removable_volume(self))
        with Wire.over_pipes(self.root) as seeing:  # a server that was started before the volume was, sees none
            seeing.send(framed("w", struct.pack("64s256s256s", b"Studio", b"r-1", stick)))
            self.assertEqual(seeing.reply(), "Save cutting job args: ")
            seeing.send(framed("w", struct.pack("64s256s256s", b"Studio", b"r-9", stick)))
            self.assertRaisesRegex(Refused, "^PrintServer: job r-9 on printer Studio not found.$", seeing.reply)
        wait_until(lambda: len(self.runs()) == 2)
        # A cut of a saved job that is not there is refused, not started to fail unheard.
        missing = error_reply("PrintServer: job r-9 on printer Studio not found.")
        self.exchange(framed("u", record(PRINTER, "r-9")), missing)
        description = str(self.queue / "saved/d-1")
        self.assertEqual(self.runs(), [["-U", "-N", description], ["-U", "-u", stick.decode(), "-N", description]])

    def test_a_side_file_changes_its_job_as_an_edit_does(self):
        with Wire.over_pipes(self.root) as local:
            job = local.add(PRINTER, b"description")
        self.wire.save_text(PRINTER, job, 0, b"text")
        self.assertEqual((self.queue / f"reqs/r-{job}").read_bytes(), option_text() + self.origin_note)

    def test_profiles(self):
        (self.root.path / "color").mkdir(exist_ok=True)
        (self.root.path / "color/my.icc").touch()
        self.exchange(framed("c", b"my.icc\0"), b"c:0 1 21\nprofile is missing\n")
        self.exchange(framed("a", b"my.icc\0"), b"a:0 1 21\nprofile is missing\n")
        self.exchange(framed("F", bytes(5000)), text_reply("a", "profile was transferred\n"))
        self.exchange(framed("c", b"my.icc\0"), text_reply("c", "profile is present, size is 5000 bytes\n"))

    def test_the_end_of_the_log_starts_with_a_whole_line(self):
        log = self.root.path / "spool/log"
        self.wire.log()
        log.unlink()
        line = b"x" * 1023 + b"\n"
        self.exchange(framed("l", record(PRINTER)), b"l:0 33\nov_print_server: Log created...\n\0")
        for content, end in [(line * 12, line * 12), (b"a" + line * 12, line * 11)]:
            log.write_bytes(content)
            self.exchange(framed("l", record(PRINTER)), b"l:0 %d\n%s\0" % (len(end) + 1, end))

    def test_a_file_put_into_tmp_comes_back_to_its_client_only(self):
        path, content = self.root.path / "spool/tmp/a file", bytes(range(256)) * 100
        self.wire.send(file_request("f", path) + b"C:1 25\n")
        self.assertRegex(self.wire.line(), rb"^C:0 \d+\n")
        self.exchange(framed("F", content), b"f:0 0 0\n")

        self.exchange(file_request("F", path), b"F:0 25600 0\n")
        address, port = map(int, re.fullmatch(rb"C: (\d+) (\d+)\n", self.wire.line()).groups())
        offered = socket.inet_ntoa(struct.pack("<I", address)), socket.ntohs(port)
        for source, received in [("127.0.0.2", b""), ("127.0.0.1", content)]:
            with socket.create_connection(offered, 60, (source, 0)) as second, second.makefile("rb") as data:
                self.assertEqual(data.read(), received)
        self.exchange(b"", b"F:0 25600 0\n")


class ThroughTheListener(OverPipes):
    origin_note = b"o network\n"

    def connect(self):
        self.root.start_listener()
        return self.enterContext(Wire.over_tcp(self.root))



class OverPipesOfAnotherUser(SpoolCase):
    def test_a_user_who_does_not_own_the_data_root_is_trusted_no_more_than_the_network(self):
        require_root("being another user takes root")
        require_programs("setpriv")
        nobody = pwd.getpwnam("nobody")
        subprocess.run(["chmod", "-R", "a+rwX", self.scratch], check=True)  # so that the data root lets them work
        server = self.root.start("setpriv", f"--reuid={nobody.pw_uid}", f"--regid={nobody.pw_gid}", "--clear-groups",
                                 SERVER, stdin=subprocess.PIPE, stdout=subprocess.PIPE)
        with Wire(server.stdout, server.stdin, server) as stranger:
            theirs = stranger.add(PRINTER, b"description")
            self.assertEqual((self.queue / f"reqs/r-{theirs}").stat().st_uid, nobody.pw_uid)
        ours = self.connect().add(PRINTER, b"description")
        self.assertEqual(files_in(self.queue / "reqs"), {f"r-{theirs}": option_text() + b"o network\n",
                                                          f"r-{ours}": option_text(), f"d-{theirs}": b"description",
                                                          f"d-{ours}": b"description"})

if __name__ == "__main__":
    unittest.main()
