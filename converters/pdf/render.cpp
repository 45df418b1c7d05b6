#include "converters/pdf/render.h"

#include "converters/pdf/drawing/band_device.h"
#include "platform/ordered_tasks.h"
#include "platform/simd.h"

#include <splash/SplashBitmap.h>

#include <algorithm>
#include <mutex>

namespace ov::pdf {
namespace {

// Every band runs through the whole page description, so bands should be few; but all that are in progress must
// stay well below 256 MB together.
constexpr std::size_t kMemoryPerBand = 18 << 20;
/// Bitmaps of the band's size: its own, its result and a spare; and for an open transparency group, with its mask.
constexpr int kBitmapsPerBand = 3;
constexpr int kBitmapsPerGroup = 2;
constexpr unsigned kMostBandsAtOnce = 5;

/// What draws one band. Poppler's objects cannot be shared between threads, so each has the file open for itself.
struct Painter {
    Painter(const std::filesystem::path& path, const DeviceSetup& setup) : source(path), device(source, setup) {}

    Source source;
    BandDevice device;
};

/// Keeps idle painters, with the fonts that they have loaded, for the next band.
class PainterPool {
public:
    PainterPool(std::filesystem::path path, const DeviceSetup& setup) : path_(std::move(path)), setup_(setup) {}

    std::unique_ptr<Painter> take()
    {
        if (const std::lock_guard lock(mutex_); !idle_.empty()) {
            std::unique_ptr<Painter> painter = std::move(idle_.back());
            idle_.pop_back();
            return painter;
        }
        return std::make_unique<Painter>(path_, setup_);
    }

    void give_back(std::unique_ptr<Painter> painter)
    {
        const std::lock_guard lock(mutex_);
        deepest_nesting_ = std::max(deepest_nesting_, painter->device.deepest_nesting());
        for (std::string& note : painter->device.notes)
            if (std::find(notes_.begin(), notes_.end(), note) == notes_.end())
                notes_.push_back(std::move(note));
        painter->device.notes.clear();
        idle_.push_back(std::move(painter));
    }

    /// What the bands drawn so far noted, each once, in the order first seen.
    std::vector<std::string> notes()
    {
        const std::lock_guard lock(mutex_);
        return notes_;
    }

