/*
 * Makes the pixels of one area of a picture for the screen. A request is checked in full before
 * any sample is read; then the area is sharpened if asked, and its rows run in parallel bands
 * through the colour pipeline to printer values, are mixed with the paper where they are
 * see-through, and go through the monitor chain to pixels. Bands share their input read-only and
 * write separate rows, so they need no lock. A cancel leaves a band as an exception, which ends
 * the whole preview without a result.
 */
#include "jobcolour/preview_image.h"

#include "imaging/chains.h"
#include "jobcolour/device_space.h"
#include "platform/parallel.h"

#include <algorithm>

namespace ov::jobcolour {
namespace {

using imaging::Area;
using imaging::Window;

/// Rows in a band: enough to keep a thread busy, few enough that a new preview need not wait long.
constexpr int kBandRows = 32;

// Thrown inside a band and caught in `BuildPreviewImage`, so that a cancel during sharpening and
// one during the colour work end alike. It is kept apart from the errors, which pass on to the
// caller.
struct Cancelled {};

// Decides whether kept samples may be used again. A setting that changes the sharpened samples has
// to be compared here, or a preview would show the old ones.
bool same_sharpening(const imaging::Sharpening& a, const imaging::Sharpening& b)
{
    return a.kernel_size == b.kernel_size && a.amount == b.amount;
}

/// Runs `band(first row, end row)` over the picture's rows on the pool, checking for a cancel before each band.
void for_bands(int height, const CancelToken& cancel, const std::function<void(int, int)>& band)
{
    // Rounded up, so that the last band may be short: 70 rows give 3 bands, 0 to 32, 32 to 64 and
    // 64 to 70. No rows give no bands.
    const std::size_t bands = (static_cast<std::size_t>(height) + kBandRows - 1) / kBandRows;
    parallel_for(bands, 1, [&](std::size_t begin, std::size_t end) {
        for (std::size_t index = begin; index < end; ++index) {
            if (cancel.cancelled())
                throw Cancelled{};
            const int first = static_cast<int>(index) * kBandRows;
            band(first, std::min(height, first + kBandRows));
        }
    });
}

// Multiplies each colour by the alpha and rounds to the nearest step: 200 at alpha 128 gives 25727
// / 255, that is 100. At alpha 255 the colours come out unchanged.
std::uint32_t premultiplied(std::uint8_t blue, std::uint8_t green, std::uint8_t red, unsigned alpha)
{
    const auto times = [alpha](unsigned value) { return (value * alpha + 127) / 255; };
    return alpha << 24 | times(red) << 16 | times(green) << 8 | times(blue);
}

/// A pixel at `alpha` below 255 whose colour, laid over the page's white, shows `shown`: the alpha is raised where
/// `shown` is darker than that alpha can reach over white.
std::uint32_t over_white(std::uint8_t blue, std::uint8_t green, std::uint8_t red, unsigned alpha)
{
    // For blue 200, green 100, red 50 at alpha 128, red needs at least 255 - 50 = 205, so the
    // alpha becomes 205 and white adds 50. The stored colours are 150, 50 and 0, which over white
    // give 200, 100 and 50 again. Without the raise, red - white would fall below zero and spill
    // into the other bytes of the word.
    alpha = std::max(alpha, 255u - std::min({blue, green, red}));
    const unsigned white = 255 - alpha;
    return alpha << 24 | (red - white) << 16 | (green - white) << 8 | (blue - white);
}

/// The printer values of blank paper for a plan's printer.
DevicePixel paper_of(const ColourPlan& plan, int printer_channels)
{
    // Toned gray has to be asked of the profile, as the number of channels does not tell it from
    // other printers. A plan without settings goes by its channels alone.
    if (plan.settings && plan.settings->printer.has_gray_data())
        return traits_of(DeviceSpace::TonedGray).paper;
    return traits_of(printer_channels == 1   ? DeviceSpace::Gray
                     : printer_channels == 4 ? DeviceSpace::Cmyk
                                             : DeviceSpace::Rgb)
        .paper;
}

/// The samples of `held` as a window of the picture.
template <class Sample>
Window<const Sample> held_window(const PreviewSource& source)
{
    // `Sample` has to match the format's bytes per sample, since the cast does not check it. The
    // window is placed at the held area, so it is addressed in the picture's own coordinates.
    return Window<const Sample>::packed(reinterpret_cast<const Sample*>(source.samples.data()), source.held_area(),
                                        source.format.channels);
}

// Returns the kept result if source, area and settings are all the same, and otherwise sharpens
// anew in bands. Null means that the sharpener has nothing to do for this picture and these
// settings, and the caller then uses the plain samples.
std::shared_ptr<const SharpenedSamples> sharpened_of(const PreviewRequest& request, Area area,
                                                     const CancelToken& cancel)
{
    const imaging::RasterFormat& format = request.source.format;
    const imaging::Sharpening settings = *request.sharpening;
    if (const auto& kept = request.sharpened;
        kept && kept->source == request.source && kept->area == area && same_sharpening(kept->sharpening, settings))
        return kept;
    // Made for the size of the whole picture, not of the area, so that a part is treated as it
    // would be within the whole. The output has 2 bytes a sample even when the source has 1.
    const std::optional<imaging::Sharpener> sharpener =
        imaging::Sharpener::for_picture({format.width, format.height, format.channels, 2}, settings);
    if (!sharpener)
        return nullptr;
    // Sharpening reads beyond the area's edges, so the held part has to cover that margin too, not
    // just the area.
    if (!request.source.held_area().contains(sharpener->source_of(area)))
        throw imaging::ImagingError("the preview's samples do not hold what its sharpening reads");

    // The source is stored with the result: it is what the next request is compared with, and it
    // keeps the storage alive, so that the same address cannot come to mean other samples.
    auto made = std::make_shared<SharpenedSamples>(SharpenedSamples{request.source, settings, area, {}});
    made->samples.resize(static_cast<std::size_t>(area.columns.size()) * format.channels * area.rows.size());
    const auto output = Window<std::uint16_t>::packed(made->samples.data(), area, format.channels);
    for_bands(area.rows.size(), cancel, [&](int first, int end) {
        // Bands count from 0, while windows count in the picture's rows, so the area's first row
        // is added: in an area from row 100, band 32 to 64 covers rows 132 to 164.
        const Area band{area.columns, {area.rows.begin + first, area.rows.begin + end}};
        const Window<std::uint16_t> into{output.row(band.rows.begin).data(), band, format.channels, output.stride};
        if (format.bytes_per_sample == 1)
            sharpener->sharpen(held_window<std::uint8_t>(request.source), into);
        else
            sharpener->sharpen(held_window<std::uint16_t>(request.source), into);
    });
    return made;
}

} // namespace

std::optional<PreviewResult> BuildPreviewImage(const PreviewRequest& request, const CancelToken& cancel)
{
    const PreviewSource& source = request.source;
    const imaging::RasterFormat& format = source.format;
    // Checked first, because the size test below multiplies by this number and the row code takes
    // anything but 1 as 2.
    if (format.bytes_per_sample != 1 && format.bytes_per_sample != 2)
        throw imaging::ImagingError("preview samples have 1 or 2 bytes");
    const Area held = source.held_area();
    const Area area = request.area.empty() ? format.area() : request.area;
    const std::size_t held_pixels = static_cast<std::size_t>(held.columns.size()) * held.rows.size();
    if (!source.samples || source.samples.size() < held_pixels * format.channels * format.bytes_per_sample ||
        (source.alpha && source.alpha.size() < held_pixels))
        throw imaging::ImagingError("the preview has fewer samples than its size needs");
    // The area lies within the held part, and that within the picture. The offsets below rely on
    // this: they are unsigned and would wrap if the area began before the held part.
    if (!format.area().contains(held) || !held.contains(area))
        throw imaging::ImagingError("the preview's samples do not hold its area");
    // A pipeline given with the request is used in place of the plan's picture and chain, so it
    // has to be made from the same plan.
    const std::shared_ptr<const imaging::ColourPipeline> made =
        request.pipeline ? request.pipeline
                         : std::make_shared<const imaging::ColourPipeline>(request.plan.picture, *request.plan.chain);
    const imaging::ColourPipeline& pipeline = *made;
    if (!request.monitor)
        throw std::invalid_argument("a preview needs a monitor chain");
    if (pipeline.input_channels() != format.channels)
        throw imaging::ImagingError("the preview's channels are not those of its colour plan");

    PreviewResult result;
    try {
        if (request.sharpening)
            result.sharpened = sharpened_of(request, area, cancel);
        const std::size_t width = area.columns.size();
        auto pixels = std::make_shared<std::vector<std::uint32_t>>(width * area.rows.size());
        const int printer_channels = pipeline.output_channels();
        const DevicePixel paper = paper_of(request.plan, printer_channels);
        const std::size_t held_width = held.columns.size();
        // Pixels to pass over at the start of each held row. If the held part begins at column
        // 100, row 2 and is 300 wide, and the area begins at column 120, row 5, then 20 are
        // skipped and the first pixel is at 3 * 300 + 20 = 920.
        const std::size_t skipped = area.columns.begin - held.columns.begin;
        for_bands(area.rows.size(), cancel, [&](int first, int end) {
            // Each band has its own buffers, as bands run at the same time; its rows use them
            // again in turn.
            std::vector<std::uint16_t> wide(width * format.channels);
            std::vector<std::uint16_t> printer(width * printer_channels);
            std::vector<std::uint8_t> screen(width * 3);
            std::vector<std::uint8_t> shown(width);
            for (int line = first; line < end; ++line) {
                // The pixel offset of the line's first pixel in what the source holds.
                const std::size_t at = (area.rows.begin + line - held.rows.begin) * held_width + skipped;
                // Sharpened samples cover just the area, so its line number finds the row with no
                // offset, and they are read in place. Plain samples are found through `at`, a
                // count of pixels, hence the factors for channels and bytes, and are brought to 16
                // bits in `wide`, which holds until the next row.
                const std::span<const std::uint16_t> in = [&]() -> std::span<const std::uint16_t> {
                    if (result.sharpened)
                        return std::span(result.sharpened->samples).subspan(line * wide.size(), wide.size());
                    const std::uint8_t* row = source.samples.data() + at * format.channels * format.bytes_per_sample;
                    if (format.bytes_per_sample == 1)
                        imaging::widen_samples({row, wide.size()}, wide);
                    else
                        std::copy_n(reinterpret_cast<const std::uint16_t*>(row), wide.size(), wide.begin());
                    return wide;
                }();
                pipeline.ConvertToPrinter(in, printer);
                const std::uint8_t* own = source.alpha ? source.alpha.data() + at : nullptr;
                // The picture's alpha, or 255 without one, times the opacity, rounded: 128 at
                // opacity 128 gives 16511 / 255, that is 64.
                for (std::size_t x = 0; x < width; ++x)
                    shown[x] = static_cast<std::uint8_t>(((own ? own[x] : 255u) * request.opacity + 127) / 255);
                // The print lays a see-through pixel over the paper in the printer's values; so does the preview,
                // before it goes to the monitor.
                for (std::size_t x = 0; x < width; ++x) {
                    // At 0 nothing of the pixel is shown, and at 255 no paper shows through, so
                    // neither needs mixing.
                    if (shown[x] == 0 || shown[x] == 255)
                        continue;
                    // Takes the alpha from 8 to 16 bits, to go with the samples: 128 becomes
                    // 32896, and 255 becomes 65535 exactly.
                    const std::uint32_t alpha = shown[x] * 257u;
                    for (int channel = 0; channel < printer_channels; ++channel) {
                        std::uint16_t& sample = printer[x * printer_channels + channel];
                        sample = blended(sample, paper[channel], alpha);
                    }
                }
                // Takes the whole row from the printer's channels to three bytes a pixel, blue
                // first, which is the order read below.
                imaging::EvaluateRow16ToReversed8(*request.monitor, printer, screen);
                std::uint32_t* to = pixels->data() + line * width;
                for (std::size_t x = 0; x < width; ++x) {
                    const std::uint8_t* bgr = &screen[x * 3];
                    // A partly shown pixel already has the paper mixed in, so premultiplying it
                    // would lighten it a second time when it is laid over white; `over_white`
                    // takes the white out again instead.
                    to[x] = shown[x] == 255 ? premultiplied(bgr[0], bgr[1], bgr[2], 255)
                            : shown[x] == 0 ? 0u
                                            : over_white(bgr[0], bgr[1], bgr[2], shown[x]);
                }
            }
        });
        result.image = {area.columns.size(), area.rows.size(), std::move(pixels)};
    } catch (const Cancelled&) {
        // Samples already sharpened are dropped as well, so the next request has to bring its
        // earlier ones again or sharpen anew.
        return std::nullopt;
    }
    return result;
}

// `settings` have to be those of the plan that the preview is made with, because the chain reads
// the printer values that this plan's pipeline gives.
ChainCache::MonitorChain PreviewMonitorChain(ChainCache& cache, const imaging::Profile& monitor,
                                             const std::optional<imaging::ChainSettings>& settings)
{
    if (settings)
        return cache.monitor_chain({monitor, *settings});
    // Only the printer is named, so intents, proofer and toning keep the defaults of the settings.
    return cache.monitor_chain({monitor, imaging::ChainSettings{.printer = imaging::Profile::default_printer()}});
}

} // namespace ov::jobcolour
