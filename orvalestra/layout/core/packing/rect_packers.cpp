/*
 * Places rectangles one at a time in a bin of fixed size by three methods, turning them sideways
 * where that helps them fit. The guillotine packer keeps a list of free rectangles and cuts the
 * chosen one in two; the shelf packer fills rows from left to right; the skyline packer tracks the
 * outer edge of what is placed. The latter two can pass their gaps to a guillotine packer used as
 * a waste map, which they try first. Init has to come before Insert, and a result of height 0
 * means that nothing was placed. Two comparisons of footprints stand at the end.
 */
#include "layout/core/packing/rect_packers.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace ov::app::packing {
namespace {

// The 64-bit parameters widen the sides before they are multiplied: 100000 × 100000 would overflow
// 32 bits.
Area AreaOf(std::int64_t width, std::int64_t height)
{
    return width * height;
}

// Lower is better for each choice, so the worst-fit choices negate their value. For a 4 × 5
// rectangle in a free 10 × 6, the leftovers are 6 and 1: best area gives 60 - 20 = 40, best short
// side 1, best long side 6, worst area -40. An unknown choice gives kWorstScore, which beats
// nothing, so then only perfect fits are placed.
Area Score(const Rect& free, std::int64_t width, std::int64_t height, int choice)
{
    const std::int64_t dw = std::llabs(free.width - width);
    const std::int64_t dh = std::llabs(free.height - height);
    switch (static_cast<FreeChoice>(choice)) {
    case FreeChoice::BestAreaFit:
        return AreaOf(free.width, free.height) - AreaOf(width, height);
    case FreeChoice::BestShortSideFit:
        return std::min(dw, dh);
    case FreeChoice::BestLongSideFit:
        return std::max(dw, dh);
    case FreeChoice::WorstAreaFit:
        return AreaOf(width, height) - AreaOf(free.width, free.height);
    case FreeChoice::WorstShortSideFit:
        return -std::min(dw, dh);
    case FreeChoice::WorstLongSideFit:
        return -std::max(dw, dh);
    }
    return kWorstScore;
}

// True means that the cut runs along the bin's width, and the piece below keeps the full width of
// the free rectangle. For 4 × 5 in 10 × 6, MinimizeArea compares 4 × 1 with 6 × 5 and returns
// false: the pieces are then 4 × 1 and 6 × 6, where a horizontal cut would leave 10 × 1 and 6 × 5.
bool SplitHorizontally(const Rect& free, const Rect& placed, int split)
{
    const std::int64_t w = free.width - placed.width;
    const std::int64_t h = free.height - placed.height;
    switch (static_cast<SplitRule>(split)) {
    case SplitRule::ShorterLeftoverAxis:
        return w <= h;
    case SplitRule::LongerLeftoverAxis:
        return w > h;
    case SplitRule::MinimizeArea:
        return AreaOf(placed.width, h) > AreaOf(w, placed.height);
    case SplitRule::MaximizeArea:
        return AreaOf(placed.width, h) <= AreaOf(w, placed.height);
    case SplitRule::ShorterAxis:
        return free.width <= free.height;
    case SplitRule::LongerAxis:
        return free.width > free.height;
    }
    return true;
}

} // namespace

void CGuillotinePacker::Init(std::int32_t width, std::int32_t height)
{
    binWidth_ = width;
    binHeight_ = height;
    usedRects_.clear();
    freeRects_.assign(1, Rect{0, 0, width, height});
}

