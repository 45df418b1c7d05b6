/*
 * Packs items onto successive pages of one size. PlanShuffle sorts the item indices once, picks
 * one of three pass functions by the code, and calls it page after page, each pass taking the
 * indices that the one before left over. Two of the passes feed the items singly to a packer; the
 * third packs the whole set in two orientations at several strip heights and keeps the better
 * result. Sorting, fitting and packing all measure items through WholeSize, so they agree on the
 * sizes.
 */
#include "canvas/model/shuffle_plan.h"

#include "layout/core/packing/rect_packers.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace ov::app {
namespace shuffle {
namespace {

using packing::Rect;

constexpr double kWholeSlack = 1e-3;

struct Size {
    std::int32_t width;
    std::int32_t height;
};

/// An item's room rounded up to whole mils, so that rooms packed side by side never reach into one another; a
/// thousandth of a mil over a whole one is taken as the whole one.
std::int32_t WholeMils(double length)
{
    // With the slack of 0.001, a length of 1000.0005 gives 1000, and 1000.002 gives 1001.
    return static_cast<std::int32_t>(std::ceil(length - kWholeSlack));
}

Size WholeSize(const ShuffleItem& item)
{
    return {WholeMils(item.width), WholeMils(item.height)};
}

/// Only a packer that exchanged unequal sides turned the item: a square placed either way stays as it is.
bool Turned(const Size& size, const Rect& placed)
{
    return size.width != size.height && placed.width == size.height && placed.height == size.width;
}

/// One orientation of the cut packing: every item with its short side across, or every one with its long side.
struct Trial {
    std::vector<ShufflePlacement> placed;
    std::vector<std::size_t> left;
    // The largest y + 1 + height of the placed items. It is the base for the next attempt's strip
    // height and decides between the orientations when both leave equally many items.
    std::int64_t usedHeight = 0;
};

constexpr int kCutAttempts = 5;
/// The cut packing's first strip height is the items' area spread over the strip's width, with this much to spare.
constexpr double kCutHeightSpare = 1.1;

// Packs all of `order` anew at each attempt, in a strip that starts low and grows, until nothing
// is left over or the attempts are spent. The last attempt is the one returned, so its `left` may
// still hold items.
Trial CutTrial(std::int32_t width, std::int32_t height_limit, double start_height, std::span<const ShuffleItem> items,
               std::span<const std::size_t> order, int page, bool long_side_across)
{
    Trial trial;
    double attempt_height = start_height;
    for (int attempt = 0; attempt < kCutAttempts; ++attempt) {
        packing::CGuillotinePacker packer;
        packer.Init(width, static_cast<std::int32_t>(attempt_height));
        // The new packer starts empty, so the placements of the attempt before must go too, or
        // items would be listed twice.
        trial = Trial{};
        for (const std::size_t index : order) {
            const Size size = WholeSize(items[index]);
            const std::int32_t shorter = std::min(size.width, size.height);
            const std::int32_t longer = std::max(size.width, size.height);
            const Rect placed =
                long_side_across
                    ? packer.Insert(longer, shorter, true, static_cast<int>(packing::FreeChoice::BestLongSideFit),
                                    static_cast<int>(packing::SplitRule::ShorterAxis))
                    : packer.Insert(shorter, longer, true, static_cast<int>(packing::FreeChoice::BestLongSideFit),
                                    static_cast<int>(packing::SplitRule::ShorterAxis));
            // A rectangle without height means that the packer found no room; the items after it
            // are still tried.
            if (placed.height < 1) {
                trial.left.push_back(index);
                continue;
            }
            trial.usedHeight = std::max<std::int64_t>(trial.usedHeight, std::int64_t{placed.y} + 1 + placed.height);
            // Turned gets the item's own size, not the sides as passed to the packer. An item 300
            // wide and 200 high that ends up 200 wide and 300 high thus counts as turned, even if
            // the packer kept the sides as given.
            trial.placed.push_back({index, page, double(placed.x), double(placed.y), Turned(size, placed)});
        }
        if (trial.left.empty())
            break;
        double largest = 0;
        for (const std::size_t index : trial.left) {
            const Size size = WholeSize(items[index]);
            largest = std::max<double>(largest, std::max(size.width, size.height));
        }
        // The next strip is the used height plus the longest side left over, at most the page's
        // height: 800 used and a 300 by 200 item left give 1100. When nothing was placed the used
        // height is 0, so the strip grows from the height just tried.
        const double base = trial.placed.empty() ? attempt_height : double(trial.usedHeight);
        attempt_height = std::min<double>(base + largest, height_limit);
    }
    return trial;
}

// Works with a packer that the caller has already initialised and whose Insert takes a width, a
// height and a choice. An item without room is passed over and the next one tried, so a smaller
// item may still fill a gap. `left` keeps the order of `order`, so the next page needs no new
// sorting.
template <class Packer>
PassResult PackOneByOne(Packer& packer, std::span<const ShuffleItem> items, std::span<const std::size_t> order,
                        int page, int choice)
{
    PassResult result;
    for (const std::size_t index : order) {
        const Size size = WholeSize(items[index]);
        const Rect placed = packer.Insert(size.width, size.height, choice);
        if (placed.height == 0)
            result.left.push_back(index);
        else
            result.placed.push_back({index, page, double(placed.x), double(placed.y), Turned(size, placed)});
    }
    return result;
}

} // namespace

PassResult PackShelf(std::int32_t width, std::int32_t height, std::span<const ShuffleItem> items,
                     std::span<const std::size_t> order, int page)
{
    packing::CShelfPacker packer;
    packer.Init(width, height, false);
    return PackOneByOne(packer, items, order, page, static_cast<int>(packing::ShelfChoice::BestAreaFit));
}

PassResult PackSkyline(std::int32_t width, std::int32_t height, std::span<const ShuffleItem> items,
                       std::span<const std::size_t> order, int page)
{
    packing::CSkylinePacker packer;
    packer.Init(width, height, true);
    return PackOneByOne(packer, items, order, page, static_cast<int>(packing::SkylineChoice::BottomLeft));
}

PassResult PackMaxRects(std::int32_t width, std::int32_t height, std::span<const ShuffleItem> items,
                        std::span<const std::size_t> order, int page)
{
    // Guards the division by the width below. The empty result makes PlanShuffle stop with its own
    // list of items intact.
    if (order.empty() || width <= 0)
        return {};
    double area = 0;
    for (const std::size_t index : order) {
        const Size size = WholeSize(items[index]);
        area += double(size.width) * double(size.height);
    }
    // Items of 500000 square mils in a strip 1000 wide start at 500 * 1.1 = 550 mils, or at the
    // page's height if that is less.
    const double start_height = std::min<double>(area / width * kCutHeightSpare, height);
    Trial portrait = CutTrial(width, height, start_height, items, order, page, false);
    Trial landscape = CutTrial(width, height, start_height, items, order, page, true);
    // Fewer items left over counts first, then the lower used height; on a full tie portrait
    // stays.
    const bool landscape_wins =
        landscape.left.size() < portrait.left.size() ||
        (landscape.left.size() == portrait.left.size() && portrait.usedHeight > landscape.usedHeight);
    Trial& winner = landscape_wins ? landscape : portrait;
    return {std::move(winner.placed), std::move(winner.left)};
}

bool FitsOnEmptyPage(std::int32_t width, std::int32_t height, std::span<const ShuffleItem> items,
                     std::span<const std::size_t> order)
{
    // A side as long as the strip fits, as the packers place it.
    return std::any_of(order.begin(), order.end(), [&](std::size_t index) {
        const Size size = WholeSize(items[index]);
        return (size.width <= width && size.height <= height) || (size.height <= width && size.width <= height);
    });
}

} // namespace shuffle

