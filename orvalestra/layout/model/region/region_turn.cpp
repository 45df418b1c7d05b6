#include "layout/model/region/cv10_region.h"

#include "platform/parallel.h"

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

#include <sys/mman.h>
#include <unistd.h>

namespace ov::app {
namespace {

/// Pixels of at least this size are released away from the GUI thread, their pages given back to the system first.
constexpr std::size_t kReleaseAsideBytes = std::size_t{256} << 10;

/// Gives the whole pages inside a block that is about to be freed back to the system. The allocator keeps a freed
/// block of a few megabytes for the next one in the arena it came from: a shuffle frees hundreds of pictures' pixels
/// across all the workers' arenas, which then held as much memory again as the pictures themselves. The pages read as
/// zeros when the block is handed out again; the partial pages at its ends, where the allocator keeps its own
/// records, stay. A block that is still shared is left alone.
void give_back_pages(const QByteArray& block)
{
    if (!block.isDetached())
        return;
    static const auto page = static_cast<std::uintptr_t>(::sysconf(_SC_PAGESIZE));
    const auto start = reinterpret_cast<std::uintptr_t>(block.constData());
    const std::uintptr_t first = (start + page - 1) / page * page;
    const std::uintptr_t last = (start + static_cast<std::uintptr_t>(block.size())) / page * page;
    if (last > first)
        ::madvise(reinterpret_cast<void*>(first), last - first, MADV_DONTNEED);
}

/// What a turn lets go of once it is applied: the unturned pixels, whose pages go back to the system first, and what
/// its task handed over, made on a worker.
struct Going {
    std::vector<QByteArray> blocks;
    std::shared_ptr<const void> rest;
};

/// One thread that lets go of what is handed to it, in turn. A shuffle turns hundreds of pictures at once: their
/// unturned pixels, freed as each turn is applied, kept the GUI thread a millisecond and more each; and what a worker
/// made is freed in that worker's arena, behind its lock, which the worker may hold that moment for as long as the
/// system takes to map its next block.
class Releaser {
public:
    ~Releaser()
    {
        {
            const std::lock_guard hold(lock_);
            stopping_ = true;
        }
        wake_.notify_one();
        if (thread_.joinable())
            thread_.join();
    }

    /// False when no thread could be had: the caller lets go of it itself.
    bool Take(Going& going)
    {
        {
            const std::lock_guard hold(lock_);
            if (!thread_.joinable()) {
                try {
                    thread_ = std::thread([this] { Run(); });
                } catch (const std::system_error&) {
                    return false;
                }
            }
            queue_.push_back(std::move(going));
        }
        wake_.notify_one();
        return true;
    }

private:
    void Run()
    {
        yield_to_interactive_threads();
        std::unique_lock hold(lock_);
        for (;;) {
            wake_.wait(hold, [this] { return stopping_ || !queue_.empty(); });
            if (queue_.empty())
                return;
            Going going = std::move(queue_.front());
            queue_.pop_front();
            hold.unlock();
            for (const QByteArray& block : going.blocks)
                give_back_pages(block);
            going = {};
            hold.lock();
        }
    }