Rect CGuillotinePacker::Insert(std::int32_t width, std::int32_t height, bool merge, int choice, int split)
{
    Rect best;
    Area bestScore = kWorstScore;
    std::size_t bestIndex = 0;
    for (std::size_t i = 0; i < freeRects_.size(); ++i) {
        const Rect& f = freeRects_[i];
        // A perfect fit leaves no remainder, so it ends the search whatever the choice asks for.
        if (f.width == width && f.height == height) {
            best = {f.x, f.y, width, height};
            bestIndex = i;
            break;
        }
        if (f.width == height && f.height == width) {
            // A sideways perfect fit splits this free rectangle, so it must be the one removed.
            best = {f.x, f.y, height, width};
            bestIndex = i;
            break;
        }
        // Within one free rectangle the sideways position is tried only if the upright one does
        // not fit, even where it would score better.
        if (width <= f.width && height <= f.height) {
            const Area score = Score(f, width, height, choice);
            if (score < bestScore) {
                best = {f.x, f.y, width, height};
                bestScore = score;
                bestIndex = i;
            }
        } else if (height <= f.width && width <= f.height) {
            const Area score = Score(f, height, width, choice);
            if (score < bestScore) {
                best = {f.x, f.y, height, width};
                bestScore = score;
                bestIndex = i;
            }
        }
    }
    // Nothing fitted, and the free list has not been touched.
    if (best.height == 0)
        return best;

    const Rect f = freeRects_[bestIndex];
    const bool horizontal = SplitHorizontally(f, best, split);
    // With 4 × 5 placed at the corner of a free 10 × 6, a horizontal cut gives 10 × 1 at (0, 5)
    // below and 6 × 5 at (4, 0) to the right. The two pieces do not overlap, and with the placed
    // rectangle they cover the old one exactly.
    const Rect bottom{f.x, f.y + best.height, horizontal ? f.width : best.width, f.height - best.height};
    const Rect right{f.x + best.width, f.y, f.width - best.width, horizontal ? best.height : f.height};
    if (bottom.width > 0 && bottom.height > 0)
        freeRects_.push_back(bottom);
    if (right.width > 0 && right.height > 0)
        freeRects_.push_back(right);
    // The new pieces were appended at the end, so bestIndex still points at the rectangle that was
    // used.
    freeRects_.erase(freeRects_.begin() + static_cast<std::ptrdiff_t>(bestIndex));
    if (merge)
        MergeFreeList();
    usedRects_.push_back(best);
    return best;
}

// Joins pairs that share a whole edge: 4 × 2 at (0, 0) and 4 × 3 at (0, 2) become 4 × 5 at (0, 0).
// It is a single pass: a rectangle that has grown is not compared again with those it has already
// passed, so some pairs may remain until a later call.
void CGuillotinePacker::MergeFreeList()
{
    for (std::size_t i = 0; i < freeRects_.size(); ++i) {
        for (std::size_t j = i + 1; j < freeRects_.size();) {
            Rect& a = freeRects_[i];
            const Rect& b = freeRects_[j];
            bool merged = false;
            if (a.width == b.width && a.x == b.x) {
                if (a.y == b.y + b.height) {
                    a.y -= b.height;
                    a.height += b.height;
                    merged = true;
                } else if (a.y + a.height == b.y) {
                    a.height += b.height;
                    merged = true;
                }
            } else if (a.height == b.height && a.y == b.y) {
                if (a.x == b.x + b.width) {
                    a.x -= b.width;
                    a.width += b.width;
                    merged = true;
                } else if (a.x + a.width == b.x) {
                    a.width += b.width;
                    merged = true;
                }
            }
            if (merged)
                freeRects_.erase(freeRects_.begin() + static_cast<std::ptrdiff_t>(j));
            else
                ++j;
        }
    }
}

void CShelfPacker::Init(std::int32_t width, std::int32_t height, bool useWasteMap)
{
    binWidth_ = width;
    binHeight_ = height;
    useWasteMap_ = useWasteMap;
    currentY_ = 0;
    usedArea_ = 0;
    shelves_.clear();
    // A first shelf of height 0 means that shelves_.back() is valid in Insert; the shelf grows
    // with what is put on it. The list has to be empty here, or the shelf would start below the
    // old ones.
    StartNewShelf(0);
    if (useWasteMap_) {
        wasteMap_.Init(width, height);
        // Init makes the whole bin free, which would let the waste map place rectangles over the
        // shelves. It may hold just the gaps they leave.
        wasteMap_.MutableFreeRects().clear();
    }
}

