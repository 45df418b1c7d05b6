"""Whole layouts painted by the canvas at 100 pixels an inch, held pixel by pixel to a model of their own written in
numpy: pages in their grid (with overhangs, without margins, in spreads), pictures in four coloured quadrants with
crops, fractional copies in each tile mode, split at page edges so that each page shows what it prints, turned
texts, the three crop-mark shapes, labels, guides and the selection frame; and the rulers' ticks and labels where
the scale puts them.

The model decides, for every pixel, what the canvas must show there: a picture's colour, the page's white, the
paper's grey, the margins' hatch, a guide's colour or a mark's ink. Pixels within a pixel of an edge that the
model draws (where smoothing mixes two sides) are left free; every other pixel must match exactly, except under
the faint page-number captions, which may lighten what lies below them towards their grey."""

import json
import math
import subprocess
import tempfile
import unittest
from pathlib import Path

import numpy as np
from PIL import Image

from product import TOOLS

TOOL = TOOLS / "canvas_paint_tool"
PX = 100  # pixels an inch
MIL = 1000 / PX  # scene units a pixel

RED, GREEN, BLUE, YELLOW = [200, 30, 30], [30, 200, 30], [30, 30, 200], [200, 200, 30]
QUADS = [RED, GREEN, BLUE, YELLOW]
VIOLETS = [[120, 40, 160], [40, 150, 150], [230, 120, 20], [90, 60, 20]]

# What a pixel must be.
FREE, COLOUR, WHITE, GREY, HATCH, CLEAR, INK = range(7)


def run_tool(request):
    with tempfile.TemporaryDirectory() as folder:
        out = Path(folder) / "drawn.png"
        done = subprocess.run([TOOL], input=json.dumps(dict(request, out=str(out))), capture_output=True,
                              text=True, check=True)
        pixels = np.asarray(Image.open(out).convert("RGBA")).astype(int)
    return pixels, json.loads(done.stdout)


class Canvas:
    """The expected picture: a kind and, for COLOUR, a colour for every pixel."""

    def __init__(self, width_mils, height_mils):
        self.h, self.w = math.ceil(height_mils / MIL), math.ceil(width_mils / MIL)
        self.kind = np.full((self.h, self.w), CLEAR, np.int8)
        self.colour = np.zeros((self.h, self.w, 3), int)
        # Pixel centres in scene units.
        self.x = (np.arange(self.w) + 0.5) * MIL
        self.y = (np.arange(self.h) + 0.5) * MIL
        self.tinted = np.zeros((self.h, self.w), bool)

    def box(self, left, top, right, bottom):
        """The pixels whose centres lie inside the rectangle (scene units), as a mask."""
        cols = (self.x > left) & (self.x < right)
        rows = (self.y > top) & (self.y < bottom)
        return rows[:, None] & cols[None, :]

    def fill(self, rect, kind, colour=None):
        mask = self.box(*rect)
        self.kind[mask] = kind
        if colour is not None:
            self.colour[mask] = colour

    def free_edges(self, rect, by=MIL * 1.01):
        """Leaves free the pixels within a pixel of the rectangle's four edges."""
        left, top, right, bottom = rect
        for edge in ((left - by, top - by, left + by, bottom + by), (right - by, top - by, right + by, bottom + by),
                     (left - by, top - by, right + by, top + by), (left - by, bottom - by, right + by, bottom + by)):
            self.kind[self.box(*edge)] = FREE


def rect_of(x, y, w, h):
    return (x, y, x + w, y + h)


# Pages ---------------------------------------------------------------------------------------------------------


