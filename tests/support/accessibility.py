"""The widgets of a program on a virtual display as an assistive tool sees them, from outside the program: a session
bus of the test's own, on which the accessibility bus launcher starts the accessibility bus and its registry; Qt's
bridge, always on, puts the program's widgets there, each with its role, name, state and place on the screen.

    with AccessibilityBus(folder, display.name) as bus:
        program = subprocess.Popen([...], env=bus.env(env))
        x, y, width, height = bus.extents(bus.find(MAIN_WINDOW, "push button", "Print"))

The buses' sockets lie in `folder`, which the caller removes."""

import os
import subprocess
from pathlib import Path

from product import wait_until
from requirements import require_programs

LAUNCHER = "/usr/libexec/at-spi-bus-launcher"
ACCESSIBLE = "org.a11y.atspi.Accessible"
# The registry's desktop, whose children are the programs on the bus.
ROOT = ("org.a11y.atspi.Registry", "/org/a11y/atspi/accessible/root")
# Bits of an accessible's state set.
SHOWING = 25
# Extents in screen pixels.
SCREEN = 0


class AccessibilityBus:
    def __init__(self, folder, display):
        require_programs("dbus-daemon", LAUNCHER, "/usr/libexec/at-spi2-registryd")
        try:
            import dbus
        except ImportError:
            raise AssertionError("python3-dbus not installed: scripts/bootstrap installs the tests' tools") from None
        self._dbus = dbus
        # The launcher puts the accessibility bus's socket in the user's runtime folder, and reads its settings,
        # which nothing is to keep.
        self.folder = Path(folder)
        runtime = self.folder / "runtime"
        runtime.mkdir(mode=0o700)
        environment = dict(os.environ, DISPLAY=display, XDG_RUNTIME_DIR=str(runtime), GSETTINGS_BACKEND="memory")
        read, write = os.pipe()
        with (self.folder / "buses.log").open("w") as log:
            self.daemon = subprocess.Popen(["dbus-daemon", "--session", "--nofork", f"--print-address={write}",
                                            f"--address=unix:path={runtime / 'session'}"], pass_fds=[write],
                                           env=environment, stdout=subprocess.DEVNULL, stderr=log)
        os.close(write)
        with os.fdopen(read) as address:
            self.address = address.readline().strip()
        try:
            # Asking for the accessibility bus starts the launcher, before the program looks for it; the launcher
            # ends with the session bus, and the accessibility bus and its registry with it.
            session = dbus.bus.BusConnection(self.address)
            self.bus = dbus.bus.BusConnection(session.get_object("org.a11y.Bus", "/org/a11y/bus").GetAddress(
                dbus_interface="org.a11y.Bus"))
            session.close()
        except dbus.exceptions.DBusException as failure:
            self._end_daemon()
            raise AssertionError(f"no accessibility bus: {failure}\n{(self.folder / 'buses.log').read_text()}")

    def __enter__(self):
        return self

    def __exit__(self, *_):
        self.close()

    def env(self, base):
        """A program's environment in which Qt puts its widgets on the accessibility bus."""
        return dict(base, DBUS_SESSION_BUS_ADDRESS=self.address, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")

    def _call(self, node, method, *arguments, interface=ACCESSIBLE):
        return self.bus.get_object(*node, introspect=False).get_dbus_method(method, interface)(*arguments)

    def children(self, node):
        return [(str(name), str(path)) for name, path in self._call(node, "GetChildren")]

    def describe(self, node):
        """The role and name of an accessible, and whether it shows on the screen."""
        states = self._call(node, "GetState")
        name = self._call(node, "Get", ACCESSIBLE, "Name", interface="org.freedesktop.DBus.Properties")
        return str(self._call(node, "GetRoleName")), str(name), bool(states[SHOWING // 32] >> SHOWING % 32 & 1)

    def extents(self, node):
        """The accessible's place on the screen: x, y, width, height."""
        return tuple(int(v) for v in self._call(node, "GetExtents", SCREEN, interface="org.a11y.atspi.Component"))

    def _showing(self, node, role, name):
        """The showing accessibles of this role and name in the tree below `node`; hidden branches are passed by."""
        found = []
        for child in self.children(node):
            child_role, child_name, showing = self.describe(child)
            if showing:
                found += [child] if (child_role, child_name) == (role, name) else []
                found += self._showing(child, role, name)
        return found

    def text(self, node):
        """What a text field holds."""
        return str(self._call(node, "GetText", 0, -1, interface="org.a11y.atspi.Text"))

    def showing(self, window, role, name):
        """The showing accessibles of this role and name in the window of that title, as they are now."""
        try:
            return [node for application in self.children(ROOT) for frame in self.children(application)
                    if self.describe(frame)[1] == window for node in self._showing(frame, role, name)]
        except self._dbus.exceptions.DBusException:
            # A widget went while it was looked at, as a starting program's do.
            return []

    def find(self, window, role, name, seconds=60):
        """The one showing accessible of this role and name in the window of that title, once the program has put
        it on the bus."""
        nodes = wait_until(lambda: self.showing(window, role, name),
                           f"the {role} {name!r} in {window!r} on the accessibility bus", seconds)
        if len(nodes) > 1:
            raise AssertionError(f"{len(nodes)} showing accessibles of role {role} and name {name!r} in {window!r}")
        return nodes[0]

    def _end_daemon(self):
        self.daemon.terminate()
        self.daemon.wait()

    def close(self):
        self.bus.close()
        self._end_daemon()
