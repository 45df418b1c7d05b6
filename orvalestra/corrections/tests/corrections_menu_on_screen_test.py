"""The region menu's "Correct" in the real layout program on a virtual display whose monitor profile is a wide-gamut
one, driven by xdotool, on an RGB and a CMYK printer profile, with a picture whose embedded profile applies: a knot of
the master curve dragged, a cast slider released and a black point typed. The after pane at 100 % shows the picture
as numpy's corrections and LittleCMS make it print, as the monitor shows the printer's colours, whether the window
holds the picture in memory or in its work file. Toning switched on changes the pane and off again brings it back;
sharpening switched on sharpens it. A colour picked in the after pane checks the hue radio, and shows the wheel's
pastel colours or not, as the pick's ink amounts classify; zoomed in, the wheel over the after pane scrolls it, and
the before pane follows as far, its scroll bar with it. Closed, the window gives the region its set: the job carries
it in its 23 correction lines, and the page printed by the Print button through the real server, scheduler, engine
and gateway, one dot a pixel, shows what the pane showed. A gathering cancelled leaves the region's set as it was."""

import os
import subprocess
import sys
import time
import unittest
from pathlib import Path

import numpy as np
from PIL import Image

from picture_files import write_tiff
from printing import PRINTER, Studio, read_tiff
from product import PRODUCT, TOOLS, wait_until
from requirements import require_programs

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "shell" / "tests"))
sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "contours" / "tests"))
sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "printing" / "tests"))
import contouring_menu_on_screen_test as contouring  # noqa: E402
from picture_kinds_print_test import RELATIVE, littlecms  # noqa: E402
from screen_colours import DISPLAY_FLARE_POWER, MEAN_DELTA_E, TAIL_DELTA_E, unit  # noqa: E402
from startup_test import MAIN_WINDOW, Display  # noqa: E402

# The monitor, as a desktop names it on the root window: wider than the picture's own space.
MONITOR = "AdobeRGB1998.icc"
SOURCE_PROFILE = "sRGB Color Space Profile.icm"
PRINTER_PROFILES = {"rgb_printer.icm": "Test RGB Printer", "cmyk_printer.icm": "Test CMYK Printer"}
# At the printer's 360 dpi the picture prints one dot a pixel.
WIDTH, HEIGHT, DPI = 400, 300, 360
# The region's shadow point of 50 veils the source's device values by 2 % under the perceptual intent, as the engine
# and the previews combine their chains: (value + k) / (1 + k) with k = amount / (1 - amount).
VEIL = 0.02 / (1 - 0.02)
# The keywords of a region's correction set in a job, in the order they are written.
CORRECTION_LINES = ["CLRSAT", "REDCOLORDATA", "GREENCOLORDATA", "BLUECOLORDATA", "REDPASTELDATA", "GREENPASTELDATA",
                    "BLUEPASTELDATA"] + [f"{kind}{curve}KNOTS" for curve in ("GRAD", "RED", "GREEN", "BLUE", "BLACK")
                                         for kind in ("NUM", "X", "Y")] + ["MODE"]
SHIM = TOOLS / "meminfo_shim.so"
# Printer profile, and whether the window holds the picture in its work file.
CASES = [("rgb_printer.icm", False), ("cmyk_printer.icm", True)]
# Where the Toolset is moved, and its controls there: the red hue's radio, the handle of the first cast slider and
# the master's black point field, from the Toolset's corner; the side panel's tool selector on the screen.
TOOLSET_AT = (60, 80)
RED_HUE, CAST_HANDLE, BLACK_FIELD = (247, 135), (176, 330), (68, 141)
# The check box of the global tint's and of the sharpening's group, at the same place on their pages.
GROUP_SWITCH = (38, 31)
TOOLS_SELECTOR = (1738, 119)
# The picture's pixel picked in the after pane, where it is a strong green, clear of any tie between hues; the
# hue radios' places from the Toolset's corner, in slot order (blue, cyan, green, yellow, red, magenta).
PICKED = (24, 24)
HUE_RADIOS = [(90, 200), (86, 134), (80, 68), (246, 68), (246, 134), (246, 200)]
# A point of the colour wheel's red, five sixths out to its rim: saturated on the wheel for all colours, at half
# that on the pastel one.
WHEEL_RED = (225, 135)
# The side panel's zoom-in button; seven steps of 1.25 make the picture larger than either pane both ways.
ZOOM_IN, ZOOM_STEPS, ZOOMED_TITLE = (1597, 85), 7, "Corrections -- Zoom 476%"
# The parts of the two panes that stay clear of their scroll bars, of the Toolset over the before pane and of the
# picture's edges at that zoom: left, top, right, bottom.
PANES = {"before": (440, 120, 770, 940), "after": (850, 120, 1530, 940)}
# The columns of the two panes' vertical scroll bars.
SCROLL_BARS = {"before": 788, "after": 1545}


