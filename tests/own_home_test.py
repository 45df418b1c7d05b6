"""A test file that starts one of our programs outside a home of the test's own fails, saying which program it was;
without HOME our programs would take the real home of the user who runs the tests."""

import os
import pwd
import subprocess
import sys
import tempfile
import textwrap
import unittest
from pathlib import Path

from product import SOURCE

RUN_TEST = SOURCE / "tests" / "support" / "run_test.py"


class OwnHome(unittest.TestCase):
    def test_a_program_of_ours_runs_only_in_a_home_other_than_the_users(self):
        real_home = pwd.getpwuid(os.getuid()).pw_dir
        ours = [sys.executable, "-c", "", str(SOURCE / "scripts")]
        cases = {
            "without an environment": ("env=None", True),
            "in one made from the test's": ("env=dict(os.environ, LANG='C')", True),
            "in one made from nothing": ("env={'PATH': '/usr/bin:/bin'}", False),
            "with an empty HOME": ("env=dict(os.environ, HOME='')", False),
            "in the user's own home": (f"env=dict(os.environ, HOME={real_home!r})", False),
        }
        with tempfile.TemporaryDirectory() as folder:
            for case, (env, runs) in cases.items():
                with self.subTest(case):
                    script = Path(folder) / "starts_test.py"
                    script.write_text(textwrap.dedent(f"""\
                        import os, subprocess, unittest

                        class Case(unittest.TestCase):
                            def test_it(self):
                                subprocess.run({ours!r}, {env}, check=True)
                            def test_a_program_of_the_system(self):
                                subprocess.run(["true"], env={{}}, check=True)

                        unittest.main()
                        """))
                    run = subprocess.run([sys.executable, "-B", RUN_TEST, script], capture_output=True, text=True,
                                         timeout=60)
                    self.assertEqual(run.returncode, 0 if runs else 1, run.stderr)
                    if not runs:
                        self.assertIn("would run in the home of the user who runs the tests", run.stderr)
                        self.assertIn("Ran 2 tests", run.stderr)
                        self.assertIn("failures=1", run.stderr)


if __name__ == "__main__":
    unittest.main()
