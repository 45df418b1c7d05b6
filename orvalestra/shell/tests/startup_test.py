"""The layout program as a user starts it: a real process on a virtual display of its own, in a private data root,
driven through xdotool and looked at through xprop."""

import configparser
import json
import os
import subprocess
import sys
import tempfile
import time
import unittest
from pathlib import Path

import numpy as np

from data_root import DataRoot
from product import PRODUCT, TOOLS, wait_until
from requirements import require_programs
from window_maps import WindowMaps

# The gateway's answers, decoded from their byte layouts by the printer state's own test.
sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "printing" / "tests"))
from printer_state_test import decode_description, decode_reply  # noqa: E402

MAIN_WINDOW = "Orvalestra V.O.K./Tarsh"
NO_PRINTERS = "Configuration error. No installed printers found."
SPLASH = ["Reading configuration..", "Polling the driver...", "Gathering local profiles..."]


class Display:
    """An Xvfb server, of 1920 x 1080 unless `screen` says otherwise, on a display number that it chooses itself."""

    def __init__(self, screen="1920x1080"):
        read, write = os.pipe()
        # The server keeps its screen in this folder as an XWD file, which `screenshot` reads.
        self.screen_folder = tempfile.TemporaryDirectory(prefix="ov-screen-")
        # Without -noreset the server resets whenever its last client leaves, as each xdotool and xprop does, and drops
        # a program that connects meanwhile: it then ends before it has shown a window.
        self.server = subprocess.Popen(["Xvfb", "-displayfd", str(write), "-screen", "0", f"{screen}x24", "-nolisten",
                                        "tcp", "-noreset", "-fbdir", self.screen_folder.name], pass_fds=[write],
                                       stderr=subprocess.DEVNULL)
        os.close(write)
        with os.fdopen(read) as numbers:
            self.name = ":" + numbers.readline().strip()

    def env(self, base):
        return dict(base, DISPLAY=self.name, QT_QPA_PLATFORM="xcb", QT_FONT_DPI="96")

    def run(self, *command):
        return subprocess.run(command, env=self.env(os.environ), capture_output=True, text=True, timeout=30)

    def windows(self, title="."):
        """The visible windows whose title matches, as (id, WM_NAME)."""
        found = self.run("xdotool", "search", "--onlyvisible", "--name", title).stdout.split()
        return [(window, self.title(window)) for window in found]

    def splash_shows(self):
        """Until it goes, the splash screen lies over the main window, under the pointer, and may take the keys."""
        found = self.run("xdotool", "search", "--onlyvisible", "--name", "").stdout.split()
        return any("_NET_WM_WINDOW_TYPE_SPLASH" in self.run("xprop", "-id", window, "_NET_WM_WINDOW_TYPE").stdout
                   for window in found)

    def title(self, window):
        text = self.run("xprop", "-id", window, "WM_NAME").stdout
        return text.partition(" = ")[2].strip().strip('"')

    def drop_down_menus(self):
        """The visible drop-down menus, as (id, (x, y, width, height))."""
        found = self.run("xdotool", "search", "--onlyvisible", "--class", "").stdout.split()
        kinds = {window: self.run("xprop", "-id", window, "_NET_WM_WINDOW_TYPE").stdout for window in found}
        return [(window, self.geometry(window)) for window in found if "_DROPDOWN_MENU" in kinds[window]]

    def key(self, window, keys):
        self.run("xdotool", "windowfocus", "--sync", window)
        self.run("xdotool", "key", "--clearmodifiers", keys)

    def geometry(self, window):
        text = self.run("xdotool", "getwindowgeometry", "--shell", window).stdout
        values = dict(line.split("=") for line in text.split())
        return tuple(int(values[key]) for key in ("X", "Y", "WIDTH", "HEIGHT"))

    def screenshot(self):
        """The screen as rows of RGB pixels, from the XWD file of the server's screen: a header of big-endian 32-bit
        fields (its size, then the pixmap's format, depth, width and height at 2 to 5, bytes a line at 12, colour map
        entries at 19), the window's name, the colour map of 12-byte entries, then the pixels, 4 bytes each, blue
        first."""
        data = (Path(self.screen_folder.name) / "Xvfb_screen0").read_bytes()
        header = np.frombuffer(data, ">u4", 25)
        width, height, line, colours = int(header[4]), int(header[5]), int(header[12]), int(header[19])
        start = int(header[0]) + 12 * colours
        pixels = np.frombuffer(data, np.uint8, height * line, start).reshape(height, line)[:, :width * 4]
        return pixels.reshape(height, width, 4)[..., 2::-1].copy()

    def close(self):
        # Ended by a signal that it catches, the server removes its socket and lock file from /tmp.
        self.server.terminate()
        try:
            self.server.wait(timeout=10)
        except subprocess.TimeoutExpired:
            self.server.kill()
            self.server.wait()
        self.screen_folder.cleanup()