class Layout:
    """Pages of a grid filled row by row: each page item one pitch wide, the paper inside it after the overhang."""

    def __init__(self, desc):
        self.desc = desc
        self.width, self.length = (v * 1000 for v in desc["page"])
        self.left, self.top, self.right, self.bottom = (v * 1000 for v in desc["margins"])
        self.columns, self.rows = desc.get("grid", (1, 1))
        self.book = desc.get("book")
        self.gap = self.book * 1000 if self.book is not None else None
        self.pitch_x = self.width + max(0, -self.left) + max(0, -self.right)
        self.pitch_y = self.length + max(0, -self.top) + max(0, -self.bottom)
        self.overlap_x, self.overlap_y = (v * 1000 for v in desc.get("overlap", (0, 0)))
        self.count = self.columns * self.rows

    def cell(self, index):
        return index % self.columns, index // self.columns

    def item(self, index):
        c, r = self.cell(index)
        return (c * self.pitch_x, r * self.pitch_y, (c + 1) * self.pitch_x, (r + 1) * self.pitch_y)

    def paper(self, index):
        x0, y0, x1, y1 = self.item(index)
        return (x0 + max(0, -self.left), y0 + max(0, -self.top), x1 - max(0, -self.right), y1 - max(0, -self.bottom))

    def printable_fill(self, index):
        """The item less the magnitude of every margin; a spread's binding side takes the overhang and the gap."""
        x0, y0, x1, y1 = self.item(index)
        left, right = abs(self.left), abs(self.right)
        if self.book is not None:
            if index % 2:
                left = max(0, -self.left) + self.gap
            else:
                right = max(0, -self.right) + self.gap
        return (x0 + left, y0 + abs(self.top), x1 - right, y1 - abs(self.bottom))

    def margins_line(self, index):
        x0, y0, x1, y1 = self.item(index)
        return (x0 + max(0, self.left), y0 + max(0, self.top), x1 - max(0, self.right), y1 - max(0, self.bottom))

    def overhang(self):
        return min(self.left, self.top, self.right, self.bottom) < 0

    def right_of(self, index):
        c, r = self.cell(index)
        return index + 1 if c + 1 < self.columns else None

    def below(self, index):
        return index + self.columns if index + self.columns < self.count else None

    def scene_size(self):
        return self.columns * self.pitch_x + 100, self.rows * self.pitch_y + 100

    def paint_pages(self, canvas):
        for i in range(self.count):
            item = self.item(i)
            if self.overhang():
                canvas.fill(self.paper(i), GREY)
            else:
                canvas.fill(item, HATCH)
            canvas.fill(self.printable_fill(i), WHITE)
            canvas.free_edges(self.paper(i))
            canvas.free_edges(self.margins_line(i))
            canvas.free_edges(self.printable_fill(i))
            # The origin marker at the paper's corner.
            px, py = self.paper(i)[:2]
            canvas.fill((px - 30, py - 30, px + 200, py + 200), FREE)
            # The page's number: faint text from the corner inside the margins, its descenders below.
            x0, y0 = item[0] + abs(self.left), item[1] + abs(self.top)
            canvas.tinted |= canvas.box(x0 - 50, y0 - 300, x0 + 4500, y0 + 1400)

    # Page splits: where a region crosses the printable area's end of a page, the band that does not print is
    # skipped, the next page's part shown after it.
    def margins_across(self, page):
        left, right = self.left, self.right
        if self.book is not None:
            left = max(left, self.gap) if left > 0 else left - self.gap
            if page % 2 == 0:
                right = -max(right, self.gap) if right > 0 else right - self.gap
        return abs(left), abs(right)

    def splits(self, first, start, extent, across):
        result = []
        page = first
        while True:
            x0, y0, x1, y1 = self.item(page)
            far = x1 if across else y1
            # Only the bands that do not print count here, not the parts that show twice.
            if start + extent + sum(g for _, g, _ in result) <= far + 20:
                return result
            nxt = self.right_of(page) if across else self.below(page)
            near_margin, far_margin = self.margins_across(page) if across else (abs(self.top), abs(self.bottom))
            d = far - start
            if nxt is None:
                result.append((d - far_margin, far_margin, 0))
                return result
            result.append((d - far_margin, near_margin + far_margin, self.overlap_x if across else self.overlap_y))
            page = nxt

    def first_page(self, x, y, w, h):
        for i in range(self.count):
            x0, y0, x1, y1 = self.item(i)
            if min(x + w, x1) - max(x, x0) >= 20 and min(y + h, y1) - max(y, y0) >= 20:
                return i
        return None


# Regions -------------------------------------------------------------------------------------------------------


def copies_of(region, cw, ch):
    """The copy rectangles in the item: row by row; Half drop lifts odd columns by half a copy and adds a row,
    Slide moves odd rows left by half a copy and adds a column."""
    steps, repeats = region.get("copies", (1, 1))
    sx, sy = (v * 1000 for v in region.get("spacing", (0, 0)))
    mode = region.get("tile_mode", 0)
    columns = math.ceil(steps + (0.5 if mode == 2 else 0))
    rows = math.ceil(repeats + (0.5 if mode == 1 else 0))
    out = []
    for r in range(rows):
        for c in range(columns):
            x, y = c * (cw + sx), r * (ch + sy)
            if mode == 1 and c % 2:
                y -= ch / 2
            if mode == 2 and r % 2:
                x -= cw / 2
            out.append((x, y))
    return out


