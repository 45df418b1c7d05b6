"""The first-preview rows: a preview that never came is a failed row, never a time that meets its target."""

import io
import sys
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[1]))
import harness  # noqa: E402
import import_bench  # noqa: E402


class FirstPreviewRow(unittest.TestCase):
    def test_the_row_meets_its_target_only_for_a_preview_that_came_in_time(self):
        # The preview reader's tool gives -1 for a file of which the converters made no picture.
        for seconds, theirs, ours, met, failed in [
            (0.5, 0.8, "0.500 s", True, False),
            (0.5, 0.4, "0.500 s", False, False),
            (1.2, 2.0, "1.200 s", False, False),
            (0.5, None, "0.5 s", True, False),
            (-1.0, 0.8, "failed", False, True),
            (-1.0, None, "failed", False, True),
        ]:
            with self.subTest(seconds=seconds, theirs=theirs):
                row = import_bench.first_preview_row("first preview of a 24 MP PSD", seconds, theirs)
                self.assertEqual((row.ours, row.met, isinstance(row, harness.Failed)), (ours, met, failed))

    def test_a_missing_preview_fails_the_run_and_the_table_goes_on(self):
        def measure(_work):
            yield import_bench.first_preview_row("first preview of a 24 MP PNG", -1.0, 0.8)
            yield import_bench.first_preview_row("first preview of a 24 MP PSD", 0.3, 0.8)

        module = type(sys)("previews_bench")
        module.measure = measure
        sys.modules["previews_bench"] = module
        self.addCleanup(sys.modules.pop, "previews_bench")
        out = io.StringIO()
        self.assertEqual(harness.main(["previews"], out), 1)
        lines = [[cell.strip() for cell in line.strip("|").split("|")] for line in out.getvalue().splitlines()[2:]]
        self.assertEqual([(line[0], line[1], line[5]) for line in lines], [
            ("first preview of a 24 MP PNG: failed (no preview came through the converters)", "failed", "NO"),
            ("first preview of a 24 MP PSD", "0.300 s", "yes"),
        ])


if __name__ == "__main__":
    unittest.main()
