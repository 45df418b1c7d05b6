// Finished pixels of a placed picture, area by area: rendered when a band asks, or, for a picture that the page
// repeats, rendered once into a work file.
#pragma once

#include "ovbatch/engine/render/pixels.h"
#include "ovbatch/engine/render/sources.h"

namespace ov::engine {

/// Fills the colour of an area, and its alpha if the picture uses its own. Runs on any thread.
using PatchJob = std::function<void(DeepWindow colour, DeepWindow alpha)>;

/// Gives the job for an area of the placed picture. For the thread that feeds the bands.
using PatchSource = std::function<PatchJob(Area)>;

PatchSource open_patches(const Layer& layer, DeviceSpace space, Sources& sources, const JobControl& control);
/// How many pixels those jobs hold for each row of the page.
double held_pixels_per_row(const Layer& layer, DeviceSpace space);

/// Memory for a job to fill.
struct Patch {
    Patch(Area area, int samples, bool has_alpha) : colour(area, samples), alpha(has_alpha ? area : Area(), 1) {}

    DeepPixels colour;
    DeepPixels alpha;
};

} // namespace ov::engine