// Tests both orientations. The last shelf may still grow down to the bin's edge, whereas the
// height of an earlier one is fixed by the shelf below it. In a bin 10 wide and 20 high, a last
// shelf that starts at y = 8 and is filled to x = 7 still takes a 3 × 12.
bool CShelfPacker::FitsOnShelf(const Shelf& shelf, std::int32_t width, std::int32_t height, bool last) const
{
    const std::int64_t usable = last ? std::int64_t{binHeight_} - shelf.startY : shelf.height;
    const std::int64_t x = shelf.currentX;
    return (x + width <= binWidth_ && height <= usable) || (x + height <= binWidth_ && width <= usable);
}

void CShelfPacker::RotateToShelf(const Shelf& shelf, std::int32_t& width, std::int32_t& height) const
{
    const std::int64_t room = std::int64_t{binWidth_} - shelf.currentX;
    // Stands a wide rectangle up when it is too long for the room left, or when its long side is
    // less than the shelf's height, which saves width: on a shelf 5 high, 4 × 3 becomes 3 × 4.
    // Lays a tall one down when it would stick out and the room allows it: 3 × 6 becomes 6 × 3.
    if ((width > height && width > room) || (width > height && width < shelf.height) ||
        (width < height && height > shelf.height && height <= room))
        std::swap(width, height);
}

Rect CShelfPacker::AddToShelf(Shelf& shelf, std::int32_t width, std::int32_t height)
{
    RotateToShelf(shelf, width, height);
    const Rect placed{shelf.currentX, shelf.startY, width, height};
    shelf.usedRects.push_back(placed);
    shelf.currentX += width;
    // Raises the height of a last shelf that still had room below; on earlier shelves FitsOnShelf
    // has ruled out growth.
    shelf.height = std::max(shelf.height, height);
    usedArea_ += static_cast<std::uint64_t>(AreaOf(width, height));
    return placed;
}

// The new shelf starts where the last one ends, so the last one must have its final height by now.
void CShelfPacker::StartNewShelf(std::int32_t height)
{
    if (!shelves_.empty())
        currentY_ += shelves_.back().height;
    shelves_.push_back(Shelf{0, currentY_, height, {}});
}

// Records the space under each rectangle and the rest of the row as free. On a shelf 5 high at y =
// 0 in a bin 10 wide, a single 4 × 3 leaves 4 × 2 at (0, 3) and 6 × 5 at (4, 0).
void CShelfPacker::MoveShelfToWasteMap(Shelf& shelf)
{
    std::vector<Rect>& free = wasteMap_.MutableFreeRects();
    for (const Rect& r : shelf.usedRects)
        if (shelf.height - r.height > 0)
            free.push_back({r.x, r.y + r.height, r.width, shelf.height - r.height});
    shelf.usedRects.clear();
    if (binWidth_ - shelf.currentX > 0)
        free.push_back({shelf.currentX, shelf.startY, binWidth_ - shelf.currentX, shelf.height});
    // Marks the shelf as full; otherwise a later rectangle could go on it and overlap the space
    // just given to the waste map.
    shelf.currentX = binWidth_;
    wasteMap_.MergeFreeList();
}

