"""A home of its own for a run of tests or benchmarks, so that the programs they start neither read nor write the home of
the user who runs them: no stale settings, data root or cache of that user's come into a figure or a result.

    with temporary_home() as home:      # os.environ and tempfile point below `home` until the block ends
        ...
"""

import contextlib
import os
import tempfile
from pathlib import Path


def own_home(folder):
    """The user's folders, as the programs that the tests start look for them, all below `folder`."""
    home = Path(folder)
    return {"HOME": str(home), "XDG_CONFIG_HOME": str(home / ".config"), "XDG_DATA_HOME": str(home / ".local/share"),
            "XDG_CACHE_HOME": str(home / ".cache"), "XDG_RUNTIME_DIR": str(home / "run"), "TMPDIR": str(home)}


@contextlib.contextmanager
def temporary_home():
    """Sets this process's environment to a new home, in which the temporary folders of this process and of the
    programs it starts are made too, and puts the environment back and removes the home, with all in it, at the end."""
    saved = dict(os.environ)
    with tempfile.TemporaryDirectory(prefix="ovhome-", ignore_cleanup_errors=True) as home:
        # Other users that some tests start may pass through to their folders; the runtime folder is the user's alone.
        os.chmod(home, 0o711)
        os.mkdir(Path(home) / "run", 0o700)
        os.environ.update(own_home(home))
        tempfile.tempdir = None  # read again from TMPDIR
        try:
            yield Path(home)
        finally:
            os.environ.clear()
            os.environ.update(saved)
            tempfile.tempdir = None
