/*
 * Prints one page: reads the raster from standard input, places it, sends the page setup and then
 * the image, and ends with a reset. The image takes one of two ways. If the printer weaves, rows
 * go out one after another; if the gateway weaves, a Weave plans passes over an extent of rows
 * worked out from the page frame. Placement is in pixels of the working resolution, while rows and
 * dots are in the quality's resolution, so values are scaled between the two.
 */
#include "gateways/stylus7600/page.h"

#include "formats/text.h"
#include "gateways/stylus7600/page_setup.h"

namespace ov::stylus7600 {
namespace {

using escp::kWorkingResolution;

constexpr std::size_t kFillerBytes = 16384;
constexpr std::uint8_t kFiller = 0x11;
// About 1.18, handed to the ink pipeline as its screen factor; 1 stands for no thinning.
constexpr float kThinnedScreen = 20.0f / 17;

// An integer quotient, so the quality's resolution has to be a multiple of the working one.
int dots_per_pixel(const JobSettings& settings)
{
    return settings.quality.resolution.x / kWorkingResolution;
}

int rows_per_pixel(const JobSettings& settings)
{
    return settings.quality.resolution.y / kWorkingResolution;
}

int printable_rows(const JobSettings& settings)
{
    return gateway::whole_dots(settings.printable.length, settings.quality.resolution.y);
}

// When the gateway weaves, the family alone decides and the quality's thinned flag is ignored:
// desktop families are not thinned, the others are. When the printer weaves, the flag counts, and
// only with photo black.
float screen_factor(const JobSettings& settings)
{
    const bool thinned = settings.woven()
                             ? !settings.family().always_woven
                             : settings.quality.thinned && settings.inks.set.kind == ink::Stylus7600Inks::Kind::Photo;
    return thinned ? kThinnedScreen : 1;
}

/// Sheets, and the SureColor roll, begin above the paper: there the head creeps in before the page's first row.
bool head_starts_above_paper(const JobSettings& settings)
{
    // Without this, sheets on printers that can weave for themselves would take the early start as
    // well.
    if (!settings.family().always_woven)
        return false;
    return settings.options.sheet || settings.family().page_rule == PageRule::SureColor;
}

/// The image as the page encoders take it.
struct PlacedImage {
    // Held by reference, so the input must outlive the image; send_page declares it first.
    gateway::RasterInput& input;
    gateway::Placement placement;
    ink::RasterFormat raster;
    ink::InkPipeline pipeline;
    escp::BandFormat band_format;

