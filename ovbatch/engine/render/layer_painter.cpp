/*
 * Finds which copies of a layer's picture fall into a band, and makes paints for them that run
 * later. The constructor clips the stamps to the page and sorts them by top edge, which the search
 * in targets_in relies on. prepare opens the patches at the first band that needs them and drops
 * them at the layer's last row, so bands must come from top to bottom. Paints refer to the layer's
 * marks and picture, so the layer must outlive them.
 */
#include "ovbatch/engine/render/layer_painter.h"

#include "ovbatch/engine/render/blending.h"

namespace ov::engine {
namespace {

int top_of(const Stamp& stamp)
{
    return stamp.box.rows.begin;
}

void lay_over(const Patch& patch, const Picture& picture, const Reflection& x, const Reflection& y, DeepWindow band)
{
    const bool has_alpha = picture.uses_alpha();
    // An opaque picture that isn't mirrored sideways can be copied row by row. Otherwise blend_row
    // needs an alpha sample for each pixel, and a picture without its own gets a row filled with
    // its opacity.
    const bool covers = picture.is_opaque() && !x.reversed;
    const std::vector<std::uint16_t> even_alpha(has_alpha || covers ? 0 : x.page.size(), picture.opacity);
    for (int step = 0; step < y.page.size(); ++step) {
        // For picture rows 10 to 14, the end not included, a reversed copy reads row 13 first and
        // row 10 last.
        const int from = y.reversed ? y.picture.end - 1 - step : y.picture.begin + step;
        const std::span<const std::uint16_t> colour = patch.colour.view().row(from);
        const std::span<std::uint16_t> below = band.row(y.page.begin + step, x.page);
        if (covers)
            std::copy(colour.begin(), colour.end(), below.begin());
        else
            blend_row(colour, has_alpha ? patch.alpha.view().row(from) : even_alpha, x.reversed, below);
    }
}

} // namespace

LayerPainter::LayerPainter(const Layer& layer, const Page& page) : layer_(layer), page_(page)
{
    Area painted;
    for (const Area& mark : layer.marks)
        painted = enclosing(painted, mark);
    if (layer.picture) {
        for (Stamp stamp : layer.placement.stamps) {
            // Clipping changes the box but leaves the stamp's left and top, so the reflections
            // stay where they were on the page.
            stamp.box = intersection(stamp.box, page.size.area());
            if (stamp.box.empty())
                continue;
            painted = enclosing(painted, stamp.box);
            tallest_stamp_ = std::max(tallest_stamp_, stamp.box.rows.size());
            stamps_.push_back(stamp);
        }
    }
    rows_ = painted.rows;
    // Stamps with equal tops keep the layer's order, and so the order in which they cover each
    // other.
    std::stable_sort(stamps_.begin(), stamps_.end(),
                     [](const Stamp& a, const Stamp& b) { return top_of(a) < top_of(b); });
}

bool LayerPainter::hides(Area band) const
{
    // The picture can be dereferenced here, as stamps are kept only for a layer that has one.
    return stamps_.size() == 1 && stamps_.front().box.contains(band) && layer_.picture->is_opaque();
}

double LayerPainter::held_pixels_per_row() const
{
    return layer_.picture ? engine::held_pixels_per_row(layer_, page_.space) : 0;
}

std::vector<LayerPainter::Target> LayerPainter::targets_in(Area band) const
{
    const Size picture = layer_.placement.picture;
    std::vector<Target> targets;
    // The search needs a condition that changes once along the tops, so it uses the greatest
    // height instead of each stamp's own. With 100 as the greatest and a band from row 500, stamps
    // with tops up to 400 are passed over. One at 450 that is 20 high still gets through, with an
    // empty part.
    auto stamp = std::partition_point(stamps_.begin(), stamps_.end(), [&](const Stamp& earlier) {
        return top_of(earlier) + tallest_stamp_ <= band.rows.begin;
    });
    for (; stamp != stamps_.end() && top_of(*stamp) < band.rows.end; ++stamp) {
        const Area part = intersection(stamp->box, band);
        for (const Reflection& y : reflections(part.rows, stamp->top, picture.height))
            for (const Reflection& x : reflections(part.columns, stamp->left, picture.width))
                targets.push_back({x, y});
    }
    return targets;
}

Paint LayerPainter::paint_for(std::vector<Target> targets) const
{
    // Needs at least one target. The patch job is asked for here, while the lambda is made, so
    // source rows are reserved on the feeding thread in band order; the work itself waits until
    // the paint runs.
    const Area area{targets.front().x.picture, targets.front().y.picture};
    return [area, &picture = *layer_.picture, targets = std::move(targets), job = patches_(area)](DeepWindow band) {
        const Target& first = targets.front();
        // The usual picture is opaque and shows once, and can be rendered straight into the band.
        if (targets.size() == 1 && picture.is_opaque() && !first.x.reversed && !first.y.reversed)
            return job(part_of(band, {first.x.page, first.y.page}, area), {});
        // Mirrored, repeated or see-through pictures are rendered once into memory of their own
        // and laid over the band from there.
        const Patch patch(area, band.channels, picture.uses_alpha());
        job(patch.colour.window(), patch.alpha.window());
        for (const Target& target : targets)
            lay_over(patch, picture, target.x, target.y, band);
    };
}

void LayerPainter::prepare(Range rows, Sources& sources, const JobControl& control, std::vector<Paint>& paints)
{
    // Marks are queued first, so the layer's picture goes over them.
    if (!layer_.marks.empty()) {
        paints.push_back([&marks = layer_.marks, black = traits_of(page_.space).black](DeepWindow band) {
            for (const Area& mark : marks)
                fill(band, mark, black);
        });
    }
    if (!layer_.picture)
        return;
    if (!patches_)
        patches_ = open_patches(layer_, page_.space, sources, control);

    // Copies that follow each other in a row show the same pixels, which are fetched once.
    std::vector<Target> alike;
    for (const Target& target : targets_in({page_.size.area().columns, rows})) {
        // Three tiles side by side give one paint with three targets. Mirrored copies count as
        // alike too, since just the picture's ranges are compared. Comparing with the last target
        // alone keeps the painting order.
        if (!alike.empty() &&
            (alike.back().x.picture != target.x.picture || alike.back().y.picture != target.y.picture))
            paints.push_back(paint_for(std::exchange(alike, {})));
        alike.push_back(target);
    }
    if (!alike.empty())
        paints.push_back(paint_for(std::move(alike)));

    // No later band crosses the layer. Jobs already handed out hold their own shares of what they
    // read.
    if (rows.end >= rows_.end)
        patches_ = nullptr;
}

} // namespace ov::engine
