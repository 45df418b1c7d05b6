// The raster commands of one band: the rows that the head prints in one sweep, ink after ink.
#pragma once

#include "gateways/ink/inks.h"
#include "gateways/runtime/print_job.h"

namespace ov::escp {

/// The head starts at positions of a coarse grid; what is left of an image's offset becomes empty dots in its rows.
struct HeadStart {
    int position = 0;
    int leading_dots = 0;
};
HeadStart align_head_start(int x_dots, int dots_per_inch);

/// A raster command holds no fewer dots per inch than this.
inline constexpr int kLowestDotRate = 360;

struct BandFormat {
    int planes = 0;
    int bits_per_dot = 0;
    std::size_t row_bytes = 0; ///< of one plane
    int x_dots = 0;            ///< the head's start
    int units_per_dot = 1;     ///< of the horizontal position command
    /// For a pass at half of `kLowestDotRate`: each dot is sent with an empty one beside it.
    bool spread = false;
    /// A spread band starts at its own column, with each dot first in its pair. Otherwise the head starts within the
    /// first few columns, and the dots of later columns take the second place.
    bool spread_from_column = false;
    bool carriage_return = false; ///< after each plane
};

/// Gives the rows of one plane, one after the other; they must stay valid until the next call.
using PlaneRows = std::function<ByteView(int plane)>;

/// Appends a band whose first dots stand `column` dots right of the head's start. Planes without a dot are left out.
void append_band(Bytes& out, const BandFormat& format, int column, const PlaneRows& rows_of);

/// Writes whole bands, unless the job has been cancelled.
void send_band(gateway::PrintJob& job, ByteView bands);

} // namespace ov::escp
