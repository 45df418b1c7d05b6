// The CUPS filter of relay queues: CUPS raster of 8-bit RGB in, relay print data out. The page geometry comes from
// the raster, every other setting from the queue's PPD (see docs/formats/relay.md).
#pragma once

#include "formats/relay_port.h"
#include "platform/program.h"

#include <array>

namespace ov::relay {

/// The PPD's choices, as the header carries them.
struct RelayChoices {
    RelayPortHeader settings;
    /// Left, right, top and bottom for sheets, rolls, borderless sheets and borderless rolls.
    std::array<float, 16> margins_in{};

    /// The four of the set that roll and borderless pick.
    std::array<float, 4> margin_set() const;
};

/// Where a raster lies on its page, in inches: some renderers leave out the printer's margins themselves.
struct RasterPlace {
    double left_in = 0;
    double top_in = 0;
    double page_width_in = 0;
    double page_height_in = 0;
};

/// What is left of a raster once the page's margins are cut off, in pixels of the raster.
struct CutArea {
    std::uint32_t left = 0;
    std::uint32_t top = 0;
    std::uint32_t width = 0;
    std::uint32_t height = 0;
};
/// Nothing when the margins leave no pixel.
std::optional<CutArea> cut_margins(std::uint32_t width, std::uint32_t height, unsigned resolution,
                                   const std::array<float, 4>& margins_in, const RasterPlace& place);

/// Negative margins reach past the paper's edge. Throws std::invalid_argument for text that is no list of sixteen
/// numbers.
std::array<float, 16> parse_margins(std::string_view text);

int run_filter(const Arguments& arguments);

} // namespace ov::relay
