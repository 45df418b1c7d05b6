"""The rectangle packers, the free-place searches and the shuffle's plan, asked through packing_probe and checked
against packing_model, written from the packing rules, and against the geometry every result must keep."""

import json
import math
import random
import struct
import subprocess
import unittest

import packing_model as model
from product import TOOLS


class Probe:
    def __init__(self):
        self.process = subprocess.Popen([TOOLS / "packing_probe"], stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                        text=True)

    def ask(self, **request):
        self.process.stdin.write(json.dumps(request) + "\n")
        self.process.stdin.flush()
        answer = json.loads(self.process.stdout.readline())
        assert "error" not in answer, answer
        return answer

    def close(self):
        self.process.stdin.close()
        self.process.wait(timeout=30)
        self.process.stdout.close()


probe = None


def setUpModule():
    global probe
    probe = Probe()


def tearDownModule():
    probe.close()


def overlap(a, b):
    return a[0] < b[0] + b[2] and b[0] < a[0] + a[2] and a[1] < b[1] + b[3] and b[1] < a[1] + a[3]


def inside(r, width, height):
    return r[0] >= 0 and r[1] >= 0 and r[0] + r[2] <= width and r[1] + r[3] <= height


def placed(r):
    return r[3] != 0


def f32(v):
    return struct.unpack("f", struct.pack("f", v))[0]


class Examples(unittest.TestCase):
    def guillotine(self, bin_size, inserts, choice=0, split=0, merge=False, **extra):
        return probe.ask(op="guillotine", bin=bin_size, inserts=inserts, choice=choice, split=split, merge=merge,
                         **extra)

    def test_guillotine_places_fits_turns_and_splits(self):
        answer = self.guillotine([100, 50], [[100, 50], [1, 1]])
        self.assertEqual(answer["placed"], [[0, 0, 100, 50], [0, 0, 0, 0]])
        self.assertEqual(answer["after"][0], [])
        self.assertEqual(self.guillotine([100, 50], [[50, 100]])["placed"], [[0, 0, 100, 50]])
        answer = self.guillotine([100, 100], [[60, 40]])
        self.assertEqual(answer["placed"], [[0, 0, 60, 40]])
        self.assertEqual(answer["after"][0], [[0, 40, 100, 60], [60, 0, 40, 40]])

    def test_merge_joins_free_rectangles_that_share_a_side(self):
        answer = probe.ask(op="guillotine", bin=[100, 100], free=[[0, 0, 10, 20], [0, 20, 10, 30]], merge_only=True)
        self.assertEqual(answer["free"], [[0, 0, 10, 50]])

    def test_a_perfect_sideways_fit_splits_its_own_free_rectangle(self):
        # Cut's settings: merge on, best long side fit, split along the shorter axis.
        answer = self.guillotine([20, 60], [[50, 10], [50, 10], [10, 20]], choice=2, split=4, merge=True)
        self.assertEqual(answer["placed"], [[0, 0, 10, 50], [10, 0, 10, 50], [0, 50, 20, 10]])

    def test_areas_do_not_wrap_in_a_large_bin(self):
        answer = self.guillotine([50000, 50000], [[1000, 1000], [10, 10]], choice=0, split=0)
        self.assertEqual(answer["placed"][1][:2], [1000, 0])

    def test_shelf_fills_a_shelf_and_turns_onto_it(self):
        answer = probe.ask(op="shelf", bin=[100, 100], waste=False, choice=0, inserts=[[60, 20], [60, 20]])
        self.assertEqual(answer["placed"], [[0, 0, 60, 20], [60, 0, 20, 60]])
        self.assertEqual(answer["after"][1]["shelves"][-1], [80, 0, 60])
        answer = probe.ask(op="shelf", bin=[100, 100], waste=False, choice=0, inserts=[[30, 80]])
        self.assertEqual(answer["placed"], [[0, 0, 80, 30]])

    def test_shelf_refuses_what_leaves_the_bin(self):
        cases = [  # bin, choice, inserts, expected last placement
            ([100, 100], 0, [[120, 30]], [0, 0, 0, 0]),
            ([20, 30], 2, [[30, 30]], [0, 0, 0, 0]),
            ([100, 100], 0, [[100, 60], [100, 60]], [0, 0, 0, 0]),
        ]
        for bin_size, choice, inserts, expected in cases:
            with self.subTest(bin=bin_size, inserts=inserts):
                answer = probe.ask(op="shelf", bin=bin_size, waste=False, choice=choice, inserts=inserts)
                self.assertEqual(answer["placed"][-1], expected)
                if len(inserts) > 1:
                    self.assertEqual(answer["after"][-1], answer["after"][-2])

    def test_skyline_places_bottom_left_and_fills_its_waste(self):
        answer = probe.ask(op="skyline", bin=[100, 100], waste=False, choice=0, inserts=[[50, 50], [50, 30]])
        self.assertEqual(answer["placed"][1], [50, 0, 50, 30])
        self.assertEqual(answer["after"][1]["skyline"], [[0, 50, 50], [50, 30, 50]])
        answer = probe.ask(op="skyline", bin=[100, 100], waste=True, choice=0,
                           inserts=[[50, 20], [100, 10], [50, 20]])
        self.assertEqual(answer["placed"], [[0, 0, 50, 20], [0, 20, 100, 10], [50, 0, 50, 20]])
        self.assertEqual(answer["after"][1]["skyline"], [[0, 30, 100]])
        # Started again without a waste map, the packer forgets the gap the first run left.
        answer = probe.ask(op="skyline", bin=[100, 100], waste=True, choice=0, inserts=[[50, 20], [100, 10]],
                           again={"waste": False, "inserts": [[50, 20]]})
        self.assertEqual(answer["again"]["placed"], [[0, 0, 50, 20]])
        self.assertEqual(answer["again"]["after"][0]["waste"], [])

    def test_footprint_order(self):
        cases = [((10, 20), (20, 10), False), ((20, 10), (10, 20), False), ((6, 4), (6, 3), True),
                 ((3, 6), (4, 6), False), ((7, 1), (6, 5), True), ((1 + 1e-13, 1), (1, 1), False)]
        for a, b, larger in cases:
            with self.subTest(a=a, b=b):
                self.assertEqual(probe.ask(op="larger", a=a, b=b)["larger"], larger)


