"""The summary that scripts/test ends with, read from the logs of real CTest runs: each skipped test with its reason,
and a failed test never counted as skipped."""

import subprocess
import sys
import tempfile
import textwrap
import unittest
from pathlib import Path

from product import SOURCE
from requirements import require_programs

SCRIPT = SOURCE / "scripts" / "skip_reasons.py"
RUN_TEST = SOURCE / "tests" / "support" / "run_test.py"

# Test files as ov_python_tests runs them: a skip counts only in a file whose tests did not fail.
FILES = {
    "passes": "def test_it(self): pass",
    "skips": "def test_one(self): self.skipTest('no scanner on this machine')\n"
             "def test_two(self): self.skipTest('no scanner on this machine')",
    "skips_a_class": "@classmethod\ndef setUpClass(cls): raise unittest.SkipTest('no cutter here')\n"
                     "def test_it(self): pass",
    "fails_beside_a_skip": "def test_skips(self): self.skipTest('not here')\ndef test_fails(self): self.fail()",
}


class SkipReasons(unittest.TestCase):
    def setUp(self):
        require_programs("cmake", "ctest")
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory()))

    def ctest_log(self, name, files):
        """The log of a CTest run of these test files, in a project of its own."""
        project = self.folder / name
        project.mkdir()
        tests = []
        for test, body in files.items():
            (project / f"{test}_test.py").write_text(
                "import unittest\n\nclass Case(unittest.TestCase):\n" + textwrap.indent(body, "    ") +
                "\n\nunittest.main()\n")
            command = f'"{sys.executable}" -B "{RUN_TEST}" "{project}/{test}_test.py"'
            tests.append(f"add_test(NAME {test} COMMAND {command})\n"
                         f"set_tests_properties({test} PROPERTIES SKIP_RETURN_CODE 77)\n")
        (project / "CMakeLists.txt").write_text(
            "cmake_minimum_required(VERSION 3.20)\nproject(t NONE)\nenable_testing()\n" + "".join(tests))
        build = project / "build"
        subprocess.run(["cmake", "-S", project, "-B", build], check=True, capture_output=True, timeout=120)
        subprocess.run(["ctest", "-j", "4"], cwd=build, capture_output=True, timeout=120)
        return build / "Testing/Temporary/LastTest.log"

    def summary(self, *arguments):
        run = subprocess.run([sys.executable, "-B", SCRIPT, *map(str, arguments)], capture_output=True, text=True,
                             check=True, timeout=60)
        return run.stdout.splitlines()

    def test_names_each_skipped_test_with_its_reasons_and_counts_both_runs(self):
        log = self.ctest_log("user", FILES)
        self.assertEqual(sorted(self.summary(log)[1:]),
                         ["  skips: no scanner on this machine", "  skips_a_class: no cutter here"])
        self.assertEqual(self.summary(log)[0], "Why they were skipped:")

        root_log = self.ctest_log("root", {"passes": FILES["passes"], "needs_root": "def test_it(self): "
                                           "self.skipTest('the root folder is no mount point')"})
        lines = self.summary(log, "--root", root_log)
        self.assertIn("  needs_root (as root): the root folder is no mount point", lines)
        self.assertEqual(lines[-1], "Both runs: 2 passed, 1 failed, 3 skipped; 2 of the 6 tests ran as root.")

    def test_a_run_without_skips_says_nothing(self):
        self.assertEqual(self.summary(self.ctest_log("clean", {"passes": FILES["passes"]})), [])


if __name__ == "__main__":
    unittest.main()
