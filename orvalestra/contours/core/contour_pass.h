// One detection pass of a picture's cut contours: the picture drawn small into a trace bitmap (kept between passes
// while the resolution stays), what the user drew laid over it, the outlines traced, merged with the contours loaded
// from files, and every traced outline wrapped, notched and offset. It works on a snapshot of what it needs, so it
// runs on any thread; a raised interrupter ends it at its next check, and kills a running tracer.
#pragma once

#include "contours/core/contour_tracer.h"
#include "corrections/core/hires_data_record.h"
#include "imaging/display_converter.h"

#include <memory>
#include <optional>

namespace ov::app {

struct TraceSize {
    std::int32_t width = 1;
    std::int32_t height = 1;
    bool operator==(const TraceSize&) const = default;
};

/// The trace bitmap's size at `dpi` for a picture of this natural size in inches and pixels: never larger than the
/// picture (a size that is not smaller takes the picture's own), and never less than a pixel a side.
TraceSize TraceBitmapSize(float dpi, double natural_width_in, double natural_height_in, std::int32_t source_width,
                          std::int32_t source_height);

/// The pixels an inch of a trace bitmap `bitmap_width` pixels wide on a picture of this natural size, as
/// `TracedPixelsPerInch` keeps them: `dpi` for a bitmap as wide as `dpi` asks, and the picture's own resolution for
/// a narrower one, which is the picture itself.
float TracedResolution(float dpi, std::int32_t bitmap_width, double natural_width_in, double natural_height_in);

/// Sets `TracedPixelsPerInch` of contours read onto a picture of this natural size, from the size of the bitmap that
/// they say they were traced on.
void AdoptTracedResolution(SContouringData& data, double natural_width_in, double natural_height_in);

/// A complete Windows bitmap file in memory: 24 bits a pixel, B, G, R, rows from the top down.
class TraceBitmap {
public:
    static constexpr std::size_t kHeaderBytes = 54;

    TraceBitmap(TraceSize size, float dpi);

    std::int32_t width() const { return size_.width; }
    std::int32_t height() const { return size_.height; }
    std::size_t stride() const { return stride_; }
    ByteSpan row(std::int32_t y) { return {file_.data() + kHeaderBytes + stride_ * y, stride_}; }
    ByteView row(std::int32_t y) const { return {file_.data() + kHeaderBytes + stride_ * y, stride_}; }
    /// The file: headers and rows.
    ByteView file() const { return file_; }

private:
    TraceSize size_;
    std::size_t stride_;
    Bytes file_;
};

/// Where the content begins and ends (rows and columns of pixels that differ from the first pixel of their row, by
/// their blue byte), and the smallest border around it. A uniform bitmap has a border of 0.
struct ContentBox {
    std::int32_t left = 0;
    std::int32_t top = -1;
    std::int32_t right = 0;
    std::int32_t bottom = -1;
    std::int32_t margin = 0;
};
ContentBox FindContentMargin(const TraceBitmap& bitmap);

/// `bitmap` with every pixel of `overlay` (ARGB words, one a pixel, of the bitmap's size) that is not 0 in place of
/// its own.
TraceBitmap OverlaidTraceBitmap(const TraceBitmap& bitmap, std::span<const std::uint32_t> overlay);

/// What the pass reads of the picture. Shared with the window that shows it; nothing here changes it.
struct ContourPicture {
    std::shared_ptr<const HiResDataRecord> pixels;
    /// The picture's display converter; the pass works on a clone of its own.
    std::shared_ptr<const imaging::CBlowBack> converter;
    /// The picture's size in inches, its pixel size divided by its resolution.
    double natural_width_in = 0;
    double natural_height_in = 0;
    /// A cropped layout region traces what it shows, and has no content border.
    bool cropped = false;
};

/// A trace bitmap and what was found with it. Never changes once made, so passes share it.
struct TraceBitmapCache {
    std::int32_t dpi = 0;
    TraceBitmap bitmap;
    std::int32_t margin = 0;
};

/// The size of the bitmap that `BuildTraceBitmap` draws `picture` into at `dpi`, which what the user draws on it has.
TraceSize TraceBitmapSize(const ContourPicture& picture, float dpi);

/// Draws the picture into a trace bitmap of `TraceBitmapSize`, converted in bands across the pool. Nothing when
/// `cancel` was raised between bands. Throws when the picture's work file fails.
std::shared_ptr<const TraceBitmapCache> BuildTraceBitmap(const ContourPicture& picture, float dpi,
                                                         const Interrupter* cancel = nullptr);

/// The distance, in tenths of a pixel, of a length in inches on a bitmap of `pixels_per_inch`.
std::int32_t TenthsOfPixel(float inches, float pixels_per_inch);

/// Wraps, notches and offsets the closed traced entries of `working` into `result` (cleared first); open and loaded
/// entries follow unchanged. Distances are converted at the bitmap's own resolution, `params.PixelsPerInch()`.
/// Smoothing uses `tracer`; an offset polygon that the tracer gives nothing for stays as it is, and a tracer that
/// cannot be started says so on standard error once, and in `cannot_smooth` when given (emptied first). False when
/// `tracer.cancel` was raised.
bool PostProcessContours(const CContourSet& working, const SContouringParams& params, CContourSet& result,
                         const TracerCall& tracer = {}, std::string* cannot_smooth = nullptr);

struct ContourPassRequest {
    ContourPicture picture;
    /// The bitmap of an earlier pass; used while it is of trunc(`Dpi`).
    std::shared_ptr<const TraceBitmapCache> cache;
    /// What the user drew, `ContourWidth` × `ContourHeight` ARGB words; nothing when nothing was drawn.
    std::optional<std::vector<std::uint32_t>> overlay;
    SContouringParams params;
    /// The contours loaded from files (marked) and those of the last pass.
    CContourSet working;
    TracerCall tracer;
};

struct ContourPassResult {
    /// False when the pass was stopped; nothing else is then worth reading.
    bool finished = false;
    /// How the bitmap's tracing went. Unless it traced, `working` and `result` are those of the request, untouched.
    TracerResult tracing;
    CContourSet working;
    /// The post-processed contours; empty when there is nothing to post-process.
    CContourSet result;
    /// That the tracer which smooths the offset outlines could not be started, which left them unsmoothed; empty when
    /// it could, or was not needed.
    std::string smoothing_failure;
    /// With the bitmap's size, its resolution and the content margin.
    SContouringParams params;
    std::shared_ptr<const TraceBitmapCache> cache;
};

/// One pass. `request.tracer.cancel` stops it.
ContourPassResult DetectContours(ContourPassRequest request);

} // namespace ov::app