Rect CShelfPacker::Insert(std::int32_t width, std::int32_t height, int choice)
{
    if (useWasteMap_) {
        // Gaps are tried first, with fixed rules; the caller's choice applies to shelves alone.
        const Rect placed = wasteMap_.Insert(width, height, true, static_cast<int>(FreeChoice::BestShortSideFit),
                                             static_cast<int>(SplitRule::MaximizeArea));
        if (placed.height != 0) {
            usedArea_ += static_cast<std::uint64_t>(AreaOf(width, height));
            return placed;
        }
    }

    const auto c = static_cast<ShelfChoice>(choice);
    if (c == ShelfChoice::NextFit) {
        if (FitsOnShelf(shelves_.back(), width, height, true))
            return AddToShelf(shelves_.back(), width, height);
    } else if (c == ShelfChoice::FirstFit) {
        for (std::size_t i = 0; i < shelves_.size(); ++i)
            if (FitsOnShelf(shelves_[i], width, height, i + 1 == shelves_.size()))
                return AddToShelf(shelves_[i], width, height);
    } else if (choice >= static_cast<int>(ShelfChoice::BestAreaFit) &&
               choice <= static_cast<int>(ShelfChoice::WorstWidthFit)) {
        Shelf* best = nullptr;
        const bool lowest_wins =
            c == ShelfChoice::BestAreaFit || c == ShelfChoice::BestHeightFit || c == ShelfChoice::BestWidthFit;
        // Fitting shelves score 0 or more, so -1 lets a shelf that scores 0 win when the highest
        // score is wanted.
        Area bestScore = lowest_wins ? kWorstScore : -1;
        for (std::size_t i = 0; i < shelves_.size(); ++i) {
            Shelf& shelf = shelves_[i];
            // The turn carries over from shelf to shelf.
            RotateToShelf(shelf, width, height);
            // The test comes after the turn, and the score below uses the turned sides.
            if (!FitsOnShelf(shelf, width, height, i + 1 == shelves_.size()))
                continue;
            const std::int64_t room = std::int64_t{binWidth_} - shelf.currentX;
            Area score = 0;
            switch (c) {
            case ShelfChoice::BestAreaFit:
            case ShelfChoice::WorstAreaFit:
                score = room * shelf.height;
                break;
            case ShelfChoice::BestHeightFit:
                // The last shelf may be lower than the rectangle and would grow; that counts as a
                // difference of 0 instead of a negative one.
                score = std::max<std::int64_t>(std::int64_t{shelf.height} - height, 0);
                break;
            default:
                score = room - width;
                break;
            }
            if (lowest_wins ? score < bestScore : score > bestScore) {
                best = &shelf;
                bestScore = score;
            }
        }
        if (best)
            return AddToShelf(*best, width, height);
    }

    // A new shelf lies its rectangle's long side along the bin when that fits across it, else its short side; a
    // rectangle wider than the bin either way, or taller than the room left, does not fit.
    if (width < height && height <= binWidth_)
        std::swap(width, height);
    if (width > binWidth_) {
        if (height > binWidth_)
            return {};
        std::swap(width, height);
    }
    Shelf& last = shelves_.back();
    if (std::int64_t{last.startY} + last.height + height > binHeight_)
        return {};
    // `last` refers into shelves_, so it has to be used before StartNewShelf, whose push_back may
    // move the vector.
    if (useWasteMap_)
        MoveShelfToWasteMap(last);
    StartNewShelf(height);
    return AddToShelf(shelves_.back(), width, height);
}

void CSkylinePacker::Init(std::int32_t width, std::int32_t height, bool useWasteMap)
{
    binWidth_ = width;
    binHeight_ = height;
    useWasteMap_ = useWasteMap;
    usedArea_ = 0;
    // The nodes run from left to right without gaps or overlaps and together span the bin's width.
    // Here one node at height 0 covers it all.
    skyline_.assign(1, Node{0, 0, width});
    // Emptied without the waste map too: `Insert` tries it always, and an earlier run's gaps would take rectangles.
    wasteMap_.Init(width, height);
    wasteMap_.MutableFreeRects().clear();
}

