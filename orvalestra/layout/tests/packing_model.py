"""A model of the layout's rectangle packers and free-place searches, written from their rules, to check the product's
against. Python's integers do not wrap, so the model's areas and scores are exact at any bin size."""

import math

WORST = 2**63 - 1


# ---- the guillotine packer -------------------------------------------------------------------------------------

def score(free, w, h, choice):
    fx, fy, fw, fh = free
    dw, dh = abs(fw - w), abs(fh - h)
    return {0: fw * fh - w * h, 1: min(dw, dh), 2: max(dw, dh), 3: w * h - fw * fh,
            4: -min(dw, dh), 5: -max(dw, dh)}.get(choice, WORST)


def split_horizontally(free, placed, split):
    w, h = free[2] - placed[2], free[3] - placed[3]
    pw, ph = placed[2], placed[3]
    return {0: w <= h, 1: w > h, 2: pw * h > w * ph, 3: pw * h <= w * ph,
            4: free[2] <= free[3], 5: free[2] > free[3]}.get(split, True)


class Guillotine:
    def __init__(self, width, height):
        self.width, self.height = width, height
        self.used = []
        self.free = [(0, 0, width, height)]

    def insert(self, w, h, merge, choice, split):
        best, best_score, best_index = (0, 0, 0, 0), WORST, 0
        for i, f in enumerate(self.free):
            if (f[2], f[3]) == (w, h):
                best, best_index = (f[0], f[1], w, h), i
                break
            if (f[2], f[3]) == (h, w):
                best, best_index = (f[0], f[1], h, w), i
                break
            if w <= f[2] and h <= f[3]:
                s = score(f, w, h, choice)
                if s < best_score:
                    best, best_score, best_index = (f[0], f[1], w, h), s, i
            elif h <= f[2] and w <= f[3]:
                s = score(f, h, w, choice)
                if s < best_score:
                    best, best_score, best_index = (f[0], f[1], h, w), s, i
        if best[3] == 0:
            return best
        f = self.free[best_index]
        across = split_horizontally(f, best, split)
        bottom = (f[0], f[1] + best[3], f[2] if across else best[2], f[3] - best[3])
        right = (f[0] + best[2], f[1], f[2] - best[2], best[3] if across else f[3])
        for piece in (bottom, right):
            if piece[2] >= 1 and piece[3] >= 1:
                self.free.append(piece)
        del self.free[best_index]
        if merge:
            self.merge()
        self.used.append(best)
        return best

    def merge(self):
        free = [list(r) for r in self.free]
        i = 0
        while i < len(free):
            j = i + 1
            while j < len(free):
                a, b = free[i], free[j]
                joined = False
                if a[2] == b[2] and a[0] == b[0]:
                    if a[1] == b[1] + b[3]:
                        a[1] -= b[3]
                        a[3] += b[3]
                        joined = True
                    elif a[1] + a[3] == b[1]:
                        a[3] += b[3]
                        joined = True
                elif a[3] == b[3] and a[1] == b[1]:
                    if a[0] == b[0] + b[2]:
                        a[0] -= b[2]
                        a[2] += b[2]
                        joined = True
                    elif a[0] + a[2] == b[0]:
                        a[2] += b[2]
                        joined = True
                if joined:
                    del free[j]
                else:
                    j += 1
            i += 1
        self.free = [tuple(r) for r in free]


# ---- the shelf packer ------------------------------------------------------------------------------------------

