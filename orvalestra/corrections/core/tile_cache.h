// The composed tiles of one corrections view. Tiles are made on the pool from snapshots and stored here by the GUI
// thread alone, which is the only one to touch the cache; a change of what the view shows starts a new generation, and
// tiles of an older one are refused when they arrive. Past its budget the cache drops the tiles farthest from what the
// view shows.
#pragma once

#include "corrections/core/view_geometry.h"
#include "jobcolour/preview_image.h"

#include <cstdint>
#include <map>
#include <optional>

namespace ov::app {

/// A tile of the copy reduced `reduction` times (1 for the picture itself).
struct TileKey {
    int reduction = 1;
    int column = 0;
    int row = 0;

    auto operator<=>(const TileKey&) const = default;
};

struct CachedTile {
    jobcolour::PreviewImage image;
    /// Made from sharpened pixels; a plain tile of the same key gives way to it, never the other way round.
    bool sharpened = false;
};

/// Not safe for threads: the GUI thread owns it.
class TileCache {
public:
    static constexpr std::size_t kDefaultBudget = 64u << 20;

    explicit TileCache(std::size_t budget_bytes = kDefaultBudget) : budget_(budget_bytes) {}

    /// What tasks are made for; a task remembers it and hands it back with its tile.
    std::uint64_t Generation() const { return generation_; }
    /// Everything shown changes: the tiles go, and tiles of older generations are refused from now on.
    void Clear();

    /// The tile, or null.
    const CachedTile* Find(const TileKey& key) const;
    /// Stores a tile of `generation` unless that is past or a sharpened tile of the key is there. Then, while the
    /// tiles take more than the budget, drops the one farthest from `shown` (of another reduction first); tiles that
    /// `shown` holds stay, even past the budget. False when the tile was refused.
    bool Store(const TileKey& key, CachedTile tile, std::uint64_t generation, int shown_reduction,
               const TileRange& shown);

    std::size_t Bytes() const { return bytes_; }
    std::size_t Count() const { return tiles_.size(); }

private:
    void Trim(int shown_reduction, const TileRange& shown);

    std::size_t budget_;
    std::uint64_t generation_ = 0;
    std::size_t bytes_ = 0;
    std::map<TileKey, CachedTile> tiles_;
};

} // namespace ov::app
