"""jobclient with the command lines that the relay and the printer entries use."""

import unittest

from print_protocol import DISABLE
from product import PRODUCT, wait_until
from spool_case import PRINTER, SpoolCase, accepts, files_in


class JobClient(SpoolCase):
    def setUp(self):
        super().setUp()
        self.connect().schedule(PRINTER, DISABLE)
        self.description = self.scratch / "d-77"

    def describe(self, *file_names):
        blocks = "".join(f"REGION:{number}\nFILETYPE: 1\nFILENAME:{name}\nOUTPUTPROFILE:{self.scratch}/paper.icc\n"
                         for number, name in enumerate(file_names))
        self.description.write_text(f"JOBNAME:harbour\nIMAGES:{len(file_names)}\n{blocks}")

    def file(self, name):
        (self.scratch / name).write_text(name)
        return self.scratch / name

    def jobclient(self, *arguments):
        return self.root.run(PRODUCT / "spool/jobclient", *arguments, check=False)

    def option_lines(self):
        return [line for line in (self.queue / "reqs/r-1").read_text().splitlines() if line[0] in "JO"]

    def test_the_relay_sends_images_in_block_order_and_only_its_own_are_deleted(self):
        (self.root.path / "settings.ini").write_text("[Spooler]\nTcpmuxAddress=127.0.0.2\n")
        self.root.start(PRODUCT / "spool/mux/tcpgate")
        wait_until(lambda: accepts("127.0.0.2", self.root.port))
        self.describe(self.file("d-77-img0"), "TextRegion", "", self.file("original.tif"))
        sent = self.description.read_bytes()
        self.file("paper.icc")
        result = self.jobclient("-D", "-j", "Price list", "-h", "127.0.0.2", "-p", PRINTER, "-c", "-o", "-t", "-o", "-N",
                                self.description, self.file("text.pdf"))
        self.assertEqual((result.returncode, result.stdout, result.stderr), (0, b"r-1\n", b""))
        self.assertEqual(self.option_lines(), ["J Price list", "O -t", "O -N"])
        self.assertEqual((self.queue / "reqs/d-1").read_bytes(), sent)
        self.assertEqual(files_in(self.queue / "imgs"), {"d-1-img0": b"d-77-img0", "d-1-img1": b"original.tif"})
        self.assertEqual(files_in(self.queue / "texts"), {"t-1-0": b"text.pdf"})
        self.assertEqual((self.root.path / "color/paper.icc").read_text(), "paper.icc")
        self.assertEqual((list(self.scratch.glob("d-77*")), (self.scratch / "original.tif").exists()), ([], True))

    def test_a_local_job_names_its_images_where_they_are(self):
        self.describe(self.file("original.tif"))
        self.assertEqual(self.jobclient("-h", "127.0.0.1", "-p", PRINTER, "-o:compress", self.description).returncode, 0)
        self.assertEqual(self.option_lines(), ["J harbour", "O -N"])
        self.assertFalse((self.queue / "imgs").exists())

    def test_a_job_that_cannot_be_sent_whole_is_neither_queued_nor_deleted(self):
        for file_name, printer, code, complaint in [
            (self.scratch / "gone.tif", PRINTER, 1, b"gone.tif"),
            ("MetaRegion", PRINTER, 2, b"side files"),
            ("", "Nobody", 1, b"Nobody/seqfile"),
        ]:
            self.describe(file_name)
            result = self.jobclient("-D", "-p", printer, self.description)
            self.assertEqual(result.returncode, code)
            self.assertIn(complaint, result.stderr)
            self.assertTrue(self.description.exists())
        self.assertEqual((self.queue / "que").read_text(), "")

    def test_a_job_is_queued_when_every_watch_slot_is_taken(self):
        for _ in range(128):
            self.connect().watch(PRINTER)
        self.describe()
        result = self.jobclient("-p", PRINTER, self.description)
        self.assertEqual((result.returncode, result.stdout, result.stderr), (0, b"r-1\n", b""))
        self.assertEqual(self.connect().jobs(PRINTER), [1])


if __name__ == "__main__":
    unittest.main()
