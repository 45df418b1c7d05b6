"""The templates editor in the real layout program on a virtual display at 100 % and at 200 %, opened from its Edit menu
and used with the pointer and the keys through xdotool: its controls found through the accessibility bus, the
template and the chain where the screen shows them. Then the window tests of a linked template laid out and of a page
shuffled, on a display of their own at both scales. Both write their screenshots into the build folder."""

import json
import os
import shutil
import subprocess
import sys
import time
import unittest
from pathlib import Path

import numpy as np
from PIL import Image

from accessibility import AccessibilityBus
from data_root import DataRoot
from picture_files import write_psd, write_tiff
from product import BUILD, PRODUCT, TOOLS, wait_until
from requirements import require_programs

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "shell" / "tests"))
from startup_test import MAIN_WINDOW, Display  # noqa: E402

EDITOR = "Templates Editor"
SCREENSHOTS = BUILD / "screenshots"
# The plain rectangle of a template without a background: its pen, and the solid ground of the chain view.
TEMPLATE_EDGE, CHAIN_GROUND = (128, 0, 0), (192, 192, 192)
# The chain "Sets" of Poster twice, as the Links tab writes it.
SETS = ('<!DOCTYPE plist>\n<plist version="1">\n <dict>\n  <key>Name_0</key>\n  <string>Poster</string>\n'
        '  <key>Name_1</key>\n  <string>Poster</string>\n </dict>\n</plist>\n')
# The background picture's stripes and the border's ring, colours of no control.
STRIPES, RING = ((20, 150, 140), (230, 140, 20)), (200, 0, 160)


def near(pixels, colour, tolerance=12):
    return np.abs(pixels.astype(int) - colour).max(axis=-1) <= tolerance


