"""The network search against a real SNMP agent, and against scripted printers for what no sound agent would send."""

import socket
import subprocess
import threading
import unittest

from data_root import DataRoot
from product import TOOLS, start_on_free_udp_port, wait_until

MODEL_OBJECT = "1.3.6.1.4.1.1602.1.1.1.1.0"
DEVICE_ID_OBJECT = "1.3.6.1.4.1.2699.1.2.1.2.1.1.3.1"
SUITABLE = "MFG:Canon;CMD:LIPSLX,IVEC;SOJ:BJNP2,CHMP;MDL:PRO-4000;"
PATIENT_MS = 60000
BRIEF_MS = 300


def element(tag, content):
    return bytes([tag, 0x81, len(content)]) + content


def answer_to(request, text):
    """A response that repeats the request's object, which lies between its tag and the closing NULL."""
    name = request[request.index(b"\x2b\x06\x01") : -2]
    bindings = element(0x30, element(0x30, element(0x06, name) + element(0x04, text.encode())))
    zero = b"\x02\x01\x00"
    return element(0x30, zero + element(0x04, b"public") + element(0xA2, zero * 3 + bindings))


def asks_for_model(request):
    return b"\x8c\x42" in request


class Discovery(unittest.TestCase):
    def setUp(self):
        self.root = self.enterContext(DataRoot())

    def udp_socket(self, address="127.0.0.1", port=0):
        udp = self.enterContext(socket.socket(type=socket.SOCK_DGRAM))
        udp.bind((address, port))
        return udp

    def search(self, port, limit_ms, model="PRO-4000", community="public"):
        (self.root.path / "settings.ini").write_text(
            f"[Discovery]\nBroadcastAddress=127.0.0.1\nPort={port}\nCommunity={community}\n"
        )
        return self.root.run(TOOLS / "discovery_probe", model, limit_ms).stderr.decode()

    def serve(self, udp, respond):
        """Calls `respond(request, sender)` for each datagram, until the test ends."""

        def loop():
            while (received := udp.recvfrom(4096))[0]:
                respond(*received)

        thread = threading.Thread(target=loop)
        thread.start()
        self.addCleanup(thread.join)
        self.addCleanup(udp.sendto, b"", udp.getsockname())

    def test_finds_a_real_agent_that_poses_as_a_printer(self):
        long_community = "c" * 150
        configuration = self.root.scratch / "snmpd.conf"
        configuration.write_text(
            f"rocommunity public 127.0.0.1\nrocommunity {long_community} 127.0.0.1\n"
            f'override .{MODEL_OBJECT} octet_str "PRO-4000"\noverride .{DEVICE_ID_OBJECT} octet_str "{SUITABLE}"\n'
        )
        self.root.env.update(SNMP_PERSISTENT_DIR=str(self.root.scratch / "snmp"), MIBS="")
        options = ["-f", "-C", "-c", configuration, "-I", "override,vacm_conf", "-Le"]
        _, port = start_on_free_udp_port(
            lambda port: self.root.start("/usr/sbin/snmpd", *options, f"udp:127.0.0.1:{port}", stderr=subprocess.DEVNULL)
        )

        self.assertEqual(wait_until(lambda: self.search(port, BRIEF_MS), "the agent"), "127.0.0.1")
        self.assertEqual(self.search(port, PATIENT_MS, community=long_community), "127.0.0.1")
        self.assertEqual(self.search(port, BRIEF_MS, model="PRO-400"), "")
        self.assertEqual(self.search(port, BRIEF_MS, community="wrong"), "")

    def test_passes_over_garbage_and_printers_that_lack_a_protocol(self):
        network = self.udp_socket()
        port = network.getsockname()[1]
        device_ids = ["CMD:IVEC;SOJ:BJNP;X:CHMP;", "CMD:LIPS;SOJ:CHMP;X:IVEC;", "CMD:IVEC;SOJ:CHMP", SUITABLE]
        printers = [self.udp_socket(f"127.0.0.{2 + i}", port) for i in range(len(device_ids))]

        def answer_broadcast(request, sender):
            good = answer_to(request, "PRO-4000")
            for printer in printers:
                printer.sendto(good, sender)
                for garbage in (b"", b"hello", good[:-3], b"\x30\x84\xff\xff\xff\xff", b"\x30\x82\xff\xff" * 2000):
                    network.sendto(garbage, sender)

        def answering_with(printer, device_id):
            def respond(request, sender):
                network.sendto(answer_to(request, SUITABLE), sender)  # not the address that was asked
                printer.sendto(b"\x30\x7f", sender)
                printer.sendto(answer_to(request, device_id), sender)

            return respond

        self.serve(network, answer_broadcast)
        for printer, device_id in zip(printers, device_ids):
            self.serve(printer, answering_with(printer, device_id))
        # The printers that lack a protocol are each heard out for the whole wait, which therefore stays short.
        self.assertEqual(self.search(port, 3000), "127.0.0.5")

    def test_finds_a_printer_that_missed_the_first_question(self):
        printer = self.udp_socket()
        requests = []

        def respond(request, sender):
            requests.append(request)
            if len(requests) > 1:
                printer.sendto(answer_to(request, "PRO-4000" if asks_for_model(request) else SUITABLE), sender)

        self.serve(printer, respond)
        self.assertEqual(self.search(printer.getsockname()[1], 5000), "127.0.0.1")


if __name__ == "__main__":
    unittest.main()
