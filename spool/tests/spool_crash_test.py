"""No acknowledged job is lost: under load, when processes are killed, and when the disk is full."""

import contextlib
import os
import random
import signal
import struct
import subprocess
import threading
import time
import unittest
from concurrent.futures import ThreadPoolExecutor

from print_protocol import DISABLE, ENABLE, Refused, Wire, option_text
from product import PRODUCT, wait_until
from requirements import require_root
from spool_case import PRINTER, SpoolCase, files_in
from volumes import mount_private_volume

BACKEND = PRODUCT / "spool/cups/orvalestra-relay"
SCHED = PRODUCT / "spool/sched"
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



class FullDataRoot(SpoolCase):
    """The whole data root on a volume of 2 MB that a hog fills: the named events and mappings in "run" too."""

    def setUp(self):
        super().setUp()
        require_root("only root may mount a volume")
        content = {path: (path.read_bytes(), path.stat().st_mode) for path in self.root.path.rglob("*")
                   if path.is_file()}
        mount_private_volume(self, self.root.path, "2m")
        for path, (data, mode) in content.items():
            path.parent.mkdir(parents=True, exist_ok=True)
            path.write_bytes(data)
            path.chmod(mode)
        self.set_script()

    def fill(self):
        hog = self.root.path / "hog"
        with self.assertRaises(OSError), hog.open("ab") as file:
            while True:
                file.write(bytes(64 << 10))
                file.flush()

    def test_every_request_gets_a_reply_and_no_process_dies_of_a_signal(self):
        wire = self.connect()
        wire.schedule(PRINTER, DISABLE)
        acknowledged = [wire.add(PRINTER, DESCRIPTION) for _ in range(2)]
        que = (self.queue / "que").read_bytes()
        self.fill()
        self.assertEqual(wire.heartbeat(), 0)
        self.assertEqual(wire.jobs(PRINTER), acknowledged)
        with self.assert_refused("No space left on device"):
            wire.add(PRINTER, DESCRIPTION)
        # Starting the scheduler makes the event that it announces its start with.
        with self.assert_refused("No space left on device"):
            wire.schedule(PRINTER)
        self.assertEqual(wire.jobs(PRINTER), acknowledged)
        self.assertEqual(wire.heartbeat(), 0)
        wire.close()
        self.assertGreaterEqual(wire.process.wait(20), 0)
        # A scheduler started by hand meets the same disk when it makes the printer's cancel and kill events.
        scheduler = self.root.run(SCHED, "-p", PRINTER, check=False)
        self.assertGreaterEqual(scheduler.returncode, 0, scheduler.stderr)
        self.assertEqual((self.queue / "que").read_bytes(), que)
        self.assertEqual(self.printed(), [])

        (self.root.path / "hog").unlink()
        wire = self.connect()
        wire.schedule(PRINTER, ENABLE)
        wire.schedule(PRINTER)
        self.wait_for_scheduler(wire)
        self.assertEqual(self.printed(), acknowledged)

    def test_the_relay_keeps_its_free_space_and_fails_a_page_that_meets_a_full_disk(self):
        wire = self.connect()
        wire.schedule(PRINTER, DISABLE)
        acknowledged = [wire.add(PRINTER, DESCRIPTION)]
        # A page of 300 by 300 pixels takes about 270 kB.
        errors = self.relay(300, 300)
        self.assertEqual(len(errors), 1)
        self.assertIn("of which 1024 MB must stay free (RelayLeastFreeBytes in settings.ini)", errors[0])

        # Allowed to fill the disk, it writes until the disk is full, then fails the page and leaves nothing of it.
        (self.root.path / "settings.ini").write_text("[Spooler]\nRelayLeastFreeBytes=1\n")
        errors = self.relay(300, 300, fill_within_page=True)
        self.assertEqual(len(errors), 1)
        self.assertIn("No space left on device", errors[0])
        self.assertEqual(list((self.queue / "imgs").iterdir()), [])
        self.assertEqual(wire.heartbeat(), 0)
        self.assertEqual(wire.jobs(PRINTER), acknowledged)

    def relay(self, width, height, fill_within_page=False):
        """Prints one page through the relay's backend; gives its "ERROR:" lines."""
        uri = f"orvalestra-relay://127.0.0.1/{PRINTER}?root={str(self.root.path).replace(' ', '%20')}"
        backend = subprocess.Popen([BACKEND, "1", "user", "Doc", "1", ""], stdin=subprocess.PIPE,
                                   stderr=subprocess.PIPE, env=dict(self.root.env, DEVICE_URI=uri))
        document = relay_document(width, height)
        if fill_within_page:
            backend.stdin.write(document[:len(document) // 2])
            backend.stdin.flush()
            wait_until(lambda: any((self.queue / "imgs").glob("d-*")), "the page's file")
            self.fill()
            document = document[len(document) // 2:]
        with contextlib.suppress(BrokenPipeError):  # a page that is refused at once is not read
            backend.stdin.write(document)
            backend.stdin.close()
        error = backend.stderr.read().decode()
        self.assertEqual(backend.wait(60), 1, error)
        return [line for line in error.splitlines() if line.startswith("ERROR:")]

    def free(self):
        status = os.statvfs(self.root.path)
        return status.f_bavail * status.f_frsize


def relay_document(width, height):
    """A relay header as the relay filter writes it, for one page of grey rows."""
    header = bytearray(3808)
    struct.pack_into("<IIIII", header, 0, 3808, 0x89ABCDEF, 0, 0, 0)
    struct.pack_into("<IIiIII", header, 20, 3 * width * height, 3 * width, -1, width, 0, height)
    struct.pack_into("<8f", header, 44, 8.5, 11.0, width / 300, height / 300, 0.25, 0.25, 300.0, 360.0)
    for offset in 80, 600, 1120:
        encoded = "None".encode("utf-16-le")
        header[offset:offset + len(encoded)] = encoded
    return bytes(header) + bytes([128]) * (3 * width * height)


if __name__ == "__main__":
    unittest.main()
