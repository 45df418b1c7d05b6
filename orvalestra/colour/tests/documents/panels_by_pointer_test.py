"""The tone graph, a tint's numeric boxes, hue field and swatches, the strip's handles and the round gray-tint pickers
under real presses, drags, drops and keys on a virtual display: knots follow the pointer, stay strictly between their
neighbours and within the graph however far the pointer goes, and are never added at another knot's input; a typed or
dropped tint is CIELAB of the wide RGB space; the strip's handles keep their distance; a press on a picker gives the
tint under it, held within the printer's range."""

import json
import os
import subprocess
import sys
import time
import unittest
from pathlib import Path

import numpy as np

from product import TOOLS
from requirements import require_programs

sys.path.insert(0, str(Path(__file__).resolve().parents[3] / "shell" / "tests"))
from startup_test import Display  # noqa: E402

GALLERY = TOOLS / "tints_gallery"
WIDE_TO_XYZ = np.array([[0.7976748465, 0.1351917082, 0.0313534088], [0.2880402025, 0.7118741325, 0.0000856651],
                        [0, 0, 0.8252114389]])
WIDE_WHITE = np.float32([0.96422, 1.0, 0.825211]).astype(float)


def tint_lab(rgb):
    """An 8-bit tint as the high byte of a 16-bit channel of the wide RGB space, in CIELAB."""
    t = (np.array(rgb, float) * 256 / 65535) @ WIDE_TO_XYZ.T / WIDE_WHITE
    f = np.where(t > 216 / 24389, np.cbrt(t), (24389 / 27 * t + 16) / 116)
    return np.array([116 * f[1] - 16, 500 * (f[0] - f[1]), 200 * (f[1] - f[2])])


class Panel:
    """A panel of the gallery on the display, asked over its standard input."""

    def __init__(self, display, kind):
        self.display = display
        self.program = subprocess.Popen([GALLERY, kind], stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True,
                                        env=display.env(dict(os.environ, PATH="/usr/bin:/bin")),
                                        stderr=subprocess.DEVNULL)
        deadline = time.monotonic() + 30
        while not display.windows(f"^{kind}$"):
            if time.monotonic() > deadline:
                self.program.kill()
                raise AssertionError(f"the {kind} panel did not show")
            time.sleep(0.1)
        [(self.window, _)] = display.windows(f"^{kind}$")
        # The window takes the keys; without a window manager it is given the focus.
        self.xdotool("windowfocus", "--sync", self.window)

    def ask(self, question):
        self.program.stdin.write(question + "\n")
        self.program.stdin.flush()
        return json.loads(self.program.stdout.readline())["answer"]

    def xdotool(self, *arguments):
        result = self.display.run("xdotool", *map(str, arguments))
        assert result.returncode == 0, result.stderr
        time.sleep(0.05)

    def point(self, x, y):
        self.xdotool("mousemove", "--sync", round(x), round(y))

    def drag(self, start, end, steps=12):
        self.point(*start)
        self.xdotool("mousedown", 1)
        for i in range(1, steps + 1):
            self.point(start[0] + (end[0] - start[0]) * i / steps, start[1] + (end[1] - start[1]) * i / steps)
        self.xdotool("mouseup", 1)

    def click(self, x, y):
        self.point(x, y)
        self.xdotool("click", 1)

    def close(self):
        self.ask("state")
        self.program.stdin.write("quit\n")
        self.program.stdin.close()
        self.program.wait(timeout=30)
        self.program.stdout.close()