class Shelf:
    def __init__(self, width, height, waste):
        self.width, self.height, self.use_waste = width, height, waste
        self.current_y = 0
        self.shelves = []  # [current x, start y, height, rectangles]
        self.open(0)
        self.waste = Guillotine(width, height)
        self.waste.free = []

    def open(self, height):
        if self.shelves:
            self.current_y += self.shelves[-1][2]
        self.shelves.append([0, self.current_y, height, []])

    def fits(self, shelf, w, h, last):
        usable = self.height - shelf[1] if last else shelf[2]
        return (shelf[0] + w <= self.width and h <= usable) or (shelf[0] + h <= self.width and w <= usable)

    def turn(self, shelf, w, h):
        room = self.width - shelf[0]
        if (w > h and w > room) or (w > h and w < shelf[2]) or (w < h and h > shelf[2] and h <= room):
            return h, w
        return w, h

    def add(self, shelf, w, h):
        w, h = self.turn(shelf, w, h)
        placed = (shelf[0], shelf[1], w, h)
        shelf[3].append(placed)
        shelf[0] += w
        shelf[2] = max(shelf[2], h)
        return placed

    def insert(self, w, h, choice):
        if self.use_waste:
            placed = self.waste.insert(w, h, True, 1, 3)
            if placed[3]:
                return placed
        last = len(self.shelves) - 1
        if choice == 0:
            if self.fits(self.shelves[-1], w, h, True):
                return self.add(self.shelves[-1], w, h)
        elif choice == 1:
            for i, shelf in enumerate(self.shelves):
                if self.fits(shelf, w, h, i == last):
                    return self.add(shelf, w, h)
        elif 2 <= choice <= 6:
            best, best_score = None, WORST if choice in (2, 4, 5) else -1
            for i, shelf in enumerate(self.shelves):
                w, h = self.turn(shelf, w, h)
                if not self.fits(shelf, w, h, i == last):
                    continue
                room = self.width - shelf[0]
                s = {2: room * shelf[2], 3: room * shelf[2], 4: max(shelf[2] - h, 0)}.get(choice, room - w)
                if (s < best_score) if choice in (2, 4, 5) else (s > best_score):
                    best, best_score = shelf, s
            if best is not None:
                return self.add(best, w, h)
        # A new shelf: long side across when it fits across, else short side; no orientation inside the bin, no fit.
        if w < h and h <= self.width:
            w, h = h, w
        if w > self.width:
            if h > self.width:
                return (0, 0, 0, 0)
            w, h = h, w
        shelf = self.shelves[-1]
        if shelf[1] + shelf[2] + h > self.height:
            return (0, 0, 0, 0)
        if self.use_waste:
            for r in shelf[3]:
                if shelf[2] - r[3] > 0:
                    self.waste.free.append((r[0], r[1] + r[3], r[2], shelf[2] - r[3]))
            shelf[3] = []
            if self.width - shelf[0] > 0:
                self.waste.free.append((shelf[0], shelf[1], self.width - shelf[0], shelf[2]))
            shelf[0] = self.width
            self.waste.merge()
        self.open(h)
        return self.add(self.shelves[-1], w, h)


# ---- the skyline packer ----------------------------------------------------------------------------------------

class Skyline:
    def __init__(self, width, height, waste):
        self.width, self.height, self.use_waste = width, height, waste
        self.nodes = [[0, 0, width]]
        self.waste = Guillotine(width, height)
        self.waste.free = []

    def fit(self, i, w, h):
        if self.nodes[i][0] + w > self.width:
            return None
        y, left = self.nodes[i][1], w
        while left > 0:
            y = max(y, self.nodes[i][1])
            if y + h > self.height:
                return None
            left -= self.nodes[i][2]
            i += 1
        return y

    def under(self, i, left, w):
        """The nodes below a rectangle from `left`, `w` wide, as (node, covered width)."""
        for node in self.nodes[i:]:
            if node[0] >= left + w or node[0] + node[2] <= left:
                break
            yield node, min(node[0] + node[2], left + w) - node[0]

    def insert(self, w, h, choice):
        placed = self.waste.insert(w, h, True, 1, 3)
        if placed[3]:
            return placed
        best, best_i, best_key = None, None, None
        for i, node in enumerate(self.nodes):
            for cw, ch in ((w, h), (h, w)):
                y = self.fit(i, cw, ch)
                if y is None:
                    continue
                if choice == 0:
                    key = (y + ch, node[2])
                elif choice == 1:
                    key = (sum(covered * (y - n[1]) for n, covered in self.under(i, node[0], cw)), y + ch)
                else:
                    continue
                if best_key is None or key < best_key:
                    best, best_i, best_key = (node[0], y, cw, ch), i, key
        if best is None:
            return (0, 0, 0, 0)
        x, y, pw, ph = best
        if self.use_waste:
            for n, covered in list(self.under(best_i, x, pw)):
                self.waste.free.append((n[0], n[1], covered, y - n[1]))
        self.nodes.insert(best_i, [x, y + ph, pw])
        i = best_i + 1
        while i < len(self.nodes):
            edge = self.nodes[i - 1][0] + self.nodes[i - 1][2]
            if self.nodes[i][0] >= edge:
                break
            overlap = edge - self.nodes[i][0]
            self.nodes[i][0] += overlap
            self.nodes[i][2] -= overlap
            if self.nodes[i][2] > 0:
                break
            del self.nodes[i]
        i = 0
        while i + 1 < len(self.nodes):
            if self.nodes[i][1] == self.nodes[i + 1][1]:
                self.nodes[i][2] += self.nodes[i + 1][2]
                del self.nodes[i + 1]
            else:
                i += 1
        return best


# ---- the free-place searches -----------------------------------------------------------------------------------

def fuzzy(a, b):
    return abs(a - b) * 1e12 <= min(abs(a), abs(b))