class RandomRuns(unittest.TestCase):
    """Every packer and setting, bins up to 120,000 mils: the product and the model agree at every insert, and each
    result keeps its input's sides, lies in the bin and overlaps nothing placed before it."""

    def sizes(self, rng, width, height, count):
        out = []
        for _ in range(count):
            scale = rng.choice((0.05, 0.2, 0.5, 1.1))
            w = rng.randint(1, max(1, int(width * scale)))
            h = w if rng.random() < 0.2 else rng.randint(1, max(1, int(height * scale)))
            out.append([w, h])
        return out

    def bins(self, rng, runs):
        # Every third bin is small and the first two of every four are square: each setting starts with a small
        # square and a large square.
        for run in range(runs):
            width = rng.randint(1, 120000) if run % 3 else rng.randint(1, 200)
            height = width if run % 4 < 2 else (rng.randint(1, 120000) if run % 3 else rng.randint(1, 200))
            yield width, height

    def check_run(self, answer, inserts, width, height, model_insert, model_state=None):
        kept = []
        for n, ((w, h), got) in enumerate(zip(inserts, answer["placed"])):
            expected = model_insert(w, h)
            self.assertEqual(tuple(got), tuple(expected), f"insert {n} of {inserts[:n + 1]} into {width} x {height}")
            if model_state:
                self.assertEqual(answer["after"][n], model_state(), f"state after insert {n}")
            if not placed(got):
                continue
            self.assertIn(sorted(got[2:]), [sorted([w, h])])
            self.assertTrue(inside(got, width, height), got)
            self.assertFalse(any(overlap(got, k) for k in kept), got)
            kept.append(got)

    def test_guillotine(self):
        rng = random.Random(41)
        for choice in range(7):
            for split in range(7):
                for merge in (False, True):
                    for width, height in self.bins(rng, 3):
                        inserts = self.sizes(rng, width, height, 40)
                        answer = probe.ask(op="guillotine", bin=[width, height], inserts=inserts, choice=choice,
                                           split=split, merge=merge)
                        packer = model.Guillotine(width, height)
                        with self.subTest(choice=choice, split=split, merge=merge, bin=(width, height)):
                            self.check_run(answer, inserts, width, height,
                                           lambda w, h: packer.insert(w, h, merge, choice, split),
                                           lambda: [list(r) for r in packer.free])
                            for free in answer["after"]:
                                for i, a in enumerate(free):
                                    self.assertTrue(inside(a, width, height), a)
                                    self.assertFalse(any(overlap(a, b) for b in free[i + 1:]), a)

    def test_shelf(self):
        rng = random.Random(42)
        for choice in range(8):
            for waste in (False, True):
                for width, height in self.bins(rng, 8):
                    inserts = self.sizes(rng, width, height, 50)
                    answer = probe.ask(op="shelf", bin=[width, height], inserts=inserts, choice=choice, waste=waste)
                    packer = model.Shelf(width, height, waste)
                    with self.subTest(choice=choice, waste=waste, bin=(width, height)):
                        self.check_run(answer, inserts, width, height, lambda w, h: packer.insert(w, h, choice),
                                       lambda: {"shelves": [s[:3] for s in packer.shelves],
                                                "waste": [list(r) for r in packer.waste.free]})

    def test_skyline(self):
        rng = random.Random(43)
        for choice in range(3):
            for waste in (False, True):
                for width, height in self.bins(rng, 12):
                    inserts = self.sizes(rng, width, height, 50)
                    answer = probe.ask(op="skyline", bin=[width, height], inserts=inserts, choice=choice,
                                       waste=waste)
                    packer = model.Skyline(width, height, waste)
                    with self.subTest(choice=choice, waste=waste, bin=(width, height)):
                        self.check_run(answer, inserts, width, height, lambda w, h: packer.insert(w, h, choice),
                                       lambda: {"skyline": [list(n) for n in packer.nodes],
                                                "waste": [list(r) for r in packer.waste.free]})


