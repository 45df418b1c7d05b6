"""Plays an HP DesignJet: turns a PJL and HP-RTL stream back into the dots that it puts on the paper.

    page = decode(stream)
    page.pjl                    # the PJL settings, {"PAPERWIDTH": "8680", ...}
    page.ended                  # raster graphics ended, the page was fed out and the job closed
    page.aborted                # the job ended with the abort command instead of a form feed
    page.resolution             # dots per inch, across and down
    page.levels()               # dot levels [ink, row, column], from the cursor's corner
    page.picture()              # what it looks like, as sRGB [row, column, 3]

Inks are in the order of the other decoders: cyan, magenta, yellow, black, light cyan, light magenta. Rows count from
the top of the printable area, columns from its left edge.
"""

import re
from dataclasses import dataclass, field

import numpy as np

import ink_picture

ESC = 0x1B
UEL = b"\x1b%-12345X"
# The order of the components in the raster configuration, and the order of the planes of a row.
COMPONENTS = [3, 0, 1, 2, 4, 5]
COMPONENT_IDS = [0, 1, 2, 3, 52, 53]
PLANES_PER_ROW = 2 * len(COMPONENTS)


class DecodeError(AssertionError):
    """A printer could make no sense of the stream."""


def unpack_bits(data):
    """TIFF PackBits."""
    out = bytearray()
    at = 0
    while at < len(data):
        count = data[at]
        at += 1
        if count < 128:
            if at + count + 1 > len(data):
                raise DecodeError("a literal run goes past its transfer")
            out += data[at:at + count + 1]
            at += count + 1
        elif count > 128:
            if at >= len(data):
                raise DecodeError("a repeat has no byte")
            out += bytes([data[at]]) * (257 - count)
            at += 1
    return bytes(out)


@dataclass
class Component:
    across: int
    down: int
    levels: int


@dataclass
class Page:
    pjl: dict = field(default_factory=dict)
    commands: list = field(default_factory=list)
    components: list = field(default_factory=list)
    crd_format: int = None
    crd_count: int = None
    media_type: int = None
    unit: int = None
    source_width: int = None
    cursor: tuple = (0, 0)
    rows: list = field(default_factory=list)
    ended: bool = False
    aborted: bool = False
    form_feed: bool = False

    @property
    def resolution(self):
        return (self.components[0].across, self.components[0].down) if self.components else (0, 0)

    def levels(self):
        """[ink, row, column] of levels 0 to 3, the cursor's offset included."""
        width = max((len(plane) for row in self.rows for plane in row), default=0) * 8
        x, y = self.cursor
        out = np.zeros((len(COMPONENTS), y + len(self.rows), x + width), np.uint8)
        for number, row in enumerate(self.rows):
            for component, ink in enumerate(COMPONENTS):
                for bit in range(2):
                    plane = np.unpackbits(np.frombuffer(row[2 * component + bit], np.uint8))
                    out[ink, y + number, x:x + plane.size] |= plane.astype(np.uint8) << bit
        return out

    def picture(self, ppi=50, full=None):
        """`full` is the level of a dot that covers its place; by default the highest in the page, at least 2."""
        levels = self.levels()
        full = full or max(2, int(levels.max()))
        return ink_picture.picture(levels, 2, self.resolution, ppi, solid=full / 3)


def _pcl_commands(data, at):
    """Yields (name, value, payload, end) for the escape sequences from `at` until the universal exit."""
    pattern = re.compile(rb"\x1b([\x21-\x2f])([\x60-\x7e]?)((?:[+-]?[0-9.]*[\x60-\x7e])*[+-]?[0-9.]*[\x40-\x5e])")
    while at < len(data):
        if data[at] == 0x0C:
            yield "FF", None, b"", at + 1
            at += 1
            continue
        if data.startswith(UEL, at):
            return
        match = pattern.match(data, at)
        if not match:
            raise DecodeError(f"not a command at {at}: {data[at:at + 12]!r}")
        at = match.end()
        parameters = re.findall(rb"([+-]?[0-9.]*)([\x60-\x7e\x40-\x5e])", match.group(3))
        for value, letter in parameters:
            name = (match.group(1) + match.group(2) + letter.lower()).decode()
            number = int(float(value)) if value else 0
            payload = b""
            if name in ("*bv", "*bw", "*gw", "*ow"):
                payload = data[at:at + number]
                if len(payload) < number:
                    raise DecodeError(f"{name} announces {number} bytes and has {len(payload)}")
                at += number
            yield name, number, payload, at


def decode(stream):
    data = bytes(stream)
    page = Page()
    if not data.startswith(UEL):
        raise DecodeError("the job does not begin with the universal exit")
    at = len(UEL)
    language = b"@PJL ENTER LANGUAGE=PCL3GUI\n"
    end = data.find(language, at)
    if end < 0:
        raise DecodeError("no switch to the raster language")
    for line in data[at:end].decode("ascii").splitlines():
        match = re.fullmatch(r"@PJL SET (\w+) = (.*)", line)
        if not match:
            raise DecodeError(f"not a PJL setting: {line!r}")
        page.pjl[match.group(1)] = match.group(2)
    at = end + len(language)

    graphics = False
    row = []
    for name, value, payload, at in _pcl_commands(data, at):
        page.commands.append(name)
        if name == "&lm":
            page.media_type = value
        elif name == "&ud":
            page.unit = value
        elif name == "*rs":
            page.source_width = value
        elif name == "*px":
            page.cursor = (value, page.cursor[1])
        elif name == "*py":
            page.cursor = (page.cursor[0], value)
        elif name == "*gw":
            _configure(page, value, payload)
        elif name == "*ra":
            graphics = True
        elif name == "*bm":
            if value != 2:
                raise DecodeError(f"compression {value}")
        elif name in ("*bv", "*bw"):
            if not graphics:
                raise DecodeError("a plane outside raster graphics")
            row.append(unpack_bits(payload))
            if name == "*bw":
                if len(row) != PLANES_PER_ROW:
                    raise DecodeError(f"a row of {len(row)} planes")
                page.rows.append(row)
                row = []
            elif len(row) >= PLANES_PER_ROW:
                raise DecodeError("a row that does not end")
        elif name == "*ow":
            page.aborted = payload == bytes([0x45, 0x9F, 0, 0, 0])
        elif name == "*rc":
            if row:
                raise DecodeError("raster graphics end in the middle of a row")
            graphics = False
        elif name == "FF":
            page.form_feed = True
    page.ended = data[at:] == UEL + b"@PJL EOJ\n" and not graphics
    return page


def _configure(page, count, payload):
    page.crd_count = count
    page.crd_format = payload[0]
    if payload[0] == 7:
        if payload[:4] != bytes([7, 6, 1, 0]) or len(payload) != 52:
            raise DecodeError(f"format 7 configuration {payload[:4].hex()} of {len(payload)} bytes")
        size, first = 8, 4
    elif payload[0] == 2:
        if payload[:2] != bytes([2, 6]) or len(payload) != 38:
            raise DecodeError(f"format 2 configuration of {len(payload)} bytes")
        size, first = 6, 2
    else:
        raise DecodeError(f"configuration format {payload[0]}")
    for component in range(6):
        entry = payload[first + component * size:first + (component + 1) * size]
        if size == 8 and entry[6:8] != bytes([1, COMPONENT_IDS[component]]):
            raise DecodeError(f"component {component} has the identifier {entry[7]}")
        page.components.append(Component(int.from_bytes(entry[0:2], "big"), int.from_bytes(entry[2:4], "big"),
                                         entry[5]))
