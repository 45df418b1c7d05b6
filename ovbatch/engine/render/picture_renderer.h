// One picture, from the converter's samples to the page's: turn, sharpen, resample, then colour or screen.
#pragma once

#include "imaging/scaler.h"
#include "ovbatch/engine/render/pixels.h"
#include "ovbatch/engine/render/sources.h"

namespace ov::engine {

/// How many source pixels go into one row of the placed picture.
double source_pixels_per_row(const Picture& picture);

/// Renders any area on its own. Never changes once it is made, so threads may share it.
class PictureRenderer {
public:
    PictureRenderer(const Picture& picture, DeviceSpace space);

    /// The pixels of the stream that this area of the placed picture is made from.
    Area source_of(Area area) const;
    /// Fills `colour`, and `alpha` if the picture uses its own, from the rows of `source_of(colour.area)`.
    void render(const SourceRows& rows, DeepWindow colour, DeepWindow alpha) const;

private:
    /// From the placed picture's coordinates to the scaler's.
    Area to_scaled(Area area) const;
    /// The part of the cropped and turned source that an area of the scaler's output needs.
    Area needed_for(Area scaled) const;

    /// Whether colours are weighted by their alpha for the resampling, so that hidden ones leave no fringe.
    bool weighs_by_alpha() const;
    template <class Sample>
    void resample(const SourceRows& rows, DeepWindow colour, DeepWindow alpha) const;
    template <class Sample>
    void scale_colour(Window<const Sample> colour, Window<const std::uint16_t> alpha, DeepWindow out) const;

    void convert_row(std::span<const std::uint16_t> in, std::span<std::uint16_t> out) const;
    void screen_row(std::span<const std::uint16_t> gray, int left, int y, std::span<std::uint16_t> out) const;

    const Picture& picture_;
    DeviceTraits device_;
    int channels_;
    /// Of the crop, turned.
    Size source_size_;
    std::optional<imaging::Sharpener> sharpener_;
    imaging::Scaler scaler_;
    std::optional<imaging::Scaler> alpha_scaler_;
    std::optional<imaging::ColourPipeline> pipeline_;
    imaging::Transform display_;
    std::optional<Screen> screen_;
};

} // namespace ov::engine
