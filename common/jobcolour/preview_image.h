// A region's picture as the screen shows it: the preview samples taken through the same colour plan as the print,
// then from the printer's values to the monitor, composed as premultiplied 32-bit pixels. Pure pixel work on values
// that the caller snapshots, so that it runs on any thread, and stops between bands of rows when it is no longer
// wanted.
#pragma once

#include "imaging/sharpener.h"
#include "jobcolour/job_colours.h"

#include <atomic>
#include <memory>

namespace ov::jobcolour {

/// Bytes that tasks share without a copy of their own: a view of storage that its owner keeps alive and never changes
/// while it is shared.
class SharedSamples {
public:
    SharedSamples() = default;
    SharedSamples(std::nullptr_t) {}
    /// Holds `bytes` itself.
    SharedSamples(std::shared_ptr<const Bytes> bytes)
        : view_(bytes ? ByteView(*bytes) : ByteView()), owner_(std::move(bytes))
    {
    }
    SharedSamples(std::shared_ptr<Bytes> bytes) : SharedSamples(std::shared_ptr<const Bytes>(std::move(bytes))) {}
    /// The bytes `view` of storage that `owner` keeps.
    SharedSamples(std::shared_ptr<const void> owner, ByteView view) : view_(view), owner_(std::move(owner)) {}

    const std::uint8_t* data() const { return view_.data(); }
    std::size_t size() const { return view_.size(); }
    ByteView view() const { return view_; }
    explicit operator bool() const { return owner_ != nullptr; }
    /// The same storage: what is shared never changes, and storage still shared is not reused.
    bool operator==(const SharedSamples& other) const
    {
        return view_.data() == other.view_.data() && view_.size() == other.view_.size();
    }

private:
    ByteView view_;
    std::shared_ptr<const void> owner_;
};

/// A picture's preview samples as they were read: never changed, so that tasks may share them.
struct PreviewSource {
    /// The colour channels of the whole picture; `bytes_per_sample` 1 or 2.
    imaging::RasterFormat format;
    /// Interleaved rows without gaps, of `held`.
    SharedSamples samples;
    /// One byte a pixel of `held`, or none.
    SharedSamples alpha;
    /// The part of the picture that the samples hold; empty for all of it. A window of a picture too large to share
    /// whole holds what its part needs, with the sharpening's margin.
    imaging::Area held;

    imaging::Area held_area() const { return held.empty() ? format.area() : held; }

    bool operator==(const PreviewSource&) const = default;
};

/// 0xAARRGGBB words with the colour premultiplied by A, rows without gaps: what a Qt image of the premultiplied
/// 32-bit format holds.
struct PreviewImage {
    int width = 0;
    int height = 0;
    std::shared_ptr<std::vector<std::uint32_t>> pixels;
};

/// Sharpened 16-bit samples, worth keeping while the samples and the sharpening stay.
struct SharpenedSamples {
    PreviewSource source;
    imaging::Sharpening sharpening;
    /// What the samples cover.
    imaging::Area area;
    std::vector<std::uint16_t> samples;
};

/// Shared between the one who asks for a preview and the task that makes it.
class CancelToken {
public:
    void cancel() { flag_->store(true, std::memory_order_relaxed); }
    bool cancelled() const { return flag_->load(std::memory_order_relaxed); }

private:
    std::shared_ptr<std::atomic<bool>> flag_ = std::make_shared<std::atomic<bool>>(false);
};

struct PreviewRequest {
    PreviewSource source;
    /// The part of the picture to make, in its pixels; all of it when empty. Sharpening a part reads the samples
    /// around it, as it does in the whole picture, so that parts put together show the picture made whole.
    imaging::Area area;
    /// The engine's plan for the picture.
    ColourPlan plan;
    /// From the plan's printer values to the monitor; never null. It takes the place of the plan's display chain.
    ChainCache::MonitorChain monitor;
    std::optional<imaging::Sharpening> sharpening;
    /// 0 to 255; it multiplies the picture's own alpha. A pixel that shows the paper through it is mixed with the
    /// paper in the printer's values, as the print mixes it, and comes out so that over white it shows that mix.
    std::uint8_t opacity = 255;
    /// The last result of sharpening, taken again when it is of the same samples and settings.
    std::shared_ptr<const SharpenedSamples> sharpened;
    /// The plan's picture corrections and chain made ready, when several requests of one plan share them; made from
    /// the plan when null.
    std::shared_ptr<const imaging::ColourPipeline> pipeline;
};

struct PreviewResult {
    PreviewImage image;
    /// Null without sharpening.
    std::shared_ptr<const SharpenedSamples> sharpened;
};

/// Nothing when `cancel` was set before the last band was done. Throws ImagingError for samples whose channels the
/// plan does not take, that are fewer than their format says, or that do not hold what the area needs.
std::optional<PreviewResult> BuildPreviewImage(const PreviewRequest& request, const CancelToken& cancel = {});

/// The monitor chain of a picture's plan: a printer's values through its own profile, the RGB values of a job
/// without a printer profile through the default printer's.
ChainCache::MonitorChain PreviewMonitorChain(ChainCache& cache, const imaging::Profile& monitor,
                                             const std::optional<imaging::ChainSettings>& settings);

} // namespace ov::jobcolour
