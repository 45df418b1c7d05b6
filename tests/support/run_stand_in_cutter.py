"""Runs a stand-in cutter on the network for a test program in another language.

    run_stand_in_cutter.py '{"ESC.d1": [0, 1, 2], "ESC.d2": ["D00000042"]}' [USB_ROOT]

With USB_ROOT, a folder to be given as OV_DEVICE_ROOT, the stand-in is on USB. The script is JSON: lists of numbers stand for tuples, "SILENCE" and "HANG_UP" for those answers. The stand-in prints
its address ("USB" on USB) on a line of its own, runs until its standard input ends, and then prints one line of JSON with the
commands it was sent ("texts") and the number of connections it took ("connections").
"""

import json
import sys

from stand_in_cutter import HANG_UP, SILENCE, StandInCutter

_SPECIAL = {"SILENCE": SILENCE, "HANG_UP": HANG_UP}


def _answer(value):
    if isinstance(value, list):
        return tuple(value)
    return _SPECIAL.get(value, value) if isinstance(value, str) else value


def main():
    script = {key: [_answer(value) for value in answers] for key, answers in json.loads(sys.argv[1]).items()}
    with StandInCutter(script, usb_root=sys.argv[2] if len(sys.argv) > 2 else None) as cutter:
        print(cutter.address, flush=True)
        sys.stdin.read()
        print(json.dumps({"texts": cutter.texts(), "connections": cutter.connections}), flush=True)


if __name__ == "__main__":
    main()
