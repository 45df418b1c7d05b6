// The three packers behind the layout's shuffle: each places rectangles of whole-number size one at a time into a bin
// of fixed size, free to turn each by a quarter. The guillotine packer cuts its free space into disjoint rectangles;
// the shelf and skyline packers fill rows and a height profile, and each may keep a guillotine packer as a waste map
// of the room left below and beside what they placed.
#pragma once

#include <cstdint>
#include <limits>
#include <vector>

namespace ov::app::packing {

/// x grows to the right and y downwards from the bin's top-left corner. A height of 0 means nothing was placed.
struct Rect {
    std::int32_t x = 0;
    std::int32_t y = 0;
    std::int32_t width = 0;
    std::int32_t height = 0;

    bool operator==(const Rect&) const = default;
};

/// Areas and scores: 64 bits, as a bin of 120,000 by 120,000 mils holds an area of 1.44e10.
using Area = std::int64_t;
inline constexpr Area kWorstScore = std::numeric_limits<Area>::max();

/// How the guillotine packer scores a free rectangle for a rectangle; the lowest score wins.
enum class FreeChoice : int {
    BestAreaFit = 0,
    BestShortSideFit = 1,
    BestLongSideFit = 2,
    WorstAreaFit = 3,
    WorstShortSideFit = 4,
    WorstLongSideFit = 5,
};

/// Whether the guillotine packer cuts the rest of a free rectangle horizontally.
enum class SplitRule : int {
    ShorterLeftoverAxis = 0,
    LongerLeftoverAxis = 1,
    MinimizeArea = 2,
    MaximizeArea = 3,
    ShorterAxis = 4,
    LongerAxis = 5,
};

enum class ShelfChoice : int {
    NextFit = 0,
    FirstFit = 1,
    BestAreaFit = 2,
    WorstAreaFit = 3,
    BestHeightFit = 4,
    BestWidthFit = 5,
    WorstWidthFit = 6,
};

enum class SkylineChoice : int { BottomLeft = 0, MinWaste = 1 };

class CGuillotinePacker {
public:
    void Init(std::int32_t width, std::int32_t height);
    /// `choice` and `split` are the numbers of `FreeChoice` and `SplitRule`; another choice scores every free
    /// rectangle worst, so that only an exact fit places, and another split cuts horizontally.
    Rect Insert(std::int32_t width, std::int32_t height, bool merge, int choice, int split);
    /// Joins free rectangles that share a whole side, in one pass over the pairs.
    void MergeFreeList();

    std::int32_t BinWidth() const { return binWidth_; }
    std::int32_t BinHeight() const { return binHeight_; }
    const std::vector<Rect>& UsedRects() const { return usedRects_; }
    const std::vector<Rect>& FreeRects() const { return freeRects_; }
    /// For the packers that keep this one as their waste map.
    std::vector<Rect>& MutableFreeRects() { return freeRects_; }

private:
    std::int32_t binWidth_ = 0;
    std::int32_t binHeight_ = 0;
    std::vector<Rect> usedRects_;
    std::vector<Rect> freeRects_;
};

class CShelfPacker {
public:
    struct Shelf {
        std::int32_t currentX = 0;
        std::int32_t startY = 0;
        std::int32_t height = 0;
        std::vector<Rect> usedRects;
    };

    void Init(std::int32_t width, std::int32_t height, bool useWasteMap);
    /// `choice` is a `ShelfChoice` number; another number tries no existing shelf.
    Rect Insert(std::int32_t width, std::int32_t height, int choice);

    const std::vector<Shelf>& Shelves() const { return shelves_; }
    const CGuillotinePacker& WasteMap() const { return wasteMap_; }
    std::uint64_t UsedArea() const { return usedArea_; }

private:
    bool FitsOnShelf(const Shelf& shelf, std::int32_t width, std::int32_t height, bool last) const;
    void RotateToShelf(const Shelf& shelf, std::int32_t& width, std::int32_t& height) const;
    Rect AddToShelf(Shelf& shelf, std::int32_t width, std::int32_t height);
    void StartNewShelf(std::int32_t height);
    void MoveShelfToWasteMap(Shelf& shelf);

    std::int32_t binWidth_ = 0;
    std::int32_t binHeight_ = 0;
    std::int32_t currentY_ = 0;
    std::uint64_t usedArea_ = 0;
    bool useWasteMap_ = false;
    CGuillotinePacker wasteMap_;
    std::vector<Shelf> shelves_;
};

class CSkylinePacker {
public:
    struct Node {
        std::int32_t x = 0;
        std::int32_t y = 0;
        std::int32_t width = 0;

        bool operator==(const Node&) const = default;
    };

    void Init(std::int32_t width, std::int32_t height, bool useWasteMap);
    /// `choice` is a `SkylineChoice` number; another number places nothing on the skyline.
    Rect Insert(std::int32_t width, std::int32_t height, int choice);

    const std::vector<Node>& Skyline() const { return skyline_; }
    const CGuillotinePacker& WasteMap() const { return wasteMap_; }
    std::uint64_t UsedArea() const { return usedArea_; }

private:
    bool Fits(std::size_t index, std::int32_t width, std::int32_t height, std::int32_t& y) const;
    Area WastedArea(std::size_t index, std::int32_t width, std::int32_t y) const;
    Rect BottomLeft(std::int32_t width, std::int32_t height, std::size_t& index) const;
    Rect MinWaste(std::int32_t width, std::int32_t height, std::size_t& index) const;
    void AddWaste(std::size_t index, const Rect& placed);
    void AddLevel(std::size_t index, const Rect& placed);

    std::int32_t binWidth_ = 0;
    std::int32_t binHeight_ = 0;
    std::vector<Node> skyline_;
    std::uint64_t usedArea_ = 0;
    bool useWasteMap_ = false;
    CGuillotinePacker wasteMap_;
};

/// Largest first by the longer side, then by the shorter, each compared within a relative tolerance of 1e-12. Two
/// sizes equal within it are each not larger than the other. The tolerance makes this no strict weak order: sorting
/// takes `LargerFootprintExact`.
bool IsLargerFootprint(double widthA, double heightA, double widthB, double heightB);
/// The same order compared exactly, for sorting.
bool LargerFootprintExact(double widthA, double heightA, double widthB, double heightB);

} // namespace ov::app::packing
