#include "corrections/model/view_tile_work.h"

#include "corrections/core/reduced_copy.h"

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <set>
#include <vector>

namespace ov::app {

/// The reduced copies of one picture, which the views of a window share: a copy is made once, by the first task that
/// asks for it, and a task that asks meanwhile waits for that one rather than make it again.
struct ViewTileWork::Copies {
    using Key = std::pair<int, bool>;

    std::mutex mutex;
    std::condition_variable changed;
    /// By reduction, and whether sharpened.
    std::map<Key, std::shared_ptr<const HiResDataRecord>> made;
    std::set<Key> making;

    /// Null when `cancel` was set first. Throws as MakeReducedCopy does.
    std::shared_ptr<const HiResDataRecord> Get(const HiResDataRecord& picture, int reduction,
                                               const std::optional<imaging::Sharpening>& sharpening,
                                               const jobcolour::CancelToken& cancel)
    {
        const Key key{reduction, sharpening.has_value()};
        std::unique_lock lock(mutex);
        while (making.contains(key) && !cancel.cancelled())
            changed.wait_for(lock, kCancelLook);
        if (const auto found = made.find(key); found != made.end())
            return found->second;
        if (cancel.cancelled())
            return nullptr;
        making.insert(key);
        lock.unlock();
        auto copy = std::make_shared<HiResDataRecord>();
        bool complete = false;
        try {
            complete = MakeReducedCopy(picture, reduction, sharpening, *copy, cancel);
        } catch (...) {
            Finish(key, nullptr);
            throw;
        }
        Finish(key, complete ? copy : nullptr);
        return complete ? copy : nullptr;
    }

    /// Sharpened copies of another sharpening are of no more use.
    void DropSharpened()
    {
        const std::lock_guard lock(mutex);
        std::erase_if(made, [](const auto& copy) { return copy.first.second; });
    }

private:
    /// How often a waiting task looks whether it was abandoned.
    static constexpr std::chrono::milliseconds kCancelLook{5};

    void Finish(const Key& key, std::shared_ptr<const HiResDataRecord> copy)
    {
        {
            const std::lock_guard lock(mutex);
            making.erase(key);
            if (copy)
                made.emplace(key, std::move(copy));
        }
        changed.notify_all();
    }
};

struct ViewTileWork::Pipeline {
    std::mutex mutex;
    std::shared_ptr<const imaging::ColourPipeline> made;
    /// The last one made for colours before, whose toning a curve's change need not make again.
    std::shared_ptr<const imaging::ColourPipeline> earlier;

    std::shared_ptr<const imaging::ColourPipeline> For(const ViewColours& colours)
    {
        const std::lock_guard lock(mutex);
        if (!made)
            made = earlier ? std::make_shared<const imaging::ColourPipeline>(colours.plan.picture, *colours.plan.chain,
                                                                             *earlier)
                           : std::make_shared<const imaging::ColourPipeline>(colours.plan.picture, *colours.plan.chain);
        return made;
    }

