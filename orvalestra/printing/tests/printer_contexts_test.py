"""Printer contexts of system printers, on a CUPS scheduler of the test's own with two queues made from the printer
descriptions of printer-driver-gutenprint, one of them the default: the context that the layout program composes and
saves must read back, by the context file's layout, as the default queue with the papers, sizes and margins of its
PPD's PaperDimension and ImageableArea lines; and the set-up window must switch to the other queue and save its
context."""

import json
import os
import re
import struct
import subprocess
import tempfile
import unittest
from pathlib import Path

from cups_scheduler import CupsScheduler
from data_root import DataRoot
from product import TOOLS
from requirements import require_programs

PROBE = TOOLS / "printer_probe"
MODELS = ["Epson Stylus Pro 9900", "Epson Stylus Photo R2400"]


def counted_text(data, at):
    length = struct.unpack_from("<I", data, at)[0]
    assert 1 <= length <= 512 and data[at + 4 + length - 2:at + 4 + length] == b"\0\0", length
    return data[at + 4:at + 4 + length - 2].decode("utf-16-le"), at + 4 + length


def decode_context_file(data):
    printer, at = counted_text(data, 0)
    port, at = counted_text(data, at)
    length = struct.unpack_from("<I", data, at)[0]
    settings = data[at + 4:at + 4 + length]
    assert len(settings) == length
    size, extra = struct.unpack_from("<HH", settings, 68)
    assert size + extra == length
    name = settings[0:64].decode("utf-16-le").split("\0")[0]
    paper_size, = struct.unpack_from("<h", settings, 78)
    return {"printer": printer, "port": port, "device_name": name, "paper_size": paper_size,
            "options": [o.decode() for o in settings[size:].split(b"\0") if o]}


def ppd_papers(ppd):
    """Each paper of the PPD in hundredths of a millimetre: width, length, left, bottom, right, top."""
    text = ppd.read_text(errors="replace")
    dimensions = dict(re.findall(r'^\*PaperDimension ([^/:]+)[^:]*:\s*"([^"]+)"', text, re.M))
    areas = dict(re.findall(r'^\*ImageableArea ([^/:]+)[^:]*:\s*"([^"]+)"', text, re.M))
    default = re.search(r"^\*DefaultPageSize: (\S+)", text, re.M).group(1)
    papers = {}
    for name, dimension in dimensions.items():
        width, length = map(float, dimension.split())
        left, bottom, right, top = map(float, areas[name].split())
        papers[name] = [round(v * 2540 / 72) for v in (width, length, left, bottom, width - right, length - top)]
    return papers, default


class SystemPrinterContexts(unittest.TestCase):
    def setUp(self):
        require_programs("/usr/sbin/cupsd")
        self.root = self.enterContext(DataRoot())
        folder = Path(self.enterContext(tempfile.TemporaryDirectory(prefix="ov-cups-")))
        self.cups = self.enterContext(CupsScheduler(folder))
        listed = subprocess.run(["/usr/sbin/lpinfo", "-m"], env=self.cups.env, capture_output=True, text=True).stdout
        drivers = []
        for model in MODELS:
            line = next((l for l in listed.splitlines() if "gutenprint" in l and f" {model} - " in l), None)
            self.assertTrue(line, f"printer-driver-gutenprint has no {model}")
            drivers.append(line.split()[0])
        self.queues = ["Studio9900", "DeskR2400"]
        for queue, driver in zip(self.queues, drivers):
            subprocess.run(["/usr/sbin/lpadmin", "-p", queue, "-E", "-v", f"file:///dev/null", "-m", driver],
                           env=self.cups.env, check=True, capture_output=True)
        subprocess.run(["/usr/sbin/lpadmin", "-d", self.queues[1]], env=self.cups.env, check=True)
        # A user's own default queue in ~/.cups would win over the scheduler's.
        self.env = dict(self.root.env, CUPS_SERVER=self.cups.env["CUPS_SERVER"], QT_QPA_PLATFORM="offscreen",
                        HOME=str(self.root.scratch))
        self.store = self.root.scratch / "store.ini"

    def probe(self, *arguments):
        run = subprocess.run([PROBE, "--context", self.store, *arguments], env=self.env, capture_output=True,
                             timeout=120)
        self.assertEqual(run.returncode, 0, run.stderr.decode(errors="replace"))
        return json.loads(run.stdout)

    def check_context(self, context, queue):
        papers, default = ppd_papers(self.cups.home / "ppd" / f"{queue}.ppd")
        self.assertEqual(context["printer"], queue)
        self.assertEqual(context["port"], "file:///dev/null")
        # The queue names its papers in PWG form; their sizes are the PPD's, whatever the names.
        # The queue lists papers of one size once.
        sizes = {tuple(s) for s in context["paper_sizes"]}
        expected = {(round(p[0] / 10), round(p[1] / 10)) for p in papers.values()}

        def near(size, among):
            return any(abs(size[0] - o[0]) + abs(size[1] - o[1]) <= 2 for o in among)

        self.assertEqual([s for s in sizes if not near(s, expected)], [])
        self.assertEqual([s for s in expected if not near(s, sizes)], [])
        # The margins of the default paper, through the device values at the queue's resolution.
        width, length, left, bottom, right, top = papers[default]
        dpi = context["device"][2]
        self.assertGreater(dpi, 0)
        margins = context["margins"]
        self.assertAlmostEqual(margins[0], (left + right) / 2 / 2540, delta=2 / dpi)
        self.assertAlmostEqual(margins[2], top / 2540, delta=2 / dpi)
        self.assertAlmostEqual(margins[3], bottom / 2540, delta=2 / dpi)
        self.assertAlmostEqual(context["device"][6] / dpi, width / 2540, delta=2 / dpi)
        self.assertEqual(context["profile"], str(self.root.path / "color/OrvalestraDefault.icm"))
        saved = decode_context_file((self.root.path / "Contexts" / f"{queue}.context").read_bytes())
        self.assertEqual((saved["printer"], saved["device_name"], saved["port"]), (queue, queue, "file:///dev/null"))
        self.assertGreaterEqual(saved["paper_size"], 1, "a position in the queue's list, from 1")
        self.assertEqual(context["paper_size_id"], saved["paper_size"])
        self.assertIn(f"media={context['paper_names'][saved['paper_size'] - 1]}", saved["options"])
        encoded = (self.root.path / "Contexts" / f"{queue}.context").read_bytes()
        name_bytes = 2 * (len(queue) + 1) + 2 * (len("file:///dev/null") + 1)
        self.assertEqual(context["hex_length"], 2 * (len(encoded) - 12 - name_bytes + 8 + name_bytes))

    def test_the_default_queue_gets_a_context_and_the_set_up_switches_to_the_other(self):
        answer = self.probe()
        self.check_context(answer["context"], self.queues[1])
        self.assertEqual(answer["current"], self.queues[1])
        screenshot = os.environ.get("OV_SCREENSHOTS")
        shot = str(Path(screenshot) / "system_printer_setup.png") if screenshot else ""
        answer = self.probe("--choose", self.queues[0], shot)
        self.assertEqual(answer["context"]["printer"], self.queues[1], "the saved one was taken again")
        self.check_context(answer["chosen"], self.queues[0])
        self.assertEqual(answer["current"], self.queues[0])
        self.assertEqual(answer["saved"], sorted(self.queues))


if __name__ == "__main__":
    unittest.main()
