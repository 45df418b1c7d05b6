// Plans the passes in which the head of a Stylus Pro 10000-class printer fills a page.
//
// Neighbouring nozzles stand several rows apart, so each pass prints one row in that many, of one row class, and one
// column in `passes`. The classes follow a fixed sequence, and the first nozzles of a pass share their rows, dot by
// dot, with the last nozzles of an earlier one of the same class, which hides the seams.
#pragma once

#include "gateways/escp/page_encoders.h"

namespace ov::stylus10000 {

struct HeadGeometry {
    int nozzles = 0;
    int pitch_dpi = 0;
    bool staggered = false; ///< some inks' nozzles stand above the others
};

struct WeaveGeometry {
    WeaveGeometry(const HeadGeometry& head, ink::Resolution print, int passes, bool photo_inks);

    int nozzles;
    int spacing; ///< rows from one nozzle to the next
    int passes;
    int idle;    ///< nozzles at the lower end that only share rows
    int working; ///< nozzles that print rows of their own

    std::span<const int> classes() const;
    /// How far the paper creeps at the top while the classes come round once.
    int lead(int rows_per_inch) const;
};

/// Rows of the print, from where the head starts.
struct WeaveExtent {
    int first_row = 0;   ///< of the image
    int last_row = 0;    ///< the last one that is printed
    int page_bottom = 0; ///< the head does not reach beyond it
};

class Weave {
public:
    Weave(const WeaveGeometry& geometry, const WeaveExtent& extent, std::size_t row_bytes, int bits_per_dot);

    /// Nothing once the image is done.
    std::optional<escp::Pass> next_pass();

private:
    int pass_bottom(int pass) const;
    ByteView share(int row, bool odd) const;

    WeaveGeometry geometry_;
    WeaveExtent extent_;
    /// The dots of a pass row whose number in the row is even, and those whose number is odd.
    Bytes even_dots_;
    Bytes odd_dots_;
    std::vector<int> column_of_class_;
    std::vector<int> passes_of_class_;
    int pass_ = 0;
    int head_row_ = 0;
};

} // namespace ov::stylus10000
