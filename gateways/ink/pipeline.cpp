/*
 * Joins the stages that turn raster rows into packed dot rows: resampling, conversion to inks,
 * screening. The constructor fixes the geometry, and sizes and row numbers are then derived from
 * the stages it built. Three row counts are in play: raster rows, work rows after averaging, and
 * dot rows, with work_row_of() leading from the last to the second. screen_rows() walks the dot
 * rows and repeats the first two stages only when the work row changes.
 */
#include "gateways/ink/pipeline.h"

#include "gateways/ink/colour/separation.h"
#include "gateways/ink/errors.h"
#include "gateways/ink/resampler.h"
#include "gateways/ink/screen/screen.h"

#include <algorithm>
#include <numeric>

namespace ov::ink {

namespace {

/// Far beyond any paper, and small enough that no count of dots or rows overflows.
constexpr std::int64_t kMaxDots = 1 << 27;

// Multiplies in 64 bits before dividing, and rounds down for counts from 0 up: 5 rows at 720 per
// inch give 5 * 360 / 720 = 2 at 360.
std::int64_t scaled(std::int64_t count, int to, int from)
{
    return count * to / from;
}

DotMap map_dots(const Resampler& resampler, const DotLayout& layout)
{
    const RasterFormat& raster = resampler.raster();
    const std::int64_t across = scaled(raster.columns, layout.resolution.x, raster.resolution.x);
    const std::int64_t down = scaled(raster.rows, layout.resolution.y, raster.resolution.y);
    if (std::min(raster.columns, raster.rows) < 0 || std::max(across, down) > kMaxDots)
        throw UnsupportedRaster("Error: unsupported raster size.\n");

    const int pixels_per_inch = resampler.resolution().x;
    // Counted from the work columns, so that no image dot points past the end of an ink row: 1001
    // raster columns at 720 make 500 work columns, hence 1000 dots at 720, not 1001.
    const int whole = static_cast<int>(scaled(resampler.columns(), layout.resolution.x, pixels_per_inch));
    return {.leading_dots = layout.leading_dots,
            .image_dots = std::clamp(layout.image_dots.value_or(whole), 0, whole),
            .pixels_per_inch = pixels_per_inch,
            .dots_per_inch = layout.resolution.x};
}

} // namespace

InkPipeline::InkPipeline(const Resampler& resampler, Separation separation, const ScreenDesign& screen,
                         const DotLayout& layout)
    : resampler_(std::make_shared<Resampler>(resampler)),
      screen_(std::make_shared<Screen>(screen, map_dots(resampler, layout), layout.interleave)),
      print_rows_per_inch_(layout.resolution.y)
{
    // The screen reads one ink row for each of its planes, so the two numbers must agree.
    separation.inks.resize(screen.planes.size());
    separation_ = std::make_shared<Separation>(std::move(separation));
}

int InkPipeline::planes() const
{
    return screen_->planes();
}

int InkPipeline::bits_per_dot() const
{
    return screen_->bits_per_dot();
}

int InkPipeline::dots_per_row() const
{
    return screen_->dots_per_row();
}

int InkPipeline::dot_rows() const
{
    return static_cast<int>(scaled(resampler_->rows(), print_rows_per_inch_, resampler_->resolution().y));
}

std::size_t InkPipeline::plane_bytes() const
{
    return screen_->plane_bytes();
}

std::size_t InkPipeline::row_bytes() const
{
    return plane_offset(0, screen_->interleave());
}

int InkPipeline::work_row_of(int dot_row) const
{
    return static_cast<int>(scaled(dot_row, resampler_->resolution().y, print_rows_per_inch_));
}

RowRange InkPipeline::raster_rows_for(RowRange dot_rows) const
{
    const int first = work_row_of(dot_rows.first);
    // Taken from the last dot row itself, as the row after it may share its work row. With print
    // and raster both at 720, dot rows 3 to 6 need work rows 1 to 3, which are raster rows 2 to 7.
    const int count = dot_rows.count > 0 ? work_row_of(dot_rows.end() - 1) + 1 - first : 0;
    return {first * resampler_->rows_averaged(), count * resampler_->rows_averaged()};
}

int InkPipeline::band_alignment() const
{
    return print_rows_per_inch_ / std::gcd(print_rows_per_inch_, resampler_->resolution().y);
}

bool InkPipeline::inks_are_smaller_than_dots() const
{
    // Compares bytes per inch of paper, since a loaded row serves a whole work row but packed dots
    // are needed for each dot row.
    return screen_->loaded_row_bytes() * resampler_->resolution().y < row_bytes() * print_rows_per_inch_;
}

void InkPipeline::screen_rows(RowRange dot_rows, ByteView raster, ByteSpan out) const
{
    const std::size_t raster_row_bytes = resampler_->raster().row_bytes();
    if (raster.size() < raster_rows_for(dot_rows).count * raster_row_bytes || out.size() < dot_rows.count * row_bytes())
        throw std::invalid_argument("a buffer is too small for the rows to screen");

    const std::size_t work_row_bytes = resampler_->rows_averaged() * raster_row_bytes;
    Resampler::Row pixels;
    Separation::Row inks(*separation_, resampler_->columns());
    Screen::Row dots(*screen_);
    // No work row has the number -1, so the first dot row always loads one.
    for (int index = 0, loaded = -1; index < dot_rows.count; ++index) {
        const int work_row = work_row_of(dot_rows.first + index);
        if (work_row != loaded) {
            // `raster` begins at the band's first work row, not at the top of the page.
            resampler_->resample(raster.subspan((work_row - work_row_of(dot_rows.first)) * work_row_bytes), pixels);
            dots.load(inks.convert(pixels.samples, work_row));
            loaded = work_row;
        }
        // The number within the page, not the band, keeps the screen's pattern in step across
        // bands.
        dots.halftone_row(dot_rows.first + index, out.subspan(index * row_bytes(), row_bytes()));
    }
}

} // namespace ov::ink
