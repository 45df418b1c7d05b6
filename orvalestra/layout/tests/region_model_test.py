"""The region arithmetic against models of its own: numpy turns and mirrors pictures of 1 to 8 bytes a pixel, crops
them as the canvas shows them, and the copies, page splits, spread placements and page offsets are worked out here
from the layout's rules."""

import base64
import json
import math
import random
import subprocess
import unittest

import numpy as np

from product import TOOLS

TOOL = TOOLS / "region_tool"


def ask(**request):
    done = subprocess.run([TOOL], input=json.dumps(request), capture_output=True, text=True, check=True)
    return json.loads(done.stdout)


def shown(picture, turns, mirror_x, mirror_y):
    """As the canvas shows a picture: turned counter-clockwise, then mirrored."""
    result = np.rot90(picture, turns)
    if mirror_x:
        result = np.flip(result, axis=1)
    if mirror_y:
        result = np.flip(result, axis=0)
    return result


class Pixels(unittest.TestCase):
    def test_turns_and_mirrors_match_numpy(self):
        rng = np.random.default_rng(20)
        for pixel_bytes in range(1, 9):
            for turns in range(4):
                for mirror_x, mirror_y in ((False, False), (True, False), (False, True)):
                    h, w = rng.integers(1, 40, size=2)
                    picture = rng.integers(0, 256, size=(h, w, pixel_bytes), dtype=np.uint8)
                    answer = ask(op="turn", width=int(w), height=int(h), pixel_bytes=pixel_bytes,
                                 pixels=base64.b64encode(picture.tobytes()).decode(), turns=turns,
                                 mirror_x=mirror_x, mirror_y=mirror_y)
                    expected = shown(picture, turns, mirror_x, mirror_y)
                    got = np.frombuffer(base64.b64decode(answer["pixels"]), dtype=np.uint8)
                    got = got.reshape(answer["height"], answer["width"], pixel_bytes)
                    np.testing.assert_array_equal(got, expected, f"{pixel_bytes} bytes, {turns} turns")

    def test_a_picture_large_enough_for_several_threads_matches_numpy(self):
        rng = np.random.default_rng(21)
        for pixel_bytes, turns in ((3, 1), (6, 3)):
            h, w = 1203, 1201
            picture = rng.integers(0, 256, size=(h, w, pixel_bytes), dtype=np.uint8)
            answer = ask(op="turn", width=w, height=h, pixel_bytes=pixel_bytes,
                         pixels=base64.b64encode(picture.tobytes()).decode(), turns=turns)
            got = np.frombuffer(base64.b64decode(answer["pixels"]), dtype=np.uint8)
            got = got.reshape(answer["height"], answer["width"], pixel_bytes)
            np.testing.assert_array_equal(got, np.rot90(picture, turns), f"{pixel_bytes} bytes, {turns} turns")

    def test_four_turns_restore_the_picture(self):
        picture = np.arange(6 * 5 * 8, dtype=np.uint8).reshape(6, 5, 8)
        answer = ask(op="turn", width=5, height=6, pixel_bytes=8, pixels=base64.b64encode(picture.tobytes()).decode(),
                     turns=4)
        self.assertEqual(base64.b64decode(answer["pixels"]), picture.tobytes())


def pixel_rect(fractions, width, height):
    """Fractions of a picture of `width` x `height` pixels as slices of its rows and columns."""
    left, top, w, h = (round(f * n) for f, n in zip(fractions, (width, height, width, height)))
    return slice(top, top + h), slice(left, left + w)