class Region:
    def __init__(self, desc):
        self.desc = desc
        self.x, self.y = desc["x"] * 1000, desc["y"] * 1000
        self.nat_w, self.nat_h = desc["width"] * 1000, desc["height"] * 1000
        self.turns = desc.get("turns", 0) % 4
        if self.turns % 2:
            self.nat_w, self.nat_h = self.nat_h, self.nat_w
        left, top, cw, ch = desc.get("crop", (0, 0, 1, 1))
        self.crop = (left, top, cw, ch)
        self.cw, self.ch = self.nat_w * cw, self.nat_h * ch
        steps, repeats = desc.get("copies", (1, 1))
        sx, sy = (v * 1000 for v in desc.get("spacing", (0, 0)))
        self.w = steps * self.cw + (math.ceil(steps) - 1) * sx
        self.h = repeats * self.ch + (math.ceil(repeats) - 1) * sy
        self.quads = desc.get("quadrants", [desc.get("colour")] * 4)

    def bounds(self, layout):
        first = layout.first_page(self.x, self.y, self.w, self.h)
        self.cols = [] if first is None else layout.splits(first, self.x, self.w, True)
        self.rows_ = [] if first is None else layout.splits(first, self.y, self.h, False)
        grow_x = sum(g + o for _, g, o in self.cols)
        grow_y = sum(g + o for _, g, o in self.rows_)
        return (self.x, self.y, self.x + self.w + grow_x, self.y + self.h + grow_y)

    def quadrant_at(self, fx, fy):
        """The upright drawing's quadrant at fractions of it, turned back for a turned text."""
        fx, fy = {0: (fx, fy), 1: (1 - fy, fx), 2: (1 - fx, 1 - fy), 3: (fy, 1 - fx)}[self.turns]
        return (fx >= 0.5).astype(int) + 2 * (fy >= 0.5).astype(int)

    def paint(self, canvas, layout):
        """Each piece of each copy where its page shows it; edges of bands, copies and quadrants left free."""
        left, top, right, bottom = self.bounds(layout)
        in_box = canvas.box(left, top, right, bottom)
        # Item coordinates of the pixel centres, then back to where they lie in the unsplit picture.
        ux, uy = canvas.x - self.x, canvas.y - self.y

        def unsplit(coord, splits, extent):
            content = coord.copy()
            shown = np.ones_like(coord, bool)
            near = np.zeros_like(coord, bool)
            shift = 0.0
            for position, gap, overlap in splits:
                near |= abs(coord - position) < MIL * 1.01
                near |= abs(coord - position - gap) < MIL * 1.01
                shown &= ~((coord >= position) & (coord < position + gap))
                beyond = coord >= position + gap
                shift += gap + overlap
                content = np.where(beyond, coord - shift, content)
            shown &= (content >= 0) & (content < extent)
            near |= abs(content) < MIL * 1.01
            near |= abs(content - extent) < MIL * 1.01
            return content, shown, near

        cx, show_x, near_x = unsplit(ux, self.cols, self.w)
        cy, show_y, near_y = unsplit(uy, self.rows_, self.h)
        shown = in_box & show_y[:, None] & show_x[None, :]
        near = (near_y[:, None] | near_x[None, :]) & in_box
        covered = np.zeros_like(shown)
        colour = np.zeros(shown.shape + (3,), int)
        l, t = self.crop[:2]
        quads = np.array(self.quads)
        for x0, y0 in copies_of(self.desc, self.cw, self.ch):
            inside_x = (cx >= x0) & (cx < x0 + self.cw)
            inside_y = (cy >= y0) & (cy < y0 + self.ch)
            here = shown & inside_y[:, None] & inside_x[None, :]
            fx = l + (cx - x0) / self.nat_w
            fy = t + (cy - y0) / self.nat_h
            q = self.quadrant_at(fx[None, :] + 0 * fy[:, None], fy[:, None] + 0 * fx[None, :])
            colour[here] = quads[q[here]]
            covered |= here
            # Copy edges and the quadrants' meeting lines, a pixel wide.
            for edge in (x0, x0 + self.cw, x0 + (0.5 - l) * self.nat_w):
                near |= shown & (abs(cx - edge) < MIL * 1.01)[None, :]
            for edge in (y0, y0 + self.ch, y0 + (0.5 - t) * self.nat_h):
                near |= shown & (abs(cy - edge) < MIL * 1.01)[:, None]
        canvas.kind[covered] = COLOUR
        canvas.colour[covered] = colour[covered]
        canvas.kind[near] = FREE
        if self.desc.get("selected"):
            canvas.free_edges((left, top, right, bottom), by=MIL * 1.6)
        return (left, top, right, bottom)


# Crop marks and labels -----------------------------------------------------------------------------------------