def same_rect(a, b):
    """Qt's equality of rectangles given by their edges: x, y, width and height each fuzzy-equal."""
    return all(fuzzy(p, q) for p, q in zip((a[0], a[1], a[2] - a[0], a[3] - a[1]),
                                           (b[0], b[1], b[2] - b[0], b[3] - b[1])))


def insert_free(rects, r):
    if any(same_rect(q, r) for q in rects):
        return
    i = 0
    while i < len(rects) and rects[i][1] < r[1]:
        i += 1
    while i < len(rects) and fuzzy(rects[i][1], r[1]) and r[0] > rects[i][0]:
        i += 1
    rects.insert(i, r)


def split_free(rects, p):
    pending, kept = [], []
    for f in rects:
        cut = (max(p[0], f[0]), max(p[1], f[1]), min(f[2], p[2]), min(f[3], p[3]))
        if cut[2] <= cut[0] or cut[3] <= cut[1]:
            kept.append(f)
            continue
        for r in ((p[2], f[1], f[2], f[3]), (f[0], p[3], f[2], f[3]), (f[0], f[1], p[0], f[3]),
                  (f[0], f[1], f[2], p[1])):
            if r[2] > r[0] and r[3] > r[1]:
                insert_free(pending, r)
    rects[:] = kept
    for r in pending:
        insert_free(rects, r)


def row_major(a, b):
    ta, tb, la, lb = math.trunc(a[1]), math.trunc(b[1]), math.trunc(a[0]), math.trunc(b[0])
    if abs(ta - tb) <= 2:
        ta = tb
    if ta < tb or (ta == tb and la < lb):
        return -1
    if ta > tb or (ta == tb and la > lb):
        return 1
    return 0


def sort_free(rects):
    """By insertion: each rectangle moves in front of the earlier ones that it comes before."""
    out = list(rects)
    for i in range(1, len(out)):
        j = i
        while j > 0 and row_major(out[j], out[j - 1]) < 0:
            out[j], out[j - 1] = out[j - 1], out[j]
            j -= 1
    return out


def best_position(rects, w, h, tolerance):
    for f in rects:
        c = (f[0], f[1], f[0] + w, f[1] + h)
        i = (max(f[0], c[0]), max(f[1], c[1]), min(f[2], c[2]), min(f[3], c[3]))
        if all(fuzzy(p, q) for p, q in zip(i, c)) or \
                all(abs(abs(p) - abs(q)) < tolerance for p, q in zip(i, c)):
            return (f[0], f[1])
    return None


def round_away(v):
    return math.floor(abs(v) + 0.5) * (1 if v >= 0 else -1)


def rounded(x, y, w, h):
    return round_away(x), round_away(y), round_away(w), round_away(h)


def free_place(area, footprints, item, gutters, dpi, fail_when_full=True):
    """`FindFreePlace`: (result, out), rectangles as (x, y, width, height)."""
    ax, ay, aw, ah = area
    if math.trunc(aw + 20) < math.trunc(item[2]) or math.trunc(ah + 20) < math.trunc(item[3]):
        return 2, None
    gx, gy = gutters[0] * 0.5 * 1000, gutters[1] * 0.5 * 1000
    rects = [(ax - gx, ay - gy, ax + aw + gx + 60, ay + ah + gy + 60)]
    for fx, fy, fw, fh in footprints:
        x, y, w, h = rounded(fx - gx, fy - gy, fw + 2 * gx, fh + 2 * gy)
        split_free(rects, (x, y, x + w, y + h))
    _, _, w, h = rounded(item[0] - gx, item[1] - gy, item[2] + 2 * gx, item[3] + 2 * gy)
    found = best_position(sort_free(rects), w, h, dpi * 0.02)
    out = (found or (0, 0))
    out = (out[0] + gx, out[1] + gy)
    return (1 if found or not fail_when_full else 0), out


def frame_place(size, half_gutters, frames, item, tolerance):
    """`FindFreePlaceForFrame`; frames as (x, y, width, height, extra left, top, right, bottom)."""
    W, H = size
    gx, gy = half_gutters
    if item[0] > W or item[1] > H:
        return 2, None
    rects = [(-gx, -gy, W + gx, H + gy)]
    for x, y, w, h, el, et, er, eb in frames:
        left, top = x - el - gx, y - et - gy
        split_free(rects, (left, top, left + el + w + er + 2 * gx, top + et + h + eb + 2 * gy))
    found = best_position(rects, item[0] + 2 * gx, item[1] + 2 * gy, tolerance)
    if found is None:
        return 0, (gx, gy)
    return 1, (found[0] + gx, found[1] + gy)
