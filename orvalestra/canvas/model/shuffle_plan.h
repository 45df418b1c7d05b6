// Where a shuffle puts each region: the regions' padded footprints packed page after page into a strip the size of
// a page's printable area grown by the gutters. The plan is worked out before anything moves, so that the layout
// changes once and the change is one undo step.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace ov::app {

/// The shuffle's algorithms, as the dialog and the palette number them.
enum class ShuffleCode : int { Cut = 3, EasyCut = 4, Tight = 5 };

/// One region's room: its footprint grown by half a gutter on each side, in mils.
struct ShuffleItem {
    double width = 0;
    double height = 0;
};

struct ShufflePlacement {
    /// Index into the items given to the plan.
    std::size_t item = 0;
    int page = 0;
    /// The top-left corner of the item's room in the strip, in mils.
    double x = 0;
    double y = 0;
    /// The packer exchanged the item's unequal width and height.
    bool turned = false;
};

struct ShufflePlan {
    /// In the order in which the regions are to be placed.
    std::vector<ShufflePlacement> placements;
    /// The items that fit on no empty page; their regions stay where they are.
    std::vector<std::size_t> unplaced;
    /// Pages the layout needs: at least as many as it had.
    int pageCount = 0;
};

/// The strip is truncated to whole mils and each item rounded up to them. Items are packed largest first (longer side,
/// then shorter side, stably), `code` choosing the packer (any number but 3 and 4 packs tight). Pages after
/// `page_count` are added while an item that is left over fits on an empty page.
ShufflePlan PlanShuffle(double strip_width, double strip_height, std::span<const ShuffleItem> items, int code,
                        int page_count);

namespace shuffle {

/// A packing pass's result for one page: placements relative to the strip, and the items left over, in the order
/// they came.
struct PassResult {
    std::vector<ShufflePlacement> placed;
    std::vector<std::size_t> left;
};

/// The items of `order` (indices into `items`), packed onto one page of the strip.
PassResult PackShelf(std::int32_t width, std::int32_t height, std::span<const ShuffleItem> items,
                     std::span<const std::size_t> order, int page);
PassResult PackSkyline(std::int32_t width, std::int32_t height, std::span<const ShuffleItem> items,
                       std::span<const std::size_t> order, int page);
/// Packs the items with the short side across and then with the long side across, each at up to five strip heights
/// from an estimate, and keeps the better.
PassResult PackMaxRects(std::int32_t width, std::int32_t height, std::span<const ShuffleItem> items,
                        std::span<const std::size_t> order, int page);

/// Some item fits the strip as it is or turned.
bool FitsOnEmptyPage(std::int32_t width, std::int32_t height, std::span<const ShuffleItem> items,
                     std::span<const std::size_t> order);

} // namespace shuffle
} // namespace ov::app