def crop_mark_lines(marks, corner_point, corner):
    """The ink of one mark as rectangles in scene units: the mark's square placed by its anchor on the corner
    point, its two lines drawn in points with square caps, shifted by half the pen."""
    L, C, T = marks["length"], marks["cut"], marks["thickness"]
    if C <= 0:
        shape, S = 0, L - C
    elif L > C:
        shape, S = 2, L
    else:
        shape, S = 1, C
    size = S * 1000
    dx = {0: S * 1000, 2: (L - C) * 1000, 1: T / 2 * 1000}[shape]
    anchor = {0: (size - dx, dx), 1: (dx, dx), 2: (dx, size - dx), 3: (size - dx, size - dx)}[corner]
    ox, oy = corner_point[0] - anchor[0], corner_point[1] - anchor[1]
    sz, p = S * 72, T * 72
    a, b, c = ((L - C) * 72, 0, L * 72) if shape in (0, 2) else (0, (C - L) * 72, C * 72)
    shift = {0: {0: (p / 2, -p / 2), 1: (-p / 2, p / 2)}, 1: {0: (-p / 2, -p / 2), 1: (p / 2, p / 2)},
             2: {0: (-p / 2, p / 2), 1: (p / 2, -p / 2)}, 3: {0: (p / 2, p / 2), 1: (-p / 2, -p / 2)}}
    sx, sy = shift[corner][shape] if shape != 2 else (0, 0)
    lines = {0: [((sz - a, c), (sz - a, b)), ((sz - c, a), (sz - b, a))],
             1: [((a, b), (a, c)), ((b, a), (c, a))],
             2: [((a, sz - c), (a, sz - b)), ((c, sz - a), (b, sz - a))],
             3: [((sz - a, sz - c), (sz - a, sz - b)), ((sz - c, sz - a), (sz - b, sz - a))]}[corner]
    out = []
    k = 1000 / 72
    for (x1, y1), (x2, y2) in lines:
        x1, x2, y1, y2 = x1 + sx, x2 + sx, y1 + sy, y2 + sy
        lo_x, hi_x, lo_y, hi_y = min(x1, x2) - p / 2, max(x1, x2) + p / 2, min(y1, y2) - p / 2, max(y1, y2) + p / 2
        out.append((ox + lo_x * k, oy + lo_y * k, ox + hi_x * k, oy + hi_y * k))
    return out


def paint_marks(canvas, marks, bounds):
    left, top, right, bottom = bounds
    dt, db, dl = marks["distance"] * 1000, marks["distance_bottom"] * 1000, marks["distance_left_right"] * 1000
    corners = {1: (left - dl, top - dt), 0: (right + dl, top - dt), 2: (left - dl, bottom + db),
               3: (right + dl, bottom + db)}
    cores = []
    for corner, point in corners.items():
        for x0, y0, x1, y1 in crop_mark_lines(marks, point, corner):
            # The ink's ends are left free by a pen width, its sides by a pixel.
            pen = marks["thickness"] * 1000
            canvas.fill((x0 - MIL, y0 - MIL, x1 + MIL, y1 + MIL), FREE)
            long_x = x1 - x0 > y1 - y0
            core = (x0 + (pen if long_x else MIL), y0 + (MIL if long_x else pen),
                    x1 - (pen if long_x else MIL), y1 - (MIL if long_x else pen))
            cores.append(core)
    for core in cores:
        canvas.fill(core, INK)
    return cores


# Comparing -----------------------------------------------------------------------------------------------------


def compare(test, pixels, canvas, what):
    """Every pixel that the model decides against what the canvas drew."""
    h, w = min(pixels.shape[0], canvas.h), min(pixels.shape[1], canvas.w)
    px = pixels[:h, :w]
    kind = canvas.kind[:h, :w]
    want = canvas.colour[:h, :w]
    rgb, alpha = px[..., :3], px[..., 3]
    exact = np.all(rgb == want, axis=-1) & (alpha == 255)
    # Under a page's caption a colour may move towards the caption's grey by up to its alpha, twice where the
    # captions of neighbouring narrow pages overlap.
    toward = 159 - want
    moved = rgb - want
    lighter = np.all((moved * np.sign(toward) >= 0) & (abs(moved) <= abs(toward) * 0.34 + 1), axis=-1)
    tint_ok = canvas.tinted[:h, :w] & lighter & (alpha == 255)
    white = np.all(rgb == 255, axis=-1) & (alpha == 255)
    white_t = canvas.tinted[:h, :w] & np.all((rgb <= 255) & (rgb >= 222), axis=-1) & (np.ptp(rgb, axis=-1) <= 1)
    grey = np.all(rgb == 192, axis=-1) & (alpha == 255)
    grey_t = canvas.tinted[:h, :w] & np.all((rgb >= 180) & (rgb <= 192), axis=-1) & (np.ptp(rgb, axis=-1) <= 1)
    # The hatch is half transparent over nothing: never opaque, never bluer or greener than red.
    hatch = (alpha == 0) | ((alpha < 255) & (rgb[..., 0] >= rgb[..., 1] - 1) & (abs(rgb[..., 1] - rgb[..., 2]) <= 3))
    ink = (rgb.max(axis=-1) < 90) & (alpha > 200)
    ok = np.ones((h, w), bool)
    ok[kind == COLOUR] = (exact | tint_ok)[kind == COLOUR]
    ok[kind == WHITE] = (white | white_t)[kind == WHITE]
    ok[kind == GREY] = (grey | grey_t)[kind == GREY]
    ok[kind == HATCH] = hatch[kind == HATCH]
    clear = (alpha == 0) | (canvas.tinted[:h, :w] & (alpha <= 60) & (np.ptp(rgb, axis=-1) <= 2))
    ok[kind == CLEAR] = clear[kind == CLEAR]
    ok[kind == INK] = ink[kind == INK]
    wrong = np.argwhere(~ok)
    if len(wrong):
        y, x = wrong[0]
        test.fail(f"{what}: {len(wrong)} pixels differ from the model, the first at ({x}, {y}) px: drawn "
                  f"{tuple(px[y, x])}, expected kind {int(kind[y, x])} colour {tuple(want[y, x])}")
    # Every kind that the model placed was there to be checked.
    test.assertGreater((kind == COLOUR).sum() + (kind == WHITE).sum(), 0, what)