class FreePlace(unittest.TestCase):
    def test_sort_by_rows_matches_the_model(self):
        rng = random.Random(44)
        for _ in range(300):
            rects = []
            for _ in range(rng.randint(0, 12)):
                left, top = rng.uniform(-50, 50), rng.uniform(-10, 10)
                rects.append([left, top, left + 10, top + 10])
            got = probe.ask(op="sort", rects=rects)["rects"]
            self.assertEqual(got, [list(r) for r in model.sort_free([tuple(r) for r in rects])])

    def test_sort_is_defined_where_rows_chain(self):
        # The first and last share a row with the middle one but not with each other. The middle one moves in front
        # of the first (same row, further left), the last in front of the first (higher row) but not of the middle
        # one (same row, further right).
        rects = [[5, 4, 10, 10], [0, 2, 10, 10], [9, 0, 10, 10]]
        self.assertEqual(probe.ask(op="sort", rects=rects)["rects"], [[0, 2, 10, 10], [9, 0, 10, 10], [5, 4, 10, 10]])

    def test_places_match_the_model_and_keep_the_gutters(self):
        rng = random.Random(45)
        for n in range(300):
            area = [rng.choice((0, 250)), rng.choice((0, 300)), rng.randint(2000, 20000), rng.randint(2000, 20000)]
            footprints = []
            for _ in range(rng.randint(0, 10)):
                w, h = rng.randint(100, area[2] // 2), rng.randint(100, area[3] // 2)
                footprints.append([area[0] + rng.randint(0, area[2] - w) + rng.random(),
                                   area[1] + rng.randint(0, area[3] - h), w, h])
            item = [0, 0, rng.randint(100, area[2]), rng.randint(100, area[3])]
            gutters = [rng.choice((0, 0.25, 0.5)), rng.choice((0, 0.25, 0.125))]
            dpi = rng.choice((360, 720))
            answer = probe.ask(op="free_place", area=area, footprints=footprints, item=item, gutters=gutters,
                               dpi=dpi)
            result, out = model.free_place(area, footprints, item, gutters, dpi)
            with self.subTest(n=n):
                self.assertEqual(answer["result"], result)
                if out is not None:
                    self.assertEqual(answer["out"], list(out))
                if result != 1:
                    continue
                # Rounding the grown rectangles to whole units costs up to one more unit.
                slack = dpi * 0.02 + 1
                gx, gy = gutters[0] * 1000, gutters[1] * 1000
                x, y = out
                for fx, fy, fw, fh in footprints:
                    apart = (x + item[2] + gx <= fx + slack or fx + fw + gx <= x + slack or
                             y + item[3] + gy <= fy + slack or fy + fh + gy <= y + slack)
                    self.assertTrue(apart, (out, item, [fx, fy, fw, fh]))
                self.assertGreaterEqual(x, area[0] - 1)
                self.assertGreaterEqual(y, area[1] - 1)

    def test_frame_places_match_the_model_and_keep_the_gutters(self):
        rng = random.Random(46)
        for n in range(300):
            size = [rng.randint(4, 40) / 2, rng.randint(4, 40) / 2]
            half = [rng.choice((0, 0.125, 0.25)), rng.choice((0, 0.125))]
            frames = []
            for _ in range(rng.randint(0, 6)):
                w, h = rng.randint(1, int(size[0] * 4)) / 8, rng.randint(1, int(size[1] * 4)) / 8
                extents = [rng.choice((0, 0.25)) for _ in range(4)]
                frames.append([rng.randint(0, int((size[0] - w) * 8)) / 8, rng.randint(0, int((size[1] - h) * 8)) / 8,
                               w, h, *extents])
            item = [rng.randint(1, int(size[0] * 8) + 4) / 8, rng.randint(1, int(size[1] * 8)) / 8]
            tolerance = 0.0144
            answer = probe.ask(op="frame_place", size=size, half_gutters=half, frames=frames, item=item,
                               tolerance=tolerance)
            result, out = model.frame_place(size, half, [[f32(v) for v in f] for f in frames], item, tolerance)
            with self.subTest(n=n, frames=frames, item=item):
                self.assertEqual(answer["result"], result)
                if out is not None:
                    self.assertEqual(answer["out"], list(out))
                if result != 1:
                    continue
                x, y = out
                self.assertTrue(-1e-9 <= x and x + item[0] <= size[0] + tolerance, out)
                self.assertTrue(-1e-9 <= y and y + item[1] <= size[1] + tolerance, out)
                for fx, fy, fw, fh, el, et, er, eb in frames:
                    left, top, right, bottom = fx - el, fy - et, fx + fw + er, fy + fh + eb
                    apart = (x + item[0] + 2 * half[0] <= left + tolerance or
                             right + 2 * half[0] <= x + tolerance or
                             y + item[1] + 2 * half[1] <= top + tolerance or
                             bottom + 2 * half[1] <= y + tolerance)
                    self.assertTrue(apart, (out, item))

    def test_frame_search_edges(self):
        ask = lambda **kw: probe.ask(op="frame_place", tolerance=0.0144, **kw)
        self.assertEqual(ask(size=[6, 8], half_gutters=[0.125, 0.125], frames=[], item=[2, 3]),
                         {"result": 1, "out": [0, 0]})
        self.assertEqual(ask(size=[6, 8], half_gutters=[0, 0], frames=[], item=[6.01, 3])["result"], 2)
        self.assertEqual(ask(size=[6, 8], half_gutters=[0.125, 0.25], frames=[[0, 0, 6, 8, 0, 0, 0, 0]],
                             item=[1, 1]), {"result": 0, "out": [0.125, 0.25]})
        # Beside a frame at (4, 0) and one gutter from it.
        self.assertEqual(ask(size=[6, 4], half_gutters=[0.125, 0.125], frames=[[4, 0, 2, 2, 0, 0, 0, 0]],
                             item=[2, 2]), {"result": 1, "out": [0, 0]})
        answer = ask(size=[6, 2], half_gutters=[0.125, 0.125], frames=[[0, 0, 2, 2, 0, 0, 0.5, 0]], item=[2, 2])
        self.assertEqual(answer, {"result": 1, "out": [2.75, 0]})


def whole(v):
    """An item's room in whole mils, rounded up."""
    return math.ceil(v - 1e-3)


def plan_model(strip, items, code, pages):
    """The shuffle's plan from the packing rules: (placements, unplaced, pages)."""
    width, height = (math.trunc(v) for v in strip)
    sizes = [(whole(w), whole(h)) for w, h in items]
    order = sorted(range(len(items)), key=lambda i: (-max(sizes[i]), -min(sizes[i])))

    def turned(size, r):
        return size[0] != size[1] and (r[2], r[3]) == (size[1], size[0])

    def one_by_one(packer, choice, left, page):
        done, rest = [], []
        for i in left:
            r = packer.insert(*sizes[i], choice)
            (done.append([i, page, r[0], r[1], turned(sizes[i], r)]) if r[3] else rest.append(i))
        return done, rest

    def cut(left, page):
        start = min(sum(sizes[i][0] * sizes[i][1] for i in left) / width * 1.1, height)

        def trial(across):
            attempt = start
            for _ in range(5):
                packer = model.Guillotine(width, math.trunc(attempt))
                done, rest, used = [], [], 0
                for i in left:
                    s = sorted(sizes[i], reverse=across)
                    r = packer.insert(s[0], s[1], True, 2, 4)
                    if r[3] < 1:
                        rest.append(i)
                        continue
                    used = max(used, r[1] + 1 + r[3])
                    done.append([i, page, r[0], r[1], turned(sizes[i], r)])
                if not rest:
                    break
                attempt = min((used if done else attempt) + max(max(sizes[i]) for i in rest), height)
            return done, rest, used

        portrait, landscape = trial(False), trial(True)
        win = landscape if (len(landscape[1]) < len(portrait[1]) or
                            (len(landscape[1]) == len(portrait[1]) and portrait[2] > landscape[2])) else portrait
        return win[0], win[1]

    passes = {3: cut, 4: lambda left, page: one_by_one(model.Shelf(width, height, False), 2, left, page)}
    pack = passes.get(code, lambda left, page: one_by_one(model.Skyline(width, height, True), 0, left, page))
    placements, page = [], 0
    while order and any((w <= width and h <= height) or (h <= width and w <= height) for w, h in
                        (sizes[i] for i in order)):
        done, order = pack(order, page)
        if not done:
            break
        placements += done
        pages = max(pages, page + 1)
        page += 1
    return placements, order, pages


class ShufflePlan(unittest.TestCase):
    def plan(self, strip, items, code, pages=1):
        return probe.ask(op="plan", strip=strip, items=items, code=code, pages=pages)

    def test_an_empty_layout_places_nothing(self):
        for code in (3, 4, 5, 0):
            self.assertEqual(self.plan([8000, 10000], [], code), {"placements": [], "unplaced": [], "pages": 1})

    def test_the_larger_footprint_goes_first(self):
        # 6 x 3 and 4 x 6 inches with quarter-inch gutters: the 4 x 6 leads on its shorter side.
        for code in (3, 4, 5):
            answer = self.plan([44250, 120250], [[6250, 3250], [4250, 6250]], code)
            self.assertEqual(answer["placements"][0][0], 1, code)

    def test_an_oversize_region_stays_and_adds_no_page(self):
        for code in (3, 4, 5):
            answer = self.plan([8250, 10250], [[8300, 10300], [2000, 3000]], code)
            self.assertEqual(answer["unplaced"], [0])
            self.assertEqual(answer["pages"], 1)
            self.assertEqual([p[0] for p in answer["placements"]], [1])

    def test_pages_are_added_while_what_is_left_fits_one(self):
        for code in (3, 4, 5):
            answer = self.plan([8250, 10250], [[8000, 6000]] * 3, code)
            self.assertEqual(sorted(p[1] for p in answer["placements"]), [0, 1, 2], code)
            self.assertEqual(answer["pages"], 3)
            self.assertEqual(self.plan([8250, 10250], [[8000, 6000]] * 3, code, pages=5)["pages"], 5)

    def test_a_square_is_not_turned(self):
        for code in (3, 4, 5):
            answer = self.plan([8250, 10250], [[3000, 3000]] * 4, code)
            self.assertEqual(len(answer["placements"]), 4)
            self.assertFalse(any(p[4] for p in answer["placements"]), code)

    def test_random_layouts_match_the_model_and_never_overlap(self):
        rng = random.Random(47)
        for n in range(150):
            strip = [rng.uniform(8000, 44500), rng.uniform(10000, 120500)]
            items = []
            for _ in range(rng.randint(1, 60)):
                w = rng.uniform(500, strip[0] * rng.choice((0.2, 0.5, 1.05)))
                items.append([w, w if rng.random() < 0.1 else rng.uniform(500, min(strip) * 0.6)])
            code = rng.choice((3, 4, 5, 7))
            pages = rng.randint(1, 3)
            answer = self.plan(strip, items, code, pages=pages)
            placements, unplaced, pages = plan_model(strip, items, code, pages)
            with self.subTest(n=n, code=code):
                self.assertEqual(answer["placements"], placements)
                self.assertEqual(answer["unplaced"], unplaced)
                self.assertEqual(answer["pages"], pages)
                width, height = math.trunc(strip[0]), math.trunc(strip[1])
                for i in unplaced:
                    w, h = (whole(v) for v in items[i])
                    self.assertFalse((w <= width and h <= height) or (h <= width and w <= height))
                by_page = {}
                for i, page, x, y, turned in answer["placements"]:
                    w, h = (whole(v) for v in items[i])
                    r = (x, y, h, w) if turned else (x, y, w, h)
                    self.assertTrue(inside(r, width, height), r)
                    self.assertFalse(any(overlap(r, q) for q in by_page.get(page, [])), r)
                    by_page.setdefault(page, []).append(r)


if __name__ == "__main__":
    unittest.main()
