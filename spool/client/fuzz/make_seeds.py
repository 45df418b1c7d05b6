"""make_seeds.py CORPUS: writes a server's well-formed answers to a viewer and to a submission, for the fuzzer to start from."""

import struct
import sys
from pathlib import Path

sys.path.append(str(Path(__file__).resolve().parents[3] / "tests/support"))
from print_protocol import record  # noqa: E402


def text(letter, line):
    return b"%s:0 1 %d\n%s\n" % (letter, len(line) + 2, line)


ENTRY = struct.pack(">256s10s64s64s2xI4x", b"job\n", b"r-1", b"host\n", b"user\n", 1700000000)
STATUS = struct.pack(">9I", 0, 0, 1, 770, 1, 40, 1, 15, 0) + b"Unknown reason\0"
VIEWER = (b"L:336 1\n" + record("P") + b"Q:404 1\n" + ENTRY + b"Q:0 0\n" + b"P0 %d\n" % len(STATUS) + STATUS
          + b"l:0 5\nabcd\0" + text(b"v", b"Preview is 3 bytes") + b"PNG" + b"W:0 0 0\nH:5\nq:0 0 0\nR:0 0 0\n"
          + b"U:0 0 0\nM:0 0 0\nS:0 0 0\n" + text(b"u", b"Cutting args: ") + text(b"w", b"Save cutting job args: "))
SUBMISSION = (b"W:0 0 0\nC:0 99999\n" + text(b"A", b"r-1 on host:P") + text(b"V", b"p-1 on P")
              + text(b"e", b"t-1-0 on P") + text(b"e", b"t-1-1 on P") + text(b"c", b"profile is missing")
              + text(b"a", b"profile is missing") + text(b"a", b"profile was transferred") + b"S:0 0 0\nW:0 0 0\n")

corpus = Path(sys.argv[1])
corpus.mkdir(parents=True, exist_ok=True)
(corpus / "viewer").write_bytes(b"\0" + VIEWER)
(corpus / "submission").write_bytes(b"\1" + SUBMISSION)
(corpus / "refusals").write_bytes(b"\0" + b"Z:1 1 5\nno\n" * 20)
