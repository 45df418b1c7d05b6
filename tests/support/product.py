"""Where the build put things, and the waiting that tests of real processes need."""

import os
import socket
import time
from pathlib import Path

SOURCE = Path(__file__).resolve().parents[2]
BUILD = Path(os.environ.get("OV_BUILD_DIR", SOURCE / "build"))
PRODUCT = BUILD / "product"
TOOLS = BUILD / "tools"
# The sanitizers multiply memory and time, so bounds on either hold only without them.
SANITIZED = bool(os.environ.get("OV_SANITIZE"))


def wait_until(condition, what="the condition", seconds=60):
    """Polls until `condition()` is true and returns its value."""
    deadline = time.monotonic() + seconds
    while not (value := condition()):
        if time.monotonic() > deadline:
            raise TimeoutError(f"gave up waiting for {what}")
        time.sleep(0.01)
    return value


def free_port():
    with socket.socket() as probe:
        probe.bind(("127.0.0.1", 0))
        return probe.getsockname()[1]