// Tests a rectangle whose left edge is at the node's start. It rests on the highest node beneath
// it: with nodes 4 wide at height 3 and 6 wide at height 1, a width of 6 from the first node gives
// y = 3, and from the second y = 1. `y` is set only on success.
bool CSkylinePacker::Fits(std::size_t index, std::int32_t width, std::int32_t height, std::int32_t& y) const
{
    const std::int64_t x = skyline_[index].x;
    if (x + width > binWidth_)
        return false;
    std::int64_t left = width;
    std::int32_t top = skyline_[index].y;
    for (std::size_t i = index; left > 0 && i < skyline_.size(); ++i) {
        top = std::max(top, skyline_[i].y);
        if (std::int64_t{top} + height > binHeight_)
            return false;
        left -= skyline_[i].width;
    }
    y = top;
    return true;
}

// Sums the gaps between the outline and a rectangle laid at `y`. In the same outline, a width of 6
// from the first node at y = 3 covers 2 of the second node, and wastes 2 × (3 - 1) = 4.
Area CSkylinePacker::WastedArea(std::size_t index, std::int32_t width, std::int32_t y) const
{
    Area wasted = 0;
    const std::int64_t left = skyline_[index].x;
    const std::int64_t right = left + width;
    for (std::size_t i = index; i < skyline_.size() && skyline_[i].x < right; ++i) {
        const Node& node = skyline_[i];
        if (std::int64_t{node.x} + node.width <= left)
            break;
        const std::int64_t node_right = std::min<std::int64_t>(std::int64_t{node.x} + node.width, right);
        wasted += (node_right - node.x) * (std::int64_t{y} - node.y);
    }
    return wasted;
}

// Picks the position whose far edge is nearest to y = 0, and on a tie the narrower node. With
// those nodes in a bin 10 wide, a 6 × 2 goes to (4, 1) and ends at 3, not to (0, 3), where it
// would end at 5. `index` is left alone when nothing fits.
Rect CSkylinePacker::BottomLeft(std::int32_t width, std::int32_t height, std::size_t& index) const
{
    Rect best;
    Area bestTop = kWorstScore;
    Area bestWidth = kWorstScore;
    for (std::size_t i = 0; i < skyline_.size(); ++i) {
        for (const auto& [w, h] : {std::pair{width, height}, std::pair{height, width}}) {
            std::int32_t y = 0;
            if (!Fits(i, w, h, y))
                continue;
            const Area top = std::int64_t{y} + h;
            if (top < bestTop || (top == bestTop && skyline_[i].width < bestWidth)) {
                best = {skyline_[i].x, y, w, h};
                bestTop = top;
                bestWidth = skyline_[i].width;
                index = i;
            }
        }
    }
    return best;
}

// Ranks by the area lost beneath the rectangle first, and by its far edge only between equal
// losses.
Rect CSkylinePacker::MinWaste(std::int32_t width, std::int32_t height, std::size_t& index) const
{
    Rect best;
    Area bestWaste = kWorstScore;
    Area bestTop = kWorstScore;
    for (std::size_t i = 0; i < skyline_.size(); ++i) {
        for (const auto& [w, h] : {std::pair{width, height}, std::pair{height, width}}) {
            std::int32_t y = 0;
            if (!Fits(i, w, h, y))
                continue;
            const Area waste = WastedArea(i, w, y);
            const Area top = std::int64_t{y} + h;
            if (waste < bestWaste || (waste == bestWaste && top < bestTop)) {
                best = {skyline_[i].x, y, w, h};
                bestWaste = waste;
                bestTop = top;
                index = i;
            }
        }
    }
    return best;
}

void CSkylinePacker::AddWaste(std::size_t index, const Rect& placed)
{
    std::vector<Rect>& free = wasteMap_.MutableFreeRects();
    const std::int64_t left = placed.x;
    const std::int64_t right = left + placed.width;
    for (std::size_t i = index; i < skyline_.size() && skyline_[i].x < right; ++i) {
        const Node& node = skyline_[i];
        if (std::int64_t{node.x} + node.width <= left)
            break;
        const auto node_right =
            static_cast<std::int32_t>(std::min<std::int64_t>(std::int64_t{node.x} + node.width, right));
        free.push_back({node.x, node.y, node_right - node.x, placed.y - node.y});
    }
}

