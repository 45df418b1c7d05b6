"""scripts/install and scripts/uninstall on this build, without a display."""

import os
import pty
import unittest

from data_root import DataRoot
from product import BUILD, PRODUCT, SOURCE


class InstallScripts(unittest.TestCase):
    def setUp(self):
        self.root = self.enterContext(DataRoot())
        self.prefix = self.root.scratch / "my $100% programs"
        self.share = self.root.scratch / "share"
        for name in ("DISPLAY", "WAYLAND_DISPLAY", "SUDO_USER"):
            self.root.env.pop(name, None)
        self.root.env.update(OV_BUILD_DIR=str(BUILD), XDG_DATA_HOME=str(self.share))
        # As root the install links the relay's programs into CUPS's folders: here into folders of the test's own, as
        # a stand-in cups-config names them, so that the machine's CUPS and the schedulers of other tests never see
        # them.
        self.server_bin = self.root.scratch / "cups"
        for kind in ("backend", "filter"):
            (self.server_bin / kind).mkdir(parents=True)
        tools = self.root.scratch / "bin"
        tools.mkdir()
        (tools / "cups-config").write_text(f"#!/bin/sh\n[ \"$1\" = --serverbin ] && echo '{self.server_bin}'\n")
        (tools / "cups-config").chmod(0o755)
        self.root.env["PATH"] = f"{tools}:{self.root.env['PATH']}"
        self.root.install_printer("Studio")

    def install(self):
        self.root.run(SOURCE / "scripts/install", self.prefix)

    def uninstall(self, **options):
        self.root.run(SOURCE / "scripts/uninstall", self.prefix, **options)

    def test_removes_what_it_installed_and_nothing_unasked(self):
        own_file = self.prefix / "drivers/mine"
        # Of the desktop's folders, those that were there before stay, with what others put there.
        others_entry = self.share / "applications/other.desktop"
        others_entry.parent.mkdir(parents=True)
        others_entry.write_text("[Desktop Entry]\n")
        self.install()
        own_file.parent.mkdir(exist_ok=True)
        own_file.write_text("not the product's")
        self.assertTrue((self.prefix / "tmpl/ov_config.tmpl").is_file())
        if (PRODUCT / "OVSetup").exists():
            entry = (self.share / "applications/OVSetup.desktop").read_text()
            self.assertIn(f'\nExec="{self.root.scratch}/my \\\\$100%% programs/OVSetup"\n', entry)
            self.assertTrue((self.share / "icons/hicolor/scalable/apps/OVSetup.svg").is_file())

        relay_links = [self.server_bin / "backend/orvalestra-relay", self.server_bin / "filter/ovrelay"]
        if os.geteuid() == 0:
            self.assertEqual([link.readlink() for link in relay_links],
                             [self.prefix / "spool/cups/orvalestra-relay", self.prefix / "spool/cups/ovrelay"])

        self.uninstall(input=b"y\n")  # a pipe is no person
        self.assertEqual(list(self.prefix.rglob("*")), [own_file.parent, own_file])
        self.assertEqual([link for link in relay_links if link.is_symlink()], [])
        self.assertEqual(list(self.share.rglob("*")), [others_entry.parent, others_entry])
        self.assertTrue((self.root.queue_folder("Studio") / "que").exists())

    def test_the_answer_on_the_terminal_decides_about_the_data(self):
        keyboard, terminal = pty.openpty()
        self.addCleanup(os.close, keyboard)
        self.addCleanup(os.close, terminal)
        for answer, kept in ((b"\n", True), (b"Yes\n", False)):
            self.install()
            os.write(keyboard, answer)
            self.uninstall(stdin=terminal)
            self.assertEqual(self.root.path.exists(), kept)
            self.assertFalse(self.prefix.exists())


if __name__ == "__main__":
    unittest.main()