    std::shared_ptr<Pipeline> Next()
    {
        auto next = std::make_shared<Pipeline>();
        const std::lock_guard lock(mutex);
        next->earlier = made ? made : earlier;
        return next;
    }
};

namespace {

struct MadeTile {
    TileKey key;
    CachedTile tile;
};

} // namespace

ViewTileWork::ViewTileWork(QThreadPool& pool, const HiResDataRecord& picture, QObject* parent)
    : QObject(parent), picture_(picture), tasks_(pool), copies_(std::make_shared<Copies>()),
      pipeline_(std::make_shared<Pipeline>())
{
    sharpen_.setSingleShot(true);
    sharpen_.setInterval(kSharpenDelayMs);
    connect(&sharpen_, &QTimer::timeout, this, &ViewTileWork::SharpenShown);
}

ViewTileWork::~ViewTileWork()
{
    cancel_.cancel();
    tasks_.Stop();
}

void ViewTileWork::SetColours(const ViewColours& colours)
{
    cancel_.cancel();
    tasks_.Abandon(RegionTasks::Slot::Preparation);
    cancel_ = {};
    colours_ = colours;
    pipeline_ = pipeline_->Next();
    cache_.Clear();
    copies_->DropSharpened();
}

void ViewTileWork::ShareCopiesWith(ViewTileWork& other)
{
    copies_ = other.copies_;
}

void ViewTileWork::Request(int reduction, const TileRange& shown)
{
    reduction_ = reduction;
    shown_ = shown;
    Start(false);
    if (colours_.sharpening)
        sharpen_.start();
}

void ViewTileWork::Wait()
{
    tasks_.Wait(RegionTasks::Slot::Preparation);
}

void ViewTileWork::SharpenShown()
{
    Start(true);
}

std::vector<TileKey> ViewTileWork::Wanted(bool sharpened) const
{
    // What the cache lacks, or has only plain when sharpened tiles are asked for.
    const ViewSize copy_size = ReducedSize({picture_.width, picture_.height}, reduction_);
    std::vector<TileKey> wanted;
    for (int row = shown_.firstRow; row < shown_.firstRow + shown_.rows; ++row) {
        for (int column = shown_.firstColumn; column < shown_.firstColumn + shown_.columns; ++column) {
            const TileKey key{reduction_, column, row};
            const CachedTile* kept = cache_.Find(key);
            if (TileArea(column, row, copy_size).empty() || (kept && (kept->sharpened || !sharpened)))
                continue;
            wanted.push_back(key);
        }
    }
    return wanted;
}

void ViewTileWork::Start(bool sharpened)
{
    std::vector<TileKey> wanted = Wanted(sharpened);
    if (wanted.empty())
        return;
    // The same tiles asked for again, as a pane that is laid out anew asks: the task under way makes them.
    const Work work{cache_.Generation(), sharpened, std::move(wanted)};
    if (tasks_.IsRunning(RegionTasks::Slot::Preparation) && running_ == work)
        return;

    // A sharpened copy is sharpened at full resolution and its tiles are not sharpened again.
    const bool sharpen = sharpened && colours_.sharpening.has_value();
    ViewColours colours = colours_;
    if (!sharpen || reduction_ > 1)
        colours.sharpening.reset();
    cancel_.cancel();
    tasks_.Wait(RegionTasks::Slot::Preparation);
    cancel_ = {};
    // What the task before stored is not made again.
    wanted = Wanted(sharpened);
    if (wanted.empty())
        return;
    running_ = {cache_.Generation(), sharpened, wanted};
    const jobcolour::CancelToken cancel = cancel_;
    const std::uint64_t generation = cache_.Generation();
    const int reduction = reduction_;
    const std::optional<imaging::Sharpening> copy_sharpening = sharpen ? colours_.sharpening : std::nullopt;
    tasks_.Restart(
        RegionTasks::Slot::Preparation, [] {},
        [this, wanted, colours, cancel, generation, reduction, copy_sharpening, sharpen, picture = &picture_,
         copies = copies_, pipeline = pipeline_]() -> RegionTasks::Completion {
            std::shared_ptr<const HiResDataRecord> source;
            if (reduction > 1) {
                source = copies->Get(*picture, reduction, copy_sharpening, cancel);
                if (!source)
                    return [] {};
            }
            const HiResDataRecord& from = source ? *source : *picture;
            const ViewSize size{from.width, from.height};
            auto tiles = std::make_shared<std::vector<MadeTile>>();
            const std::shared_ptr<const imaging::ColourPipeline> ready = pipeline->For(colours);
            for (const TileKey& key : wanted) {
                if (cancel.cancelled())
                    break;
                std::optional<jobcolour::PreviewImage> image =
                    MakeViewTile(from, colours, TileArea(key.column, key.row, size), cancel, ready);
                if (image)
                    tiles->push_back({key, {std::move(*image), sharpen}});
            }
            return [this, tiles, generation] {
                bool stored = false;
                for (MadeTile& made : *tiles)
                    stored |= cache_.Store(made.key, std::move(made.tile), generation, reduction_, shown_);
                if (stored)
                    emit TilesStored();
            };
        });
}

} // namespace ov::app