void CSkylinePacker::AddLevel(std::size_t index, const Rect& placed)
{
    // The gaps are read from the nodes under the rectangle, so this must happen before the outline
    // changes.
    if (useWasteMap_)
        AddWaste(index, placed);
    skyline_.insert(skyline_.begin() + static_cast<std::ptrdiff_t>(index),
                    Node{placed.x, placed.y + placed.height, placed.width});
    // Trims what the new node covers. Placing 6 × 2 at (0, 3) on nodes 4 and 6 wide inserts a node
    // 6 wide at height 5; the first old node is erased, and the second moves from x = 4 to 6 and
    // keeps a width of 4. After an erase, the index already names the next node.
    for (std::size_t i = index + 1; i < skyline_.size();) {
        const Node& previous = skyline_[i - 1];
        const std::int32_t edge = previous.x + previous.width;
        Node& node = skyline_[i];
        if (node.x >= edge)
            break;
        const std::int32_t overlap = edge - node.x;
        node.x += overlap;
        node.width -= overlap;
        if (node.width > 0)
            break;
        skyline_.erase(skyline_.begin() + static_cast<std::ptrdiff_t>(i));
    }
    // Joins neighbours of equal height, so that a wide level counts as one node when positions are
    // scored.
    for (std::size_t i = 0; i + 1 < skyline_.size();) {
        if (skyline_[i].y == skyline_[i + 1].y) {
            skyline_[i].width += skyline_[i + 1].width;
            skyline_.erase(skyline_.begin() + static_cast<std::ptrdiff_t>(i + 1));
        } else {
            ++i;
        }
    }
}

Rect CSkylinePacker::Insert(std::int32_t width, std::int32_t height, int choice)
{
    // Without a waste map its free list is empty, and nothing is placed there.
    const Rect waste = wasteMap_.Insert(width, height, true, static_cast<int>(FreeChoice::BestShortSideFit),
                                        static_cast<int>(SplitRule::MaximizeArea));
    if (waste.height != 0) {
        usedArea_ += static_cast<std::uint64_t>(AreaOf(width, height));
        return waste;
    }
    std::size_t index = 0;
    Rect placed;
    if (choice == static_cast<int>(SkylineChoice::BottomLeft))
        placed = BottomLeft(width, height, index);
    else if (choice == static_cast<int>(SkylineChoice::MinWaste))
        placed = MinWaste(width, height, index);
    // An unknown choice also ends here, as `placed` was left empty.
    if (placed.height == 0)
        return {};
    AddLevel(index, placed);
    usedArea_ += static_cast<std::uint64_t>(AreaOf(width, height));
    return placed;
}

namespace {

bool Equal(double a, double b)
{
    return std::abs(a - b) * 1e12 <= std::min(std::abs(a), std::abs(b));
}

} // namespace

// Compares the longer sides first and the shorter ones only when those are equal, so orientation
// does not matter: 3 × 8 is larger than 8 × 2, since 3 exceeds 2. Two footprints of the same size
// give false in both directions.
bool IsLargerFootprint(double widthA, double heightA, double widthB, double heightB)
{
    const double la = std::max(widthA, heightA);
    const double sa = std::min(widthA, heightA);
    const double lb = std::max(widthB, heightB);
    const double sb = std::min(widthB, heightB);
    if (lb > la)
        return false;
    if (!Equal(la, lb))
        return true;
    if (sb > sa)
        return false;
    return !Equal(sa, sb);
}

// Without a tolerance, equality carries over from one pair to the next, which a sort needs from
// its comparison.
bool LargerFootprintExact(double widthA, double heightA, double widthB, double heightB)
{
    const double la = std::max(widthA, heightA);
    const double lb = std::max(widthB, heightB);
    if (la != lb)
        return la > lb;
    return std::min(widthA, heightA) > std::min(widthB, heightB);
}

} // namespace ov::app::packing