def model(desc):
    layout = Layout(desc)
    canvas = Canvas(*layout.scene_size())
    layout.paint_pages(canvas)
    bounds = []
    for region in desc["regions"]:
        r = Region(region)
        bounds.append(r.paint(canvas, layout))
    return layout, canvas, bounds


def check(test, desc, what):
    layout, canvas, bounds = model(desc)
    pixels, placed = run_tool(desc)
    pages = [list(layout.item(i)[:2]) for i in range(layout.count)]
    test.assertEqual([[round(v) for v in p] for p in placed["pages"]], [[round(v) for v in p] for p in pages], what)
    for region, b in zip(placed["regions"], bounds):
        test.assertEqual([round(v) for v in region], [round(b[0]), round(b[1]), round(b[2] - b[0]),
                                                      round(b[3] - b[1])], what)
    compare(test, pixels, canvas, what)
    return pixels, canvas, bounds


class PagesAndSplits(unittest.TestCase):
    """Pages of each kind, and pictures crossing their edges in both directions."""

    CASES = {
        # A negative left margin widens each cell; a picture across four pages.
        "overhang": {"page": [4, 3], "margins": [-0.25, 0.25, 0.25, 0.5], "grid": [2, 2],
                     "regions": [{"x": 2.6, "y": 1.5, "width": 3, "height": 2.6, "quadrants": QUADS}]},
        # Without margins the pages print edge to edge: the picture runs on without a skipped band, and no hatch
        # shows anywhere.
        "borderless": {"page": [4, 3], "margins": [0, 0, 0, 0], "grid": [2, 1],
                       "regions": [{"x": 2.5, "y": 1.2, "width": 3, "height": 1.2, "quadrants": QUADS}]},
        # Spreads: the binding side of each page takes the gap, and the picture skips both.
        "book": {"page": [4, 3], "margins": [0.25, 0.25, 0.25, 0.25], "grid": [2, 1], "book": 0.5,
                 "regions": [{"x": 2.5, "y": 1.2, "width": 3, "height": 1.2, "quadrants": QUADS}]},
        # An overlap shows the part before the edge again after the band.
        "overlap": {"page": [4, 3], "margins": [0.25, 0.25, 0.25, 0.25], "grid": [2, 1], "overlap": [0.3, 0],
                    "regions": [{"x": 2.5, "y": 1.2, "width": 3, "height": 1.2, "quadrants": QUADS}]},
        # Across three pages, each after the first showing again what the one before ended with.
        "overlap on three pages": {"page": [3, 3], "margins": [0.25, 0.25, 0.25, 0.25], "grid": [3, 1],
                                   "overlap": [0.2, 0],
                                   "regions": [{"x": 2, "y": 1.2, "width": 4.6, "height": 1, "quadrants": QUADS}]},
        # Past the last page's printable end: pushed beyond its margin too.
        "last page": {"page": [4, 3], "margins": [0.25, 0.25, 0.4, 0.25], "grid": [1, 1],
                      "regions": [{"x": 2.5, "y": 1.2, "width": 1.8, "height": 1, "quadrants": QUADS}]},
    }

    def test_pages_and_pictures_across_their_edges_match_the_model(self):
        for name, desc in self.CASES.items():
            with self.subTest(name):
                pixels, canvas, _ = check(self, desc, name)
                if name == "borderless":
                    # Nothing of the page is left half transparent: the hatch shows nowhere.
                    paper = canvas.box(0, 0, 8000, 3000)[:pixels.shape[0], :pixels.shape[1]]
                    self.assertTrue((pixels[..., 3][paper] == 255).all())


