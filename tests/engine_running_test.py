"""The engine among its neighbours: its command line, what it tells the gateway, and how it fails and stops."""

import random
import re
import signal
import unittest
import zlib
from pathlib import Path

import numpy as np

from job_descriptions import block, description, example, plane, tiles
from pdf_files import Pdf
from picture_files import noise, write_tiff
from printing import ENGINE, PRINTER, StandInGateway, Studio, read_tiff
from product import SANITIZED
from requirements import require_programs

NOT_STARTED, BROKEN, FAILED = 129, 130, 131


class RunningTest(unittest.TestCase):
    def setUp(self):
        self.studio = self.enterContext(Studio())
        self.gateway = self.studio.gateway
        self.picture = write_tiff(self.studio.scratch / "picture.tif", noise(300, 300, 3))

    def job(self, header=None, file=None, **keywords):
        return description(block(file or self.picture, **keywords), **(header or {}))

    def assert_fails(self, text, naming, code=1, options=(), prefix=()):
        result = self.studio.run(*prefix, *self.studio.engine_command(text, *options), check=False)
        errors = [line for line in result.stderr.decode().splitlines() if line.startswith("Error: ")]
        self.assertEqual((result.returncode, len(errors)), (code, 1), result.stderr)
        self.assertIn(naming, errors[0])
        self.assertEqual(self.studio.processes(), [])


