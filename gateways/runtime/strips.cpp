/*
 * Prepares a page for screening and cuts it into strips. The header is first reduced to a visible
 * format, from which the caller builds a pipeline; StripReader then reads the raster for one strip
 * after another, and DotStrip screens it into dots. Reading must stay in order because the input
 * is a stream, but a strip holds its own rows and can be screened on another thread.
 */
#include "gateways/runtime/strips.h"

#include "platform/paths.h"

#include <algorithm>

namespace ov::gateway {
namespace {

constexpr std::size_t kStripBytes = 512 << 10; // stays in a processor's own cache
constexpr std::size_t kFewestStripRows = 16;
constexpr std::size_t kMostStripRows = 64;
constexpr std::size_t kBytesUnderWay = 24 << 20;

int choose_strip_rows(const ink::InkPipeline& pipeline)
{
    const std::size_t fitting = kStripBytes / std::max<std::size_t>(pipeline.row_bytes(), 1);
    // Rows of 20000 bytes fit 26 times; with an alignment of 8 that becomes 32. Rounding up comes
    // last, so the alignment holds even where it passes the most rows.
    const int rows = static_cast<int>(std::clamp(fitting, kFewestStripRows, kMostStripRows));
    const int alignment = pipeline.band_alignment();
    return (rows + alignment - 1) / alignment * alignment;
}

} // namespace

ink::InkOptions ink_options_of(const JobOptions& options)
{
    // The warning is written by length, since a string_view need not end in a zero.
    return {.limit_percent = options.ink_limit_percent,
            .linear = options.linear,
            .profile = options.profile,
            .gray_profile = options.second_profile,
            .printer_folder = GetPrinterFolder(options.printer),
            .warn = [](std::string_view message) { std::fwrite(message.data(), 1, message.size(), stderr); }};
}

ink::RasterFormat visible_raster(const GatewayRasterHeader& header, Inches printable)
{
    // Some page encoders print on into the bottom margin.
    constexpr double kAllowanceIn = 2;
    const auto visible = [&](int pixels, float inches, int resolution) {
        // At 360 dpi, 8 printable inches allow (8 + 2) * 360 = 3600 pixels: 5000 are cut to 3600,
        // 3000 stay. A negative size counts as 0.
        return to_int(std::min<double>(pixels, (std::max(inches, 0.0f) + kAllowanceIn) * resolution));
    };
    return {.columns = visible(header.columns, printable.width, header.x_resolution),
            .rows = visible(header.rows, printable.length, header.y_resolution),
            .samples = header.samples_per_pixel,
            .bytes_per_sample = header.bytes_per_sample,
            .resolution = {header.x_resolution, header.y_resolution}};
}

DotStrip::DotStrip(const ink::InkPipeline& pipeline, ink::RowRange rows, ByteView raster)
    : pipeline_(pipeline), rows_(rows), row_bytes_(pipeline.row_bytes()), dots_(rows.count, row_bytes_)
{
    // The buffer starts uncleared, so the pipeline has to fill every byte of it.
    pipeline.screen_rows(rows, raster, dots_.bytes());
}

void DotStrip::get_dots(int y, int plane, int phase, ByteSpan out) const
{
    // The size of `out` sets how much is copied.
    std::copy_n(row(y).begin() + pipeline_.plane_offset(plane, phase), out.size(), out.begin());
}

StripReader::StripReader(RasterInput& input, const ink::RasterFormat& format, const ink::InkPipeline& pipeline,
                         int dot_rows)
    : input_(input), raster_row_bytes_(format.row_bytes()), pipeline_(pipeline),
      dot_rows_(std::min(dot_rows, pipeline.dot_rows())), strip_rows_(choose_strip_rows(pipeline))
{
}

std::size_t StripReader::window() const
{
    const auto raster_rows = static_cast<std::size_t>(pipeline_.raster_rows_for({0, strip_rows_}).count);
    const std::size_t strip_bytes = strip_rows_ * pipeline_.row_bytes() + raster_rows * raster_row_bytes_;
    // Strips of 1 MiB would allow 24, which 8 threads limit to 10; strips of 16 MiB allow 1,
    // raised to 2 so that work can overlap.
    return std::clamp<std::size_t>(kBytesUnderWay / std::max<std::size_t>(strip_bytes, 1), 2, thread_count() + 2);
}

StripReader::Source StripReader::read()
{
    // The last strip takes what is left: 100 rows in strips of 32 end with one of 4. Callers test
    // at_end() first.
    const ink::RowRange rows{next_row_, std::min(strip_rows_, dot_rows_ - next_row_)};
    next_row_ = rows.end();
    const int raster_rows = pipeline_.raster_rows_for(rows).count;
    RowBuffer raster(raster_rows, raster_row_bytes_);
    input_.get_scanlines(raster_rows, raster.bytes());
    return {rows, std::move(raster)};
}

} // namespace ov::gateway
