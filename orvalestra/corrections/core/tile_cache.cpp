/*
 * Keeps finished tiles by key and counts the bytes of their pixels. Store refuses stale or lesser
 * tiles, replaces an older one of the same key and then has Trim bring the total back under the
 * budget. The byte count has to change with each insertion and removal, as Trim goes by it alone.
 */
#include "corrections/core/tile_cache.h"

#include <limits>

namespace ov::app {

namespace {

// Four bytes a pixel: a tile of 256 by 256 counts 262144 bytes, so the default budget holds 256 of
// them.
std::size_t BytesOf(const CachedTile& tile)
{
    return static_cast<std::size_t>(tile.image.width) * tile.image.height * sizeof(std::uint32_t);
}

/// How far a tile lies from the shown range, in tiles; tiles of another copy lie beyond any of this one.
double DistanceOf(const TileKey& key, int shown_reduction, const TileRange& shown)
{
    if (key.reduction != shown_reduction)
        return std::numeric_limits<double>::infinity();
    // The result is a squared distance, enough for comparing. Four columns from 2 on have their
    // centre at 3.5, so column 8 adds 4.5 squared, 20.25.
    const double centre_column = shown.firstColumn + (shown.columns - 1) / 2.0;
    const double centre_row = shown.firstRow + (shown.rows - 1) / 2.0;
    const double across = key.column - centre_column;
    const double down = key.row - centre_row;
    return across * across + down * down;
}

} // namespace

void TileCache::Clear()
{
    tiles_.clear();
    bytes_ = 0;
    ++generation_;
}

// The pointer holds until that tile is replaced, trimmed or cleared; storing other tiles does not
// move it.
const CachedTile* TileCache::Find(const TileKey& key) const
{
    const auto found = tiles_.find(key);
    return found == tiles_.end() ? nullptr : &found->second;
}

bool TileCache::Store(const TileKey& key, CachedTile tile, std::uint64_t generation, int shown_reduction,
                      const TileRange& shown)
{
    if (generation != generation_ || !tile.image.pixels)
        return false;
    const auto found = tiles_.find(key);
    if (found != tiles_.end()) {
        if (found->second.sharpened && !tile.sharpened)
            return false;
        bytes_ -= BytesOf(found->second);
        tiles_.erase(found);
    }
    bytes_ += BytesOf(tile);
    tiles_.emplace(key, std::move(tile));
    // May drop the tile just stored, if it is not among the shown ones; Store still returns true.
    Trim(shown_reduction, shown);
    return true;
}

void TileCache::Trim(int shown_reduction, const TileRange& shown)
{
    while (bytes_ > budget_) {
        auto farthest = tiles_.end();
        double distance = -1;
        for (auto it = tiles_.begin(); it != tiles_.end(); ++it) {
            const TileKey& key = it->first;
            if (key.reduction == shown_reduction && shown.Contains(key.column, key.row))
                continue;
            const double from_shown = DistanceOf(key, shown_reduction, shown);
            if (from_shown > distance) {
                distance = from_shown;
                farthest = it;
            }
        }
        // Only shown tiles are left, so the loop ends here even over budget.
        if (farthest == tiles_.end())
            return;
        bytes_ -= BytesOf(farthest->second);
        tiles_.erase(farthest);
    }
}

} // namespace ov::app