ShufflePlan PlanShuffle(double strip_width, double strip_height, std::span<const ShuffleItem> items, int code,
                        int page_count)
{
    // Strip sizes go down and item sizes up, so that a room packed in whole mils stays within the
    // real strip, up to the slack in WholeMils.
    const auto width = static_cast<std::int32_t>(std::trunc(strip_width));
    const auto height = static_cast<std::int32_t>(std::trunc(strip_height));
    std::vector<std::size_t> order(items.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    // Only indices are sorted, so ShufflePlacement::item still points into the caller's `items`.
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        const auto sa = shuffle::WholeSize(items[a]);
        const auto sb = shuffle::WholeSize(items[b]);
        return packing::LargerFootprintExact(sa.width, sa.height, sb.width, sb.height);
    });

    // The lambda's return type is deduced from its branches, so all the pass functions must share
    // one signature.
    const auto pass = [code] {
        switch (static_cast<ShuffleCode>(code)) {
        case ShuffleCode::Cut:
            return &shuffle::PackMaxRects;
        case ShuffleCode::EasyCut:
            return &shuffle::PackShelf;
        default:
            return &shuffle::PackSkyline;
        }
    }();

    ShufflePlan plan;
    plan.pageCount = page_count;
    for (int page = 0; !order.empty(); ++page) {
        // One fitting item is enough to go on, so an oversized item does not hold up the others.
        // Each round that does not break places at least one item, which shortens `order` and lets
        // the loop end.
        if (!shuffle::FitsOnEmptyPage(width, height, items, order))
            break;
        shuffle::PassResult result = pass(width, height, items, order, page);
        // Every page is packed empty, so a pass that places nothing would place nothing on a new page either.
        if (result.placed.empty())
            break;
        // The count never falls below `page_count`: a five-page layout packed onto two pages keeps
        // five.
        plan.pageCount = std::max(plan.pageCount, page + 1);
        plan.placements.insert(plan.placements.end(), result.placed.begin(), result.placed.end());
        order = std::move(result.left);
    }
    plan.unplaced = std::move(order);
    return plan;
}

} // namespace ov::app