class Geometry(unittest.TestCase):
    def test_a_turn_moves_crop_window_and_extents_with_the_pixels_and_exchanges_the_pairs(self):
        rng = random.Random(7)
        picture = np.arange(16 * 24).reshape(16, 24)
        border = np.arange(20 * 30).reshape(20, 30)
        for trial in range(80):
            x0, y0 = rng.randrange(24), rng.randrange(16)
            crop = [x0 / 24, y0 / 16, rng.randrange(1, 25 - x0) / 24, rng.randrange(1, 17 - y0) / 16]
            x0, y0 = rng.randrange(30), rng.randrange(20)
            window = [x0 / 30, y0 / 20, rng.randrange(1, 31 - x0) / 30, rng.randrange(1, 21 - y0) / 20]
            extents = [rng.randrange(6) for _ in range(4)]
            turns = [rng.choice([1, -1]) for _ in range(rng.randrange(1, 7))]
            mirror_x = rng.random() < 0.5
            request = dict(natural=[2.4, 1.6], pixels=[24, 16], scale=[1.5, 0.75], copies=[2.5, 1], spacing=[0.5, 0.25],
                           crop=crop, border=[3.0, 2.0], border_scale=[1.25, 2.0], window=window, extents=extents,
                           mirror_x=mirror_x)
            start = ask(op="shape_turn", turns=[], **request)
            got = ask(op="shape_turn", turns=turns, **request)
            k = sum(turns)
            context = f"trial {trial}, turns {turns}"

            # The turned crop and window pick out the turned part of the turned picture and border.
            turned = np.rot90(picture, k)
            rows, columns = pixel_rect(got["crop"], turned.shape[1], turned.shape[0])
            np.testing.assert_array_equal(turned[rows, columns], np.rot90(picture[pixel_rect(crop, 24, 16)], k),
                                          context)
            turned_border = np.rot90(border, k)
            rows, columns = pixel_rect(got["window"], turned_border.shape[1], turned_border.shape[0])
            np.testing.assert_array_equal(turned_border[rows, columns],
                                          np.rot90(border[pixel_rect(window, 30, 20)], k), context)

            # The background's extents stay on the sides they turn to.
            left, top, right, bottom = extents
            canvas = np.zeros((top + 16 + bottom, left + 24 + right), dtype=int)
            canvas[top:top + 16, left:left + 24] = 1
            canvas = np.rot90(canvas, k)
            inside_rows, inside_columns = np.nonzero(canvas)
            self.assertEqual(got["extents"], [inside_columns.min(), inside_rows.min(),
                                              canvas.shape[1] - 1 - inside_columns.max(),
                                              canvas.shape[0] - 1 - inside_rows.max()], context)

            # The mirror shows the turned picture mirrored as before.
            before = shown(picture, 0, *start["mirror"])
            self.assertTrue(np.array_equal(shown(turned, 0, *got["mirror"]), np.rot90(before, k)), context)

            for key in ("natural", "pixels", "scale", "copies", "spacing", "tiled", "item", "border", "border_scale"):
                wanted = start[key][::-1] if k % 2 else start[key]
                for a, b in zip(got[key], wanted):
                    self.assertAlmostEqual(a, b, places=9, msg=f"{key}, {context}")
            for key in ("rotation", "border_turns", "background_turns"):
                self.assertEqual(got[key], k % 4, f"{key}, {context}")

    def test_the_copies_of_every_tile_mode_cover_the_region_as_the_pattern_does(self):
        # Tenths of a unit: a copy of 7 x 5 with gaps of 1, narrower than half a copy, so that a last copy that is
        # more than half shown needs the extra row or column that half drop and slide draw.
        cw, ch, sx, sy = 70, 50, 10, 10
        px, py = cw + sx, ch + sy
        counts = (0.5, 0.8, 1, 1.5, 1.9, 2.3, 2.7)
        for mode in range(3):
            for steps in counts:
                for repeats in counts:
                    width = round(steps * cw + (math.ceil(steps) - 1) * sx)
                    height = round(repeats * ch + (math.ceil(repeats) - 1) * sy)
                    answer = ask(op="copies", steps=steps, repeats=repeats, mode=mode, copy=[cw, ch], spacing=[sx, sy])
                    covered = np.zeros((height, width), dtype=bool)
                    for x, y, w, h in answer["copies"]:
                        x0, y0 = max(int(x), 0), max(int(y), 0)
                        covered[y0:max(int(y + h), 0), x0:max(int(x + w), 0)] = True
                    # The pattern the copies repeat, without end: half drop lifts odd columns by half a copy, slide
                    # moves odd rows left by half a copy.
                    y, x = np.mgrid[0:height, 0:width] + 0.5
                    column, row = np.floor(x / px), np.floor(y / py)
                    if mode == 1:
                        y = y + np.where(column % 2 == 1, ch / 2, 0)
                    if mode == 2:
                        x = x + np.where(row % 2 == 1, cw / 2, 0)
                    pattern = (x % px < cw) & (y % py < ch)
                    np.testing.assert_array_equal(covered, pattern, f"mode {mode}, {steps} x {repeats}")