    std::mutex lock_;
    std::condition_variable wake_;
    std::deque<Going> queue_;
    bool stopping_ = false;
    std::thread thread_;
};

/// The prepared pictures that the canvas draws, turned with the records they were made from.
RegionPictures turned(RegionPictures shown, Turn turn)
{
    shown.preview = turned_image(shown.preview, turn);
    shown.background = turned_image(shown.background, turn);
    shown.border = turned_image(shown.border, turn);
    RegionPictures::BackgroundGeometry& g = shown.backgroundGeometry;
    const imaging::CropFractions image = turned_fractions({g.imageX, g.imageY, g.imageWidth, g.imageHeight}, turn);
    const imaging::CropFractions picture =
        turned_fractions({g.pictureX, g.pictureY, g.pictureWidth, g.pictureHeight}, turn);
    g.imageX = image.left;
    g.imageY = image.top;
    g.imageWidth = image.width;
    g.imageHeight = image.height;
    g.pictureX = picture.left;
    g.pictureY = picture.top;
    g.pictureWidth = picture.width;
    g.pictureHeight = picture.height;
    std::swap(g.sizeFactorX, g.sizeFactorY);
    std::swap(shown.backgroundWidth, shown.backgroundHeight);
    return shown;
}

/// The unturned pixels taken out of the state, to go once the turned ones are in.
std::vector<QByteArray> take_unturned_pixels(RegionState& state, const TurnPictures& pictures)
{
    std::vector<QByteArray> unturned;
    const auto take = [&unturned](QByteArray& bytes) { unturned.push_back(std::exchange(bytes, QByteArray())); };
    take(state.source.description.previewPixels);
    take(state.source.description.previewAlpha);
    if (state.border && pictures.border) {
        take(state.border->description.previewPixels);
        take(state.border->description.previewAlpha);
    }
    take(state.framing.description.previewPixels);
    take(state.framing.description.previewAlpha);
    return unturned;
}

/// Lets the unturned pixels and what a task handed over go on a thread of their own.
void release_aside(std::vector<QByteArray> unturned, std::shared_ptr<const void> rest = {})
{
    // Giving back the pages of a large picture takes the system a while, and what a worker made is best freed away
    // from the GUI thread too.
    std::size_t bytes = 0;
    for (const QByteArray& block : unturned)
        bytes += static_cast<std::size_t>(block.size());
    if (bytes < kReleaseAsideBytes && !rest)
        return;
    static Releaser releaser;
    Going going{std::move(unturned), std::move(rest)};
    // Without a thread they are released here after all.
    releaser.Take(going);
}

} // namespace

void Cv10Region::ApplyTurn(const TurnPictures& pictures, const RegionPictures& shown, Turn turn)
{
    std::vector<QByteArray> unturned = take_unturned_pixels(state_, pictures);
    // A sharpening of the unturned pixels would keep them.
    preview_cache_.sharpened.reset();
    prepareGeometryChange();
    apply_turn(state_, pictures, turn);
    PlaceItem();
    SetPictures(shown);
    host_.Refresh(*this, RegionChange::Geometry);
    release_aside(std::move(unturned));
}

void Cv10Region::Rotate(bool counter_clockwise)
{
    const Turn turn = counter_clockwise ? Turn::CounterClockwise : Turn::Clockwise;
    emit TurnStarted();
    // The restart applies a turn still running before it takes the snapshot, so that this one turns its result.
    struct Snapshot {
        TurnPictures pictures;
        RegionPictures shown;
    };
    auto snapshot = std::make_shared<Snapshot>();
    tasks_.Restart(
        RegionTasks::Slot::Preparation,
        [this, snapshot] {
            *snapshot = {pictures_of(state_), pictures_};
        },
        [this, turn, snapshot]() -> RegionTasks::Completion {
            return [this, turn, pictures = turned(snapshot->pictures, turn), shown = turned(snapshot->shown, turn)] {
                ApplyTurn(pictures, shown, turn);
                emit TurnApplied();
            };
        });
}

void Cv10Region::RotateQuarter(bool counter_clockwise)
{
    tasks_.Wait(RegionTasks::Slot::Preparation);
    const Turn turn = counter_clockwise ? Turn::CounterClockwise : Turn::Clockwise;
    ApplyTurn(turned(pictures_of(state_), turn), turned(pictures_, turn), turn);
}

void Cv10Region::Mirror(bool horizontal)
{
    const ov::app::Mirror mirror = horizontal ? ov::app::Mirror::LeftRight : ov::app::Mirror::TopBottom;
    struct Snapshot {
        PixelSnapshot picture;
        QImage preview;
        /// A gallery wrap's picture, which is the region's own mirrored outwards.
        std::optional<PixelSnapshot> wrap;
    };
    auto snapshot = std::make_shared<Snapshot>();
    // Taken once a turn still running is applied, so that the mirror works on its result.
    tasks_.Restart(
        RegionTasks::Slot::Preparation,
        [this, snapshot] {
            *snapshot = {snapshot_of(state_.source.description), pictures_.preview, std::nullopt};
            if (state_.flags.has(RegionFlag::Background) &&
                state_.framing.background.type == static_cast<std::int32_t>(BackgroundType::GalleryWrap))
                snapshot->wrap = snapshot_of(state_.framing.description);
        },
        [this, mirror, horizontal, snapshot]() -> RegionTasks::Completion {
            PixelSnapshot picture = std::move(snapshot->picture);
            mirror_snapshot(picture, mirror);
            // The wrap's margins mirror the picture's edges equally on both sides, so it mirrors as the picture does.
            std::optional<PixelSnapshot> wrap = std::move(snapshot->wrap);
            if (wrap)
                mirror_snapshot(*wrap, mirror);
            // The preview shown is made from these pixels pixel by pixel, so it mirrors as they do.
            QImage preview = snapshot->preview.mirrored(horizontal, !horizontal);
            return [this, mirror, picture = std::move(picture), wrap = std::move(wrap), preview = std::move(preview)] {
                state_.source.description.previewPixels = picture.pixels;
                state_.source.description.previewAlpha = picture.alpha;
                if (wrap)
                    state_.framing.description.previewPixels = wrap->pixels;
                RegionPictures shown = pictures_;
                shown.preview = preview;
                SetPictures(std::move(shown));
                apply_mirror(state_, mirror);
                host_.Refresh(*this, RegionChange::Repaint | RegionChange::StatusText);
                emit MirrorApplied();
                // The wrap, background and border are shown anew through their own plans; not from within this
                // completion, which the preparation slot is applying.
                if (wrap)
                    QMetaObject::invokeMethod(
                        this, [this] { PreparePreview(); }, Qt::QueuedConnection);
            };
        });
}

void Cv10Region::TurnWithoutWaiting(Turn turn)
{
    struct Snapshot {
        TurnPictures pictures;
        RegionPictures shown;
        RegionPainter* painter = nullptr;
    };
    auto snapshot = std::make_shared<Snapshot>();
    tasks_.Restart(
        RegionTasks::Slot::Preparation,
        [this, snapshot, turn] {
            *snapshot = {pictures_of(state_), pictures_, host_.Painter()};
            // The box turns now; until the pixels follow, the region shows no picture rather than the unturned one
            // stretched into it.
            RegionPictures waiting = pictures_;
            waiting.preview = waiting.background = waiting.border = QImage();
            prepareGeometryChange();
            turn_geometry(state_, turn);
            PlaceItem();
            SetPictures(turned(std::move(waiting), turn));
            host_.Refresh(*this, RegionChange::Geometry);
        },
        [this, turn, snapshot]() -> RegionTasks::Completion {
            RegionPictures shown = turned(snapshot->shown, turn);
            // The turned preview goes into its work file here, away from the GUI thread.
            if (snapshot->painter)
                shown.preview = snapshot->painter->Hold(shown.preview);
            // The geometry turned already: nothing waits for this part. A shuffle or its undo turns hundreds of
            // pictures at once, each on a thread of the pool: threads of their own for each picture's bands would
            // only crowd out the GUI thread.
            // Made here and let go on the releasing thread: nothing that this worker allocated is freed on the GUI
            // thread, which would wait for this worker's heap.
            struct Turned {
                TurnPictures pictures;
                RegionPictures shown;
            };
            auto made = std::make_shared<Turned>(Turned{turned(snapshot->pictures, turn, 1), std::move(shown)});
            return [this, made = std::move(made)]() mutable {
                std::vector<QByteArray> unturned = take_unturned_pixels(state_, made->pictures);
                preview_cache_.sharpened.reset();
                put_back_pictures(state_, made->pictures);
                SetPictures(made->shown);
                host_.Refresh(*this, RegionChange::Repaint);
                release_aside(std::move(unturned), std::move(made));
            };
        });
}

void Cv10Region::SetRotation(int rotation)
{
    const int current = state_.placement.rotation;
    const int wanted = ((rotation % 4) + 4) % 4;
    if (wanted == current)
        return;
    if ((wanted - current + 4) % 4 == 2) {
        TurnWithoutWaiting(Turn::Clockwise);
        TurnWithoutWaiting(Turn::Clockwise);
    } else {
        TurnWithoutWaiting(wanted == (current + 1) % 4 ? Turn::CounterClockwise : Turn::Clockwise);
    }
}

void Cv10Region::SetRotated(bool turned)
{
    RegionPlacement& p = state_.placement;
    if (turned && !p.autoTurned) {
        TurnWithoutWaiting(Turn::Clockwise);
        state_.placement.autoTurned = true;
    } else if (!turned && p.autoTurned) {
        TurnWithoutWaiting(Turn::CounterClockwise);
        state_.placement.autoTurned = false;
    }
    UpdateStatusText();
    pages_.rowSplits.clear();
    pages_.columnSplits.clear();
    host_.Refresh(*this, RegionChange::StatusText | RegionChange::Decorations | RegionChange::Pages);
}

} // namespace ov::app
