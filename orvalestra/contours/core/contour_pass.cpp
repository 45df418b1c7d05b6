/*
 * Turns a picture into contour sets. DetectContours reuses or builds a bitmap at the trace
 * resolution, hands its file bytes to the tracer, merges what was traced into the working set and,
 * if wrap, offset or notch is asked for, has PostProcessContours derive the result set. The
 * bitmap's size ties the stages together, since lengths in inches become pixels through the
 * resolution it really reached. Bitmap bands and outlines are worked on in parallel, each writing
 * to its own place, and cancelling is polled between stages as well as inside them.
 */
#include "contours/core/contour_pass.h"

#include "formats/byte_io.h"
#include "imaging/scaler.h"
#include "platform/parallel.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <limits>

namespace ov::app {
namespace {

using imaging::Area;
using imaging::Window;

/// Rows converted at a time.
constexpr int kBandRows = 64;
constexpr float kNegligible = 0.00001f;

bool raised(const Interrupter* cancel)
{
    return cancel && cancel->raised();
}

/// Source rows of `rows`, whole, as the display shows them: B, G, R.
void ConvertRows(const HiResDataRecord& picture, const imaging::CBlowBack& converter, imaging::Range rows,
                 std::span<std::uint8_t> out, std::size_t out_stride)
{
    const std::size_t row_bytes = picture.RowBytes();
    const std::size_t bgr = static_cast<std::size_t>(picture.width) * 3;
    std::vector<std::uint8_t> read;
    const ByteView memory = picture.Memory();
    if (memory.empty())
        read.resize(row_bytes * rows.size());
    if (!read.empty())
        picture.Read(static_cast<std::uint64_t>(rows.begin) * row_bytes, read);
    for (int y = rows.begin; y < rows.end; ++y) {
        // The buffer from Read starts at rows.begin, the memory view at row 0: with rows 64 to
        // 128, row 70 is row 6 of the buffer.
        const std::uint8_t* source = memory.empty() ? read.data() + (y - rows.begin) * row_bytes
                                                    : memory.data() + static_cast<std::size_t>(y) * row_bytes;
        const std::span<std::uint8_t> into = out.subspan((y - rows.begin) * out_stride, bgr);
        if (picture.bytesPerSample == 2) {
            // Copied because the bytes at source need not be aligned for 16-bit access.
            std::vector<std::uint16_t> samples(row_bytes / 2);
            std::memcpy(samples.data(), source, row_bytes);
            converter.Convert16(samples, into);
        } else {
            converter.Convert8({source, row_bytes}, into);
        }
    }
}

// Gives straight segments for one polygon by way of a set of its own; an empty entry when
// BuildContourSet drops it for too few points or no area.
CContourEntry EntryOfPolygon(const std::vector<ContourVertex>& polygon)
{
    CContourSet one;
    ContourPolyline polyline;
    polyline.vertices = polygon;
    std::vector<ContourPolyline> polylines;
    polylines.push_back(std::move(polyline));
    BuildContourSet(std::move(polylines), kKeepInteriors, one);
    return one.entries.empty() ? CContourEntry{} : std::move(one.entries.front());
}

/// The result entries of one traced closed entry. `cannot_run` is raised when the smoothing tracer could not start.
std::vector<CContourEntry> ProcessEntry(const CContourEntry& entry, const SContouringParams& params,
                                        const TracerCall& tracer, std::atomic<bool>& cannot_run)
{
    const float pixels_per_inch = params.PixelsPerInch();
    std::vector<ContourVertex> polyline = FlattenContour(entry.segments, 1.0f);
    // Only outermost outlines are wrapped. A contour without segments flattens to one point and is
    // skipped; a hull of 1 means that none closed.
    if (params.IsWrap && entry.interior == 0 && polyline.size() > 1) {
        const auto n = static_cast<std::int32_t>(polyline.size()) - 1;
        const std::int32_t hull = ConvexHull(polyline, n);
        if (hull > 1) {
            // ConvexHull puts the hull in the first places without a closing copy, which
            // OffsetPolygon expects at the end.
            polyline[hull] = polyline[0];
            polyline.resize(hull + 1);
        }
    }
    // The sign turns the direction: 0.01 inch at 300 pixels per inch is 30 tenths, so 3 pixels
    // outward for sign 1 and 3 inward for sign -1.
    const double notch = TenthsOfPixel(params.Notch, pixels_per_inch) * entry.sign * 0.1;
    const double offset = TenthsOfPixel(params.Offset, pixels_per_inch) * entry.sign * 0.1;
    // The two steps add up to the offset: notch 3 and offset 5 give +3, then +2; offset 0 gives
    // +3, then -3. Only the first polygon of this step goes on to the second.
    const std::vector<std::vector<ContourVertex>> first = OffsetPolygon(polyline, notch);
    if (first.empty())
        return {};
    // Growing by the notch and shrinking back closes the gaps narrower than about twice the notch.
    std::vector<std::vector<ContourVertex>> second = OffsetPolygon(first.front(), offset - notch);
    // The second step can split the outline or leave a hole in it, hence several polygons.
    if (params.ExcludeInteriors && second.size() > 1)
        second.resize(1);
    std::vector<CContourEntry> entries;
    for (std::size_t k = 0; k < second.size(); ++k) {
        CContourEntry made;
        TracerResult smoothing;
        // If smoothing fails for whatever reason, the polygon itself stands in with straight
        // segments.
        if (!PolygonToSegments(second[k], params.ContourWidth, params.ContourHeight, made.segments, made.area, tracer,
                               &smoothing)) {
            if (smoothing.outcome == TracerOutcome::CannotRun)
                cannot_run = true;
            const CContourEntry straight = EntryOfPolygon(second[k]);
            made.segments = straight.segments;
            made.area = straight.area;
        }
        // The first polygon inherits the entry's nesting; further ones are marked as interiors.
        made.interior = k == 0 ? entry.interior : 1;
        made.isClosed = 1;
        made.id = entry.id;
        if (!made.segments.empty())
            entries.push_back(std::move(made));
    }
    return entries;
}

} // namespace

// Rounds inches times dpi to whole pixels, and takes that size only if both sides are smaller than
// the source, so the picture is not enlarged. 4 by 3 inches at 300 dpi ask for 1200 by 900: a
// source of 3000 by 2250 is reduced, one of 1000 by 750 keeps its size.
TraceSize TraceBitmapSize(float dpi, double natural_width_in, double natural_height_in, std::int32_t source_width,
                          std::int32_t source_height)
{
    const double width = std::trunc(static_cast<double>(dpi) * natural_width_in + 0.5);
    const double height = std::trunc(static_cast<double>(dpi) * natural_height_in + 0.5);
    TraceSize size{source_width, source_height};
    if (width < source_width && height < source_height && std::isfinite(width) && std::isfinite(height))
        size = {static_cast<std::int32_t>(width), static_cast<std::int32_t>(height)};
    size.width = std::max(size.width, 1);
    size.height = std::max(size.height, 1);
    return size;
}

float TracedResolution(float dpi, std::int32_t bitmap_width, double natural_width_in, double natural_height_in)
{
    // The width that the bitmap's build asks of `dpi`, whatever the picture has.
    constexpr std::int32_t kAnyPicture = std::numeric_limits<std::int32_t>::max();
    const TraceSize asked = TraceBitmapSize(dpi, natural_width_in, natural_height_in, kAnyPicture, kAnyPicture);
    // A bitmap 1000 wide for 4 inches at 300 dpi falls short of the 1200 asked for, and really has
    // 250 dpi. When the width is met, dpi is returned as given, so rounding to whole pixels does
    // not shift it.
    if (bitmap_width > 0 && natural_width_in > 0 && bitmap_width < asked.width)
        return static_cast<float>(bitmap_width / natural_width_in);
    return dpi;
}

// Needs Dpi and ContourWidth to be set already; gives the data the same resolution that
// DetectContours works out for its parameters.
void AdoptTracedResolution(SContouringData& data, double natural_width_in, double natural_height_in)
{
    data.TracedPixelsPerInch = TracedResolution(data.Dpi, data.ContourWidth, natural_width_in, natural_height_in);
}

// Lays out a complete BMP file in memory, headers first, with the pixels zeroed. Rows are padded
// to a multiple of 4 bytes: a width of 5 needs 15 and gets 18 / 4 * 4 = 16. stride_ reads size_,
// so size_ must be declared before it in the class.
TraceBitmap::TraceBitmap(TraceSize size, float dpi)
    : size_{std::max(size.width, 1), std::max(size.height, 1)},
      stride_(static_cast<std::size_t>(size_.width + 1) * 3 / 4 * 4)
{
    const std::size_t image = stride_ * static_cast<std::size_t>(size_.height);
    const auto per_metre = static_cast<std::int32_t>(std::trunc(dpi * 100 / 2.54 + 0.5));
    ByteWriter header(std::endian::little);
    header.bytes("BM").u32(static_cast<std::uint32_t>(kHeaderBytes + image)).u32(0).u32(kHeaderBytes);
    // The negative height marks the rows as running from the top down.
    header.u32(40).i32(size_.width).i32(-size_.height).u16(1).u16(24).u32(0).u32(static_cast<std::uint32_t>(image));
    header.i32(per_metre).i32(per_metre).u32(0).u32(0);
    file_ = header.take();
    file_.resize(kHeaderBytes + image, 0);
}

ContentBox FindContentMargin(const TraceBitmap& bitmap)
{
    const std::int32_t width = bitmap.width();
    const std::int32_t height = bitmap.height();
    // Compares the first byte of a pixel, blue, with that of the first pixel in the same row, so a
    // background that changes only from row to row is no content.
    const auto differs = [&](std::int32_t y, std::int32_t x) { return bitmap.row(y)[x * 3] != bitmap.row(y)[0]; };
    const auto row_differs = [&](std::int32_t y) {
        for (std::int32_t x = 1; x < width; ++x)
            if (differs(y, x))
                return true;
        return false;
    };
    ContentBox box;
    for (std::int32_t y = 0; y < height && box.top < 0; ++y)
        if (row_differs(y))
            box.top = y;
    // A uniform bitmap has no content to keep a border around.
    if (box.top < 0)
        return box;
    for (std::int32_t y = height - 1; y >= 0 && box.bottom < 0; --y)
        if (row_differs(y))
            box.bottom = y + 1;
    // Starts from an inverted box and widens it, scanning each row only where it could still push
    // an edge out. In a bitmap of 100 by 80 with content in columns 20 to 89 and rows 10 to 59,
    // the borders are 20, 10, 10 and 20, so margin is 10.
    box.left = width - 1;
    box.right = 0;
    for (std::int32_t y = box.top; y <= std::min(box.bottom, height - 1); ++y) {
        for (std::int32_t x = 0; x < box.left; ++x)
            if (differs(y, x)) {
                box.left = x;
                break;
            }
        for (std::int32_t x = width - 1; x + 1 > box.right; --x)
            if (differs(y, x)) {
                box.right = x + 1;
                break;
            }
    }
    box.margin = std::min({box.left, width - box.right, box.top, height - box.bottom});
    return box;
}

TraceBitmap OverlaidTraceBitmap(const TraceBitmap& bitmap, std::span<const std::uint32_t> overlay)
{
    // Works on a copy, so the cached bitmap stays free of the overlay. An overlay of another size
    // is ignored.
    TraceBitmap merged = bitmap;
    const auto width = static_cast<std::size_t>(bitmap.width());
    if (overlay.size() != width * static_cast<std::size_t>(bitmap.height()))
        return merged;
    for (std::int32_t y = 0; y < bitmap.height(); ++y) {
        const ByteSpan row = merged.row(y);
        for (std::size_t x = 0; x < width; ++x) {
            const std::uint32_t argb = overlay[static_cast<std::size_t>(y) * width + x];
            if (argb == 0)
                continue;
            // Any value but 0 replaces the pixel outright, its top byte unused: 0xFF102030 is
            // written as 0x30, 0x20, 0x10.
            row[x * 3] = static_cast<std::uint8_t>(argb);
            row[x * 3 + 1] = static_cast<std::uint8_t>(argb >> 8);
            row[x * 3 + 2] = static_cast<std::uint8_t>(argb >> 16);
        }
    }
    return merged;
}

TraceSize TraceBitmapSize(const ContourPicture& picture, float dpi)
{
    return TraceBitmapSize(dpi, picture.natural_width_in, picture.natural_height_in, picture.pixels->width,
                           picture.pixels->height);
}

std::shared_ptr<const TraceBitmapCache> BuildTraceBitmap(const ContourPicture& picture, float dpi,
                                                         const Interrupter* cancel)
{
    const HiResDataRecord& pixels = *picture.pixels;
    const auto whole = static_cast<float>(std::trunc(dpi));
    const TraceSize size = TraceBitmapSize(picture, dpi);
    auto cache = std::make_shared<TraceBitmapCache>(
        TraceBitmapCache{.dpi = static_cast<std::int32_t>(whole), .bitmap = TraceBitmap(size, whole), .margin = 0});
    TraceBitmap& bitmap = cache->bitmap;
    // Three bytes a pixel, without touching the converter that the window draws with.
    const std::unique_ptr<imaging::CBlowBack> converter = picture.converter->Clone();
    converter->NoAlpha = true;
    std::atomic<bool> stopped = false;
    const bool unscaled = size.width == pixels.width && size.height == pixels.height;
    // Equal sizes need no scaling and are converted straight into the bitmap. A picture without
    // pixels takes neither branch and leaves the bitmap zeroed.
    if (pixels.width > 0 && pixels.height > 0 && unscaled) {
        parallel_for(static_cast<std::size_t>(size.height), kBandRows, [&](std::size_t begin, std::size_t end) {
            // Stores and tests in one go: after one band sees the cancel, the bands still to come
            // return without work.
            if ((stopped = stopped || raised(cancel)))
                return;
            const imaging::Range rows{static_cast<int>(begin), static_cast<int>(end)};
            ConvertRows(pixels, *converter, rows, {bitmap.row(rows.begin).data(), bitmap.stride() * rows.size()},
                        bitmap.stride());
        });
    } else if (pixels.width > 0 && pixels.height > 0) {
        imaging::ScaleParams params;
        params.x = {.input_size = pixels.width, .output_size = size.width};
        params.y = {.input_size = pixels.height, .output_size = size.height};
        params.channels = 3;
        params.mode = imaging::ScaleMode::Interpolating;
        const imaging::Scaler scaler(params);
        parallel_for(static_cast<std::size_t>(size.height), kBandRows, [&](std::size_t begin, std::size_t end) {
            if ((stopped = stopped || raised(cancel)))
                return;
            const Area band{{0, size.width}, {static_cast<int>(begin), static_cast<int>(end)}};
            // Asks the scaler which source rows this band needs, so that a band reads and converts
            // only those.
            const Area source{{0, pixels.width}, scaler.source_of(band).rows};
            const std::size_t source_stride = static_cast<std::size_t>(pixels.width) * 3;
            std::vector<std::uint8_t> converted(source_stride * source.rows.size());
            ConvertRows(pixels, *converter, source.rows, converted, source_stride);
            const auto read = Window<const std::uint8_t>::packed(converted.data(), source, 3);
            const Window<std::uint8_t> into{bitmap.row(band.rows.begin).data(), band, 3,
                                            static_cast<std::ptrdiff_t>(bitmap.stride())};
            scaler.scale(read, into);
        });
    }
    // A stopped build may have unfilled bands, so nothing of it is handed out.
    if (stopped || raised(cancel))
        return nullptr;
    cache->margin = picture.cropped ? 0 : FindContentMargin(bitmap).margin;
    return cache;
}

std::int32_t TenthsOfPixel(float inches, float pixels_per_inch)
{
    return static_cast<std::int32_t>(std::trunc(inches * 10.0f * pixels_per_inch + 0.5f));
}

bool PostProcessContours(const CContourSet& working, const SContouringParams& params, CContourSet& result,
                         const TracerCall& tracer, std::string* cannot_smooth)
{
    // Emptied first, so working and result must be different objects; after a cancel the result
    // stays empty.
    result.Clear();
    if (cannot_smooth)
        cannot_smooth->clear();
    const std::vector<CContourEntry>& entries = working.entries;
    std::vector<std::size_t> traced;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const CContourEntry& entry = entries[i];
        // Closed entries that are not marked are reworked. Open or marked ones are copied
        // unchanged behind them below, and a closed interior is left out when interiors are
        // excluded, marked or not.
        if (entry.isClosed && !entry.marked && !(params.ExcludeInteriors && entry.interior))
            traced.push_back(i);
    }
    // Each outline is smoothed by a tracer of its own, so outlines go in parallel; their order stays.
    std::vector<std::vector<CContourEntry>> made(traced.size());
    std::atomic<bool> stopped = false;
    std::atomic<bool> cannot_run = false;
    parallel_for(traced.size(), 1, [&](std::size_t begin, std::size_t end) {
        for (std::size_t k = begin; k < end && !stopped; ++k) {
            // Each index has its own slot, so the threads need no lock and the results keep the
            // order of the entries.
            made[k] = ProcessEntry(entries[traced[k]], params, tracer, cannot_run);
            if (raised(tracer.cancel))
                stopped = true;
        }
    });
    if (stopped || raised(tracer.cancel))
        return false;
    // A tracer that could not start for one outline could not for the others: one line says so for all.
    if (cannot_run) {
        SayPolygonTracerCannotRun(tracer);
        if (cannot_smooth)
            *cannot_smooth = PolygonTracerCannotRunMessage(tracer);
    }
    for (std::vector<CContourEntry>& entries_of_one : made)
        for (CContourEntry& entry : entries_of_one)
            result.entries.push_back(std::move(entry));
    for (const CContourEntry& entry : entries)
        if (!entry.isClosed || (entry.marked && !(params.ExcludeInteriors && entry.interior)))
            result.entries.push_back(entry);
    result.ClearSelection();
    return true;
}

