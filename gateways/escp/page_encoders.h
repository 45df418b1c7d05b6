// The two ways of sending a page's dots: row by row for the printer to weave, or woven into passes of the head.
#pragma once

#include "gateways/escp/band.h"
#include "gateways/runtime/strips.h"

#include <array>

namespace ov::escp {

/// Takes the planes and their layout from the pipeline.
BandFormat band_format_of(const ink::InkPipeline& pipeline, int x_dots);

/// One band for each row, with a feed of one unit after it.
void send_single_rows(gateway::PrintJob& job, gateway::StripReader& strips, const BandFormat& format);

/// One sweep of the head.
struct Pass {
    /// The row of a nozzle that prints nothing.
    static constexpr int kIdle = -1;

    struct Nozzle {
        /// Of the image. Nothing is printed for a row that it does not have.
        int row = 0;
        /// The dots of the row that are this nozzle's, as set bits, where two passes share it; empty for all.
        ByteView share;
    };

    int feed = 0;   ///< before the sweep
    int column = 0; ///< the phase of the pipeline's interleave
    /// Neither this pass nor a later one prints an image row above this.
    int top_row = 0;
    /// From the head's first nozzle on.
    std::vector<Nozzle> nozzles;
};

/// Gives the passes of a page in turn, then nothing. The shares must live until the page is sent.
using PassSource = std::function<std::optional<Pass>()>;
/// For a head whose inks are not level: a plane's nozzle prints the image row that many rows above its own.
using Stagger = std::array<int, ink::kMaxInks>;

/// Keeps about one head's height of rows in memory: as dots or as amounts of ink, whichever takes less room. With the
/// head's `nozzles`, fewer passes are encoded at once where its rows are large.
void send_passes(gateway::PrintJob& job, gateway::StripReader& strips, const BandFormat& format,
                 const PassSource& next_pass, const Stagger& stagger = {}, int nozzles = 0);

} // namespace ov::escp