class TemplatesEditorOnScreen(unittest.TestCase):
    """Each test runs at both scales, each scale in a program of its own on a data root with Poster, an 8 x 6 inch
    template with frames of 2 x 2 inches at (0, 1) and (4, 0)."""

    def setUp(self):
        require_programs("Xvfb", "xdotool", "xprop")
        SCREENSHOTS.mkdir(parents=True, exist_ok=True)
        # What a scale's program needs ends, last first, before the next scale starts.
        self.cleanups, self.display = [], None

    def probe(self, request):
        done = subprocess.run([TOOLS / "template_probe"], input=json.dumps(request) + "\n", capture_output=True,
                              text=True, env=dict(self.root.env, QT_QPA_PLATFORM="offscreen"), check=True)
        return json.loads(done.stdout.splitlines()[-1])

    def write_template(self, name, record):
        self.assertEqual(self.probe({"op": "write", "path": str(self.templates / f"{name}.xml"),
                                     "record": record})["result"], 0)

    def saved_frames(self, name):
        read = self.probe({"op": "read", "path": str(self.templates / f"{name}.xml")})
        self.assertEqual(read["result"], 1, name)
        return read["record"]["frames"]

    def open_editor(self, scale, prepare):
        """The program started at `scale`, once `prepare` has written what it needs, and its editor opened by the Edit
        menu's keys; all of it ends with the subtest."""
        self.scale = scale
        self.root = DataRoot()
        self.cleanups.append(self.root.close)
        self.root.install_printer("Epson9900", "epson9900")
        self.templates = self.root.path / "templates"
        self.templates.mkdir(parents=True, exist_ok=True)
        self.linked = self.root.path / "linked"
        self.write_template("Poster", {"width": 8, "height": 6, "frames": [
            {"x": 0, "y": 1, "width": 2, "height": 2}, {"x": 4, "y": 0, "width": 2, "height": 2}]})
        if prepare:
            prepare()
        # The screen at 200 % has room for the editor's view of at least 640 x 640.
        self.display = Display("1920x1080" if scale == 1 else "3200x2000")
        self.cleanups.append(self.display.close)
        buses = self.root.scratch / "buses"
        buses.mkdir()
        self.bus = AccessibilityBus(buses, self.display.name)
        self.cleanups.append(self.bus.close)
        program = subprocess.Popen([PRODUCT / "Orvalestra"],
                                   env=dict(self.bus.env(self.display.env(self.root.env)), QT_SCALE_FACTOR=str(scale)),
                                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.program = program
        self.cleanups.append(lambda: program.poll() is None and (program.kill(), program.wait()))
        self.window = wait_until(lambda: [w for w, t in self.display.windows(MAIN_WINDOW) if t == MAIN_WINDOW],
                                 "the window")[0]
        wait_until(lambda: not self.display.splash_shows(), "the end of the splash screen")
        self.display.key(self.window, "alt+e")
        wait_until(self.display.drop_down_menus, "the Edit menu", seconds=15)
        self.display.run("xdotool", "key", "t")
        self.editor = wait_until(lambda: [w for w, t in self.display.windows(EDITOR) if t == EDITOR], "the editor")[0]
        _, _, width, height = self.display.geometry(self.editor)
        self.assertGreaterEqual(min(width, height), 640 * scale, (width, height))
        self.find("list item", "Poster")

    def each_scale(self, walk, prepare=None):
        for scale in (1, 2):
            with self.subTest(scale=scale):
                try:
                    self.open_editor(scale, prepare)
                    walk()
                    # Escape closes the editor, and the program ends as it should.
                    self.display.key(self.editor, "Escape")
                    wait_until(lambda: not self.display.windows(EDITOR), "the editor to close", seconds=15)
                    self.display.key(self.window, "ctrl+q")
                    self.assertEqual(self.program.wait(timeout=20), 0)
                except BaseException:
                    # What the screen showed when the walk went wrong.
                    if self.display:
                        self.shot(f"failed-{self._testMethodName}")
                    raise
                finally:
                    while self.cleanups:
                        self.cleanups.pop()()
                    self.display = None

    def find(self, role, name):
        return self.bus.find(EDITOR, role, name, seconds=20)

    def centre(self, node):
        """A control's middle in the screen's pixels; the bus gives Qt's, which the scale multiplies."""
        x, y, width, height = self.bus.extents(node)
        return (x + width // 2) * self.scale, (y + height // 2) * self.scale

    def box(self, node):
        return tuple(v * self.scale for v in self.bus.extents(node))

    def xdotool(self, *words):
        done = self.display.run("xdotool", *map(str, words))
        self.assertEqual(done.returncode, 0, done.stderr)

    def click_at(self, point):
        self.xdotool("mousemove", "--sync", *point, "click", "1")

    def click(self, role, name):
        self.click_at(self.centre(self.find(role, name)))

    def type_into(self, role, name, text):
        field = self.find(role, name)
        self.click_at(self.centre(field))
        self.xdotool("key", "ctrl+a")
        self.xdotool("type", "--delay", "30", text)
        wait_until(lambda: self.bus.text(field) == text, f"{text!r} in the field {name!r}", seconds=10)

    def drag(self, start, end):
        """The first button pressed at `start`, moved in steps and let go at `end`, in one run of xdotool."""
        steps = ["mousemove", "--sync", *start, "mousedown", "1"]
        for step in (1, 2, 4, 8, 12, 16, 20):
            steps += ["sleep", "0.05", "mousemove",
                      *(round(a + (b - a) * step / 20) for a, b in zip(start, end))]
        self.xdotool(*steps, "sleep", "0.2", "mouseup", "1")

    def popup_shows(self):
        found = self.display.run("xdotool", "search", "--onlyvisible", "--class", "").stdout.split()
        kinds = [self.display.run("xprop", "-id", w, "_NET_WM_WINDOW_TYPE").stdout for w in found]
        return any(kind in text for text in kinds for kind in ("_DROPDOWN_MENU", "_POPUP_MENU", "_COMBO"))

    def choose(self, role, name, keys):
        """Opens a menu or a list by its button and picks an entry by the keys."""
        self.click(role, name)
        wait_until(self.popup_shows, f"the list of {name!r}", seconds=10)
        self.xdotool("key", "--delay", "60", *keys)
        wait_until(lambda: not self.popup_shows(), f"the list of {name!r} to close", seconds=10)

    def shot(self, name):
        time.sleep(0.3)
        suffix = "" if self.scale == 1 else f"-{self.scale}x"
        Image.fromarray(self.display.screenshot()).save(SCREENSHOTS / f"{name}{suffix}.png")

    def inside(self, node):
        x, y, width, height = self.box(node)
        return self.display.screenshot()[y:y + height, x:x + width], (x, y)

    def template_place(self):
        """Where the view draws the template without a background: its corner and its pixels an inch, from its
        edge's pen, which lies across the edge, a pixel of Qt on either side."""
        view = self.find("filler", "Template")
        pixels, (left, top) = self.inside(view)
        rows, columns = np.nonzero(near(pixels, TEMPLATE_EDGE, 20))
        self.assertGreater(rows.size, 100, "the template's edge is not in the view")
        inch = (columns.max() - columns.min() + 1 - 2 * self.scale) / 8
        return (left + columns.min() + self.scale, top + rows.min() + self.scale), inch

    def chain_boxes(self):
        """The middles of the chain's boxes, top to bottom, from what is drawn on the chain view's ground; None while
        the view does not show."""
        pixels, (left, top) = self.inside(self.find("filler", "Linked template"))
        ground = near(pixels, CHAIN_GROUND, 2)
        rows, columns = np.nonzero(ground)
        if rows.size == 0:
            return None
        pixels = pixels[rows.min():rows.max() + 1, columns.min():columns.max() + 1]
        left, top = left + columns.min(), top + rows.min()
        # A box's rows reach from its left side to its right; the arrows between them are narrow.
        marks = ~near(pixels, CHAIN_GROUND, 2)
        columns = np.arange(marks.shape[1])
        span = np.where(marks, columns, -1).max(axis=1) - np.where(marks, columns, marks.shape[1]).min(axis=1)
        drawn = np.nonzero(span > 100 * self.scale)[0]
        boxes, start = [], None
        for row, previous in zip(drawn, [None, *drawn[:-1]]):
            if previous is None or row > previous + 1:
                if start is not None:
                    boxes.append((start, previous))
                start = row
        if start is not None:
            boxes.append((start, drawn[-1]))
        middles = []
        for first, last in boxes:
            marked = np.nonzero(marks[first:last + 1].any(axis=0))[0]
            middles.append((left + (marked.min() + marked.max()) // 2, top + (first + last) // 2))
        return middles

    def wait_for_boxes(self, count):
        # The pointer, away from the chain, is not taken for a box.
        self.xdotool("mousemove", "--sync", 0, 0)
        try:
            wait_until(lambda: (boxes := self.chain_boxes()) is not None and len(boxes) == count,
                       f"{count} boxes in the chain", seconds=10)
        except TimeoutError:
            self.fail(f"the chain shows {len(self.chain_boxes() or [])} boxes, not {count}")
        return self.chain_boxes()

    def test_a_new_template_takes_a_preset_and_a_typed_frame_in_a_group_and_is_saved_and_deleted(self):
        def walk():
            self.click("push button", "New")
            self.assertEqual(self.bus.text(self.find("text", "Name:")), "User Defined")
            self.type_into("text", "Name:", "Cards")
            self.click("page tab", "Frame")
            self.choose("combo box", "Same image for all frames", ["Down", "Down", "Return"])
            self.find("combo box", "Group 0")
            self.click("button menu", "Size")
            wait_until(self.popup_shows, "the size menu", seconds=10)
            self.shot("templates-editor-sizes")
            # The first preset, 8 x 10 inches.
            self.xdotool("key", "--delay", "60", "Down", "Return")
            wait_until(lambda: self.bus.text(self.find("text", "Width:")) == "8.000", "the preset's width", 10)
            self.assertEqual(self.bus.text(self.find("text", "Height:")), "10.000")
            self.click("push button", "Add Frame")
            # Typed, with a gutter: with no room beside the first, it stands below it, the gutter apart.
            for field, text in (("Width:", "2"), ("Height:", "3"), ("Gutter X:", "0"), ("Gutter Y:", "0.25")):
                self.type_into("text", field, text)
            self.click("push button", "Add Frame")
            wait_until(lambda: self.bus.text(self.find("text", "Y:")) == "10.250", "the second frame", seconds=10)
            self.shot("templates-editor-new-frames")

            self.click("page tab", "Template")
            self.click("push button", "Save")
            self.find("list item", "Cards")
            frames = self.saved_frames("Cards")
            self.assertEqual(sorted((f["x"], f["y"], f["width"], f["height"], f["groupReference"]) for f in frames),
                             [(0, 0, 8, 10, 2), (0, 10.25, 2, 3, 2)])
            self.assertEqual(frames[0]["frameColor"], frames[1]["frameColor"], "one group, one colour")
            self.click("list item", "Cards")
            self.click("push button", "Delete")
            wait_until(lambda: not self.bus.showing(EDITOR, "list item", "Cards"), "the entry to go", seconds=10)
            self.assertFalse((self.templates / "Cards.xml").exists())

        self.each_scale(walk)

    def test_a_frame_dragged_into_another_stops_at_its_edge_and_is_saved_there(self):
        def walk():
            self.click("list item", "Poster")
            self.assertEqual(self.bus.text(self.find("text", "Name:")), "Poster.xml")
            (left, top), inch = wait_until(self.template_place, "the template in the view", seconds=10)
            self.shot("templates-editor-poster")
            # Taken by its middle to (2.2, 1), where it would reach 0.2 inch into the frame at (4, 0): it stops at
            # that frame's left edge.
            at = lambda x, y: (round(left + x * inch), round(top + y * inch))  # noqa: E731
            self.drag(at(1, 2), at(3.2, 2))
            self.click("page tab", "Frame")
            wait_until(lambda: self.bus.text(self.find("text", "X:")) == "2.00", "the frame at its neighbour's edge",
                       seconds=10)
            self.assertEqual(self.bus.text(self.find("text", "Y:")), "1.00")
            self.shot("templates-editor-dragged")
            self.click("page tab", "Template")
            self.click("push button", "Save")
            wait_until(lambda: sorted((f["x"], f["y"]) for f in self.saved_frames("Poster")) == [(2, 1), (4, 0)],
                       "the frames saved where they stand", seconds=10)

        self.each_scale(walk)

    def write_framed(self):
        """Framed: a template whose background is a picture of stripes, with a frame that has a border of a ring."""
        stripes = np.zeros((120, 160, 3), np.uint8)
        stripes[:] = STRIPES[0]
        stripes[(np.arange(120) // 15) % 2 == 1] = STRIPES[1]
        picture = write_tiff(self.root.scratch / "wall.tif", stripes, dpi=20)
        ring = np.full((90, 90, 3), 255, np.uint8)
        ring[:12], ring[-12:], ring[:, :12], ring[:, -12:] = RING, RING, RING, RING
        border = self.root.scratch / "border.psd"
        write_psd(border, ring, 3)
        self.write_template("Framed", {
            "width": 8, "height": 6, "hasBackground": True,
            "background": {"type": 2, "alpha": 255, "imagePath": str(picture)},
            "frames": [{"x": 1, "y": 1, "width": 2, "height": 2, "borderImageName": str(border)},
                       {"x": 4, "y": 2, "width": 3, "height": 3}]})

    def test_a_background_picture_and_a_frames_border_show_in_the_view(self):
        def walk():
            self.click("list item", "Framed")
            view = self.find("filler", "Template")

            def shown():
                pixels, _ = self.inside(view)
                area = self.scale ** 2
                return all(near(pixels, colour, 30).sum() > 2000 * area for colour in STRIPES) and \
                    near(pixels, RING, 30).sum() > 500 * area

            try:
                wait_until(shown, "the background picture and the border in the view", seconds=20)
            finally:
                self.shot("templates-editor-background-border")

        self.each_scale(walk, prepare=self.write_framed)

    def test_poster_dragged_into_the_chain_twice_is_saved_reopened_by_its_base_name_and_dragged_back_out(self):
        def walk():
            self.click("page tab", "Links")
            chain = self.find("filler", "Linked template")
            self.assertEqual(self.wait_for_boxes(0), [])
            for dragged in (1, 2):
                self.drag(self.centre(self.find("list item", "Poster")), self.centre(chain))
                self.wait_for_boxes(dragged)
            self.type_into("text", "Name:", "Sets")
            self.click("push button", "Save")
            wait_until(lambda: (self.linked / "Sets.xml").exists(), "the chain saved", seconds=10)
            self.assertEqual((self.linked / "Sets.xml").read_text(), SETS)
            self.find("list item", "Sets")
            self.shot("templates-editor-chain")

            # Emptied, then reopened from its entry, which is its base name; saved again, it is the same file.
            self.click("push button", "New")
            self.wait_for_boxes(0)
            self.assertEqual(self.bus.text(self.find("text", "Name:")), "New Linked Template")
            self.click("list item", "Sets")
            self.wait_for_boxes(2)
            self.assertEqual(self.bus.text(self.find("text", "Name:")), "Sets")
            (self.linked / "Sets.xml").unlink()
            self.click("push button", "Save")
            wait_until(lambda: (self.linked / "Sets.xml").exists(), "the chain saved again", seconds=10)
            self.assertEqual((self.linked / "Sets.xml").read_text(), SETS)

            # The second box, dragged onto the templates list, leaves one in the chain and the list as it was.
            second = self.wait_for_boxes(2)[1]
            self.drag(second, self.centre(self.find("panel", "Templates")))
            self.wait_for_boxes(1)
            self.assertEqual(len(self.bus.showing(EDITOR, "list item", "Poster")), 1)
            self.shot("templates-editor-unlinked")
            self.click("push button", "Save")
            wait_until(lambda: "Name_1" not in (self.linked / "Sets.xml").read_text(), "the shorter chain saved", 10)
            self.assertEqual((self.linked / "Sets.xml").read_text(), SETS.replace(
                "  <key>Name_1</key>\n  <string>Poster</string>\n", ""))

        self.each_scale(walk)


class TemplatesWindowOnScreen(unittest.TestCase):
    def test_a_linked_template_and_a_shuffle_take_real_input_at_100_and_200_percent(self):
        for program in ("xvfb-run", "xdotool"):
            self.assertTrue(shutil.which(program), f"{program} is not installed (scripts/bootstrap tests installs it)")
        SCREENSHOTS.mkdir(parents=True, exist_ok=True)
        for scale, screen in ((1, "1920x1080"), (2, "3200x2000")):
            with self.subTest(scale=scale):
                environment = dict(os.environ, OV_TEST_PLATFORM="xcb", OV_SCREENSHOTS=str(SCREENSHOTS),
                                   QT_SCALE_FACTOR=str(scale))
                done = subprocess.run(
                    ["xvfb-run", "-a", "-s", f"-screen 0 {screen}x24", str(TOOLS / "ov_qt_tests"),
                     "--gtest_filter=TemplatesOnScreen.*", "--gtest_brief=1"],
                    env=environment, capture_output=True, text=True, timeout=600)
                sys.stdout.write(done.stdout[-4000:])
                self.assertEqual(done.returncode, 0, done.stdout[-4000:] + done.stderr[-2000:])
                self.assertNotIn("SKIPPED", done.stdout, "the window tests skipped on the display")


if __name__ == "__main__":
    unittest.main()