class Commands(RunningTest):
    def test_the_gateway_gets_the_jobs_settings_and_only_harmless_extras(self):
        profile = str(self.studio.colour / "rgb_printer.icm")
        everything = {"MEDIA_TYPE": 3, "INKSET": 1, "PAPERSRC": 2, "MEDIANAME": 'Matte "$(x)"', "MEDIA_SIZE": 4,
                      "CUTSHEET": 1, "AUTOCUT": 1, "BORDERLESS": 1, "CENTERMARGINS": 1, "INKEDAREA": 1, "DPI": 180,
                      "EXTRA_PARAMS": " -T /etc/passwd -k 2 -o 1 -A -35 -A -Tx -k"}
        self.studio.run_engine(self.job(everything, OUTPUTPROFILE="rgb_printer.icm", INKREDUCTION=[80] * 8))
        self.studio.run_engine(self.job({"INKSET": None, "MEDIA_SIZE": "", "CUSTOM_SIZE": (8.5, 11.25)}))
        self.assertEqual(self.gateway.take_runs(), [
            ["-p", PRINTER, "-R", "180", "-d", "3", "-I", "1", "-t", "2", "-M", 'Matte "$(x)"', "-s", "4",
             "-c", "-a", "-b", "-C", "-D", "-P", profile, "-l", "80", "-k", "2", "-A", "-35"],
            ["-p", PRINTER, "-R", "360", "-d", "1", "-w", "8.5000", "-h", "11.2500", "-l", "100"]])

    def test_each_copy_is_a_run_of_the_gateway_and_gets_a_new_file_in_the_folder(self):
        folder = self.studio.scratch / "out"
        folder.mkdir()
        (folder / "_._a_b.tif").write_text("older")
        text = self.job({"COPIES": 2, "PRINT_TO_FILE": folder, "JOBNAME": "../a/b"})
        self.studio.run_engine(text)
        self.studio.run_engine(text, "-n", 1)
        work_files = [Path(run[run.index("-o") + 1]) for run in self.gateway.take_runs()]
        self.assertEqual([(path.parent, path.name[0]) for path in work_files], [(folder, ".")] * 3)
        self.assertEqual(sorted(path.name for path in folder.iterdir()),
                         ["_._a_b-2.tif", "_._a_b-3.tif", "_._a_b-4.tif", "_._a_b.tif"])
        self.assertEqual((folder / "_._a_b.tif").read_text(), "older")

    def test_a_page_cut_short_by_a_crash_never_bears_the_jobs_name(self):
        folder = self.studio.scratch / "out"
        folder.mkdir()
        text = self.job({"PRINT_TO_FILE": folder})
        self.gateway.behave('while [ "$1" != -o ]; do shift; done; echo half >"$2"; kill -KILL $PPID; sleep 5')
        self.assertEqual(self.studio.run_engine(text, check=False).returncode, -signal.SIGKILL)
        [left] = folder.iterdir()
        self.assertTrue(left.name.startswith("."))
        self.gateway.behave('while [ "$1" != -o ]; do shift; done; echo whole >"$2"; cat >/dev/null')
        self.studio.run_engine(text)
        self.assertEqual({path.name: path.read_text() for path in folder.iterdir()}, {"job.tif": "whole\n"})

    def test_a_printed_file_is_synced_before_its_name_only_when_the_setting_asks(self):
        require_programs("strace")
        folder = self.studio.scratch / "out"
        folder.mkdir()
        text = self.job({"PRINT_TO_FILE": folder})
        self.gateway.behave('while [ "$1" != -o ]; do shift; done; echo whole >"$2"; cat >/dev/null')
        trace = self.studio.scratch / "trace"
        for setting, calls in [("", ["renameat2"]), ("[Engine]\nSyncPrintedFiles=0\n", ["renameat2"]),
                               ("[Engine]\nSyncPrintedFiles=1\n", ["fsync", "renameat2", "fsync"])]:
            with self.subTest(setting=setting):
                (self.studio.path / "settings.ini").write_text(setting)
                # The engine alone: its gateway's shell has calls of its own. A leak check cannot run under a tracer.
                unleaked = "ASAN_OPTIONS=" + ":".join(filter(None, [self.studio.env.get("ASAN_OPTIONS"), "detect_leaks=0"]))
                self.studio.run("env", unleaked, "strace", "-qq", "-o", trace, "-e", "signal=none", "-e", "trace=fsync,fdatasync,renameat2,rename",
                                *self.studio.engine_command(text))
                self.assertEqual([path.read_text() for path in folder.iterdir()], ["whole\n"])
                (folder / "job.tif").unlink()
                self.assertEqual([line.split("(")[0] for line in trace.read_text().splitlines()], calls)

    def test_for_a_gateway_that_writes_no_files_the_engine_writes_the_page_and_prints_nothing(self):
        folder = self.studio.scratch / "out"
        folder.mkdir()
        for program in ["gw_stylus10600", "gw_stylus10000"]:
            with self.subTest(program):
                gateway = StandInGateway(self.studio.scratch / program, program)
                self.studio.install_printer(program, gateway.path)
                command = [ENGINE, "-c", program, "-N", self.studio.request(self.job())]
                self.studio.run(*command)
                printed = gateway.raster()
                self.assertEqual(len(gateway.take_runs()), 1)
                self.studio.run(*command[:-1], self.studio.request(self.job({"PRINT_TO_FILE": folder})))
                self.assertEqual(gateway.take_runs(), [])
                self.assertTrue(np.array_equal(read_tiff(folder / "job.tif"), printed))
                (folder / "job.tif").unlink()

    def test_the_older_stylus_gateway_is_given_the_printable_size(self):
        gateway = StandInGateway(self.studio.scratch / "older", "gw_stylus10000")
        self.studio.install_printer("Older", gateway.path)
        job = self.job({"MEDIA_SIZE": "", "CUSTOM_SIZE": (8.5, 11.25), "PAGE_MARGINS": (0.25, 0.5, 0.125, 0.75),
                        "CENTERMARGINS": 1, "BORDERLESS": 1, "PAPERSRC": 1})
        self.studio.run(ENGINE, "-c", "Older", "-N", self.studio.request(job))
        self.assertEqual(gateway.take_runs(), [["-p", "Older", "-R", "360", "-d", "1", "-I", "0", "-w", "7.7500",
                                                "-h", "10.3750", "-l", "100"]])

    def test_progress_rises_to_the_end_and_no_line_repeats(self):
        output = self.studio.run_engine(self.job({"COPIES": 2, "page": (10, 2)}, ROTATE=1)).stdout.decode().splitlines()
        self.assertTrue(all(re.fullmatch(r"%PROC%\d+(:1)?|%PROG%\d+", line) for line in output), output)
        self.assertTrue(all(first != second for first, second in zip(output, output[1:])))
        printed = [int(line[6:]) for line in output if line.startswith("%PROG%")]
        self.assertEqual((printed, printed[-1]), (sorted(printed), 100))
        self.assertGreater(len(printed), 10)

    def test_a_bare_path_serves_and_is_removed_on_request(self):
        request = self.studio.request(self.job())
        self.studio.run(ENGINE, "-c", PRINTER, "-x", 1, "-y", 2, "-r", request)
        self.assertFalse(request.exists())
        for options in [["-Z"], ["-n", 101]]:
            self.assertEqual(self.studio.run_engine(self.job(), *options, check=False).returncode, 2)

    def test_a_repeated_picture_is_decoded_once_and_a_converter_starts_when_its_band_comes(self):
        log = self.studio.scratch / "log"
        note_decoding = f'[ "$1" = -hdronly ] || echo "${{2##*/}}" >>"{log}"'
        self.studio.wrap_converter("tifraster", f'{note_decoding}; exec "$real" "$@"')
        self.gateway.behave(f'head -c 100000 >/dev/null; echo gateway >>"{log}"; {StandInGateway.DISCARD}')
        low = write_tiff(self.studio.scratch / "low.tif", noise(9, 9, 3))
        self.studio.run_engine(description(block(low, (0, 3500, 9, 9)), block(self.picture, ROTATE=2),
                                           block(self.picture, **tiles((0, 400, 100, 100), (5, 5))), page=(10, 10)))
        self.assertEqual(log.read_text().split(), ["picture.tif", "gateway", "low.tif"])


