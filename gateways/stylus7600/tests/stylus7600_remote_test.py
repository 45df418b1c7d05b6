"""The remote-mode commands that open a job: black ink, paper path, feed adjustment, thickness and print method."""

import unittest

import numpy as np

from printing import PageTest

PIXEL = np.zeros((1, 1, 3), np.uint8)
FEEDER, FRONT, REAR = [("IR", "0003"), ("PP", "000100")], [("PP", "000200")], [("EX", "000000000500"),
                                                                                ("PP", "000300")]


class RemoteMode(PageTest):
    def remote(self, *command):
        """The job block's commands, as (name, parameters in hex), and the print method if one is sent."""
        page = self.print_page(*command, pixels=PIXEL)
        # The reset after the page has a block of its own.
        names = [name for name, _ in page.commands]
        block = [(name[2:], parameters.hex()) for name, parameters in page.commands[:names.index("FF")]
                 if name.startswith("R:") and name != "R:"]
        method = page.parameters("(m")
        return block, method[0].hex() if method else None

    def commands_named(self, names, *command):
        block, _ = self.remote(*command)
        return [(name, parameters) for name, parameters in block if name in names]

    def test_only_the_printers_that_switch_black_inks_are_told_which_black(self):
        # (model, ink set): the IK command's parameters, if any.
        cases = [
            ("epson3880", 0, "0031"), ("epson3800", 1, "0051"), ("epson9880", 0, "0031"), ("epson7880", 1, "0051"),
            ("epson11880", 0, "0031"), ("epson9900", 1, "0051"), ("epson9890", 0, "0031"),
            ("epson9880", 2, None),  # dye
            ("epson4800", 0, None), ("epson9800", 1, None), ("gw_stylus7600", 0, None), ("epsonP600", 0, None),
            ("epsonP800", 1, None),
        ]
        for model, ink_set, code in cases:
            with self.subTest(model=model, ink_set=ink_set):
                sent = self.commands_named({"IK"}, model, "-I", ink_set)
                self.assertEqual(sent, [("IK", code)] if code else [])

    def test_the_desktop_printers_take_sheets_on_three_paths_and_the_3880_never_from_a_roll(self):
        cases = [
            (["epson3880", "-c", "-t", 0], FEEDER), (["epson3880", "-c", "-t", 1], FRONT),
            (["epson3880", "-c", "-t", 2], REAR), (["epson3880", "-c"], FRONT), (["epson3880"], FRONT),
            (["epson3800", "-t", 0], FEEDER),
            (["epsonP800", "-c", "-t", 0], FEEDER), (["epsonP800", "-c", "-t", 1], FRONT),
            (["epsonP600", "-c", "-t", 2], REAR), (["epsonP600"], [("PP", "000300")]),
            # The large-format printers keep their own codes.
            (["epson4900", "-c", "-t", 0], [("PP", "000100")]), (["epson9880"], [("PP", "000300")]),
        ]
        for command, expected in cases:
            with self.subTest(command):
                self.assertEqual(self.commands_named({"IR", "EX", "PP"}, *command), expected)

    def test_the_medium_sets_feed_thickness_and_print_method(self):
        # (medium): the feed adjustment, the thickness, and the P800's print method.
        cases = [
            ("Premium Luster Photo Paper", 128, 3, "a0"), ("Premium Gloss Photo Paper", 128, 2, "a0"),
            ("Enhanced Matte Paper", 0, 2, "71"), ("Glossy Film", 109, 1, "a0"), ("Plain Paper", 107, 1, "50"),
            ("Photo Glossy Paper", 103, 2, "a0"), ("Smooth Fine Art Paper(Sheet)", 123, 3, "73"),
            ("Canvas", 93, 3, "73"), ("an unknown paper", 0, 1, "a0"),
        ]
        for medium, feed, thickness, method in cases:
            with self.subTest(medium):
                sent = self.commands_named({"SN", "PH"}, "epson9880", "-M", medium)
                self.assertIn(("SN", f"0004{feed:02x}"), sent)
                self.assertEqual([code for name, code in sent if name == "PH"], [f"00{thickness:02x}"])
                self.assertEqual(self.remote("epsonP800", "-M", medium, "-d", 1)[1], method)
        # The 2400 and 2880 choose by finish and quality.
        for medium, method in ("Photo Glossy Paper", "42"), ("Canvas", "41"), ("Plain Paper", "40"):
            self.assertEqual(self.remote("epson2880", "-M", medium, "-d", 1)[1], method, medium)
        # A paper setting given after the medium is what the printer's feed is set to.
        self.assertIn(("SN", "00040c"), self.commands_named({"SN"}, "epson9880", "-M", "Glossy Film", "-F", 12))

    def test_no_printer_is_sent_a_setting_that_none_is_known_to_take(self):
        known = {"00", "01", "02", "04", "05", "06"}
        for command in (["epson9880", "-A", 20, "-F", -5], ["epsonP800"], ["epson3880"], ["epson2880"]):
            with self.subTest(command):
                subcommands = {code[2:4] for name, code in self.commands_named({"SN"}, *command)}
                self.assertLessEqual(subcommands, known)


if __name__ == "__main__":
    unittest.main()