class Copies(unittest.TestCase):
    """Crops, fractional copies and the tile modes, whole and split at a page edge."""

    def test_copies_in_each_tile_mode_match_the_model(self):
        regions = [
            # Cropped to its right and lower part: the quadrants' meeting point moves up and left.
            {"x": 0.5, "y": 0.6, "width": 2, "height": 1.6, "quadrants": QUADS, "crop": [0.25, 0.25, 0.75, 0.75]},
            # 2.5 by 1.5 tiles with spacing: the last column and row show in part.
            {"x": 2.3, "y": 0.6, "width": 0.8, "height": 0.6, "quadrants": VIOLETS, "copies": [2.5, 1.5],
             "spacing": [0.1, 0.2]},
            # Half drop: odd columns lifted by half a copy, a row more to fill below.
            {"x": 0.5, "y": 3.2, "width": 0.6, "height": 0.8, "quadrants": QUADS, "copies": [3, 1.6],
             "spacing": [0, 0], "tile_mode": 1},
            # Slide: odd rows moved left by half a copy, a column more; across the page's right edge.
            {"x": 2.9, "y": 3.2, "width": 0.8, "height": 0.5, "quadrants": VIOLETS, "copies": [2.7, 2],
             "spacing": [0.1, 0.1], "tile_mode": 2},
        ]
        desc = {"page": [4.5, 5.5], "margins": [0.25, 0.25, 0.25, 0.25], "grid": [2, 1], "regions": regions}
        check(self, desc, "copies")


class Turns(unittest.TestCase):
    """A text drawn as four quadrants, and a picture of them, turned by quarters across a page's side and bottom:
    each piece shows its part of the turned drawing."""

    def test_a_turned_text_or_picture_stays_turned_in_every_piece(self):
        for text in (True, False):
            for turns in (1, 2, 3):
                with self.subTest(text=text, turns=turns):
                    desc = {"page": [4, 3], "margins": [0.25, 0.25, 0.25, 0.25], "grid": [2, 2],
                            "regions": [{"x": 3.2, "y": 2.1, "width": 1.6, "height": 1.2, "text": text,
                                         "turns": turns, "quadrants": QUADS}]}
                    check(self, desc, f"text {text}, turns {turns}")


def label_box(bounds, copy_width, below):
    """Where a picture's one-line label may show: from its left edge, under its bottom moved down by `below`,
    within 0.9 of a copy's width and one line of 8 points at 96 dots an inch."""
    left, _, _, bottom = bounds
    line = 8 / 96 * 1000
    return (left - MIL, bottom + below - MIL, left + 0.9 * copy_width + 2 * MIL, bottom + below + line + 3 * MIL)


class MarksAndLabels(unittest.TestCase):
    """The three crop-mark shapes around a picture, with its label under it; and marks that reach into it."""

    SHAPES = {
        "outside": {"length": 0.25, "cut": -0.05, "thickness": 0.03, "distance": 0.1, "distance_bottom": 0.15,
                    "distance_left_right": 0.08},
        "crossing": {"length": 0.3, "cut": 0.1, "thickness": 0.03, "distance": 0.05, "distance_bottom": 0.05,
                     "distance_left_right": 0.05},
        "inside": {"length": 0.2, "cut": 0.2, "thickness": 0.04, "distance": 0, "distance_bottom": 0.1,
                   "distance_left_right": 0},
        # Reaching into the picture from above and the sides: the region draws its marks itself, over the picture.
        "into the picture": {"length": 0.25, "cut": 0, "thickness": 0.03, "distance": -0.1, "distance_bottom": 0.1,
                             "distance_left_right": -0.1},
    }

    def test_marks_of_each_shape_and_the_label_stand_where_the_settings_put_them(self):
        for name, marks in self.SHAPES.items():
            with self.subTest(name):
                region = {"x": 1.5, "y": 1.5, "width": 3, "height": 2, "quadrants": VIOLETS}
                desc = {"page": [6, 5], "margins": [0.25, 0.25, 0.25, 0.25], "regions": [region],
                        "crop_marks": marks, "labels": {"font": 2}}
                layout = Layout(desc)
                canvas = Canvas(*layout.scene_size())
                layout.paint_pages(canvas)
                picture = Region(region)
                bounds = picture.bounds(layout)
                # The marks stand below the pictures, unless one reaches into it: then the picture draws all
                # four over itself.
                reaching = min(marks["distance"], marks["distance_bottom"], marks["distance_left_right"]) < 0
                if not reaching:
                    paint_marks(canvas, marks, bounds)
                picture.paint(canvas, layout)
                if reaching:
                    paint_marks(canvas, marks, bounds)
                label = label_box(bounds, 3000, marks["distance_bottom"] * 1000)
                canvas.fill(label, FREE)
                pixels, placed = run_tool(desc)
                compare(self, pixels, canvas, name)
                # The label's text is there, starting at the picture's left edge.
                rgb = pixels[..., :3]
                ink = (rgb.max(axis=-1) < 230) & (np.ptp(rgb, axis=-1) <= 12) & (pixels[..., 3] == 255)
                ink &= canvas.box(*label)[:pixels.shape[0], :pixels.shape[1]]
                self.assertGreater(ink.sum(), 20, name)
                self.assertLess(np.argwhere(ink)[:, 1].min() * MIL - bounds[0], 60, name)


