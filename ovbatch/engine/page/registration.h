// The registration marks and the job's barcode, and with them the one origin from which a cut is measured. The print
// draws them and the cut request states them, so that the cutter cuts where the page was printed.
#pragma once

#include "formats/job_description.h"
#include "ovbatch/engine/geometry.h"

#include <string_view>

namespace ov::engine {

/// Four corner marks, each two arms 13 mm long and 1 mm thick, their outer corners 10 mm in from the edges of the
/// sheet, or at the edge of the printable area where the printer's margins are wider. The origin of the cut is the
/// outer corner of the top left mark; x runs across the sheet and y down it.
struct Registration {
    /// Dots of the printable area.
    int origin_x = 0;
    int origin_y = 0;
    /// Between the outer corners of the left and right marks, and of the top and bottom ones.
    int across = 0;
    int along = 0;
    /// Of the origin from the sheet's left and top edges.
    float origin_x_in = 0;
    float origin_y_in = 0;
    std::vector<Area> marks;
};

Registration registration_marks(Size printable, const JobPageMargins& margins, int dpi);

/// The bars of a Code 39 barcode of `text` (start and stop characters added), bottom left at `left`, `bottom`.
/// Throws std::invalid_argument for a character that Code 39 cannot show.
std::vector<Area> code39_bars(std::string_view text, int left, int bottom, int height, int narrow);

/// "D" and the job number in eight digits, in the bottom margin to the left of the bottom right mark. Nothing when
/// the sheet is too narrow for it.
std::vector<Area> job_barcode(const Registration& registration, int job_number, int dpi);

} // namespace ov::engine