class StartUp(unittest.TestCase):
    def setUp(self):
        require_programs("Xvfb", "xdotool", "xprop")
        self.root = self.enterContext(DataRoot())
        self.display = Display()
        self.addCleanup(self.display.close)

    def start(self, *arguments):
        return subprocess.Popen([PRODUCT / "Orvalestra", *arguments], env=self.display.env(self.root.env),
                                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)

    def main_window(self):
        """The main window, once it takes the keys."""
        window = wait_until(lambda: [w for w, t in self.display.windows(MAIN_WINDOW) if t == MAIN_WINDOW], "the window")
        wait_until(lambda: not self.display.splash_shows(), "the end of the splash screen")
        return window[0]

    def settings(self):
        store = configparser.ConfigParser(interpolation=None)
        store.read(self.root.scratch / "config/Quillmere Software/Orvalestra 12.0.ini", encoding="utf-8")
        return store

    def assert_menu_bar(self, window):
        """Alt+F drops the File menu from a bar along the window's top, which only a shown bar does."""
        x, y, width, _ = self.display.geometry(window)
        self.display.key(window, "alt+f")
        menus = wait_until(self.display.drop_down_menus, "the File menu", seconds=15)
        self.assertEqual(len(menus), 1, menus)
        left, top, _, _ = menus[0][1]
        self.assertTrue(x <= left < x + width and y < top < y + 60, (menus[0][1], (x, y)))
        self.display.key(window, "Escape")
        wait_until(lambda: not self.display.drop_down_menus(), "the menu to close", seconds=15)

    def assert_only_box(self, program, title):
        box = wait_until(lambda: [w for w, t in self.display.windows() if t == title], "the box")
        self.assertEqual(len(box), 1)
        self.assertEqual([t for _, t in self.display.windows() if t == MAIN_WINDOW], [])
        self.display.key(box[0], "Return")
        self.assertEqual(program.wait(timeout=20), 1)

    def test_without_printers_one_box_says_so_and_return_ends_with_1(self):
        (self.root.path / "ov_config").unlink(missing_ok=True)
        self.assert_only_box(self.start(), NO_PRINTERS)

    def test_a_gateway_that_answers_short_ends_start_up_after_its_box(self):
        gateway = self.root.scratch / "short_gateway"
        gateway.write_text("#!/bin/sh\nprintf 'short'\n")
        gateway.chmod(0o755)
        self.root.install_printer("Short", str(gateway))
        program = self.start()
        box = wait_until(lambda: [(w, t) for w, t in self.display.windows() if t and t != MAIN_WINDOW], "the box")
        self.assertEqual(len(box), 1, box)
        self.assertEqual([t for _, t in self.display.windows() if t == MAIN_WINDOW], [])
        self.display.key(box[0][0], "Return")
        self.assertEqual(program.wait(timeout=20), 1)

    def test_the_next_run_opens_where_the_window_was_left_with_the_last_printer(self):
        self.root.install_printer("Epson3880", "epson3880")
        self.root.install_printer("Epson9900", "epson9900")
        config = self.root.scratch / "config/Quillmere Software"
        config.mkdir(parents=True)
        (config / "Orvalestra 12.0.ini").write_text("[General]\nCurrentPrinter=Epson9900\n")

        program = self.start()
        window = self.main_window()
        # The first run arranges the windows 1.5 s after its start, the main window 50 pixels from the screen's top
        # left corner, 100 narrower and 200 lower than the screen.
        wait_until(lambda: self.display.geometry(window) == (50, 50, 1820, 880), "the first run's arrangement")
        self.display.run("xdotool", "windowsize", "--sync", window, "1200", "800")
        self.display.run("xdotool", "windowmove", "--sync", window, "300", "120")
        moved = self.display.geometry(window)
        self.display.key(window, "ctrl+q")
        self.assertEqual(program.wait(timeout=20), 0)
        self.assertEqual(self.settings()["General"]["CurrentPrinter"], "Epson9900")

        program = self.start()
        window = self.main_window()
        time.sleep(2.5)
        self.assertEqual(self.display.geometry(window), moved, "only a first run rearranges")
        self.assert_menu_bar(window)
        self.display.key(window, "ctrl+q")
        self.assertEqual(program.wait(timeout=20), 0)
        self.assertEqual(self.settings()["General"]["CurrentPrinter"], "Epson9900")

    def test_under_a_window_manager_the_window_opens_where_it_was_left_at_every_start(self):
        """A window manager puts a frame round the window; the window keeps its place, not the frame's."""
        require_programs("openbox")
        self.root.install_printer("Epson3880", "epson3880")
        manager = subprocess.Popen(["openbox"], env=self.display.env(os.environ), stdout=subprocess.DEVNULL,
                                   stderr=subprocess.DEVNULL)
        self.addCleanup(manager.wait)
        self.addCleanup(manager.terminate)
        places = []
        for run in range(4):
            program = self.start()
            window = self.main_window()
            if run == 0:
                wait_until(lambda: self.display.geometry(window)[2:] == (1820, 880), "the first run's arrangement")
                self.display.run("xdotool", "windowmove", "--sync", window, "300", "120")
            time.sleep(1)
            places.append(self.display.geometry(window))
            self.display.key(window, "ctrl+q")
            self.assertEqual(program.wait(timeout=20), 0)
        self.assertEqual(places[1:], [places[0]] * 3)

    def test_ctrl_q_on_the_windows_first_frame_ends_the_program(self):
        require_programs("xev", "stdbuf")
        self.root.install_printer("Epson3880", "epson3880")
        # The first run places the window by its defaults; the runs after it restore the layout it kept.
        maps = WindowMaps(self.display.name)
        self.addCleanup(maps.close)
        for run in range(4):
            with self.subTest(run=run):
                began = time.monotonic()
                program = self.start()
                window = maps.first_mapped(MAIN_WINDOW, began)
                self.display.run("xdotool", "windowfocus", "--sync", str(window))
                self.display.run("xdotool", "key", "ctrl+q")
                try:
                    self.assertEqual(program.wait(timeout=10), 0)
                except subprocess.TimeoutExpired:
                    program.kill()
                    program.wait()
                    self.fail("the key sent as the window showed was lost")

    def test_two_windows_on_one_data_root_the_first_lives_on_when_the_second_is_closed(self):
        """The second window closed, the first still opens the queue viewer and keeps its layout."""
        self.close_one_of_two_windows(first_closes=False)

    def test_two_windows_on_one_data_root_the_second_lives_on_when_the_first_is_closed(self):
        self.close_one_of_two_windows(first_closes=True)

    def close_one_of_two_windows(self, first_closes):
        self.root.install_printer("Epson3880", "epson3880")
        programs = [self.start()]
        windows = [self.main_window()]
        programs.append(self.start())
        windows.append(wait_until(
            lambda: [w for w, t in self.display.windows(MAIN_WINDOW) if t == MAIN_WINDOW and w != windows[0]],
            "the second window")[0])
        wait_until(lambda: not self.display.splash_shows(), "the end of the second splash screen")
        for window, place in ((windows[0], ("0", "0")), (windows[1], ("960", "540"))):
            self.display.run("xdotool", "windowsize", "--sync", window, "900", "500")
            self.display.run("xdotool", "windowmove", "--sync", window, *place)

        def press_queue_button(window):
            # It sits at the panel's top right, beside the job's name, below the menu bar and the size and position
            # tool bar.
            x, y, width, _ = self.display.geometry(window)
            self.display.run("xdotool", "mousemove", str(x + width - 24), str(y + 119), "click", "1")

        closing, staying = (0, 1) if first_closes else (1, 0)
        # The viewer that the closing window starts outlives it; the other window's press finds it running.
        press_queue_button(windows[closing])
        wait_until(lambda: self.display.windows("^Queuedeck$"), "the queue viewer", seconds=20)
        self.display.key(windows[closing], "ctrl+q")
        self.assertEqual(programs[closing].wait(timeout=20), 0)
        for _ in range(2):
            press_queue_button(windows[staying])
            time.sleep(2)
        self.assertIsNone(programs[staying].poll(), "the window that stayed ended when the other was closed")
        self.assertEqual([w for w, t in self.display.windows(MAIN_WINDOW) if t == MAIN_WINDOW], [windows[staying]])
        if not first_closes:
            self.assertTrue((self.root.path / "run/OVRelay_mailslot.mailslot").is_socket(),
                            "the first window's relay listener keeps its name")
        self.display.key(windows[staying], "ctrl+q")
        self.assertEqual(programs[staying].wait(timeout=20), 0)

    def test_a_printer_that_is_gone_gives_the_first(self):
        self.root.install_printer("Epson3880", "epson3880")
        config = self.root.scratch / "config/Quillmere Software"
        config.mkdir(parents=True)
        (config / "Orvalestra 12.0.ini").write_text("[General]\nCurrentPrinter=Removed\n")
        program = self.start()
        window = self.main_window()
        self.display.key(window, "ctrl+q")
        self.assertEqual(program.wait(timeout=20), 0)
        self.assertEqual(self.settings()["General"]["CurrentPrinter"], "Epson3880")

    def test_the_panel_shows_the_printer_as_its_gateway_answers(self):
        for gateway in ("epson3880", "epson9900"):
            with self.subTest(gateway=gateway), DataRoot() as root:
                printer = gateway.capitalize()
                root.install_printer(printer, gateway)
                drivers = PRODUCT / "drivers" / gateway
                reply = decode_reply(root.run(drivers, "-p", printer, "-q").stdout)
                resolutions = reply["resolutions"]
                dpi = reply["dpi"] if reply["dpi"] in resolutions else resolutions[0]
                described = decode_description(root.run(drivers, "-p", printer, "-R", str(dpi), "-Q").stdout)

                probe = subprocess.run([TOOLS / "window_probe"], env=self.display.env(root.env), capture_output=True,
                                       timeout=60)
                self.assertEqual(probe.returncode, 0, probe.stderr[-2000:])
                shown = json.loads(probe.stdout.decode().splitlines()[-1])
                self.assertTrue(shown["restored"], "the panel restores its settings once the profiles are known")
                self.assertEqual(shown["splash"], SPLASH)
                self.assertEqual(shown["printer"], printer)
                self.assertEqual(shown["row0"], printer)
                self.assertEqual(shown["page_sizes"], ["User Defined", *described["page_names"]])
                self.assertEqual(shown["page_size"], 1, "a new print setup starts on the printer's first size")
                self.assertEqual(shown["qualities"], described["qualities"])
                self.assertEqual(shown["ink_sets"], described["ink_sets"])


if __name__ == "__main__":
    unittest.main()
