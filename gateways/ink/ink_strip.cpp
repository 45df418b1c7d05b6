/*
 * Resamples and separates a strip's raster once, in the constructor, and keeps the loaded screen
 * rows; `get_dots` then halftones a single plane and phase from them on demand. The raster is not
 * needed after construction, but the pipeline is.
 */
#include "gateways/ink/ink_strip.h"

#include "gateways/ink/colour/separation.h"
#include "gateways/ink/resampler.h"

namespace ov::ink {

InkStrip::InkStrip(const InkPipeline& pipeline, RowRange dot_rows, ByteView raster)
    : pipeline_(pipeline), rows_(dot_rows), first_work_row_(pipeline.work_row_of(dot_rows.first))
{
    const Resampler& resampler = *pipeline.resampler_;
    const std::size_t work_row_bytes = resampler.rows_averaged() * resampler.raster().row_bytes();
    // One work row averages several raster rows: with two averaged, ten raster rows make five work
    // rows.
    const int count = pipeline.raster_rows_for(dot_rows).count / resampler.rows_averaged();
    Resampler::Row pixels;
    Separation::Row inks(*pipeline.separation_, resampler.columns());
    for (int index = 0; index < count; ++index) {
        resampler.resample(raster.subspan(index * work_row_bytes, work_row_bytes), pixels);
        // Separation gets the work row's number within the whole image, not its index in the
        // strip.
        work_rows_.emplace_back(*pipeline.screen_).load(inks.convert(pixels.samples, first_work_row_ + index));
    }
}

void InkStrip::get_dots(int dot_row, int plane, int phase, ByteSpan out) const
{
    // `dot_row` counts from the top of the image too and must belong to the strip, as the index is
    // not checked.
    work_rows_[pipeline_.work_row_of(dot_row) - first_work_row_].halftone_plane(dot_row, plane, phase, out);
}

} // namespace ov::ink
