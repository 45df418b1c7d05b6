"""When the top windows of an X display are mapped, from the notices that `xev` prints as the server sends them, so
that a test or a benchmark can act on a window's first frame instead of polling for it."""

import subprocess
import threading
import time


class WindowMaps:
    def __init__(self, display):
        self.display = display
        self.watcher = subprocess.Popen(["stdbuf", "-oL", "xev", "-display", display, "-root", "-event", "substructure"],
                                        stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        self.times = {}
        self.changed = threading.Condition()
        threading.Thread(target=self._listen, daemon=True).start()
        # xev says nothing once it listens; the notices of windows mapped before then would be lost.
        time.sleep(0.5)

    def _listen(self):
        heard = None
        for line in self.watcher.stdout:
            if line.startswith("MapNotify event"):
                heard = time.monotonic()
            elif heard is not None and line.strip().startswith("event "):
                window = int(line.split("window ")[1].split(",")[0], 16)
                with self.changed:
                    # A client may get a window number that a client before it had.
                    self.times[window] = heard
                    self.changed.notify_all()
                heard = None

    def mapped_at(self, window, after):
        """The monotonic time of the last map of `window`, once there is one after `after`."""
        with self.changed:
            if not self.changed.wait_for(lambda: self.times.get(window, after) > after, timeout=30):
                raise TimeoutError(f"window {window} was not mapped")
            return self.times[window]

    def first_mapped(self, title, after, seconds=60):
        """The first window named `title` to be mapped after `after`, as soon as it is."""
        looked_at = set()
        deadline = time.monotonic() + seconds
        while time.monotonic() < deadline:
            with self.changed:
                self.changed.wait(0.02)
                fresh = [window for window, at in self.times.items() if at > after and window not in looked_at]
            for window in fresh:
                looked_at.add(window)
                name = subprocess.run(["xprop", "-display", self.display, "-id", str(window), "WM_NAME"],
                                      capture_output=True, text=True).stdout
                if name.partition(" = ")[2].strip().strip('"') == title:
                    return window
        raise TimeoutError(f"no window {title} was mapped")

    def close(self):
        self.watcher.kill()
        self.watcher.wait()
