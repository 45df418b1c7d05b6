// Puts one layer of the page into bands, from the top of the page to its bottom.
#pragma once

#include "ovbatch/engine/render/patch_source.h"

namespace ov::engine {

/// Paints into a band of the page. Runs on any thread.
using Paint = std::function<void(DeepWindow band)>;

/// Holds the layer's converter, tables and work files only while the bands cross the layer.
class LayerPainter {
public:
    LayerPainter(const Layer& layer, const Page& page);

    bool crosses(Range rows) const { return !intersection(rows, rows_).empty(); }
    /// Whether nothing below shows anywhere in the band. It may say no where several copies would do that together.
    bool hides(Area band) const;
    double held_pixels_per_row() const;

    /// Adds what the layer paints in these rows. For the thread that feeds the bands.
    void prepare(Range rows, Sources& sources, const JobControl& control, std::vector<Paint>& paints);

private:
    /// One place on the page where an area of the picture shows.
    struct Target {
        Reflection x;
        Reflection y;
    };

    std::vector<Target> targets_in(Area band) const;
    /// All targets show the same area.
    Paint paint_for(std::vector<Target> targets) const;

    const Layer& layer_;
    const Page& page_;
    Range rows_;
    /// Those on the page, by their top edges.
    std::vector<Stamp> stamps_;
    int tallest_stamp_ = 0;
    PatchSource patches_;
};

} // namespace ov::engine
