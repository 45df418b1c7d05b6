// The ink pipeline of one page: raster rows in, screened and packed dot rows out.
#pragma once

#include "gateways/ink/raster.h"
#include "platform/bytes.h"

#include <memory>
#include <optional>

namespace ov::ink {

class Resampler;
class Screen;
struct ScreenDesign;
struct Separation;

/// Where the image lies in a dot row, and how the row is dealt out to the passes of the head.
struct DotLayout {
    Resolution resolution;         ///< of the print
    int leading_dots = 0;          ///< left empty before the image's first dot
    std::optional<int> image_dots; ///< cuts the image on the right
    int interleave = 1;            ///< 1, 2, 4 or 8 phases; phase k holds the dots k, k + interleave, ...
};

/// Immutable, and cheap to copy. A dot row depends on its own number and its own raster rows alone, so any number of
/// threads may screen any bands in any order and get the same bytes.
class InkPipeline {
public:
    /// Each class of printers has a function that chooses the stages, as in stylus7600.h.
    InkPipeline(const Resampler& resampler, Separation separation, const ScreenDesign& screen, const DotLayout& layout);

    int planes() const;
    /// 1, or 2 for the codes 0 (no dot) to 3 (large). The first dot is in the highest bits of a byte.
    int bits_per_dot() const;
    /// The dots of a row, the leading ones included.
    int dots_per_row() const;
    /// The dot rows of the whole image. Raster rows that do not fill a last group for averaging are not used.
    int dot_rows() const;

    /// A dot row is phase after phase, each of them plane after plane, each of these `plane_bytes()` long.
    std::size_t plane_bytes() const;
    std::size_t plane_offset(int plane, int phase = 0) const { return (phase * planes() + plane) * plane_bytes(); }
    std::size_t row_bytes() const;

    /// The raster rows that these dot rows are made from.
    RowRange raster_rows_for(RowRange dot_rows) const;
    /// Bands that begin at multiples of this number of dot rows share no raster row.
    int band_alignment() const;

    /// `raster` holds the rows `raster_rows_for(dot_rows)` as they came. Every byte of `out`, which has room for
    /// `dot_rows.count * row_bytes()`, is written. Work space is made once a call: ask for some 16 rows or more.
    void screen_rows(RowRange dot_rows, ByteView raster, ByteSpan out) const;

    /// Whether rows take less room as an InkStrip than as dots, as they do at the finest resolutions.
    bool inks_are_smaller_than_dots() const;

private:
    friend class InkStrip;

    int work_row_of(int dot_row) const;

    std::shared_ptr<const Resampler> resampler_;
    std::shared_ptr<const Separation> separation_;
    std::shared_ptr<const Screen> screen_;
    int print_rows_per_inch_;
};

} // namespace ov::ink
