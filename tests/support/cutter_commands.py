"""Reads a cutter's command stream, and works out where the blade went.

    plot = interpret(stream)
    for stroke in plot.strokes: ...

Commands carry the feed direction first. Here all points are (x, y) as on the page, in steps of 0.1 mm.
"""

import math
import re
from collections import namedtuple

import numpy as np

# `text` is the command as it was sent, without the comma or ETX that ends it; ESC is written "ESC".
Command = namedtuple("Command", "name numbers text")
# `points` is an array of rows (x, y). `perforation` is (spacing, size) or None, `condition` the last value set or None.
Stroke = namedtuple("Stroke", "points perforation condition")

_COMMAND = re.compile(
    r"""[,\x03]*(?:
        (?P<escape>\x1b\.[^:\x02]*(?::|\x02[^\x03]*\x03))
      | (?P<single>[:\[UVGH])
      | (?P<name>TC|TB|WP|BZ|[MDWLJ)])(?P<numbers>[-0-9][-0-9, ]*)(?=[^-0-9, ])
    )""",
    re.VERBOSE,
)
_CURVE_PIECES = 48


def split_commands(stream):
    """Gives the whole commands at the start of `stream`, and the bytes that are left."""
    text, position, commands = stream.decode("latin-1"), 0, []
    while match := _COMMAND.match(text, position):
        position = match.end()
        if match["name"]:
            numbers = match["numbers"].rstrip(",")
            commands.append(Command(match["name"], [int(n) for n in numbers.split(",")], match["name"] + numbers))
        else:
            whole = match["single"] or "ESC" + match["escape"][1:].rstrip("\x03")
            commands.append(Command(re.match(r"ESC\.[a-zA-Z]\d*|.", whole)[0], [], whole))
    return commands, stream[position:]


def interpret(stream):
    commands, rest = split_commands(stream)
    if rest.strip(b",\x03"):
        raise ValueError(f"no command: {rest[:60]!r}")
    return Plot(commands)


def _points(numbers):
    """From the pairs of a command to rows (x, y)."""
    return np.array(numbers, float).reshape(-1, 2)[:, ::-1]


def _direction(tenths_of_degrees):
    """Angle 0 points along the feed direction, 900 across it."""
    radians = np.radians(np.asarray(tenths_of_degrees) / 10)
    return np.stack([np.sin(radians), np.cos(radians)], axis=-1)


def _arc_through(start, middle, end):
    a, b = middle - start, end - start
    if abs(np.cross(a, b)) < 1e-9:
        return np.array([start, middle, end])
    centre = start + np.linalg.solve([a, b], [a @ a / 2, b @ b / 2])
    first, last = (math.atan2(*(point - centre)[::-1]) for point in (start, end))
    sweep = (last - first) % math.tau if np.cross(a, b) > 0 else -((first - last) % math.tau)
    angles = first + np.linspace(0, sweep, _CURVE_PIECES + 1)
    return centre + np.hypot(*(start - centre)) * np.stack([np.cos(angles), np.sin(angles)], axis=1)


class Plot:
    """`strokes` are the cuts, one for each command. `travels` are the pairs of points between which the blade was up."""

    def __init__(self, commands):
        self.commands = commands
        self.strokes = []
        self.travels = []
        self._position = np.zeros(2)
        self._perforation = None
        self._condition = None
        handlers = {
            "M": self._move,
            "D": self._draw,
            "W": self._arc,
            "WP": self._three_point_arc,
            "BZ": self._bezier,
            ")": self._ellipse,
            "L": self._line_type,
            "TC": self._setting,
        }
        for command in commands:
            if command.name in handlers:
                handlers[command.name](*command.numbers)

    def samples(self, spacing=1.0):
        """Points along all cuts, no farther apart than `spacing`."""
        return np.concatenate([
            np.linspace(start, end, math.ceil(math.dist(start, end) / spacing) + 1)
            for stroke in self.strokes
            for start, end in zip(stroke.points, stroke.points[1:])
        ])

    def _travel_to(self, point):
        if math.dist(self._position, point) > 1e-6:
            self.travels.append((self._position, point))
        self._position = point

    def _cut(self, points):
        self._travel_to(points[0])
        self.strokes.append(Stroke(points, self._perforation, self._condition))
        self._position = points[-1]

    def _move(self, y, x):
        self._travel_to(np.array([x, y], float))

    def _draw(self, *numbers):
        self._cut(np.vstack([self._position, _points(numbers)]))

    def _arc(self, y, x, radius, _end_radius, first, last, _division):
        self._cut((x, y) + radius * _direction(np.linspace(first, last, _CURVE_PIECES + 1)))

    def _three_point_arc(self, _flag, *numbers):
        self._cut(_arc_through(*_points(numbers[:6])))

    def _bezier(self, joined, *numbers):
        controls = _points(numbers)
        t = np.linspace(0, 1, _CURVE_PIECES + 1)[:, None]
        curve = sum(math.comb(3, k) * t**k * (1 - t) ** (3 - k) * controls[k] for k in range(4))
        self._cut(np.vstack([self._position, curve]) if joined else curve)

    def _ellipse(self, _flag, y, x, along, across, first, last, tilt, _division):
        angles = np.radians(np.linspace(first, last, 4 * _CURVE_PIECES + 1) / 10)[:, None]
        self._cut((x, y) + along * np.cos(angles) * _direction(tilt) + across * np.sin(angles) * _direction(tilt + 900))

    def _line_type(self, kind, _mode=0, spacing=0, size=0):
        self._perforation = (spacing, size) if kind else None

    def _setting(self, number, *values):
        if number == 3:
            self._condition = values[0]
