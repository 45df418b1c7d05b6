"""A stand-in for a cutter, on the network or on USB. It answers questions from a script and keeps what it was sent.

    with StandInCutter({"ESC.C11:": [0, 10, 2]}) as cutter:
        ... cut on cutter.address ...
        plot = cutter.plot()

A script maps a command's text, or its name, to its answers, which are given in turn; the last is given for ever.
An answer is a number, a tuple of numbers, a text, SILENCE or HANG_UP. Commands that the script leaves out get the
answers of a cutter that is ready and finds the marks at once. One script runs through all connections.
"""

import contextlib
import os
import random
import select
import socket
import threading
import tty
from pathlib import Path

from cutter_commands import interpret, split_commands
from product import wait_until

SILENCE = object()
HANG_UP = object()
PORT = 9100

_READY = {
    "V": [0],
    "TC2002,1": [1],
    "G": [(0, 0, 0)],
    "[": [(0, 0)],
    "U": [(10000, 6000)],
    "TC13": [30],
    "ESC.C11": [2],
    "ESC.d1": [0],
    "ESC.d3": [0],
    "ESC.d4": [0],
    "ESC.d5": [0],
    "ESC.d6": [0],
}
_DIGITS = {"V": 5, "ESC.C11": 5, "ESC.d1": 3, "ESC.d3": 3, "ESC.d4": 3, "ESC.d5": 3, "ESC.d6": 3}


def barcode_script(barcode, states=(0, 1, 2, 3, 4, 5, 0)):
    """The operator loads one sheet: the cutter scans it, asks the host for its job, and listens again."""
    return {"ESC.d1": list(states), "ESC.d2": [barcode]}


def _listen():
    """Cutters have one port, so each stand-in takes a loopback address of its own."""
    address = "127." + ".".join(str(random.SystemRandom().randrange(100, 255)) for _ in range(3))
    return address, socket.create_server((address, PORT))


class StandInCutter:
    def __init__(self, script=None, usb_root=None, silent=False):
        """With `usb_root`, a folder to be given as OV_DEVICE_ROOT, it is on USB. A `silent` cutter answers nothing."""
        self._script = {key: list(answers) for key, answers in (script or {}).items()}
        self._defaults = {} if silent else _READY
        # Over all connections.
        self.received = b""
        self.commands = []
        self.connections = 0
        self._busy = False
        self._stop, self._stopper = os.pipe()
        self._resources = contextlib.ExitStack()
        if usb_root:
            self.address = "USB"
            self._thread = threading.Thread(target=self._converse, args=[self._plug_in(Path(usb_root))], daemon=True)
        else:
            self.address, listener = _listen()
            self._thread = threading.Thread(target=self._accept, args=[listener], daemon=True)
        self._thread.start()

    def __enter__(self):
        return self

    def __exit__(self, *_):
        self.close()

    def close(self):
        os.close(self._stopper)
        self._thread.join()
        os.close(self._stop)
        self._resources.close()

    def texts(self):
        """The commands so far, such as "M508,254" or "ESC.d1:"."""
        return [command.text for command in self.commands]

    def wait_for(self, text, count=1):
        wait_until(lambda: self.texts().count(text) >= count, f"the command {text}")

    def plot(self):
        """Waits for the connection to end, and tells where the blade went."""
        wait_until(lambda: not self._busy, "the end of the connection")
        return interpret(self.received)

    def _plug_in(self, root):
        cutter_side, host_side = os.openpty()
        for side in (cutter_side, host_side):
            self._resources.callback(os.close, side)
        tty.setraw(host_side)
        for folder in ("sys/class/usbmisc/lp0/device", "dev/usb"):
            (root / folder).mkdir(parents=True)
        (root / "sys/class/usbmisc/lp0/device/ieee1284_id").write_text("MFG:Graphtec;MDL:CE7000;")
        (root / "dev/usb/lp0").symlink_to(os.ttyname(host_side))
        return cutter_side

    def _ready(self, source):
        """False when the stand-in is closed."""
        return self._stop not in select.select([source, self._stop], [], [])[0]

    def _accept(self, listener):
        with listener:
            while self._ready(listener):
                connection, _ = listener.accept()
                self._busy = True
                self.connections += 1
                with connection, contextlib.suppress(ConnectionError):
                    self._converse(connection.fileno())
                self._busy = False

    def _converse(self, line):
        pending = b""
        while self._ready(line) and (piece := os.read(line, 1 << 16)):
            self.received += piece
            commands, pending = split_commands(pending + piece)
            for command in commands:
                self.commands.append(command)
                answer = self._answer_to(command)
                if answer is HANG_UP:
                    return
                if answer is not SILENCE:
                    os.write(line, _spelled(answer, _DIGITS.get(command.name, 6)))

    def _answer_to(self, command):
        for script in (self._script, self._defaults):
            if answers := script.get(command.text) or script.get(command.name):
                return answers.pop(0) if len(answers) > 1 else answers[0]
        return SILENCE


def _spelled(answer, digits):
    if not isinstance(answer, str):
        numbers = answer if isinstance(answer, tuple) else [answer]
        answer = ",".join(f"{number:{digits}d}" for number in numbers)
    return answer.encode() + b"\x03"
