"""run_test.py SCRIPT: runs one test file as CTest counts it: 0 when its tests pass, 77 when some were skipped.

A test that cannot run on this system (no privilege, no way to mount a volume) skips with its reason, and CTest then
shows the file as skipped rather than as passed. A failure counts before a skip.
"""

import runpy
import sys
import unittest
from pathlib import Path

SKIPPED = 77


class CountingProgram(unittest.TestProgram):
    def runTests(self):
        self.exit = False
        super().runTests()
        if not self.result.wasSuccessful():
            sys.exit(1)
        for test, reason in self.result.skipped:
            print(f"skipped {test.id()}: {reason}", file=sys.stderr)
        sys.exit(SKIPPED if self.result.skipped else 0)


if __name__ == "__main__":
    script = Path(sys.argv[1])
    sys.argv = [str(script), *sys.argv[2:]]
    sys.path.insert(0, str(script.parent))
    unittest.main = CountingProgram
    runpy.run_path(str(script), run_name="__main__")