    /// Of transparency groups, in the bands drawn so far.
    int deepest_nesting()
    {
        const std::lock_guard lock(mutex_);
        return deepest_nesting_;
    }

private:
    std::filesystem::path path_;
    DeviceSetup setup_;
    std::mutex mutex_;
    std::vector<std::unique_ptr<Painter>> idle_;
    int deepest_nesting_ = 0;
    std::vector<std::string> notes_;
};

/// How the bands of one rendering are made.
struct BandRecipe {
    DeviceSetup setup;
    int result_bytes_per_pixel = 0;
    /// Draws the band that the view's window names and fills its rows, which start out as zeros.
    std::function<void(BandDevice&, const View&, ByteSpan rows)> draw;
};

void render_bands(const Document& document, const View& view, const BandRecipe& recipe, const RowSink& sink,
                  const NoteSink& notes)
{
    const Window& whole = view.window;
    if (whole.empty() || view.width <= 0 || view.height <= 0)
        throw PdfError("the picture would have no pixels");
    const std::size_t columns = whole.columns;
    PainterPool painters(document.path(), recipe.setup);
    const auto draw_band = [&](int top, int rows) {
        View band = view;
        band.window.top = top;
        band.window.rows = rows;
        std::unique_ptr<Painter> painter = painters.take();
        Bytes result(columns * rows * recipe.result_bytes_per_pixel);
        recipe.draw(painter->device, band, result);
        painters.give_back(std::move(painter));
        return result;
    };

    // The first row tells how deeply the page nests its groups, wherever on the page they are.
    sink(draw_band(whole.top, 1));
    const int bitmaps = kBitmapsPerBand + kBitmapsPerGroup * painters.deepest_nesting();
    const int bytes_per_pixel = std::max(recipe.setup.channels + 1, recipe.result_bytes_per_pixel);
    const int band_rows = std::max(static_cast<int>(kMemoryPerBand / (columns * bytes_per_pixel * bitmaps)), 1);

    OrderedTasks<Bytes> bands(std::min(thread_count() + 1, kMostBandsAtOnce));
    for (int top = whole.top + 1; top < whole.bottom(); top += band_rows) {
        if (bands.full())
            sink(bands.pop());
        bands.push([&, top] { return draw_band(top, std::min(band_rows, whole.bottom() - top)); });
    }
    while (!bands.empty())
        sink(bands.pop());
    if (notes)
        for (const std::string& note : painters.notes())
            notes(note);
}

template <int Components, bool WithAlpha>
[[gnu::always_inline]] inline void compose(const std::uint8_t* __restrict colour, const std::uint8_t* __restrict alpha,
                                           std::size_t count, std::uint8_t* __restrict out)
{
    constexpr int kPaper = Components == kCmyk ? 0 : 255;
    for (std::size_t i = 0; i < count; ++i) {
        if (WithAlpha)
            *out++ = alpha[i];
#pragma GCC unroll 4
        for (int c = 0; c < Components; ++c) {
            const std::uint16_t mixed = colour[i * Components + c] * alpha[i] + kPaper * (255 - alpha[i]) + 128;
            *out++ = mixed / 255;
        }
    }
}

/// Rows of a band go by the bitmap's own stride, which may hold padding; its alpha rows have none.
OV_VECTORIZED void compose_over_paper(const SplashBitmap& band, int components, bool with_alpha, std::uint8_t* out)
{
    const std::size_t columns = band.getWidth();
    const std::size_t out_row = columns * (components + with_alpha);
    for (int y = 0; y < band.getHeight(); ++y, out += out_row) {
        const std::uint8_t* colour = band.getDataPtr() + static_cast<std::ptrdiff_t>(y) * band.getRowSize();
        const std::uint8_t* alpha = band.getAlphaPtr() + static_cast<std::size_t>(y) * band.getAlphaRowSize();
        if (components == kGray)
            with_alpha ? compose<kGray, true>(colour, alpha, columns, out)
                       : compose<kGray, false>(colour, alpha, columns, out);
        else if (components == kRgb)
            with_alpha ? compose<kRgb, true>(colour, alpha, columns, out)
                       : compose<kRgb, false>(colour, alpha, columns, out);
        else
            with_alpha ? compose<kCmyk, true>(colour, alpha, columns, out)
                       : compose<kCmyk, false>(colour, alpha, columns, out);
    }
}

/// Copies one channel of a band into one plate of its rows.
OV_VECTORIZED void extract_plate(const SplashBitmap& band, int channel, std::size_t plate, ByteSpan rows)
{
    const std::size_t columns = band.getWidth();
    const std::size_t row_bytes = rows.size() / band.getHeight();
    for (int y = 0; y < band.getHeight(); ++y) {
        const std::uint8_t* __restrict in =
            band.getDataPtr() + static_cast<std::ptrdiff_t>(y) * band.getRowSize() + channel;
        std::uint8_t* __restrict out = rows.data() + y * row_bytes + plate * columns;
        for (std::size_t x = 0; x < columns; ++x)
            out[x] = in[x * kPlateChannels];
    }
}

/// The painters' threads draw from files of their own, so the document itself is free for the profiles.
StreamReader document_streams(const Document& document)
{
    return [&document](ObjectId object) { return document.stream(object.number, object.generation); };
}

/// A bitmap holds the process inks and a few spots, so more spots take more passes over the page.
std::vector<ColourTarget> plate_passes(ColourManager& manager, const std::vector<std::string>& inks)
{
    const ColourTarget process_only{.manager = &manager, .plates = {kProcessInks.begin(), kProcessInks.end()}};
    std::vector<ColourTarget> passes{process_only};
    for (const std::string& ink : inks) {
        if (std::any_of(passes.begin(), passes.end(), [&](const ColourTarget& pass) { return pass.channel_of(ink); }))
            continue;
        if (passes.back().plates.size() == kPlateChannels)
            passes.push_back(process_only);
        passes.back().plates.push_back(ink);
    }
    return passes;
}

} // namespace

void render_composite(const Document& document, const View& view, const ColourSettings& colours, bool with_alpha,
                      const RowSink& sink, const NoteSink& notes)
{
    ColourManager manager(colours, document_streams(document));
    const ColourTarget target{.manager = &manager};
    SharedResources shared;
    // Overprinting is a matter of the page's own inks; once they are converted it has no meaning.
    const bool overprint = manager.keeps_cmyk();
    const auto draw = [&](BandDevice& device, const View& band, ByteSpan rows) {
        compose_over_paper(device.draw(band, target), colours.components, with_alpha, rows.data());
    };
    const DeviceSetup setup{.shared = &shared,
                            .channels = colours.components,
                            .smooth = view.smooth,
                            .overprint = overprint,
                            .opaque_paper = overprint && !with_alpha};
    render_bands(document, view, {setup, colours.components + with_alpha, draw}, sink, notes);
}

void render_plates(const Document& document, const View& view, const ColourSettings& colours,
                   const std::vector<std::string>& inks, const RowSink& sink, const NoteSink& notes)
{
    if (inks.empty())
        return;
    ColourManager manager = ColourManager::for_plates(colours, document_streams(document));
    const std::vector<ColourTarget> passes = plate_passes(manager, inks);
    SharedResources shared;
    const auto draw = [&](BandDevice& device, const View& band, ByteSpan rows) {
        for (const ColourTarget& pass : passes) {
            const SplashBitmap& bitmap = device.draw(band, pass);
            const int first_new_channel = &pass == &passes.front() ? 0 : kCmyk;
            for (std::size_t plate = 0; plate < inks.size(); ++plate)
                if (const auto channel = pass.channel_of(inks[plate]); channel && *channel >= first_new_channel)
                    extract_plate(bitmap, *channel, plate, rows);
        }
    };
    const DeviceSetup setup{
        .shared = &shared, .channels = kPlateChannels, .smooth = view.smooth, .overprint = true, .opaque_paper = true};
    render_bands(document, view, {setup, static_cast<int>(inks.size()), draw}, sink, notes);
}

} // namespace ov::pdf
