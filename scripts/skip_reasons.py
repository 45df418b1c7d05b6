"""skip_reasons.py [LOG] [--root ROOT_LOG]: the reason of each test that CTest's log LOG (Testing/Temporary/LastTest.log)
shows as skipped, one line a test, as the test itself gave it. ROOT_LOG is the log of the tests that scripts/test ran
as root for a user: their reasons say so, and a last line counts the tests of both runs."""

import argparse
import re

# One test's record in the log: its name, its output, and how it ended.
RECORD = re.compile(r"^\d+/\d+ Testing: (?P<name>.*?)\n.*?^Output:\n-+\n(?P<output>.*?)^<end of output>\n"
                    r".*?^Test (?!time)(?P<end>[^\n]*)", re.M | re.S)
# A Python test file's line for each of its skipped tests, or classes (tests/support/run_test.py).
PYTHON_SKIP = re.compile(r"^skipped (?:setUpClass \(\S+\)|\S+): (.*)$", re.M)
# GoogleTest's: "FILE:LINE: Skipped", the message's lines, then "[  SKIPPED ] NAME".
GOOGLETEST_SKIPPED = re.compile(r"^\S+:\d+: Skipped\n(.*?)\n?^\[  SKIPPED \]", re.M | re.S)


def reasons(output):
    found = PYTHON_SKIP.findall(output) + [" ".join(text.split()) for text in GOOGLETEST_SKIPPED.findall(output)]
    return list(dict.fromkeys(reason for reason in found if reason)) or ["it gave no reason"]


def records(log):
    """Each test of the log: its name, whether it passed, and the reasons of its skips (none where it ran whole)."""
    with open(log, encoding="utf-8", errors="replace") as file:
        text = file.read()
    for record in RECORD.finditer(text):
        # The log says "Passed" of a skipped test too; a test that failed beside its skips is no skipped one.
        passed = record["end"].startswith("Pass")
        skipped = passed and bool(PYTHON_SKIP.search(record["output"]) or "[  SKIPPED ]" in record["output"])
        yield record["name"], passed, reasons(record["output"]) if skipped else []


def main(log, root_log):
    runs = [(path, where) for path, where in ((log, ""), (root_log, " (as root)")) if path]
    tests = [(name + where, passed, why) for path, where in runs for name, passed, why in records(path)]
    skipped = [(name, why) for name, passed, why in tests if why]
    if skipped:
        print("Why they were skipped:")
    for name, why in skipped:
        print(f"  {name}: {'; '.join(why)}")
    if root_log:
        as_root = sum(1 for name, _, _ in tests if name.endswith(" (as root)"))
        failed = sum(1 for _, passed, _ in tests if not passed)
        print(f"Both runs: {len(tests) - failed - len(skipped)} passed, {failed} failed, {len(skipped)} skipped; "
              f"{as_root} of the {len(tests)} tests ran as root.")


if __name__ == "__main__":
    arguments = argparse.ArgumentParser(description=__doc__.split(":", 1)[1].strip())
    arguments.add_argument("log", nargs="?")
    arguments.add_argument("--root", dest="root_log")
    options = arguments.parse_args()
    main(options.log, options.root_log)
