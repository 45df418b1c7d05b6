// The making of one corrections view's tiles: each request runs on the pool from a snapshot of the view's colours,
// tile after tile, and a change abandons it between two tiles. Results are stored on the GUI thread alone, which is
// the only one to touch the cache. Far-out zooms are drawn from reduced copies, made on the pool the first time they
// are asked for; with sharpening on, sharpened tiles replace the plain ones 300 ms after the last change.
#pragma once

#include "corrections/core/tile_cache.h"
#include "corrections/core/view_tile.h"
#include "layout/model/region/region_tasks.h"

#include <QObject>
#include <QTimer>

#include <map>
#include <memory>
#include <vector>

namespace ov::app {

class ViewTileWork : public QObject {
    Q_OBJECT

public:
    static constexpr int kSharpenDelayMs = 300;

    /// `picture` outlives this object, which stops its work before it goes.
    ViewTileWork(QThreadPool& pool, const HiResDataRecord& picture, QObject* parent = nullptr);
    ~ViewTileWork() override;

    /// What the tiles show changes: the cache empties and work under way is abandoned at its next tile.
    void SetColours(const ViewColours& colours);
    /// Makes the tiles of the range that the cache lacks, at the reduction a zoom draws from.
    void Request(int reduction, const TileRange& shown);
    /// Waits for the work under way and stores what it made.
    void Wait();
    /// From now on the reduced copies are those of `other`, a view of the same picture, so that each is made once.
    void ShareCopiesWith(ViewTileWork& other);

    const TileCache& Cache() const { return cache_; }

signals:
    /// Tiles were stored; the view repaints.
    void TilesStored();

private:
    struct Copies;
    struct Pipeline;

    /// The tiles of what the view shows that the cache lacks.
    std::vector<TileKey> Wanted(bool sharpened) const;
    void Start(bool sharpened);
    void SharpenShown();

    /// What a task makes.
    struct Work {
        std::uint64_t generation = 0;
        bool sharpened = false;
        std::vector<TileKey> tiles;

        bool operator==(const Work&) const = default;
    };

    const HiResDataRecord& picture_;
    RegionTasks tasks_;
    TileCache cache_;
    ViewColours colours_;
    jobcolour::CancelToken cancel_;
    /// The reduced copies made so far, plain and sharpened, shared with the tasks that read them and with the other
    /// views of the picture.
    std::shared_ptr<Copies> copies_;
    /// The colours' corrections and chain made ready once, on the pool, for all their tiles.
    std::shared_ptr<Pipeline> pipeline_;
    int reduction_ = 1;
    TileRange shown_;
    /// What the last task started makes.
    Work running_;
    QTimer sharpen_;
};

} // namespace ov::app
