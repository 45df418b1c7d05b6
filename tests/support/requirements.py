"""What some tests need. The tools that `scripts/bootstrap` installs with the tests are always there: a test that needs
one fails, naming it, where it is missing, rather than passing unseen as skipped. So does a test that needs root where
it runs without: root is there in the CI, and for a user scripts/test runs the files that need it once more through
sudo. Both work in `setUp` and in `setUpClass`."""

import os
import shutil
from pathlib import Path


def require_programs(*programs):
    """Fails unless every program (a name on the path, or an absolute path) is there."""
    missing = [p for p in programs if not (Path(p).exists() if Path(p).is_absolute() else shutil.which(p))]
    if missing:
        raise AssertionError(f"{', '.join(missing)} not installed: scripts/bootstrap installs the tests' tools")


def require_root(why):
    """Fails the test unless it runs as root; `why` says what needs root."""
    if os.geteuid() != 0:
        raise AssertionError(f'{why}: the test carries the label "root", which scripts/test runs through sudo for a '
                             "user whom sudo lets in (asking for the password on a terminal); or run the tests as root")
