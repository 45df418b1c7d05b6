"""What the tests' set-up always gives them: the tools that `scripts/bootstrap` installs with the tests, and root, as
the tests run. A test that needs one of them fails, naming it, where it is missing, rather than passing unseen as
skipped. Both work in `setUp` and in `setUpClass`."""

import os
import shutil
from pathlib import Path


def require_programs(*programs):
    """Fails unless every program (a name on the path, or an absolute path) is there."""
    missing = [p for p in programs if not (Path(p).exists() if Path(p).is_absolute() else shutil.which(p))]
    if missing:
        raise AssertionError(f"{', '.join(missing)} not installed: scripts/bootstrap installs the tests' tools")


def require_root(why):
    """Fails unless the test runs as root, as the tests do."""
    if os.geteuid() != 0:
        raise AssertionError(f"{why}: the tests run as root")
