"""make_seeds.py CORPUS: writes one well-formed request of each kind, for the fuzzer to start from."""

import struct
import sys
from pathlib import Path

sys.path.append(str(Path(__file__).resolve().parents[3] / "tests/support"))
from print_protocol import file_request, framed, job_request, record  # noqa: E402

WATCH = framed("W", record("P"))
SEEDS = [
    b"t: 0  0\nL:0\nH:0\n-\n",
    job_request("A", "P", b"description"),
    job_request("T", "P", b"description") + b"C:2 1\n" + framed("F", b"image") * 2,
    framed("E", record("P", "r-2", 1)) + framed("R", b"h 0\nu 0\n") + framed("D", b"new") + framed("Q", record("P", "", 1)),
    framed("D", b"P d-2"),
    framed("c", b"x.icc\0") + framed("a", b"x.icc\0") + framed("F", b"profile"),
    file_request("f", "g") + b"C:1 1\n" + framed("F", b"file"),
    file_request("F", "f"),
    framed("w", struct.pack("64s256s256s", b"P", b"r-2", b"/")),
    *(WATCH + framed(letter, record("P", "r-1")) + b"H:0\n" for letter in "JKMPQRSl"),
    *(WATCH + framed(letter, record("P", "r-2", 2)) + b"H:0\n" for letter in "CJSUVequv"),
]

corpus = Path(sys.argv[1])
corpus.mkdir(parents=True, exist_ok=True)
for number, seed in enumerate(SEEDS):
    (corpus / f"seed-{number}").write_bytes(seed)