class CropWindows(unittest.TestCase):
    def test_the_source_window_shows_the_canvas_crop_and_inverts(self):
        rng = random.Random(3)
        source = np.arange(24 * 16).reshape(16, 24)
        for trial in range(120):
            turns = rng.randrange(4)
            mirror_x, mirror_y = rng.random() < 0.5, rng.random() < 0.5
            view = shown(source, turns, mirror_x, mirror_y)
            vh, vw = view.shape
            x0 = rng.randrange(vw)
            x1 = rng.randrange(x0 + 1, vw + 1)
            y0 = rng.randrange(vh)
            y1 = rng.randrange(y0 + 1, vh + 1)
            crop = [x0 / vw, y0 / vh, (x1 - x0) / vw, (y1 - y0) / vh]
            answer = ask(op="crop", width=24, height=16, turns=turns, mirror_x=mirror_x, mirror_y=mirror_y, crop=crop)
            c0, c1, r0, r1 = answer["window"]
            np.testing.assert_array_equal(shown(source[r0:r1, c0:c1], turns, mirror_x, mirror_y), view[y0:y1, x0:x1])
            for got, wanted in zip(answer["fractions"], crop):
                self.assertAlmostEqual(got, wanted, places=12)

    def test_a_pages_span_of_a_mirrored_crop_shows_that_part(self):
        source = np.arange(40 * 20).reshape(20, 40)
        for turns in range(4):
            view = shown(source, turns, True, False)
            vh, vw = view.shape
            answer = ask(op="crop", width=40, height=20, turns=turns, mirror_x=True, crop=[0.25, 0, 0.5, 1],
                         span=[0.5, 0.5])
            c0, c1, r0, r1 = answer["window"]
            part = view[:, vw // 2: vw * 3 // 4]
            np.testing.assert_array_equal(shown(source[r0:r1, c0:c1], turns, True, False), part)


class Copies(unittest.TestCase):
    def test_the_outer_size_counts_a_gap_before_every_started_copy(self):
        for steps, repeats in ((1, 1), (2.5, 1.5), (3, 0.5), (0.4, 4)):
            answer = ask(op="tiles", natural=[2, 3], steps=steps, repeats=repeats, spacing=[0.5, 0.25], tiled_for=7)
            across = steps * 2 + max(math.ceil(steps) - 1, 0) * 0.5
            down = repeats * 3 + max(math.ceil(repeats) - 1, 0) * 0.25
            self.assertAlmostEqual(answer["tiled"][0], across)
            self.assertAlmostEqual(answer["tiled"][1], down)
            self.assertEqual(answer["extent"], answer["tiled"])
            self.assertEqual(answer["count"], math.floor(steps + 0.5) * math.floor(repeats + 0.5))
            self.assertAlmostEqual(answer["count_for"], 3)


def grid(columns, rows, width, height, margins):
    left, top, right, bottom = (abs(m) for m in margins)
    return [{"index": row * columns + column, "column": column, "row": row,
             "scene": [column * width, row * height, width, height],
             "margins": [column * width + left, row * height + top, width - left - right, height - top - bottom]}
            for row in range(rows) for column in range(columns)]


def model_splits(item, pages, first, margins, overlap, rows, book, gap):
    """The splits of the layout's rule, walked page by page."""
    by_place = {(p["column"], p["row"]): p for p in pages}
    page = by_place[first]
    splits = []
    x, y, w, h = item
    while True:
        gaps = sum(s[1] for s in splits)
        sx, sy, sw, sh = page["scene"]
        far = sy + sh if rows else sx + sw
        if (y + h if rows else x + w) + gaps <= far + 20:
            return splits
        nxt = by_place.get((page["column"], page["row"] + 1) if rows else (page["column"] + 1, page["row"]))
        d = far - (y if rows else x)
        far_margin = margins[3] if rows else margins[2]
        near_margin = margins[1] if rows else margins[0]
        if book and not rows:
            near_margin = max(near_margin, gap) if near_margin > 0 else near_margin - gap
            if page["index"] % 2 == 0:
                far_margin = -max(far_margin, gap) if far_margin > 0 else far_margin - gap
        b, t = abs(far_margin), abs(near_margin)
        if nxt is None:
            splits.append([d - b, b, page["index"], 0])
            return splits
        splits.append([d - b, t + b, page["index"], overlap[1] if rows else overlap[0]])
        page = nxt


def model_spread(item, pages, page, gap, right_margin):
    x, y, w, h = item
    own = next((p for p in pages if p["scene"][0] <= x < p["scene"][0] + p["scene"][2]
                and p["scene"][1] <= y < p["scene"][1] + p["scene"][3]), None)
    if own is None:
        return None
    left_hand = lambda p: p["index"] % 2 == 0
    px, _, pw, _ = page["scene"]
    up_to_binding = [0, (px + pw - gap - x) / w, 0] if x + w > px + pw - gap else None
    if own is page:
        return up_to_binding if left_hand(page) and gap > right_margin else None
    if not left_hand(own) or gap <= right_margin:
        return None
    if left_hand(page):
        return up_to_binding
    x0 = (px - gap - x) / w if px - gap > x else 0
    fraction = pw / w if x + w > px + pw else 1 - x0
    return [x0, fraction, gap / 1000]


def model_offset(item, pages, page, overlap):
    x, y = item[0], item[1]
    own = next((p for p in pages if p["scene"][0] <= x < p["scene"][0] + p["scene"][2]
                and p["scene"][1] <= y < p["scene"][1] + p["scene"][3]), None)
    if own is None:
        return [0, 0]
    origin = [own["column"] * page["scene"][2], own["row"] * page["scene"][3]]
    if own is page:
        return origin
    columns, rows = page["column"] - own["column"], page["row"] - own["row"]
    dx = (page["margins"][2] - overlap[0]) * columns if columns > 0 else 0
    dy = (page["margins"][3] - overlap[1]) * rows if rows >= 1 else 0
    return [origin[0] + dx, origin[1] + dy]


class Pages(unittest.TestCase):
    def test_splits_spreads_and_offsets_follow_the_rules(self):
        rng = random.Random(11)
        for trial in range(60):
            margins = [rng.choice([0, 250, -150, 400]) for _ in range(4)]
            overlap = [rng.choice([0, 100]), rng.choice([0, 80])]
            book = rng.random() < 0.5
            gap = rng.choice([0, 300, 500])
            right_margin = rng.choice([100, 500])
            pages = grid(3, 2, 8000, 10000, margins)
            item = [rng.uniform(100, 7900), rng.uniform(100, 9900), rng.uniform(500, 20000), rng.uniform(500, 15000)]
            first = (int(item[0] // 8000), int(item[1] // 10000))
            answer = ask(op="pages", pages=pages, page_margins=margins, overlap=overlap, book=book, gap=gap,
                         item=item, first=list(first), right_margin=right_margin)
            for direction, rows in (("rows", True), ("columns", False)):
                expected = model_splits(item, pages, first, margins, overlap, rows, book, gap)
                self.assertEqual(len(answer[direction]), len(expected), f"{direction} of trial {trial}")
                for got, wanted in zip(answer[direction], expected):
                    for a, b in zip(got, wanted):
                        self.assertAlmostEqual(a, b, places=6)
            for page, spread, offset in zip(pages, answer["spreads"], answer["offsets"]):
                wanted = model_spread(item, pages, page, float(np.float32(gap)), right_margin)
                if wanted is None:
                    self.assertIsNone(spread, f"page {page['index']} of trial {trial}")
                else:
                    for a, b in zip(spread, wanted):
                        self.assertAlmostEqual(a, b, places=6)
                for a, b in zip(offset, model_offset(item, pages, page, overlap)):
                    self.assertAlmostEqual(a, b, places=6)


if __name__ == "__main__":
    unittest.main()
