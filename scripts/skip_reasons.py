"""skip_reasons.py LOG: the reason of each test that CTest's log LOG (Testing/Temporary/LastTest.log) shows as
skipped, one line a test, as the test itself gave it."""

import re
import sys

# One test's record in the log: its name, its output, and how it ended.
RECORD = re.compile(r"^\d+/\d+ Testing: (?P<name>.*?)\n.*?^Output:\n-+\n(?P<output>.*?)^<end of output>\n"
                    r".*?^Test (?!time)(?P<end>[^\n]*)", re.M | re.S)
# A Python test file's line for each of its skipped tests, or classes (tests/support/run_test.py).
PYTHON_SKIP = re.compile(r"^skipped (?:setUpClass \(\S+\)|\S+): (.*)$", re.M)
# GoogleTest's: "FILE:LINE: Skipped", the message's lines, then "[  SKIPPED ] NAME".
GTEST_SKIP = re.compile(r"^\S+:\d+: Skipped\n(.*?)\n?^\[  SKIPPED \]", re.M | re.S)


def reasons(output):
    found = PYTHON_SKIP.findall(output) + [" ".join(text.split()) for text in GTEST_SKIP.findall(output)]
    return list(dict.fromkeys(reason for reason in found if reason)) or ["it gave no reason"]


def main(log):
    with open(log, encoding="utf-8", errors="replace") as file:
        text = file.read()
    # The log says "Passed" of a skipped test too; a test that failed beside its skips is no skipped one.
    skipped = [(record["name"], reasons(record["output"])) for record in RECORD.finditer(text)
               if (PYTHON_SKIP.search(record["output"]) or "[  SKIPPED ]" in record["output"]) and
               record["end"].startswith("Pass")]
    if skipped:
        print("Why they were skipped:")
    for name, why in skipped:
        print(f"  {name}: {'; '.join(why)}")


if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit("Usage: skip_reasons.py LOG")
    main(sys.argv[1])