class Failures(RunningTest):
    def test_what_can_be_known_beforehand_fails_before_the_gateway_starts(self):
        text = self.studio.scratch / "text.tif"
        text.write_text("no picture")
        (self.studio.colour / "cut.icm").write_bytes((self.studio.colour / "rgb_printer.icm").read_bytes()[:300])
        tagged = write_tiff(self.studio.scratch / "tagged.tif", noise(2, 2, 3), profile=bytes(200))
        pdf = Pdf().page("").save(self.studio.scratch / "page.pdf")
        hostile = plane("Cyan", (0, 0, 9, 9), addendum=f"-sc Cyan -outfile {text}")
        cases = [
            (self.job(file="/gone/away.tif"), "/gone/away.tif"), (self.job(file=text), "text.tif"),
            (self.job(FILETYPE=255), "file type 255"), (self.job(file="TextRegion"), "t-1-0"),
            (self.job(file=pdf, PAGENUMBER=1), "page.pdf"),
            (self.job(file=pdf, planes=[hostile]), "SEPARATION_ADDENDUM"),
            (self.job(OUTPUTPROFILE="gone.icm"), "gone.icm"), (self.job(OUTPUTPROFILE="cut.icm"), "cut.icm"),
            (self.job(OUTPUTPROFILE="rgb_printer.icm", PROOFERPROFILE="gone.icm"), "gone.icm"),
            (self.job(file=tagged, ICCBITMAPEMBEDDEDPROFILE="Apply"), "tagged.tif"),
            (self.job(OUTPUTPROFILE="gray_printer_qmgd.icm"), "gray ink set"),
            (self.job({"IMAGES": 2}), "no block 1"), (self.job({"DPI": 0}), "DPI"),
            (self.job({"COPIES": -1}), "COPIES"), (self.job({"COPIES": "1e9"}), "COPIES:1e9"),
            (self.job(POSITION=(0, 0, 0, 0)), "nothing of the job lands"),
            (self.job(POSITION=(360, 0, 10, 10)), "nothing of the job lands"),
            (self.job(POSITION=(0, -10, 10, 10)), "nothing of the job lands"),
            (self.job({"page": (60, 10)}), "larger than the printer"),
            (self.job({"PAGE_MARGINS": [0.5] * 4}), "margins"),
            (self.job(POSITION=(0, 0, 2**31 - 1, 5)), "POSITION"), (self.job(POSITION=(0, 0, 2**40, 5)), "can't parse"),
            (self.job(CROP=(300, 0, 5, 5)), "CROP"), (self.job(TILESX=5000, TILESY=5000), "TILESX"),
            (self.job(REGION_ALPHA="nan"), "REGION_ALPHA"), ("", "no block 0"),
        ]
        for text, naming in cases:
            with self.subTest(naming):
                self.assert_fails(text, naming)
                self.assertEqual(self.gateway.take_runs(), [])

    def test_a_picture_that_ends_early_breaks_the_page_off_and_leaves_no_file(self):
        folder = self.studio.scratch / "out"
        folder.mkdir()
        cut = self.studio.scratch / "cut.tif"
        cut.write_bytes(self.picture.read_bytes()[:200000])
        self.assert_fails(self.job({"PRINT_TO_FILE": folder}, file=cut), "cut.tif")
        self.studio.wrap_converter("tifraster", '"$real" "$@" | head -c 100000; kill -KILL $$')
        for turns in [0, 1]:
            self.assert_fails(self.job({"PRINT_TO_FILE": folder}, ROTATE=turns), "picture.tif")
        self.assertEqual(list(folder.iterdir()), [])

    @unittest.skipIf(SANITIZED, "a sanitizer's shadow memory cannot live under a limit of the address space")
    def test_a_converter_that_reaches_its_address_space_is_named_with_the_limit(self):
        """Zeros packed twice: a few kilobytes of PDF that stand for 1.2 GB of samples, under a limit of 1 GiB."""
        (self.studio.path / "settings.ini").write_text("[Engine]\nConverterAddressSpaceMiB=1024\n")
        packer, once = zlib.compressobj(9), b""
        for _ in range(20000 * 3 * 20000 // (1 << 24)):
            once += packer.compress(bytes(1 << 24))
        once += packer.compress(bytes(20000 * 3 * 20000 % (1 << 24))) + packer.flush()
        pdf = Pdf()
        image = pdf.stream(zlib.compress(once, 9), "/Subtype /Image /Width 20000 /Height 20000 /ColorSpace /DeviceRGB "
                                                    "/BitsPerComponent 8 /Filter [/FlateDecode /FlateDecode]")
        bomb = pdf.page("72 0 0 72 0 0 cm /I Do", resources=f"/XObject << /I {image} >>").save(
            self.studio.scratch / "bomb.pdf")
        self.assert_fails(self.job(file=bomb), "bomb.pdf through pdfraster: it ended with code 1, and may have reached "
                                               "its limit of 1024 MiB of address space")

    def test_a_description_beyond_the_limit_is_not_read(self):
        (self.studio.path / "settings.ini").write_text("[Spooler]\nLargestDescriptionBytes=100\n")
        self.assert_fails(self.job(), "more than the 100 allowed")

    def test_a_full_disk_fails_the_job_and_leaves_no_work_file(self):
        self.assert_fails(self.job(ROTATE=1), "work file", prefix=["prlimit", "--fsize=100000"])
        self.assertEqual(list((self.studio.path / "spool/tmp").iterdir()), [])

    def test_failures_of_the_output_stage(self):
        large = self.job({"page": (5, 5)})
        for behaviour, naming, code in [("head -c 5000 >/dev/null; kill -KILL $$", "code 137", BROKEN),
                                        ("exit 0", "before it had taken the page", BROKEN),
                                        ("cat >/dev/null; exit 7", "code 7", FAILED),
                                        ("cat >/dev/null; exit 3", "code 3", FAILED)]:
            with self.subTest(behaviour):
                self.gateway.behave(behaviour)
                self.assert_fails(large, naming, code)
        self.assert_fails(self.job({"PRINT_TO_FILE": "/gone"}), "/gone/job.tif", NOT_STARTED)
        self.gateway.answer(status=15)
        self.assert_fails(large, "status 15", NOT_STARTED)
        self.gateway.path.unlink()
        self.assert_fails(large, "gw_stylus7600", NOT_STARTED)

    def test_a_mutated_description_prints_or_fails_but_never_crashes(self):
        self.gateway.behave(StandInGateway.DISCARD)
        self.gateway.answer(largest=(1, 1))
        small = write_tiff(self.studio.scratch / "small.tif", noise(20, 20, 4), extra=[2])
        corrections = example("layout-job.txt").decode().split("TILEMODE:0\n")[1].split("OUTPUTPROFILE")[0]
        rich = block(small, **tiles((5, 5, 30, 20), (2.5, 2), (4, 0)), TILEMODE=1, CROP=(1, 1, 15, 15), ROTATE=1,
                     GALLERY_WRAP=(0.2, 0.1), SHARPEN=(3, 1), USE_ALPHA_SIGNATURE=1, REGION_ALPHA=0.5) + corrections
        text = description(rich, page=(0.3, 0.3), PAGE_MARGINS=[0.01] * 4, CROPMARKS=(0.01, 0.01, 0.1, 0), COPIES=None)
        pieces = re.split(r"(?<=[: ])(-?\d[\d.]*)(?=\s)", text)
        extremes = ["", *"0 -1 1 2 0.001 9 181 5000 -5000 2097152 -2097152 2147483647 1e38".split()]
        chance = random.Random(5)
        outcomes = []
        for _ in range(60):
            mutant = list(pieces)
            for _ in range(2):
                mutant[chance.randrange(1, len(pieces), 2)] = chance.choice(extremes)
            result = self.studio.run_engine("".join(mutant), check=False)
            outcomes.append((result.returncode, result.stderr.startswith(b"Error: ")))
            self.assertIn(outcomes[-1], [(0, False), (1, True)], "".join(mutant) + result.stderr.decode())
            self.assertNotIn(b"Sanitizer", result.stderr)
        self.assertEqual(len(set(outcomes)), 2)


if __name__ == "__main__":
    unittest.main()
