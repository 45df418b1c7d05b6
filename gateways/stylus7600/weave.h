// Plans the passes in which a head with widely spaced nozzles fills a page.
//
// The rows between two nozzles are printed by passes of different vertical phase, and the columns of a row by passes
// of different horizontal phase. The last nozzles print only a share of their rows and leave the rest to the first
// nozzles of a later pass, which hides the seams.
#pragma once

#include "gateways/escp/page_encoders.h"

namespace ov::stylus7600 {

inline constexpr int kNozzlesPerInch = 180;

struct WeaveGeometry {
    /// `pitch` is 4 or 8, and `passes` 1, 2, 4 or 8.
    WeaveGeometry(int nozzles, int pitch, int passes);

    int pitch;   ///< rows from one nozzle to the next
    int passes;  ///< over each row
    int feather; ///< the nozzles at either end that share their rows
    int used;    ///< all nozzles but the feather at the lower end
    int step;    ///< rows from one pass to the next, on average

    /// The paper cannot go back, so at the top it creeps on from phase to phase. This is how far.
    int lead_in() const;
    /// The row under the last used nozzle in a pass, which may have a negative number.
    int row_of_pass(int pass) const;
};

/// Rows down the page.
struct WeaveExtent {
    int first_row = 0; ///< of the image
    int last_row = 0;
    int head_row = 0; ///< under the first nozzle at the start
    int page_bottom = 0;
    /// The last used nozzle stays this far above the image's end.
    int bottom_reserve = 0;
};

class Weave {
public:
    /// `row_bytes` are those of one plane in one pass.
    Weave(const WeaveGeometry& geometry, const WeaveExtent& extent, std::size_t row_bytes, int bits_per_dot);

    std::optional<escp::Pass> next_pass();

private:
    /// The two shares of a row, which make up the whole.
    struct FeatherRow {
        Bytes upper; ///< for a nozzle at the head's upper end
        Bytes lower;
    };

    void make_feather(std::size_t row_bytes, int bits_per_dot);
    int choose_head_row(int top_row) const;
    ByteView share_of(int nozzle, bool follows_a_pass) const;

    WeaveGeometry geometry_;
    WeaveExtent extent_;
    std::vector<FeatherRow> feather_;
    std::vector<int> passes_of_phase_;
    int pass_ = 0;
};

} // namespace ov::stylus7600
