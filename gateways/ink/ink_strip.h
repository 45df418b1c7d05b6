// Dot rows that are kept as amounts of ink, and screened piece by piece when they are needed.
#pragma once

#include "gateways/ink/pipeline.h"
#include "gateways/ink/screen/screen.h"

namespace ov::ink {

class InkStrip {
public:
    /// `raster` is as for InkPipeline::screen_rows. The pipeline must outlive the strip.
    InkStrip(const InkPipeline& pipeline, RowRange dot_rows, ByteView raster);

    RowRange rows() const { return rows_; }
    /// Writes the `plane_bytes()` that `screen_rows` gives for that plane and phase of one of the strip's dot rows.
    void get_dots(int dot_row, int plane, int phase, ByteSpan out) const;

private:
    const InkPipeline& pipeline_;
    RowRange rows_;
    int first_work_row_;
    std::vector<Screen::Row> work_rows_;
};

} // namespace ov::ink
