// From the pixels of a work row to an amount of each ink, in two steps: a stage that makes a few channels of every
// pixel, and for each ink one table over one of those channels.
#pragma once

#include "gateways/ink/curves/splits.h"
#include "gateways/ink/planar_row.h"

#include <memory>

namespace ov::ink {

/// Interleaved samples.
using Pixels = std::span<const std::uint16_t>;

class ColourStage {
public:
    virtual ~ColourStage() = default;

    virtual int channels() const = 0;
    /// `row` is the number of the work row. Threads may call this side by side.
    virtual void convert(Pixels pixels, int row, PlanarRow& channels) const = 0;
};

struct InkSource {
    int channel = 0;
    /// Empty for a plane that stays empty.
    Table table;
};

/// In the order of Ink.
using InkSources = std::vector<InkSource>;

/// Channel n feeds ink n.
InkSources direct_inks(const InkTables& output);
/// The channels are cyan, magenta, yellow and black, and feed their dark and light inks.
InkSources split_inks(const Splits& splits, const InkTables& output);

struct Separation {
    std::shared_ptr<const ColourStage> stage;
    InkSources inks;
    /// The samples that the stage takes: 8 or 16.
    int sample_bits = 16;

    /// The room for converting rows of one width. One for each thread.
    class Row {
    public:
        Row(const Separation& separation, std::size_t columns);

        const PlanarRow& convert(Pixels pixels, int row);

    private:
        const Separation& separation_;
        PlanarRow channels_;
        PlanarRow inks_;
    };
};

} // namespace ov::ink
