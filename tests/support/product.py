"""Where the build put things, and the waiting that tests of real processes need."""

import contextlib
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


# The ports that free_port handed out, each held by a socket of this process until it is released.
_reserved = {}


def free_port():
    """A loopback port that no other test takes until `release_port`. It stays bound but never listens, so that
    neither another test's search for a free port nor an outgoing connection is given it, while a server that reuses
    addresses, as ours and CUPS do, can still listen on it."""
    probe = socket.socket()
    probe.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
    probe.bind(("127.0.0.1", 0))
    port = probe.getsockname()[1]
    _reserved[port] = probe
    return port


def release_port(port):
    if probe := _reserved.pop(port, None):
        probe.close()


def holds_udp_port(pid, port):
    """Whether the process `pid` has a UDP socket bound to this port of the loopback address."""
    inodes = set()
    with contextlib.suppress(OSError), open("/proc/net/udp") as table:
        for line in list(table)[1:]:
            fields = line.split()
            if fields[1] == f"0100007F:{port:04X}":
                inodes.add(f"socket:[{fields[9]}]")
    with contextlib.suppress(OSError):
        for fd in os.listdir(f"/proc/{pid}/fd"):
            with contextlib.suppress(OSError):
                if os.readlink(f"/proc/{pid}/fd/{fd}") in inodes:
                    return True
    return False


def start_on_free_udp_port(start, attempts=20):
    """Calls `start(port)` with a free loopback UDP port and returns its process and the port once the process holds
    it. A port can be taken between the look-up and the server's bind; a server that then fails and ends is started
    again on another port."""
    for _ in range(attempts):
        with socket.socket(type=socket.SOCK_DGRAM) as probe:
            probe.bind(("127.0.0.1", 0))
            port = probe.getsockname()[1]
        process = start(port)
        state = wait_until(lambda: "ended" if process.poll() is not None else holds_udp_port(process.pid, port),
                           f"a server on UDP port {port}")
        if state is True:
            return process, port
    raise RuntimeError(f"no free UDP port held after {attempts} attempts")