ContourPassResult DetectContours(ContourPassRequest request)
{
    ContourPassResult pass;
    const Interrupter* cancel = request.tracer.cancel;
    SContouringParams& params = request.params;
    if (raised(cancel))
        return pass;
    std::shared_ptr<const TraceBitmapCache> cache = request.cache;
    // The cache fits when its whole dpi matches: one of 300 serves a request for 300.9 as well. On
    // a match the contour size and AppliedOffset in the parameters are taken to be those of that
    // bitmap.
    if (!cache || cache->dpi != static_cast<std::int32_t>(std::trunc(params.Dpi))) {
        cache = BuildTraceBitmap(request.picture, params.Dpi, cancel);
        if (!cache)
            return pass;
        params.ContourWidth = cache->bitmap.width();
        params.ContourHeight = cache->bitmap.height();
        params.AppliedOffset = cache->margin;
    }
    // The bitmap is smaller than `Dpi` asks when the picture is: offsets, notches and the smallest contour are
    // lengths on the bitmap, and every reader of the contours measures them so.
    params.TracedPixelsPerInch = TracedResolution(params.Dpi, params.ContourWidth, request.picture.natural_width_in,
                                                  request.picture.natural_height_in);
    const float minimal_area = params.MinimalContourArea();
    if (raised(cancel))
        return pass;

    std::optional<TraceBitmap> overlaid;
    if (request.overlay)
        overlaid = OverlaidTraceBitmap(cache->bitmap, *request.overlay);
    CContourSet traced;
    CPOTraceRunner runner(request.tracer);
    runner.Run(traced, (overlaid ? *overlaid : cache->bitmap).file(), minimal_area, params.Threshold);
    pass.tracing = runner.Result();
    // Handed back even when the trace fails or is cancelled, so the bitmap can serve the next
    // request.
    pass.cache = cache;
    pass.params = params;
    if (pass.tracing.outcome == TracerOutcome::Cancelled)
        return pass;
    pass.working = std::move(request.working);
    // A failed trace still counts as finished and returns the working set unscaled and without new
    // contours; a cancelled one has returned above without it.
    pass.finished = true;
    if (pass.tracing.outcome != TracerOutcome::Traced)
        return pass;

    // The trace is in bitmap pixels, so the older entries are brought to that size before merging.
    pass.working.ScaleTo(params.ContourWidth, params.ContourHeight);
    pass.working.Merge(traced);
    if (raised(cancel)) {
        pass.finished = false;
        return pass;
    }
    // With neither wrap, offset nor notch there is nothing to derive, and the result set is left
    // as it was created.
    if (!params.IsWrap && std::fabs(params.Offset) <= kNegligible && std::fabs(params.Notch) <= kNegligible)
        return pass;
    if (!PostProcessContours(pass.working, params, pass.result, request.tracer, &pass.smoothing_failure))
        pass.finished = false;
    return pass;
}

} // namespace ov::app