class GuidesAndSelection(unittest.TestCase):
    """Guides run across the whole scene above everything but the page captions: blue, red when snapped, and a
    smart guide not at all until it snaps. A selected picture is framed in red along its whole bounds, split bands
    included; an unselected one is not."""

    def test_guides_and_the_selection_frame(self):
        guides = [{"vertical": True, "at": 1.005}, {"vertical": True, "at": 3.505, "snapped": True},
                  {"vertical": False, "at": 2.005}, {"vertical": False, "at": 4.205, "smart": True},
                  {"vertical": True, "at": 6.105, "smart": True, "snapped": True}]
        regions = [{"x": 2.6, "y": 1.5, "width": 3, "height": 1.5, "quadrants": VIOLETS, "selected": True},
                   {"x": 0.6, "y": 3.6, "width": 2, "height": 1.2, "quadrants": VIOLETS}]
        desc = {"page": [4, 5.5], "margins": [0.25, 0.25, 0.25, 0.25], "grid": [2, 1], "regions": regions,
                "guides": guides}
        layout, canvas, bounds = model(desc)
        for g in guides:
            if g.get("smart") and not g.get("snapped"):
                continue
            colour = [255, 0, 0] if g.get("snapped") else [0, 0, 255]
            at = int(g["at"] * 1000 // MIL)
            if g["vertical"]:
                canvas.kind[:, at] = COLOUR
                canvas.colour[:, at] = colour
            else:
                canvas.kind[at, :] = COLOUR
                canvas.colour[at, :] = colour
        pixels, _ = run_tool(desc)
        compare(self, pixels, canvas, "guides")

        # The same layout unselected: only the selected picture's frame differs, redder all along its bounds.
        plain, _ = run_tool(dict(desc, regions=[dict(r, selected=False) for r in regions]))
        redness = pixels[..., 0] - pixels[..., 1:3].max(axis=-1)
        plain_redness = plain[..., 0] - plain[..., 1:3].max(axis=-1)
        changed = np.any(pixels != plain, axis=-1)
        frame = np.zeros_like(changed)
        left, top, right, bottom = (int(round(v / MIL)) for v in bounds[0])
        for band in (np.s_[top - 1:top + 1, left - 1:right + 1], np.s_[bottom - 1:bottom + 1, left - 1:right + 1],
                     np.s_[top - 1:bottom + 1, left - 1:left + 1], np.s_[top - 1:bottom + 1, right - 1:right + 1]):
            frame[band] = True
            # Every place along the edge has a pixel turned redder.
            # Where a guide crosses, the guide stands above the frame.
            under_guide = (plain_redness[band] > 150) | np.all(plain[band] == (0, 0, 255, 255), axis=-1)
            redder = ((redness[band] - plain_redness[band]) > 40) | under_guide
            self.assertTrue(redder.any(axis=0 if redder.shape[0] == 2 else 1).all())
        self.assertFalse((changed & ~frame).any())


def ruler_marks(r, line_height, thickness=28):
    """The major, half and quarter ticks, the labelled positions and the shaded margins of each page, from the
    step, units and stride that the scale gives."""
    s, units = r["scale"], 1
    while s < 1:
        s, units = s * 2, units * 2
    step, stride = s, 1
    if step < 45:
        k = 2
        while k * step < 45:
            k *= 2
        stride = k
    vertical = r.get("vertical", False)
    marks = {"major": [], "half": [], "quarter": [], "labels": [], "shades": []}
    starts = r["page_starts"]
    for page, start in enumerate(starts):
        m1, m2, length = r["leading_margin"], r["trailing_margin"], r["page_length"]
        full = length + (abs(m1) if m1 < 0 else 0) + (abs(m2) if m2 < 0 else 0)
        printable = length - (m1 if m1 > 0 else 0) - (m2 if m2 > 0 else 0)
        zero = start + abs(m1) if m1 < 0 else start
        end = start + full
        i = 0
        while True:
            x = zero + i * step
            if stride < 4 or (2 * i) % stride == 0:
                marks["major"].append(x)
            if (2 * i) % stride == 0 and i * units != 0:
                marks["labels"].append(x)
            if step / 4 > line_height:
                marks["quarter"] += [q for q in (x + step / 4, x + 3 * step / 4) if q < end]
            if step / 2 > line_height and x + step / 2 < end:
                marks["half"].append(x + step / 2)
            if vertical:
                going = zero + (i + 1) * step < end - step / 4
            else:
                going = x + step / 2 + thickness / 2 < end - step / 4
            if not going:
                break
            i += 1
        marks["shades"].append((start, abs(m1)))
        trailing_at = starts[page + 1] - abs(m2) + 1 if page + 1 < len(starts) else start + abs(m1) + printable
        marks["shades"].append((trailing_at, abs(m2)))
    return step, units, stride, marks


class Rulers(unittest.TestCase):
    """A ruler's ticks, labels and shaded margins where its scale and the pages put them."""

    CASES = [
        # 60 pixels a unit with an overhang before the page: quarter and half ticks, every unit labelled.
        {"scale": 60, "page_starts": [5], "page_length": 400, "leading_margin": -30, "trailing_margin": 20},
        # 40 pixels a unit on two pages: half ticks only.
        {"scale": 40, "page_starts": [0, 300], "page_length": 280, "leading_margin": 10, "trailing_margin": 12},
        # 20 pixels a unit: a major tick and a label every second unit.
        {"scale": 20, "page_starts": [10], "page_length": 330, "leading_margin": -30, "trailing_margin": 15},
        {"scale": 60, "page_starts": [0], "page_length": 370, "leading_margin": 20, "trailing_margin": 20,
         "vertical": True},
    ]

    def test_ticks_labels_and_shades_stand_where_the_scale_says(self):
        for case in self.CASES:
            with self.subTest(case):
                with tempfile.TemporaryDirectory() as folder:
                    out = Path(folder) / "ruler.png"
                    request = {"ruler": dict(case, length=400), "out": str(out)}
                    done = subprocess.run([TOOL], input=json.dumps(request), capture_output=True, text=True,
                                          check=True)
                    pixels = np.asarray(Image.open(out).convert("RGB")).astype(int)
                line_height = json.loads(done.stdout)["line_height"]
                vertical = case.get("vertical", False)
                if vertical:
                    pixels = pixels.transpose(1, 0, 2)
                step, units, stride, marks = ruler_marks(case, line_height)
                tick = np.all(pixels == 192, axis=-1)
                label = (pixels[..., 2] > pixels[..., 0] + 60) & (pixels[..., 1] > pixels[..., 0] + 40)
                length = pixels.shape[1]
                # Rows where only ticks may be drawn: below the labels' baseline, inside the frame.
                rows = slice(22, 26)
                expected = np.zeros(length, bool)
                for kind in ("major", "half", "quarter"):
                    for x in marks[kind]:
                        if 1 <= int(x) < length - 1:
                            expected[int(x)] = True
                shaded = np.zeros(length, bool)
                for start, size in marks["shades"]:
                    shaded[max(0, int(start)) - 1:int(start + size) + 2] = True
                drawn = tick[rows].all(axis=0)
                inner = np.zeros(length, bool)
                inner[2:length - 2] = True
                self.assertEqual(np.flatnonzero(drawn & inner & ~shaded).tolist(),
                                 np.flatnonzero(expected & inner & ~shaded).tolist())
                # Each kind reaches as high as it should, and no higher.
                tops = {"major": 7, "half": 14, "quarter": 21}
                for kind, top in tops.items():
                    for x in marks[kind]:
                        x = int(x)
                        if 1 <= x < length - 1 and not shaded[x]:
                            self.assertTrue(tick[top + 1:26, x].all(), (kind, x))
                            if kind != "major":
                                self.assertFalse(tick[2:top - 2, x].any(), (kind, x))
                # Labels just before their ticks, and nowhere else.
                labelled = np.zeros(length, bool)
                for x in marks["labels"]:
                    if x - 14 > 0 and x < length:
                        self.assertTrue(label[:, int(x) - 14:int(x)].any(), ("label", x))
                    labelled[max(0, int(x) - 30):max(0, int(x))] = True
                self.assertFalse(label[:, ~labelled].any())
                # The margins are shaded alike, darker than the plain ruler.
                for start, size in marks["shades"]:
                    if size >= 4 and 0 <= start and start + size <= length:
                        middle = int(start + size / 2)
                        plain = np.median(pixels[24, ~shaded & ~expected & inner].sum(axis=-1))
                        self.assertLess(pixels[24, middle].sum(), plain - 60, (start, size))


if __name__ == "__main__":
    unittest.main()
