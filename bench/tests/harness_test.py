"""The benchmark table: rows as they come, and a benchmark that breaks costs its own rows only."""

import io
import os
import sys
import tempfile
import textwrap
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[1]))
import harness  # noqa: E402


class Table(unittest.TestCase):
    def setUp(self):
        folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        benchmarks = {
            "steady": "yield Row('steady: first', '1 s', target='< 2 s', met=True)\n"
                      "yield Row('steady: second', '3 s', target='< 2 s', met=False)",
            "broken": "yield Row('broken: before the fault', '5 s')\n"
                      "raise RuntimeError('the yardstick is not installed\\nat all')",
            "unusable": "yield from ()\nraise subprocess.CalledProcessError(2, ['vips', 'copy'])",
        }
        for name, body in benchmarks.items():
            (folder / f"{name}_bench.py").write_text(
                "import subprocess\nfrom harness import Row\n\n\ndef measure(work):\n" + textwrap.indent(body, "    "))
        sys.path.insert(0, str(folder))
        self.addCleanup(sys.path.remove, str(folder))

    def register(self, name, measure):
        """A benchmark NAME whose rows `measure` gives."""
        module = type(sys)(f"{name}_bench")
        module.measure = measure
        sys.modules[module.__name__] = module
        self.addCleanup(sys.modules.pop, module.__name__)

    def table(self, *names):
        out = io.StringIO()
        code = harness.main(list(names), out)
        return code, [[cell.strip() for cell in line.strip("|").split("|")] for line in out.getvalue().splitlines()]

    def test_the_rows_of_the_others_stay_when_a_benchmark_fails(self):
        code, lines = self.table("steady", "broken", "unusable", "steady")
        self.assertEqual(code, 1)
        self.assertEqual(lines[0], list(harness.HEADINGS))
        cases = [(line[0], line[1], line[5]) for line in lines[2:]]
        self.assertEqual(cases, [
            ("steady: first", "1 s", "yes"),
            ("steady: second", "3 s", "NO"),
            ("broken: before the fault", "5 s", ""),
            ("broken: failed (RuntimeError: the yardstick is not installed at all)", "failed", "NO"),
            ("unusable: failed (CalledProcessError: Command '['vips', 'copy']' returned non-zero exit status 2.)",
             "failed", "NO"),
            ("steady: first", "1 s", "yes"),
            ("steady: second", "3 s", "NO"),
        ])

    def test_a_missed_target_is_no_failure_of_the_run(self):
        self.assertEqual(self.table("steady")[0], 0)

    def test_each_row_is_out_before_the_next_is_measured(self):
        seen = []

        class Watched(io.StringIO):
            def write(self, text):
                seen.append(text)
                return super().write(text)

        def measure(_work):
            yield harness.Row("one", "1 s")
            self.assertTrue(any("| one " in text for text in seen), "the first row is out")
            yield harness.Row("two", "2 s")

        self.register("watched", measure)
        harness.main(["watched"], Watched())
        self.assertTrue(any("| two " in text for text in seen))

    def test_each_benchmark_runs_in_a_home_of_its_own_that_goes_with_it(self):
        folders = ("HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_RUNTIME_DIR", "TMPDIR")
        seen = []

        def measure(work):
            seen.append({"work": work, **{name: Path(os.environ[name]) for name in folders}})
            (seen[-1]["HOME"] / ".config").mkdir()
            yield harness.Row("at home", "1 s")

        self.register("homely", measure)
        before = dict(os.environ)
        self.assertEqual(self.table("homely", "steady", "homely")[0], 0)
        self.assertEqual(dict(os.environ), before)
        self.assertEqual(len(seen), 2)
        self.assertNotEqual(seen[0]["HOME"], seen[1]["HOME"])
        for places in seen:
            home = places.pop("HOME")
            self.assertNotEqual(home, Path(before["HOME"]))
            self.assertFalse(home.exists())
            for place in places.values():
                self.assertTrue(place.is_relative_to(home), place)


if __name__ == "__main__":
    unittest.main()
