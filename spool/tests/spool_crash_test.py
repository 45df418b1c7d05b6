"""No acknowledged job is lost: under load, when processes are killed, and when the disk is full."""

import contextlib
import os
import random
import signal
import threading
import time
import unittest
from concurrent.futures import ThreadPoolExecutor

from print_protocol import DISABLE, ENABLE, Refused, Wire, option_text
from product import wait_until
from spool_case import PRINTER, SpoolCase, files_in
from volumes import mount_private_volume

DESCRIPTION = b"IMAGES:0\n" * 500
IMAGE = bytes(100_000)


class Load(SpoolCase):
    def test_twenty_clients_add_five_hundred_jobs(self):
        self.set_script("mkdir printing && rmdir printing")  # fails when two jobs meet
        self.root.start_listener()

        def client(index):
            with (Wire.over_tcp if index % 2 else Wire.over_pipes)(self.root) as wire:
                jobs = []
                for _ in range(25):
                    jobs.append(wire.add(PRINTER, DESCRIPTION))
                    wire.schedule(PRINTER)
                return jobs

        with ThreadPoolExecutor(20) as pool:
            jobs = sorted(job for share in pool.map(client, range(20)) for job in share)
        wire = self.connect()
        self.assertEqual(self.wait_for_scheduler(wire).reason, "")
        self.assertEqual(jobs, list(range(1, 501)))
        self.assertEqual(sorted(self.printed()), jobs)
        self.assertEqual(wire.jobs(PRINTER, saved=True), jobs)

    def test_a_job_that_arrives_as_the_scheduler_ends_is_not_stranded(self):
        wire = self.connect()
        for _ in range(60):
            wire.add(PRINTER, b"")
            wire.schedule(PRINTER)
            # The queue file is emptied a moment before the scheduler looks for more.
            deadline = time.monotonic() + 60
            while (self.queue / "que").stat().st_size:
                self.assertLess(time.monotonic(), deadline)
                time.sleep(0.0002)
        self.assertEqual(self.printed(), list(range(1, 61)))


class Survival(SpoolCase):
    def assert_nothing_lost(self, acknowledged):
        """Every job is whole in the place that names it, and the next schedule request prints what is queued."""
        wire = self.connect()
        queued, saved = wire.jobs(PRINTER), wire.jobs(PRINTER, saved=True)
        self.assertLessEqual(set(acknowledged), {*queued, *saved})
        self.assertEqual(len(queued), len(set(queued)))
        for folder, jobs in [("reqs", queued), ("saved", saved)]:
            for job in jobs:
                self.assertEqual((self.queue / folder / f"r-{job}").read_bytes(), option_text(options=["-t", "-N"]))
                self.assertEqual((self.queue / folder / f"d-{job}").read_bytes(), DESCRIPTION)
                self.assertEqual((self.queue / f"imgs/d-{job}-img0").read_bytes(), IMAGE)
        wire.schedule(PRINTER, ENABLE)
        wire.schedule(PRINTER)
        self.assertEqual(self.wait_for_scheduler(wire).reason, "")
        self.assertEqual(wire.jobs(PRINTER, saved=True), sorted({*queued, *saved}))
        self.assertLessEqual(set(queued), set(self.printed()))

    def test_servers_schedulers_and_scripts_killed_at_random(self):
        acknowledged, stop = [], threading.Event()

        def client():
            while not stop.is_set():
                with contextlib.suppress(EOFError, BrokenPipeError, Refused), Wire.over_pipes(self.root) as wire:
                    job = wire.transfer(PRINTER, DESCRIPTION, [IMAGE])
                    acknowledged.append(job)
                    wire.on_jobs("R", PRINTER, job)
                    wire.on_jobs("U", PRINTER, job)
                    wire.schedule(PRINTER, ENABLE)
                    wire.schedule(PRINTER)

        def kill(pid):
            with contextlib.suppress(ProcessLookupError):
                os.kill(pid, signal.SIGKILL)

        with ThreadPoolExecutor() as pool:
            clients = [pool.submit(client) for _ in range(3)]
            kills = 0
            while (kills < 100 or len(acknowledged) < 30) and not any(future.done() for future in clients):
                time.sleep(random.uniform(0, 0.01) * (1 + kills / 50))  # ever slower, so that a slow machine gets on
                if victims := self.root.processes():
                    kill(random.choice(victims))
                    kills += 1
            stop.set()
            for future in clients:
                future.result()
        wait_until(lambda: not [kill(pid) for pid in self.root.processes()], "the end of all processes")
        self.assert_nothing_lost(acknowledged)

    def mount_small_disk(self):
        """Puts the queue folder on a volume of 1 MB that only this process and its children see."""
        content = files_in(self.queue)
        mount_private_volume(self, self.queue, "1m")
        for name, data in content.items():
            (self.queue / name).write_bytes(data)
        self.set_script()

    def test_a_full_disk(self):
        self.mount_small_disk()
        wire = self.connect()
        wire.schedule(PRINTER, DISABLE)
        acknowledged = [wire.transfer(PRINTER, DESCRIPTION, [IMAGE]) for _ in range(3)]
        filler = self.queue / "filler"
        with self.assertRaises(OSError):
            filler.write_bytes(bytes(2 << 20))
        # With each page that comes free, the request gets one step further before it fails.
        full = filler.stat().st_size
        for free_pages in range(2):
            os.truncate(filler, full - free_pages * 4096)
            with self.assert_refused("No space left on device"):
                wire.add(PRINTER, DESCRIPTION)
        self.assertEqual((len(files_in(self.queue / "reqs")), wire.jobs(PRINTER)), (6, acknowledged))
        wire.close()

        with self.assertRaises(OSError):
            filler.write_bytes(bytes(2 << 20))
        self.assert_nothing_lost(acknowledged)
        self.assertEqual(self.printed(), acknowledged)


if __name__ == "__main__":
    unittest.main()
