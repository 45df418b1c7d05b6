"""The scheduler, with shell scripts in place of the engine."""

import fcntl
import os
import shlex
import shutil
import signal
import unittest
from unittest.mock import ANY

from print_protocol import DISABLE, ENABLE, SERVER, Refused, Wire, record
from product import PRODUCT, TOOLS, wait_until
from spool_case import PRINTER, SpoolCase, files_in, is_running

SCHED = PRODUCT / "spool/sched"


def until_file(name):
    """A script's command that waits for the test."""
    return f"until [ -e {name} ]; do sleep 0.01; done"


class Scheduler(SpoolCase):
    def setUp(self):
        super().setUp()
        self.wire = self.connect()

    def print_one(self, script, **job):
        self.set_script(script)
        self.wire.add(PRINTER, b"description", **job)
        self.wire.schedule(PRINTER)

    def log_messages(self):
        return [line.split(": ", 2)[2] for line in self.wire.log().splitlines()]

    def release(self, name):
        (self.scratch / name).touch()

    def test_a_printed_job_is_saved_and_watchers_hear_of_it(self):
        watcher = self.connect()
        watcher.watch(PRINTER)
        self.print_one("echo hello")
        status = self.wait_for_scheduler(self.wire)
        self.assertEqual((status.enabled, status.state, status.job), (1, 0, 1))
        self.assertEqual(self.runs(), [["-N", str(self.queue / "reqs/d-1")]])
        self.assertEqual((files_in(self.queue / "reqs"), set(files_in(self.queue / "saved"))), ({}, {"r-1", "d-1"}))
        self.assertRegex(self.wire.log(), r"^ [A-Z][a-z]{2} \d\d \d\d:\d\d: Studio: hello\n$")
        self.assertEqual(watcher.heartbeat(), 31)

    def test_only_harmless_options_reach_the_script(self):
        self.print_one("", options=[";touch x", "-r -N /etc/passwd", "-n 3 -t", "-n $(id)", "-N"])
        self.wait_for_scheduler(self.wire)
        self.assertEqual(self.runs()[0][:-1], ["-n", "3", "-t", "-N"])
        self.assertEqual(self.log_messages(), ["Sched: dropped options of job r-1: ;touch x -r -N /etc/passwd -n $(id)"])
        self.assertFalse((self.scratch / "x").exists())

    def test_progress_goes_to_the_status_and_all_else_to_the_log(self):
        steps = [("%PROC%45:3", 770, 45), ("%PROC%46", 2, 46), ("%PROG%100", 1, 100)]
        self.print_one("".join(f"echo {line}; {until_file(percent)}\n" for line, _, percent in steps)
                       + "echo %PROG%7 >&2; printf '%02050d\\n' 0; printf '{} %%d no line end'")
        for _, state, percent in steps:
            wait_until(lambda: self.wire.status(PRINTER)[3:6] == (state, 1, percent))
            self.release(str(percent))
        self.assertEqual(self.wait_for_scheduler(self.wire).percent, 100)
        self.assertCountEqual(self.log_messages(), ["%PROG%7", "0" * 2048, "00", "{} %d no line end"])

    def test_a_failed_job_stays_first_and_disables_the_queue(self):
        self.wire.add(PRINTER, b"")
        self.wire.add(PRINTER, b"")
        for script, code, last_words in [
            ("seq 400; echo out of paper; exit 3", 3, "out of paper"),
            ("echo deaf >&2; trap '' TERM; exec sleep 100 >&-", 256, "deaf"),
            ("echo closing; exec sleep 100 2>&-", 128 + signal.SIGTERM, "closing"),
            (None, 259, "Could Not Create Child Process"),
        ]:
            self.set_script(script) if script else (self.queue / "interface.bat").unlink()
            self.wire.schedule(PRINTER, ENABLE)
            self.wire.schedule(PRINTER)
            status = self.wait_for_scheduler(self.wire)
            reason = f"Job r-1 finished with error # {code}"
            self.assertEqual((status.enabled, status.state, status.reason), (0, 0, reason))
            self.assertEqual(self.log_messages()[-2:], [last_words, reason])
            self.assertEqual((self.wire.jobs(PRINTER), len(files_in(self.queue / "reqs"))), ([1, 2], 4))

        self.set_script()
        self.wire.schedule(PRINTER, ENABLE)
        self.wire.schedule(PRINTER)
        self.wait_for_scheduler(self.wire)
        self.assertEqual(self.printed(), [1, 1, 1, 1, 2])

    def test_the_last_error_of_a_job_shows_while_it_prints_and_is_the_reason_when_it_fails(self):
        self.print_one(f"echo 'Error: one' >&2; echo 'Error: the printer takes no data' >&2; {until_file('go')}; exit 1")
        wait_until(lambda: self.wire.status(PRINTER)[1:] == (1, ANY, 1, 1, 0, ANY, "Error: the printer takes no data"))
        self.release("go")
        status = self.wait_for_scheduler(self.wire)
        self.assertEqual((status.enabled, status.reason),
                         (0, "Job r-1 finished with error # 1: Error: the printer takes no data"))
        self.wire.schedule(PRINTER, ENABLE)
        self.print_one("")
        self.assertEqual(self.wait_for_scheduler(self.wire).reason, "")

    def test_remove_and_kill_stop_the_printing_job_and_not_the_next(self):
        self.set_script(f"""case $job in
            *d-1) '{TOOLS}/await_event' ov_Studio_cancel 60000 && echo cancelled;;
            *d-3) '{TOOLS}/await_event' ov_Studio_kill_job 60000 && echo killed;;
            *) for event in cancel kill_job; do '{TOOLS}/await_event' ov_Studio_$event 0 || echo no $event; done;;
        esac""")
        for _ in range(4):
            self.wire.add(PRINTER, b"")
        self.wire.schedule(PRINTER)
        for letter, job in [("R", 1), ("K", 3)]:
            wait_until(lambda: job in self.printed())
            self.wire.on_jobs(letter, PRINTER, job)
        self.assertTrue(self.wait_for_scheduler(self.wire).enabled)
        undisturbed = ["no cancel", "no kill_job"]
        self.assertEqual(self.log_messages(), ["cancelled", *undisturbed, "killed", *undisturbed])
        self.assertEqual(self.wire.jobs(PRINTER, saved=True), [1, 2, 3, 4])

    def test_a_running_scheduler_waits_until_a_job_has_all_its_parts(self):
        for job, finish in enumerate([lambda sender: sender.schedule(PRINTER), Wire.close], start=1):
            self.set_script(f"cat '{self.queue}/texts/t-{job}-0'")
            sender = self.connect()
            sender.add(PRINTER, b"")
            self.wire.schedule(PRINTER)
            self.root.run(SCHED, "-p", PRINTER)  # a second one ends at once; meanwhile the first could have printed
            self.assertEqual(self.wire.jobs(PRINTER), [job])
            sender.save_text(PRINTER, job, 0, b"text")
            finish(sender)
            self.assertTrue(self.wait_for_scheduler(self.wire).enabled)
        self.assertEqual(self.log_messages(), ["text", "text"])

    def test_a_job_still_arriving_keeps_its_place_while_those_behind_it_print(self):
        hanging = self.connect()
        first = hanging.add(PRINTER, b"")  # and then neither schedules nor hangs up
        second = self.wire.add(PRINTER, b"")
        self.wire.schedule(PRINTER)
        # The first job never arrives, so a scheduler that waited for it would never print the second.
        wait_until(lambda: second in self.printed(), "the second job")
        # The printed job leaves the queue just after the printer has it.
        wait_until(lambda: self.wire.jobs(PRINTER) == [first], "the second job to leave the queue")
        hanging.schedule(PRINTER)
        self.wait_for_scheduler(self.wire)
        self.assertEqual(self.printed(), [second, first])

    def test_the_job_of_a_dead_scheduler_is_removed_and_never_printed(self):
        self.print_one(f"echo %PROG%30; {until_file('never')}")
        wait_until(lambda: self.wire.status(PRINTER)[3:6] == (1, 1, 30))
        os.kill(self.wire.status(PRINTER).sched_pid, signal.SIGKILL)
        alone = [self.wire.process.pid]
        wait_until(lambda: self.root.processes() == alone, "the end of the scheduler and its script")
        self.wire.on_jobs("R", PRINTER, 1)
        status = self.wire.status(PRINTER)
        self.assertEqual((status.sched_pid, status.state, status.enabled), (0, 0, 1))
        self.assertEqual((self.wire.jobs(PRINTER), self.wire.jobs(PRINTER, saved=True)), ([], [1]))
        self.set_script()
        self.wire.add(PRINTER, b"")
        self.wire.schedule(PRINTER)
        self.wait_for_scheduler(self.wire)
        self.assertEqual(self.printed(), [1, 2])

    def test_cuts_take_turns_beside_the_queue_but_do_not_start_while_it_prints(self):
        cut = record(PRINTER, f"r-{self.add_saved(self.wire)}")
        self.set_script(f"""[ $1 = -U ] && {{ echo %PROG%50; {until_file("cut")}; exit 1; }}; {until_file("print")}""")
        self.wire.ask("u", cut)
        self.wire.ask("u", cut)
        wait_until(self.runs)
        self.wire.add(PRINTER, b"")
        self.wire.schedule(PRINTER)
        wait_until(lambda: 2 in self.printed())
        with self.assert_refused("printer Studio is busy"):
            self.wire.ask("u", cut)
        self.release("print")
        idle = self.wait_for_scheduler(self.wire)
        self.assertEqual(self.printed(), [1, 2])
        self.release("cut")
        wait_until(lambda: self.root.processes() == [self.wire.process.pid], "the end of both cuts")
        self.assertEqual((self.printed(), self.wire.status(PRINTER)), ([1, 2, 1], idle))

    def test_a_scheduler_that_cannot_start_is_an_error_and_blocks_no_other(self):
        lonely = Wire.over_pipes(self.root, shutil.copy(SERVER, self.scratch))
        with lonely:
            lonely.add(PRINTER, b"")
            for command in (0, DISABLE):
                with self.assert_refused("^PrintServer: do_sched_cmd: No such file or directory$"):
                    lonely.schedule(PRINTER, command)
            (self.scratch / "sched").symlink_to("/bin/false")
            self.assertRaises(Refused, lonely.schedule, PRINTER)
            self.wire.schedule(PRINTER)
            self.wait_for_scheduler(self.wire)
        self.assertEqual(self.printed(), [1])

    def test_a_job_does_not_outlive_its_scheduler(self):
        self.print_one("sleep 100 & echo $! > new; mv new child; wait")
        wait_until((self.scratch / "child").exists)
        os.kill(self.wire.status(PRINTER).sched_pid, signal.SIGKILL)
        wait_until(lambda: not is_running(int((self.scratch / "child").read_text())), "the end of the script's child")

    def test_pages_that_killed_engines_left_go_when_a_scheduler_starts_and_when_a_job_ends(self):
        # Left in the prints folder, where the jobs from the network print to files.
        earlier = self.root.path / "prints/studio/.ov-page-Ab3xYz.tif"
        earlier.parent.mkdir(parents=True)
        earlier.write_bytes(b"half a page")
        folder = self.scratch / "pages"
        folder.mkdir()
        # One that an engine of another printer still writes, and holds locked while it does.
        written = folder / ".ov-page-Cd4wVu.tif"
        written.write_bytes(b"")
        holder = self.enterContext(written.open("rb"))
        fcntl.flock(holder, fcntl.LOCK_EX)
        # The job's engine is killed in the middle of its page.
        self.set_script(f"touch {shlex.quote(str(folder))}/.ov-page-Ef5tSr.tif; exit 9")
        wire = self.wire
        wire.add(PRINTER, f"JOBNAME:Poster\nPRINT_TO_FILE:{folder}\n".encode())
        wire.schedule(PRINTER)
        self.wait_for_scheduler(wire)
        self.assertEqual(len(self.runs()), 1)
        self.assertFalse(earlier.exists())
        self.assertEqual(sorted(path.name for path in folder.iterdir()), [written.name])

    def test_the_command_line(self):
        self.assertEqual(self.root.run(SCHED, "-s", check=False).returncode, 1)
        self.root.run(SCHED, "-b", "-e", "-d", "-rnew roll", "-p", PRINTER)
        self.root.run(SCHED, "-p", PRINTER)
        self.root.run(SCHED, "-s", "-p", PRINTER)
        status = self.wire.status(PRINTER)
        self.assertEqual(self.log_messages(), ["sched: printer name not specified.",
                                               f"Printer Studio disabled since {status.enabled_since}: new roll",
                                               f"Printer Studio idle. Finished job r-0 at {status.state_since}."])

    def test_a_starting_server_shortens_a_long_log(self):
        log = self.root.path / "spool/log"
        self.wire.log()
        content = os.urandom(98305)
        for written, kept in [(content[1:], content[1:]), (content, content[-12288:])]:
            log.write_bytes(written)
            self.connect().heartbeat()
            self.assertEqual(log.read_bytes(), kept)
        self.assertEqual(log.with_suffix(".old").read_bytes(), content[1:-12288])


if __name__ == "__main__":
    unittest.main()
