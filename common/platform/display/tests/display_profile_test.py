"""The display's profiles come from the root window's _ICC_PROFILE properties, which a desktop sets and the probe
sets here, on a virtual display of its own."""

import os
import shutil
import subprocess
import tempfile
import unittest
from pathlib import Path

from product import TOOLS
from requirements import require_programs

PROBE = TOOLS / "display_probe"


def on_display(commands):
    """Runs shell commands on a fresh virtual display, which keeps its properties between clients; returns their
    output."""
    return subprocess.run(["xvfb-run", "-a", "-s", "-screen 0 640x480x24 -noreset", "sh", "-c", commands],
                          capture_output=True, text=True, check=True, timeout=60).stdout


class DisplayProfile(unittest.TestCase):
    def setUp(self):
        require_programs("xvfb-run")
        self.folder = Path(tempfile.mkdtemp())

    def tearDown(self):
        shutil.rmtree(self.folder)

    def file(self, name, data):
        path = self.folder / name
        path.write_bytes(data)
        return path

    def test_each_monitor_has_its_own_property(self):
        # Larger than one read of the property.
        first = bytes(range(256)) * 1100 + b"acsp"
        second = bytes(reversed(range(256))) * 3
        output = on_display(f"{PROBE} set 0 8 {self.file('first', first)}; {PROBE} set 1 8 {self.file('second', second)};"
                            f" {PROBE} 0; {PROBE} 1; {PROBE} 2").split()
        self.assertEqual(output, [first.hex(), second.hex(), "none"])

    def test_without_a_property_or_a_display_there_is_none(self):
        self.assertEqual(on_display(f"{PROBE}").split(), ["none"])
        self.assertEqual(on_display(f"{PROBE} set 0 32 {self.file('items', bytes(12))}; {PROBE}").split(), ["none"],
                         "a property of 32-bit items is no profile")
        self.assertEqual(on_display(f"{PROBE} set 0 8 {self.file('empty', b'')}; {PROBE}").split(), ["none"])
        environment = {key: value for key, value in os.environ.items() if key != "DISPLAY"}
        output = subprocess.run([PROBE], capture_output=True, text=True, check=True, env=environment).stdout
        self.assertEqual(output.split(), ["none"])


if __name__ == "__main__":
    unittest.main()
