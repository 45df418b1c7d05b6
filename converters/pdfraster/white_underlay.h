// The plane of white ink that goes under chosen colours, spread or choked by a distance.
#pragma once

#include "converters/pdfraster/settings.h"
#include "platform/bytes.h"

#include <deque>

namespace ov::pdfraster {

/// A filter over the rows of a page. It sees them as one sequence, so bands leave no trace in it.
class WhiteUnderlay {
public:
    /// Throws PdfError for a distance that is out of all proportion.
    WhiteUnderlay(const UnderlaySettings& settings, double dpi, int columns);

    /// The white of a row is known once this many rows below it have been added.
    int radius() const { return radius_; }

    /// `inks` holds a row of each of the settings' colours in turn, with 255 for full ink.
    /// The first row to add lies `radius` rows above the first row wanted.
    void add_row(ByteView inks);
    /// The white for the row `radius` rows above the one added last, whose colours are `inks`. 0 is full white.
    void white_row(ByteView inks, ByteSpan white) const;

private:
    void accumulate(const Bytes& mask, bool entering);

    std::vector<UnderlayColour> colours_;
    std::optional<std::size_t> white_ink_;
    std::size_t columns_;
    int radius_;
    bool choke_;
    /// The mask rows under the window, oldest first: 1 where one of the colours has ink.
    std::deque<Bytes> window_;
    /// For each pixel the sum over its window, with the mask counted as 255.
    std::vector<std::uint32_t> sums_;
    std::vector<std::uint32_t> running_counts_;
};

} // namespace ov::pdfraster
