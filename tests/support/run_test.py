"""run_test.py SCRIPT: runs one test file as CTest counts it: 0 when its tests pass, 77 when some were skipped.

A test that does not apply to this build (one without the graphical programs) skips with its reason, and CTest then
shows the file as skipped rather than as passed. A failure counts before a skip. The file runs in a home of its own,
which goes with it, so that no test reads or writes the home of the user who runs it. The temporary folders of the
tests and of the programs they start are made in it too, so that none stays behind in /tmp. A program of ours that a
test starts in an environment without HOME, or with the user's own, is refused: without one our programs take the home
that the password database gives, which is the user's own.
"""

import os
import pwd
import runpy
import subprocess
import sys
import unittest
from pathlib import Path

from homes import temporary_home
from product import BUILD, SOURCE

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


def user_home():
    try:
        return Path(pwd.getpwuid(os.getuid()).pw_dir).resolve()
    except KeyError:
        return None


def ours(command):
    """Whether `command` starts a program or script of the product's source or build, rather than one of the system."""
    words = [command] if isinstance(command, (str, bytes, os.PathLike)) else command
    return any(str(folder) in os.fsdecode(word) for word in words for folder in (SOURCE, BUILD))


class InAHomeOfItsOwn(subprocess.Popen):
    """Starts a program of ours only in a home other than the user's, also where a test gives it an environment of its
    own."""

    def __init__(self, *arguments, env=None, **options):
        command = arguments[0] if arguments else options.get("args", ())
        given = os.environ if env is None else env
        home = next((value for name, value in given.items() if name in ("HOME", b"HOME")), None)
        if ours(command) and (not home or Path(os.fsdecode(home)).resolve() == user_home()):
            raise AssertionError(f"{command!r} would run in the home of the user who runs the tests, as HOME is "
                                 f"{os.fsdecode(home) if home else 'not set'}: start it in an environment made from "
                                 f"os.environ, as in dict(os.environ, NAME=value)")
        super().__init__(*arguments, env=env, **options)


if __name__ == "__main__":
    script = Path(sys.argv[1])
    sys.argv = [str(script), *sys.argv[2:]]
    sys.path.insert(0, str(script.parent))
    unittest.main = CountingProgram
    with temporary_home():
        subprocess.Popen = InAHomeOfItsOwn
        runpy.run_path(str(script), run_name="__main__")
