"""The TCPMUX listener."""

import os
import socket
import unittest

from print_protocol import Wire
from product import PRODUCT, wait_until
from requirements import require_root
from spool_case import SpoolCase, accepts

TCPGATE = PRODUCT / "spool/mux/tcpgate"


class Listener(SpoolCase):
    def call(self):
        return self.enterContext(socket.create_connection(("127.0.0.1", self.root.port), timeout=20))

    def converse(self, data):
        connection = self.call()
        connection.sendall(data)
        connection.shutdown(socket.SHUT_WR)
        with connection.makefile("rb") as answer:
            return answer.read()

    def test_service_lines(self):
        self.root.start_listener()
        with (self.root.path / "spool/mux/tcpgate.conf").open("a") as conf:
            conf.write("tcpmux/broken stream tcp nowait lp /no/such/program\n")
        for sent, answer in [
            (b"OV_Print_Server\r\nH:0\n-\n", b"+Go\r\nH:0\n"),  # what follows the line reaches the server
            (b"/bin/sh\r\n", b"-Service not available\r\n"),
            (b"broken\n", b"-Service could not be started: No such file or directory\r\n"),
            (b"HELP\r\n", b"ov_print_server\r\nbroken\r\n"),
            (b"ov_print_server", b""),
            (b"x" * 256, b""),
        ]:
            self.assertEqual(self.converse(sent), answer)

    def test_silent_clients_hold_nobody_up(self):
        self.root.start_listener()
        for _ in range(300):
            self.call().sendall(b"ov_pr")
        with Wire.over_tcp(self.root) as wire:
            self.assertEqual(wire.heartbeat(), 0)

    def test_connections_beyond_the_limit_are_turned_away_until_one_ends(self):
        (self.root.path / "settings.ini").write_text("[Spooler]\nMostConnections=3\n")
        self.root.start_listener()
        served = [self.enterContext(Wire.over_tcp(self.root)) for _ in range(3)]
        self.assertEqual(self.converse(b"ov_print_server\r\n"), b"-Too many connections; try again later\r\n")
        served.pop().close()
        wait_until(lambda: len(self.root.processes()) == 3, "the end of a server")
        with wait_until(lambda: self.served_connection(b"-Too many connections; try again later\r\n"),
                        "room once a connection ended") as wire:
            self.assertEqual(wire.heartbeat(), 0)

    def test_one_host_holds_only_its_share_of_the_connections(self):
        self.root.start_listener()
        idle = [self.enterContext(Wire.over_tcp(self.root)) for _ in range(16)]
        for _ in range(48):
            with self.assertRaises(EOFError) as refusal:
                Wire.over_tcp(self.root)
            self.assertEqual(refusal.exception.args[0], b"-Too many connections from your host; try again later\r\n")
        with Wire.over_tcp(self.root, source="127.0.0.2") as wire:
            self.assertIn(wire.add("Studio", b"description"), wire.jobs("Studio"))
        idle.pop().close()
        wait_until(lambda: len(self.root.processes()) == 16, "the end of two servers")
        with wait_until(lambda: self.served_connection(b"-Too many connections from your host; try again later\r\n"),
                        "room for the host once one of its connections ended") as wire:
            self.assertEqual(wire.heartbeat(), 0)

    def served_connection(self, refusal_text):
        """A connection, or None while the listener still turns it away. A server that has left the process list may
        still be ending (a sanitized build checks for leaks first), and the listener counts it until it has ended."""
        try:
            return Wire.over_tcp(self.root)
        except EOFError as refusal:
            self.assertEqual(refusal.args[0], refusal_text)
            return None

    def test_one_instance_on_loopback_only(self):
        self.root.start_listener()
        second = self.root.run(TCPGATE)
        self.assertEqual(second.stdout + second.stderr, b"")
        self.assertEqual((accepts("127.0.0.1", self.root.port), accepts("127.0.0.2", self.root.port)), (True, False))

    def test_root_refuses_a_configuration_that_others_may_write(self):
        require_root("the listener refuses files that others may write only when it runs as root")
        conf = self.root.path / "spool/mux/tcpgate.conf"
        for path, owner, group, mode in [(conf, 0, 0, 0o646), (conf, 0, 7, 0o664), (conf, 7, 0, 0o644),
                                         (conf.parent, 0, 7, 0o775), (self.root.path, 0, 0, 0o777)]:
            os.chown(path, owner, group)
            path.chmod(mode)
            result = self.root.run(TCPGATE, check=False, timeout=20)
            self.assertEqual(result.returncode, 1)
            self.assertIn(b"refusing to run as root", result.stderr)
            os.chown(path, 0, 0)
            path.chmod(0o755)


if __name__ == "__main__":
    unittest.main()