def smooth_picture():
    """Hues and lightness changing slowly across and down, with a fine ripple for the sharpening to show."""
    y, x = np.mgrid[0:HEIGHT, 0:WIDTH].astype(np.float64)
    ripple = 6 * np.sin(x / 2.5) * np.sin(y / 3.1)
    planes = np.stack([40 + 170 * x / (WIDTH - 1), 200 - 150 * y / (HEIGHT - 1),
                       60 + 90 * (x + y) / (WIDTH + HEIGHT - 2)], axis=-1)
    return (planes + ripple[..., None]).round().astype(np.uint8)


def picture_box(screen, left, top, right, bottom):
    """Where a picture of WIDTH x HEIGHT stands in a part of the screen, against the part's background at its top
    left corner; None before it shows."""
    part = screen[top:bottom, left:right].astype(int)
    shown = np.abs(part - part[4, 4]).max(axis=-1) > 12
    rows = np.flatnonzero(shown.sum(axis=1) > WIDTH // 2)
    columns = np.flatnonzero(shown.sum(axis=0) > HEIGHT // 2)
    if not rows.size or not columns.size:
        return None
    return top + rows[0], left + columns[0], rows.size, columns.size


def correction_lines(job):
    """The correction set's lines of the job's only picture: keyword and values, in the job's order."""
    found = []
    for line in job.splitlines():
        keyword, colon, values = line.partition(":")
        if colon and keyword in CORRECTION_LINES:
            found.append((keyword, [float(value) for value in values.split()]))
    return found


def natural_spline(x, y, at):
    """The natural cubic spline through the knots (no bend at the ends), at the positions `at`, continuing its first
    and last pieces beyond the knots."""
    x, y = np.asarray(x, float), np.asarray(y, float)
    n, h = len(x), np.diff(x)
    bends = np.zeros(n)
    if n > 2:
        system = np.zeros((n - 2, n - 2))
        for i in range(n - 2):
            system[i, i] = 2 * (h[i] + h[i + 1])
            if i:
                system[i, i - 1] = h[i]
            if i < n - 3:
                system[i, i + 1] = h[i + 1]
        slopes = np.diff(y) / h
        bends[1:-1] = np.linalg.solve(system, 6 * np.diff(slopes))
    piece = np.clip(np.searchsorted(x, at, side="right") - 1, 0, n - 2)
    low, width = x[piece], h[piece]
    a, b = (x[piece + 1] - at) / width, (at - low) / width
    return a * y[piece] + b * y[piece + 1] + ((a ** 3 - a) * bends[piece] + (b ** 3 - b) * bends[piece + 1]) * \
        width ** 2 / 6


def tone_curve(x, y, ink):
    """A tone curve on amounts of ink, 0 to 65535: the spline through its knots and, beyond its first and last knot,
    rising or falling a level a level, as the curve between them does."""
    full = 65535
    x0, x1, y0, y1 = x[0] * full, x[-1] * full, y[0] * full, y[-1] * full
    slope = 1 if y1 > y0 else -1
    inside = natural_spline(x, y, np.clip(ink, x0, x1) / full) * full
    return np.clip(np.where(ink < x0, y0 + slope * (ink - x0), np.where(ink > x1, y1 + slope * (ink - x1), inside))
                   .round(), 0, full)


def corrected(rgb, lines):
    """16-bit RGB samples through the job's correction set: the curves on their amounts of ink (the master after the
    channel's own), the cast in proportion to the six hues and more so in light colours up to the master
    curve's white, then the saturation about the luminance."""
    full = 65535.0
    set_ = dict(lines)
    curves = {name: (set_[f"X{name}KNOTS"], set_[f"Y{name}KNOTS"]) for name in ("GRAD", "RED", "GREEN", "BLUE")}
    ink = np.stack([tone_curve(*curves["GRAD"], tone_curve(*curves[name], full - rgb[..., c]))
                    for c, name in enumerate(("RED", "GREEN", "BLUE"))], axis=-1)
    cast = [set_[f"{name}COLORDATA"] for name in ("RED", "GREEN", "BLUE")]
    pastel = [set_[f"{name}PASTELDATA"] for name in ("RED", "GREEN", "BLUE")]
    white = curves["GRAD"][1][-1] * full
    a, b, c = ink[..., 1] - ink[..., 0], ink[..., 2] - ink[..., 1], ink[..., 0] - ink[..., 2]
    hues = [np.maximum(np.minimum(first, 0) + second, 0)
            for first, second in [(a, c), (b, c), (c, b), (a, b), (b, a), (c, a)]]
    lightness = 4 * ((white - np.minimum(ink.max(axis=-1), white)) / white) ** 2
    light = np.stack([full - np.clip(ink[..., ch] + sum(2 * hue * (cast[ch][k] + lightness * pastel[ch][k])
                                                        for k, hue in enumerate(hues)), 0, full)
                      for ch in range(3)], axis=-1)
    luminance = (light * [0.22, 0.685, 0.095]).sum(axis=-1, keepdims=True)
    return np.clip((light - luminance) * set_["CLRSAT"][0] + luminance, 0, full)


def cast_class(inks, white):
    """The hue slot and the pastel flag of a colour of ink amounts: the largest of the six hue weights in slot order
    (blue, cyan, green, yellow, red, magenta), a tie keeping the lower slot, and whether the strongest ink stays below
    half the white level. Also how far the largest weight stands above the next, and the lightness from one half."""
    c, m, y = (float(ink) for ink in inks)
    weights = [max(0, min(c, m) - y), max(0, c - max(m, y)), max(0, min(c, y) - m), max(0, y - max(c, m)),
               max(0, min(m, y) - c), max(0, m - max(c, y))]
    slot = int(np.argmax(weights))
    lightness = 0 if white == min(c, m, y) else (white - min(max(c, m, y), white)) / white
    return slot, lightness > 0.5, weights[slot] - sorted(weights)[-2], abs(lightness - 0.5)


def picked_inks(lines, x, y):
    """The ink amounts that a pick at the picture's pixel (x, y) classifies: the mean of the 3 x 3 pixels about it,
    widened to 16 bits, as ink, through the channel's curve and then the master's."""
    set_ = dict(lines)
    block = smooth_picture()[y - 1:y + 2, x - 1:x + 2].reshape(-1, 3).astype(np.int64)
    mean = (block.sum(axis=0) + 4) // 9 * 257
    return [tone_curve(set_["XGRADKNOTS"], set_["YGRADKNOTS"],
                       tone_curve(set_[f"X{name}KNOTS"], set_[f"Y{name}KNOTS"], np.float64(65535 - sample)))
            for name, sample in zip(("RED", "GREEN", "BLUE"), mean)]


def rows_moved(earlier, later):
    """How many rows a part of the screen moved up between two screenshots of it: the shift of its rows' mean
    brightness that matches best."""
    first, second = earlier.astype(float).mean(axis=(1, 2)), later.astype(float).mean(axis=(1, 2))
    overlap = len(first) // 3
    errors = [np.abs(first[shift:] - second[:len(second) - shift]).mean() for shift in range(len(first) - overlap)]
    return int(np.argmin(errors)), min(errors)


def work_files(program, studio):
    """The program's open files in the data root's work folder, which have no name there."""
    folder = str(studio.path / "Tmp") + "/"
    targets = []
    for fd in Path("/proc", str(program.pid), "fd").iterdir():
        try:
            targets.append(os.readlink(fd))
        except FileNotFoundError:
            pass  # closed since it was listed
    return [target for target in targets if target.startswith(folder)]


def without_display_flare(lab):
    """CIELAB (D50) as the monitor's chain shows it: each of X, Y and Z relative to the white raised to the flare
    power, which a plain conversion to the monitor profile leaves out."""
    f = (lab[..., 0] + 16) / 116
    f = np.stack([f + lab[..., 1] / 500, f, f - lab[..., 2] / 200], axis=-1)
    relative = np.where(f > 6 / 29, f ** 3, 3 * (6 / 29) ** 2 * (f - 4 / 29))
    flared = np.clip(relative, 0, None) ** DISPLAY_FLARE_POWER
    g = np.where(flared > (6 / 29) ** 3, np.cbrt(flared), flared / (3 * (6 / 29) ** 2) + 4 / 29)
    return np.stack([116 * g[..., 1] - 16, 500 * (g[..., 0] - g[..., 1]), 200 * (g[..., 1] - g[..., 2])], axis=-1)


def tificc(intent, source, target, pixels_in, pixels_out):
    subprocess.run(["tificc", "-w16", f"-t{intent}", f"-i{source}", f"-o{target}", pixels_in, pixels_out],
                   check=True, capture_output=True)


class CorrectionsMenuOnScreen(unittest.TestCase):
    def setUp(self):
        if not (PRODUCT / "Orvalestra").exists():
            self.skipTest("this build has no layout program")
        require_programs("Xvfb", "xdotool", "xprop", "tificc", "vipsheader")

    def studio(self, printer_profile):
        studio = self.enterContext(Studio("epson3880"))
        studio.prints = studio.scratch / "prints"
        studio.prints.mkdir()
        # An earlier run chose the printer profile, printing to a folder, and opens the window at 100 %.
        settings = studio.scratch / "config" / "Quillmere Software" / "Orvalestra 12.0.ini"
        settings.parent.mkdir(parents=True, exist_ok=True)
        settings.write_text(f"[General]\nCurrentPrinter={PRINTER}\n\n[GlobalSettings]\nHiResInitialZoom=3\n\n"
                            f"[{PRINTER}]\nPrinterProfile={PRINTER_PROFILES[printer_profile]}\nDoPrintToFile=true\n"
                            f"PrintToFolder={studio.prints}\n")
        # The picture's converter waits while this file exists, so that a gathering can be cancelled.
        studio.slow = studio.scratch / "slow"
        studio.wrap_converter("tifraster", f'[ -e "{studio.slow}" ] && sleep 8 >/dev/null 2>&1\nexec "$real" "$@"')
        return studio

    def start(self, studio, picture, work_file):
        display = Display()
        self.addCleanup(display.close)
        # The monitor's profile, as a desktop gives it on the root window.
        display.run(str(TOOLS / "display_probe"), "set", "0", "8", str(studio.colour / MONITOR))
        env = display.env(studio.env)
        if work_file:
            # A computer with 64 kB free: the picture's 720 kB go to the work file.
            meminfo = studio.scratch / "meminfo"
            meminfo.write_text("MemTotal: 1024 kB\nMemFree: 64 kB\nMemAvailable: 64 kB\n")
            env.update(LD_PRELOAD=str(SHIM), OV_TEST_MEMINFO=str(meminfo))
        program = subprocess.Popen([PRODUCT / "Orvalestra", picture], env=env, stdout=subprocess.DEVNULL,
                                   stderr=subprocess.DEVNULL)
        self.addCleanup(program.wait, timeout=20)
        self.addCleanup(lambda: program.poll() is None and program.kill())
        wait_until(lambda: [w for w, t in display.windows(MAIN_WINDOW) if t == MAIN_WINDOW], "the window")
        wait_until(lambda: not display.splash_shows(), "the end of the splash screen")
        return display, program

    def open_corrections(self, display):
        """Opens the corrections window from the region menu at Tone; tries again when the menu missed the keys."""
        def picture_centre():
            """The middle of what stands on the canvas's white page."""
            canvas = display.screenshot()[:, :1000].astype(int)
            white = canvas.min(axis=-1) > 245
            rows, columns = np.flatnonzero(white.sum(axis=1) > 100), np.flatnonzero(white.sum(axis=0) > 100)
            if not rows.size or not columns.size:
                return None
            page = canvas[rows[0]:rows[-1] + 1, columns[0]:columns[-1] + 1]
            found_rows, found_columns = np.nonzero(255 - page.min(axis=-1) > 60)
            if found_rows.size < 200:
                return None
            return int(np.median(found_columns)) + columns[0], int(np.median(found_rows)) + rows[0]

        centre = wait_until(picture_centre, "the picture on the canvas")
        for _ in range(3):
            display.run("xdotool", "mousemove", *map(str, centre), "click", "1", "click", "3")
            wait_until(lambda: contouring.ContouringMenuOnScreen.popup_menus(display), "the region's menu")
            # Once the menu has the keys: from its end "Push To Bottom", "Bring To Top", "Contouring", "High Res with
            # Zoom in/out", then "Correct", whose first entry is "Tone".
            time.sleep(0.5)
            display.run("xdotool", "key", "--delay", "80", "Up", "Up", "Up", "Up", "Up", "Right", "Return")
            try:
                return wait_until(lambda: display.windows("Corrections"), "the corrections window", seconds=20)
            except TimeoutError:
                display.run("xdotool", "key", "Escape", "Escape")
        if os.environ.get("OV_SCREENSHOTS"):
            Image.fromarray(display.screenshot()).save(Path(os.environ["OV_SCREENSHOTS"]) / "corrections_menu_missed.png")
        raise TimeoutError("the region menu opened no corrections window")

    def corrections_window(self, display):
        return wait_until(lambda: [w for w, t in display.windows("Corrections") if t == "Corrections -- Zoom 100%"],
                          "the corrections window at 100 %", seconds=30)[0]

    @staticmethod
    def after_origin(display):
        """Where the picture's top left corner stands in the after pane at 100 %."""
        def found():
            box = picture_box(display.screenshot(), 850, 150, 1530, 950)
            return box[:2] if box and box[2:] == (HEIGHT, WIDTH) else None

        return wait_until(found, "the picture in the after pane", seconds=30)

    def after_pane(self, display):
        top, left = self.after_origin(display)
        return display.screenshot()[top:top + HEIGHT, left:left + WIDTH]

    def test_the_after_pane_its_job_and_its_print(self):
        for printer_profile, work_file in CASES:
            with self.subTest(printer_profile=printer_profile, work_file=work_file):
                self.check_pane_job_and_print(printer_profile, work_file)

    def check_pane_job_and_print(self, printer_profile, work_file):
        studio = self.studio(printer_profile)
        picture = write_tiff(studio.scratch / "wide.tif", smooth_picture(), dpi=DPI,
                             profile=(studio.colour / SOURCE_PROFILE).read_bytes())
        display, program = self.start(studio, picture, work_file)
        self.open_corrections(display)
        window = self.corrections_window(display)
        self.assertEqual(bool(work_files(program, studio)), work_file, "the picture in the work file")
        self.correct(display)
        corrected_pane = self.shown(studio, self.after_pane(display))
        # Toning with the panel's neutral tint switched on and off, and sharpening on: the print is sharpened as the
        # pane is.
        self.tone_and_sharpen(display)
        shown = self.after_pane(display)
        if os.environ.get("OV_SCREENSHOTS"):
            Image.fromarray(display.screenshot()).save(
                Path(os.environ["OV_SCREENSHOTS"]) / f"corrections_from_menu_{Path(printer_profile).stem}.png")
        shown = self.shown(studio, shown)
        picked_slot, picked_pastel = self.pick(display)
        self.scroll(display)

        display.key(window, "Escape")
        wait_until(lambda: not display.windows("Corrections"), "the window to close", seconds=15)
        job, printed = self.print_page(display, studio, 1)
        lines = correction_lines(job)
        self.assertEqual([keyword for keyword, _ in lines], CORRECTION_LINES)
        taken = dict(lines)
        self.assertGreater(taken["YGRADKNOTS"][1], 0.55, "the dragged knot")
        self.assertAlmostEqual(taken["XGRADKNOTS"][0], 0.1, places=4, msg="the typed black point")
        self.assertGreater(np.abs(taken["REDCOLORDATA"]).max(), 0.1, "the released cast slider")
        self.assertLessEqual({"USE_GLOBAL_TONING: 0", "SHARPEN: 3 1"}, set(job.splitlines()))
        self.assert_close(corrected_pane, self.expected_pane(studio, printer_profile, lines), "after pane")
        slot, pastel, margin, lightness = cast_class(picked_inks(lines, *PICKED), taken["YGRADKNOTS"][-1] * 65535)
        print(f"picked: slot {slot}, by {margin:.0f} over the next hue, lightness {lightness:+.3f} from one half")
        self.assertGreater(margin, 2000, "the picked colour clear of a tie between hues")
        self.assertEqual(picked_slot, slot, "the hue radio of the picked colour")
        self.assertGreater(lightness, 0.05, "the picked colour clear of the pastel colours' edge")
        self.assertEqual(picked_pastel, pastel, "the wheel of the picked colour")
        self.assert_close(self.printed_picture(studio, printer_profile, printed), shown, "print")

        # A gathering cancelled: the region keeps the set that the job carried.
        studio.slow.touch()
        self.open_corrections(display)
        # The gathering dialog has no name, nor has the root window: an Escape sent to the root reaches the dialog
        # only when it follows the focus at once, as it may not on a busy computer.
        known = {w for w, _ in display.windows(".")} | set(
            display.run("xdotool", "search", "--maxdepth", "0", "--name", "^").stdout.split())
        gathering = wait_until(lambda: [w for w, t in display.windows("^") if w not in known and t != "Toolset" and
                                        not t.startswith("Corrections")], "the gathering dialog", seconds=15)[0]
        display.key(gathering, "Escape")
        wait_until(lambda: not display.windows("Corrections"), "the window to close", seconds=15)
        studio.slow.unlink()
        again, _ = self.print_page(display, studio, 2)
        self.assertEqual(correction_lines(again), lines)

    def tone_and_sharpen(self, display):
        """Switches the Toolset's global tint on, which changes the after pane, and off again, which brings the pane
        back; then switches sharpening on and waits for the sharpened tiles."""
        toolset = [w for w, t in display.windows("Toolset") if t == "Toolset"][0]
        left, top = display.geometry(toolset)[:2]

        def switch():
            display.run("xdotool", "mousemove", str(left + GROUP_SWITCH[0]), str(top + GROUP_SWITCH[1]), "click", "1")

        untoned = self.after_pane(display)
        self.choose_tool(display, 3)
        self.changing(display, switch)
        switch()
        wait_until(lambda: np.array_equal(self.after_pane(display), untoned), "the untoned pane again", seconds=15)
        self.choose_tool(display, 4)
        self.changing(display, switch)
        wait_until(lambda: self.settled_pane(display), "the sharpened tiles", seconds=15)

    @staticmethod
    def toolset_corner(display):
        toolset = [w for w, t in display.windows("Toolset") if t == "Toolset"][0]
        return display.geometry(toolset)[:2]

    def checked_radio(self, display):
        """The hue slot whose radio shows checked on the cast page: the one whose indicator holds a light dot, None
        while not one stands out."""
        left, top = self.toolset_corner(display)
        screen = display.screenshot().astype(int)
        middles = [screen[top + y - 2:top + y + 3, left + x - 2:left + x + 3].mean() for x, y in HUE_RADIOS]
        order = np.argsort(middles)[::-1]
        return int(order[0]) if middles[order[0]] - middles[order[1]] > 60 else None

    def pick(self, display):
        """Picks the colour at PICKED in the after pane on the Toolset's cast page, where the red hue's radio was
        checked; gives the hue slot whose radio the pick checks and whether the wheel then shows pastel colours."""
        self.choose_tool(display, 1)
        self.assertEqual(wait_until(lambda: self.checked_radio(display) is not None and (self.checked_radio(display),),
                                    "a checked hue radio"), (4,))
        top, left = self.after_origin(display)
        display.run("xdotool", "mousemove", str(left + PICKED[0]), str(top + PICKED[1]), "click", "1")
        picked = wait_until(lambda: self.checked_radio(display) not in (None, 4) and (self.checked_radio(display),),
                            "the pick to check another hue's radio", seconds=10)[0]
        screen = display.screenshot()
        if os.environ.get("OV_SCREENSHOTS"):
            Image.fromarray(screen).save(Path(os.environ["OV_SCREENSHOTS"]) / "corrections_picked.png")
        left, top = self.toolset_corner(display)
        return picked, int(screen[top + WHEEL_RED[1], left + WHEEL_RED[0], 1]) > 100

    def scroll(self, display):
        """Zooms in until the picture is larger than the panes, turns the wheel over the after pane and checks that the
        before pane moved with it, as far."""
        for _ in range(ZOOM_STEPS):
            display.run("xdotool", "mousemove", *map(str, ZOOM_IN), "click", "1")
            time.sleep(0.2)
        wait_until(lambda: display.windows(f"^{ZOOMED_TITLE}$"), "the window zoomed in", seconds=15)

        def panes():
            screen = display.screenshot()
            shown = {name: screen[top:bottom, left:right] for name, (left, top, right, bottom) in PANES.items()}
            # The rows of each scroll bar's handle, which is lighter than its groove.
            shown.update({f"{name} bar": np.flatnonzero(screen[90:970, x].max(axis=-1) >= 130) + 90
                          for name, x in SCROLL_BARS.items()})
            return shown

        def settled():
            earlier = panes()
            time.sleep(0.6)
            later = panes()
            return all(np.array_equal(earlier[name], later[name]) for name in earlier) and later

        before = wait_until(settled, "the zoomed panes painted", seconds=20)
        display.run("xdotool", "mousemove", "1200", "500", "click", "--repeat", "2", "--delay", "100", "5")
        after = wait_until(lambda: (shown := settled()) and not np.array_equal(shown["after"], before["after"]) and
                           shown, "the scrolled panes painted", seconds=20)
        if os.environ.get("OV_SCREENSHOTS"):
            Image.fromarray(display.screenshot()).save(Path(os.environ["OV_SCREENSHOTS"]) / "corrections_scrolled.png")
        moved = {name: rows_moved(before[name], after[name]) for name in PANES}
        print("scrolled: " + ", ".join(f"{name} pane {rows} rows (mean error {error:.2f})"
                                        for name, (rows, error) in moved.items()))
        self.assertGreater(moved["after"][0], 0, "the wheel scrolled the after pane")
        self.assertEqual(moved["before"][0], moved["after"][0], "the before pane follows the after pane")
        handles = {name: (after[f"{name} bar"].min(), after[f"{name} bar"].max()) for name in PANES}
        print(f"scroll bar handles: rows {handles['after']} from {before['after bar'].min()} before the wheel")
        self.assertGreater(handles["after"][0], before["after bar"].min(), "the after pane's handle moved down")
        self.assertEqual(handles["before"], handles["after"], "the two panes' scroll bars")

    def settled_pane(self, display):
        before = self.after_pane(display)
        time.sleep(0.6)
        return np.array_equal(self.after_pane(display), before)

    def changing(self, display, action):
        before = self.after_pane(display)
        action()
        wait_until(lambda: not np.array_equal(self.after_pane(display), before), "the after pane to change",
                   seconds=15)

    @staticmethod
    def choose_tool(display, index):
        display.run("xdotool", "mousemove", *map(str, TOOLS_SELECTOR), "click", "1")
        time.sleep(0.3)
        display.run("xdotool", "key", "--delay", "60", *["Up"] * 4, *["Down"] * index, "Return")
        time.sleep(0.3)

    def correct(self, display):
        """Drags the master curve's middle knot upward, releases the red hue's first cast slider to the right and types
        a black point of 0.40 into the master's levels, each changing the after pane."""
        toolset = [w for w, t in display.windows("Toolset") if t == "Toolset"][0]
        # Over the before pane, so that the side panel's tool selector shows.
        display.run("xdotool", "windowmove", toolset, *map(str, TOOLSET_AT))
        left, top, width, height = wait_until(lambda: display.geometry(toolset)[:2] == TOOLSET_AT and
                                              display.geometry(toolset), "the Toolset moved")

        def drag(start, end):
            display.run("xdotool", "mousemove", *map(str, start), "mousedown", "1")
            for step in range(1, 5):
                display.run("xdotool", "mousemove", *(str(a + (b - a) * step // 4) for a, b in zip(start, end)))
            display.run("xdotool", "mouseup", "1")

        # The graph: the Toolset's white square.
        graph = display.screenshot()[top:top + height, left:left + width].min(axis=-1) > 240
        rows, columns = np.flatnonzero(graph.sum(axis=1) > 100), np.flatnonzero(graph.sum(axis=0) > 100)
        middle = (left + (columns[0] + columns[-1]) // 2, top + (rows[0] + rows[-1]) // 2)
        self.changing(display, lambda: drag(middle, (middle[0], middle[1] - (rows[-1] - rows[0]) // 8)))
        self.choose_tool(display, 1)
        display.run("xdotool", "mousemove", str(left + RED_HUE[0]), str(top + RED_HUE[1]), "click", "1")
        handle = (left + CAST_HANDLE[0], top + CAST_HANDLE[1])
        self.changing(display, lambda: drag(handle, (handle[0] + 40, handle[1])))
        self.choose_tool(display, 2)
        display.run("xdotool", "mousemove", str(left + BLACK_FIELD[0]), str(top + BLACK_FIELD[1]), "click", "1")
        self.changing(display, lambda: display.run("xdotool", "key", "--delay", "40", "ctrl+a", "0", "period", "4",
                                                   "0", "Return"))

    def expected_pane(self, studio, printer_profile, lines):
        """The picture through numpy's corrections and the veil of its shadow point, by LittleCMS into the printer's
        colours, then into the monitor's, in CIELAB as the screen shows them."""
        colour, scratch = studio.colour, studio.scratch
        source = corrected(smooth_picture().astype(np.float64) * 257, lines) / 65535
        veiled = ((source + VEIL) / (1 + VEIL) * 65535).round().astype(np.uint16)
        write_tiff(scratch / "veiled.tif", veiled, profile=(colour / SOURCE_PROFILE).read_bytes())
        tificc(0, colour / SOURCE_PROFILE, colour / printer_profile, scratch / "veiled.tif", scratch / "printed.tif")
        return self.seen(studio, printer_profile, scratch / "printed.tif")

    def seen(self, studio, printer_profile, printed):
        """Printed colours through the monitor profile, as the panes show the printer's, in CIELAB: the monitor's
        16-bit values with the chain's flare taken out."""
        seen = studio.scratch / "seen.tif"
        tificc(1, studio.colour / printer_profile, studio.colour / MONITOR, printed, seen)
        return without_display_flare(self.shown(studio, read_tiff(seen)))

    @staticmethod
    def shown(studio, pixels):
        """CIELAB of the monitor's values."""
        samples = (unit(pixels) * 65535).round()
        return littlecms(samples, bytes(studio.colour / MONITOR), None, RELATIVE)

    def printed_picture(self, studio, printer_profile, printed):
        """The picture on a printed page, as the panes show the printer's colours."""
        page = self.seen(studio, printer_profile, printed)
        inked = np.linalg.norm(page - [100, 0, 0], axis=-1) > 3
        rows, columns = np.flatnonzero(inked.sum(axis=1) > WIDTH // 2), np.flatnonzero(inked.sum(axis=0) > HEIGHT // 2)
        self.assertEqual((rows.size, columns.size), (HEIGHT, WIDTH), "the picture one dot a pixel")
        return page[rows[0]:rows[0] + HEIGHT, columns[0]:columns[0] + WIDTH]

    def assert_close(self, shown, expected, what):
        delta = np.linalg.norm(shown - expected, axis=-1)
        mean, tail = delta.mean(), np.percentile(delta, 99)
        lightness = (shown[..., 0] - expected[..., 0]).mean()
        print(f"{what}: mean ΔE76 {mean:.3f}, 99th percentile {tail:.3f}, lightness {lightness:+.3f}")
        self.assertLess(mean, MEAN_DELTA_E, what)
        self.assertLess(tail, TAIL_DELTA_E, what)

    def print_page(self, display, studio, job):
        """Prints the page from the main window and gives the saved job and the printed file."""
        main = wait_until(lambda: [w for w, t in display.windows(MAIN_WINDOW) if t == MAIN_WINDOW], "the main window")[0]
        display.key(main, "ctrl+p")
        # The print intent dialog comes up first, and a message when the job has printed; the user accepts both.
        intent = wait_until(lambda: display.windows(f"^Printing to {PRINTER}$"), "the print intent dialog")[0]
        display.key(intent[0], "Return")
        saved = studio.queue / "saved" / f"d-{job}"
        # The job reaches the queue a moment after the dialog is accepted: an empty queue before then says nothing.
        wait_until(lambda: (studio.queue / "reqs" / f"d-{job}").exists() or saved.exists(), "the job in the queue")
        left, log = studio.wait_for_queue()
        self.assertEqual(left, [], log)
        done = wait_until(lambda: display.windows("^Printed$"), "the message that the job printed")[0]
        display.key(done[0], "Return")
        printed = sorted(studio.prints.iterdir(), key=lambda path: path.stat().st_mtime)[-1]
        return saved.read_text(encoding="utf-8", errors="replace"), printed

if __name__ == "__main__":
    unittest.main()