class PanelsByPointer(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        if not GALLERY.exists():
            raise unittest.SkipTest("this build has no layout program")
        require_programs("Xvfb", "xdotool", "xprop")
        cls.display = Display()
        cls.addClassCleanup(cls.display.close)

    def panel(self, kind):
        panel = Panel(self.display, kind)
        self.addCleanup(panel.close)
        return panel

    def test_knots_follow_the_pointer_and_keep_their_order(self):
        panel = self.panel("tones")
        left, top, width, height = panel.ask("where graph")
        pixel = lambda x, y: (left + x * width, top + (1 - y) * height)
        knots = lambda: [tuple(knot) for knot in panel.ask("state")["knots"]]
        self.assertEqual(len(knots()), 4)
        step = 1 / min(width, height)

        # The second knot, dragged to where the pointer lets go.
        panel.drag(pixel(0.3, 0.42), pixel(0.5, 0.6))
        moved = knots()
        self.assertEqual(len(moved), 4)
        np.testing.assert_allclose(moved[1], (0.5, 0.6), atol=1.5 * step)

        # The third, dragged far past the graph's corner, stays inside it and right of its neighbour; the ends stay.
        panel.drag(pixel(0.7, 0.8), (left + width + 60, top - 60))
        held = knots()
        self.assertEqual((held[0], held[-1]), ((0, 0), (1, 1)))
        self.assertGreater(held[2][0], held[1][0])
        self.assertLess(held[2][0], 1)
        self.assertTrue(0 <= held[2][1] <= 1)

        # A press away from every knot adds one there; one at a knot's input, far below it, adds none.
        before = knots()
        panel.click(*pixel(0.85, 0.15))
        added = knots()
        self.assertEqual(len(added), len(before) + 1)
        [new] = [knot for knot in added if knot not in before]
        np.testing.assert_allclose(new, (0.85, 0.15), atol=1.5 * step)
        panel.click(left + added[1][0] * width, top + height * 0.98)
        self.assertEqual(knots(), added)

        # The new knot dragged left, low under its neighbour, stops right of the neighbour's input.
        panel.drag(pixel(*new), pixel(0.2, 0.15))
        crossed = knots()
        self.assertEqual(len(crossed), len(added))
        self.assertTrue(all(a[0] < b[0] for a, b in zip(crossed, crossed[1:])), crossed)
        self.assertLessEqual(crossed[2][0] - crossed[1][0], 2 * step, crossed)

    def test_a_typed_tint_is_cielab_of_the_wide_rgb_space_and_split_off_gives_it_twice(self):
        panel = self.panel("wide")
        typed = [180, 150, 120]
        for name, value in zip(("shadow-red", "shadow-green", "shadow-blue"), typed):
            x, y, width, height = panel.ask(f"where {name}")
            panel.click(x + width / 3, y + height / 2)
            panel.xdotool("key", "ctrl+a")
            panel.xdotool("type", "--delay", 30, str(value))
            panel.xdotool("key", "Tab")
        state = panel.ask("state")
        np.testing.assert_allclose(state["tints"][:3], tint_lab(typed), atol=2e-4)
        self.assertTrue(state["split"])

        x, y, width, height = panel.ask("where split")
        panel.click(x + 8, y + height / 2)
        state = panel.ask("state")
        self.assertFalse(state["split"])
        self.assertEqual(state["tints"][3:], state["tints"][:3])
        self.assertEqual(state["blend"], 50)

    def test_a_drag_on_a_tints_hue_field_picks_hue_and_saturation_and_a_dropped_swatch_gives_its_colour(self):
        panel = self.panel("wide")
        x, y, width, height = panel.ask("where shadow-field")
        for fx, fy in ((0.25, 0.3), (0.8, 0.7)):
            panel.drag((x + width / 2, y + height / 2), (x + fx * width, y + fy * height))
            state = panel.ask("state")
            # The left edge is hue 360, the top saturation 255; the frame takes a pixel or two.
            self.assertAlmostEqual(state["shadow-hue"], 360 - fx * 360, delta=5)
            self.assertAlmostEqual(state["shadow-saturation"], 255 - fy * 255, delta=5)
        # Far past the field, the pick stays within its ranges.
        panel.drag((x + width / 2, y + height / 2), (x + width + 80, y + height + 80))
        state = panel.ask("state")
        self.assertTrue(0 <= state["shadow-hue"] <= 360 and 0 <= state["shadow-saturation"] <= 255, state)

        highlight = panel.ask("state")["highlight-rgb"]
        self.assertNotEqual(panel.ask("state")["shadow-rgb"], highlight)
        sx, sy, sw, sh = panel.ask("where highlight-swatch")
        tx, ty, tw, th = panel.ask("where shadow-swatch")
        panel.drag((sx + sw / 2, sy + sh / 2), (tx + tw / 2, ty + th / 2), steps=20)
        state = panel.ask("state")
        self.assertEqual(state["shadow-rgb"], highlight)
        np.testing.assert_allclose(state["tints"][:3], tint_lab(highlight), atol=2e-4)

    def test_the_strips_handles_follow_a_drag_and_keep_their_distance(self):
        panel = self.panel("narrow")
        x, y, width, height = panel.ask("where strip")
        state = panel.ask("state")
        self.assertEqual(state["ranges"], 3)
        (x1, y1), (x2, y2) = state["handles"]
        np.testing.assert_allclose(state["limits"], (0.3, 0.72), atol=1e-6)
        # Down by 30 pixels of the strip's height.
        panel.drag((x1, y1), (x1, y1 + 30))
        moved = panel.ask("state")
        self.assertAlmostEqual(moved["limits"][0], 0.3 + 30 / height, delta=1.5 / height)
        self.assertAlmostEqual(moved["limits"][1], 0.72, delta=1e-6)
        # Past the other handle, each stops 17 pixels short of it.
        (x1, y1), (x2, y2) = moved["handles"]
        panel.drag((x1, y1), (x1, y2 + 60))
        pushed = panel.ask("state")
        self.assertAlmostEqual(pushed["limits"][1] - pushed["limits"][0], 17 / height, delta=1.5 / height)
        (x1, y1), (x2, y2) = pushed["handles"]
        panel.drag((x2, y2 + 3), (x2, y + 5))
        pulled = panel.ask("state")
        self.assertAlmostEqual(pulled["limits"][1] - pulled["limits"][0], 17 / height, delta=1.5 / height)
        self.assertAlmostEqual(pulled["limits"][0], pushed["limits"][0], delta=1e-6)

    def test_a_press_on_a_picker_gives_the_tint_under_it_within_the_printers_range(self):
        panel = self.panel("picker")
        for name, right_edge in (("narrow", 100), ("wide", 124)):
            with self.subTest(name):
                x, y, width, height = panel.ask(f"where {name}")
                side = min(width, height)
                square_left, square_top = x + (width - side) // 2, y + (height - side) // 2
                index = 0 if name == "narrow" else 1
                panel.click(square_left + side / 2, square_top + side / 2)
                self.assertEqual(panel.ask("state")["ab"][index], [50, 50])
                # At the disc's right edge the narrow range stops at 100; the wide one reaches further.
                panel.click(square_left + side - 1, square_top + side / 2)
                self.assertEqual(panel.ask("state")["ab"][index], [right_edge, 50])


if __name__ == "__main__":
    unittest.main()