    // Reads on from the shared input, so the rows can be taken only once.
    gateway::StripReader strips(int dot_rows) const { return {input, raster, pipeline, dot_rows}; }
};

PlacedImage get_image(gateway::RasterInput& input, const JobSettings& settings)
{
    const ink::Resolution resolution = settings.quality.resolution;
    // With the printer weaving, each row is laid down whole, which counts as a single pass.
    const int passes = settings.woven() ? settings.quality.passes : 1;
    const gateway::Placement placement = place_on_page(settings, input.header());
    // The head may have to start left of the image. The leading dots make up the difference, so
    // the pipeline and the band format below must use the same start.
    const escp::HeadStart start = escp::align_head_start(placement.x * dots_per_pixel(settings), resolution.x);
    const ink::RasterFormat raster = gateway::visible_raster(input.header(), settings.printable);
    const ink::InkPipeline pipeline = make_pipeline(settings, raster,
                                                    {.resolution = resolution,
                                                     .leading_dots = start.leading_dots,
                                                     .image_dots = placement.columns * dots_per_pixel(settings),
                                                     .interleave = passes});
    escp::BandFormat format = escp::band_format_of(pipeline, start.position);
    // Each pass carries only its share of the dots in a row: at 1440 to the inch and 4 passes that
    // is 360, and this share is what is held against the lowest rate.
    format.spread = resolution.x / passes < escp::kLowestDotRate;
    format.carriage_return = settings.family().carriage_return;
    return {input, placement, raster, pipeline, format};
}

void send_image_single_row(gateway::PrintJob& job, const JobSettings& settings, const PlacedImage& image)
{
    const int first_row = image.placement.y * rows_per_pixel(settings);
    escp::set_vertical_position(job, first_row);
    // Only the rows from the image's top to the end of the printable length are asked for.
    gateway::StripReader strips = image.strips(printable_rows(settings) - first_row);
    escp::send_single_rows(job, strips, image.band_format);
}

void send_image(gateway::PrintJob& job, const JobSettings& settings, const PlacedImage& image)
{
    const WeaveExtent extent = weave_extent(settings, image.placement);
    Weave weave(weave_geometry(settings), extent, image.band_format.row_bytes, image.band_format.bits_per_dot);
    // Both ends of the extent are inclusive, hence the added 1.
    gateway::StripReader strips = image.strips(extent.last_row + 1 - extent.first_row);
    escp::send_passes(job, strips, image.band_format, [&] { return weave.next_pass(); });
}

} // namespace

// The header is read and the whole layout made before the first byte goes out, so a failure there
// leaves the printer without a half-sent page. The filler, where a family wants it, must precede
// the setup commands.
void send_page(gateway::PrintJob& job, const JobSettings& settings)
{
    gateway::RasterInput input(kStandardInput, job.cancel().wait());
    const PlacedImage image = get_image(input, settings);
    if (settings.family().filler)
        job.write_port(Bytes(kFillerBytes, kFiller));
    escp::send_page_setup(job, make_page_setup(settings, image.placement));
    if (settings.woven())
        send_image(job, settings, image);
    else
        send_image_single_row(job, settings, image);
    // A clipped image leaves rows that no strip asked for; they are taken off the input before the
    // job ends.
    input.drain();
    escp::Reset(job, settings.family().job_end);
}

gateway::Placement place_on_page(const JobSettings& settings, const GatewayRasterHeader& header)
{
    const MarginSet& sheet = settings.model.margins[kSheet];
    const bool centred = settings.options.centre_margins && settings.options.sheet;
    // The offset is the difference between the sheet's two margins: 198 - 42 = 156 for kMarginsM6,
    // and 0 where both are equal.
    return gateway::place_image(header, settings.printable, kWorkingResolution, centred ? sheet.bottom - sheet.top : 0);
}

ink::InkPipeline make_pipeline(const JobSettings& settings, const ink::RasterFormat& raster,
                               const ink::DotLayout& layout)
{
    ink::Stylus7600Inks inks{.mode = settings.inks.set.mode,
                             .kind = settings.inks.set.kind,
                             .planes = settings.woven() ? settings.family().woven_planes : settings.family().planes,
                             .seven_inks = settings.inks.seven_inks,
                             .variable_dots = settings.quality.variable_dots,
                             .screen_factor = screen_factor(settings),
                             .shaped_hues = settings.family().shaped_hues};
    // Calibration is looked up by medium and quality name, so a quality without a name goes
    // without. Trimming turns " 720" into "720".
    if (settings.model.calibrated && !settings.quality.name.empty())
        inks.calibration = {.medium = settings.options.media.paper_setting,
                            .quality = std::string(trim(settings.quality.name)),
                            .expected = false};
    return ink::make_stylus7600_pipeline(raster, layout, inks, gateway::ink_options_of(settings.options));
}

WeaveGeometry weave_geometry(const JobSettings& settings)
{
    // The second value is the number of output rows from one nozzle to the next.
    return {settings.family().nozzles, settings.quality.resolution.y / kNozzlesPerInch, settings.quality.passes};
}

// Rows count from 0 at the top of the page, and the last row and the page bottom are inclusive.
WeaveExtent weave_extent(const JobSettings& settings, const gateway::Placement& image)
{
    const WeaveGeometry geometry = weave_geometry(settings);
    const PageFrame frame = page_frame(settings);
    const int top_feed = frame.top_feed * rows_per_pixel(settings);
    const int shift = gateway::nearest_dots(frame.image_shift, rows_per_pixel(settings));

    WeaveExtent extent{.first_row = image.y * rows_per_pixel(settings) + shift,
                       .page_bottom = printable_rows(settings) - 1};
    if (head_starts_above_paper(settings)) {
        // The head starts before the paper, and does its creeping there.
        extent.head_row = -(settings.quality.resolution.y + top_feed);
        if (settings.borderless)
            extent.bottom_reserve = geometry.feather * geometry.pitch;
    } else {
        // The head cannot start above the paper here, so the page is moved down to make room for
        // the weave's first passes. First row and bottom move by the same amount, which keeps the
        // number of printable rows.
        const int lead_in = std::max(geometry.lead_in(), top_feed);
        extent.first_row += lead_in;
        extent.page_bottom += lead_in;
    }
    // Must follow the shifts above. An image of 100 rows from row 100 ends at 199, or at the page
    // bottom if that comes sooner.
    extent.last_row = std::min(extent.first_row + image.rows * rows_per_pixel(settings) - 1, extent.page_bottom);
    return extent;
}

} // namespace ov::stylus7600
