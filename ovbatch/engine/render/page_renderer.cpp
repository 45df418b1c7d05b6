/*
 * Cuts the page into bands from top to bottom and collects the paints for each on the calling
 * thread. Tasks in the queue then run the paints and encode the result, and finished bands go to
 * the sink. Paints run in the order they were added, first paper and then the layers as the page
 * lists them, so later layers cover earlier ones.
 */
#include "ovbatch/engine/render/page_renderer.h"

#include "ovbatch/engine/render/band_queue.h"
#include "ovbatch/engine/render/blending.h"
#include "ovbatch/engine/render/layer_painter.h"

namespace ov::engine {
namespace {

struct Band {
    DeepPixels pixels;
    /// Within the memory of `pixels`.
    ByteView encoded;
};

Band render_band(Area area, int samples, const std::vector<Paint>& paints, const RasterEncoding& encoding)
{
    Band band{{area, samples}};
    for (const Paint& paint : paints)
        paint(band.pixels.window());
    // The view survives a move of the band, because the samples stay in the same heap memory.
    band.encoded = encoding.encode(band.pixels.samples());
    return band;
}

double held_pixels_per_row(const std::vector<LayerPainter>& painters, Range rows)
{
    double pixels = 0;
    for (const LayerPainter& painter : painters)
        if (painter.crosses(rows))
            pixels += painter.held_pixels_per_row();
    return pixels;
}

} // namespace

void render_page(const Page& page, const RasterEncoding& encoding, const JobControl& control, Progress& progress,
                 const RowSink& sink)
{
    const Area whole = page.size.area();
    const DeviceTraits device = traits_of(page.space);
    const std::size_t row_samples = static_cast<std::size_t>(page.size.width) * device.samples;
    Sources sources(page, control, progress);
    std::vector<LayerPainter> painters;
    for (const Layer& layer : page.layers)
        painters.emplace_back(layer, page);

    // Declared after the sources and painters, so it is destroyed before them if an exception
    // leaves the loop.
    BandQueue<Band> bands([&](const Band& band) { sink(band.encoded, band.pixels.view().area.rows.end); });
    for (Range rows; rows.end < whole.rows.end;) {
        control.throw_if_stopped();
        const int top = rows.end;
        // The height depends on the source pixels held, and those on the layers crossed. A height
        // for no held pixels is tried first to find these layers.
        const double pixels_per_row = held_pixels_per_row(painters, {top, top + band_height(row_samples, 0)});
        rows = intersection({top, top + band_height(row_samples, pixels_per_row)}, whole.rows);
        // Comes before prepare, which may read source rows into memory at once.
        bands.make_room(pixels_per_row * rows.size());

        const Area area{whole.columns, rows};
        std::vector<Paint> paints;
        // A new band has no particular values, so paper must go down first unless some layer
        // covers the band completely.
        if (std::none_of(painters.begin(), painters.end(), [&](const auto& painter) { return painter.hides(area); }))
            paints.push_back([&](DeepWindow band) { fill(band, band.area, device.paper); });
        for (LayerPainter& painter : painters)
            if (painter.crosses(rows))
                painter.prepare(rows, sources, control, paints);
        // The task lets go of its source rows as soon as it has run, not when its band is taken.
        bands.push(pixels_per_row * rows.size(), [&, area, paints = std::move(paints)]() mutable {
            return render_band(area, device.samples, std::exchange(paints, {}), encoding);
        });
    }
    bands.finish();
}

} // namespace ov::engine
