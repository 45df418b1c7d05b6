// All that happens to the colour of a picture's 16-bit pixels: tone curves, cast, saturation, toning, and the
// transform to the printer. Every pixel is treated on its own, and steps that would change nothing are left out.
#pragma once

#include "imaging/colour_cast.h"
#include "imaging/print_chain.h"
#include "imaging/tone_tables.h"
#include "imaging/toning.h"

#include <memory>

namespace ov::imaging {

/// Curves, cast and saturation. Gray takes only the first channel's table, and Lab nothing.
/// Never changes once it is made, so threads may share it.
class Corrections {
public:
    Corrections(const CCorrectionParams& set, ColourSpace space);

    bool changes_pixels() const { return !tables_.empty() || cast_ || saturation_; }
    /// In place.
    void apply(std::span<std::uint16_t> pixels) const;

private:
    ColourSpace space_;
    std::vector<ToneTable> tables_;
    std::optional<ColorCastParams> cast_;
    std::optional<float> saturation_;
};

struct PictureColour {
    CCorrectionParams corrections;
    /// Only RGB is toned, and not for a printer with gray data.
    std::optional<GlobalToning> toning;
    /// The samples had 8 bits and were widened. That moves the neutral point of Lab, which is put back here.
    bool widened = false;
};

/// Never changes once it is made, so threads may share it.
class ColourPipeline {
public:
    ColourPipeline(const PictureColour& picture, PrintChain chain);
    /// The same, taking the toning's transforms and table from `earlier` when it was made for the same toning, source
    /// profile and intent: a change of the corrections alone then makes only the corrections again.
    ColourPipeline(const PictureColour& picture, PrintChain chain, const ColourPipeline& earlier);

    int input_channels() const { return channel_count(chain_.space); }
    int output_channels() const { return chain_.output_channels; }

    /// Converts any number of pixels, on the calling thread and without allocating. `out` has room for them and is
    /// other memory than `in`.
    void ConvertToPrinter(std::span<const std::uint16_t> in, std::span<std::uint16_t> out) const;

private:
    void transform(std::span<const std::uint16_t> in, std::span<std::uint16_t> out) const;

    bool tones(const PictureColour& picture) const;

    PrintChain chain_;
    Corrections corrections_;
    std::optional<GlobalToning> toning_;
    std::shared_ptr<const Toner> toner_;
    bool recentres_lab_;
};

} // namespace ov::imaging
