/*
 * Turns one raster into one printed page. The raster is placed and its ink pipeline built first;
 * only then is the port opened, and the page commands, the rows and the reset follow in that
 * order. A model that weaves itself gets plain single rows, while for the others a Weave decides
 * which nozzle prints which row in each pass. The page commands and the weave are worked out
 * separately from the same JobSettings, and both count the weave's lead rows, so a change to one
 * must be matched in the other.
 */
#include "gateways/legacy/stylus10000/page.h"

#include "gateways/escp/band.h"
#include "gateways/ink/errors.h"

#include <algorithm>
#include <fmt/core.h>

namespace ov::stylus10000 {
namespace {

using escp::kWorkingResolution;

/// The raster command counts its rows and dots per inch in 1/14400 of an inch.
constexpr int kRasterBase = 14400;

// Where the head starts and where the page's printing ends, in 1/360 inch from the paper's top and bottom edges.
constexpr int kSheetTop = 42;
constexpr int kSheetBottom = 198;
constexpr int kRollTop = 82;
constexpr int kRollBottom = 200;
// Model number 0 takes this top for sheets and roll alike; its bottom values are those of the
// other models.
constexpr int k1270Top = 3;
/// With -D, the older build ends the page this far below the picture, and counts from this far above its top.
constexpr int kOlderRowsBelowImage = 240;
// Counted in print rows, whereas the 240 above are pixels of 1/360 inch, so make_page_setup
// converts the two separately.
constexpr int kOlderRowsAboveImage = 44;
constexpr std::uint8_t kWeaveOff = 0;

// The limits bound the divisor, not the resolution. 180 per inch gives 14400 / 180 = 80; with a
// largest divisor of 40 it becomes 40, which tells the printer 360 per inch.
int raster_divisor(int per_inch, int smallest, int largest)
{
    return std::clamp(kRasterBase / per_inch, smallest, largest);
}

int rows_per_inch(const JobSettings& settings)
{
    return settings.quality.resolution.y;
}

int printable_rows(const JobSettings& settings)
{
    return gateway::whole_dots(settings.printable.length, rows_per_inch(settings));
}

WeaveGeometry weave_geometry(const JobSettings& settings)
{
    return {head_of(settings.model), settings.quality.resolution, settings.quality.passes,
            settings.ink_set == InkSet::Photo};
}

/// The rows that the paper creeps before the page's first row, while the weave's row classes come round.
int lead_rows(const JobSettings& settings)
{
    // Zero leaves the top margin of make_page_setup as it is for a printer that weaves itself.
    return settings.model.weaves_itself() ? 0 : weave_geometry(settings).lead(rows_per_inch(settings));
}

/// The image as the page encoders take it.
struct PlacedImage {
    gateway::Placement placement;
    ink::RasterFormat raster;
    ink::InkPipeline pipeline;
    escp::BandFormat band_format;
    int passes = 1;
};

// Both directions must be equal as well as listed, because the later steps scale from one working
// resolution.
void check_resolution(const GatewayRasterHeader& header)
{
    const bool listed =
        std::ranges::find(escp::kRasterResolutions, header.x_resolution) != std::end(escp::kRasterResolutions);
    if (!listed || header.x_resolution != header.y_resolution)
        throw ink::UnsupportedRaster(fmt::format("Error: a raster of {} by {} pixels per inch cannot be printed.\n",
                                                 header.x_resolution, header.y_resolution));
}

// Needs only the raster's header, so a refusal comes before any row is read or any byte is sent.
PlacedImage get_image(const gateway::RasterInput& input, const JobSettings& settings)
{
    check_resolution(input.header());
    const ink::Resolution resolution = settings.quality.resolution;
    const int passes = settings.model.weaves_itself() ? 1 : settings.quality.passes;
    const gateway::Placement placement = place_on_page(settings, input.header());
    // The start is split into a head position and leading dots. The pipeline takes the dots and
    // the band format the position, so both must come from this one call or the picture shifts
    // sideways.
    const escp::HeadStart start = escp::align_head_start(placement.x * settings.dots_per_pixel(), resolution.x);
    const ink::RasterFormat raster = gateway::visible_raster(input.header(), settings.printable);
    ink::InkPipeline pipeline = make_pipeline(settings, raster,
                                              {.resolution = resolution,
                                               .leading_dots = start.leading_dots,
                                               .image_dots = placement.columns * settings.dots_per_pixel(),
                                               .interleave = passes});
    escp::BandFormat format = escp::band_format_of(pipeline, start.position);
    // An integer division: a unit of 1440 at 720 dots per inch makes each dot 2 units wide.
    format.units_per_dot = settings.position_unit / resolution.x;
    // True where one pass carries 180 dots per inch, as 720 in 4 passes does. The band's divisor
    // stops at 40 in make_page_setup, which is 360 per inch, so such a pass has only half the dots
    // of the band's columns.
    format.spread = !settings.model.weaves_itself() && resolution.x / passes == kWorkingResolution / 2;
    format.spread_from_column = true;
    format.carriage_return = true;
    return {placement, raster, std::move(pipeline), format, passes};
}

// The placement counts pixels and the pipeline print rows, so the first is scaled up before the
// smaller is taken.
int image_rows(const JobSettings& settings, const PlacedImage& image)
{
    return std::min(image.placement.rows * settings.rows_per_pixel(), image.pipeline.dot_rows());
}

// Rows go out in order from the image's top. No lead is added, since the paper does not creep for
// a weave here.
void send_image_single_row(gateway::PrintJob& job, const JobSettings& settings, gateway::RasterInput& input,
                           const PlacedImage& image)
{
    const int first_row = image.placement.y * settings.rows_per_pixel();
    const int end = std::min(first_row + image_rows(settings, image), printable_rows(settings));
    escp::set_vertical_position(job, first_row);
    // An image that starts below the printable area gives a negative difference, which becomes
    // zero rows.
    gateway::StripReader strips(input, image.raster, image.pipeline, std::max(end - first_row, 0));
    escp::send_single_rows(job, strips, image.band_format);
}

// Rows are counted from the start of the lead, not from the top of the printable area, so the lead
// is added to the image's first row and to the page's bottom alike.
void send_image(gateway::PrintJob& job, const JobSettings& settings, gateway::RasterInput& input,
                const PlacedImage& image)
{
    const WeaveGeometry geometry = weave_geometry(settings);
    const int lead = geometry.lead(rows_per_inch(settings));
    // The page's bottom is inclusive: 3600 printable rows and a lead of 80 make it row 3679.
    WeaveExtent extent{.first_row = image.placement.y * settings.rows_per_pixel() + lead,
                       .page_bottom = printable_rows(settings) + lead - 1};
    const int last_image_row = std::min(extent.first_row + image_rows(settings, image) - 1, extent.page_bottom);
    // The inks whose nozzles stand higher print the image's last rows from rows below it.
    const escp::Stagger stagger = stagger_of(settings.model, geometry.spacing);
    // Only the weave runs on by the largest stagger; the strip reader below still stops at the
    // image's own last row.
    extent.last_row = last_image_row + *std::max_element(stagger.begin(), stagger.end());
    Weave weave(geometry, extent, image.band_format.row_bytes, image.band_format.bits_per_dot);
    gateway::StripReader strips(input, image.raster, image.pipeline,
                                std::max(last_image_row + 1 - extent.first_row, 0));
    // The closure advances the weave's state, and the empty result of next_pass marks the end.
    escp::send_passes(
        job, strips, image.band_format, [&] { return weave.next_pass(); }, stagger, geometry.nozzles);
}

// The code depends on the head as well as on the resolution, so the tests run from the wide models
// to those woven here, and last to the one that weaves itself.
std::uint8_t dot_size(const JobSettings& settings)
{
    const auto [across, down] = settings.quality.resolution;
    if (settings.model.wide()) {
        // At 360 dots across, the ink set matters only with 720 rows down: photo inks take 0x11,
        // the others 0x10.
        if (across == 360)
            return down == 720 ? (settings.ink_set == InkSet::Photo ? 0x11 : 0x10) : 0x03;
        return across == 720 && down == 360 ? 0x11 : 0x10;
    }
    // Models 0 and 3 come here, and the dots across alone decide.
    if (!settings.model.weaves_itself())
        return across == 360 ? 0x01 : across == 720 ? 0x11 : 0x10;
    if (settings.quality.variable_dots)
        return 0x10;
    return across == 720 && down == 360 ? 0x03 : 0x01;
}

/// The page's own unit, in which it counts its length, its feeds and its margins.
struct PageUnit {
    int per_inch = 0;
    int divisor = 0;
};

// Vertical distances of the page commands are given in this unit, which follows the print rows but
// stays within 120 to 720 per inch. With a position unit of 1440, 720 rows per inch give a divisor
// of 2.
PageUnit page_unit(const JobSettings& settings)
{
    // Both builds count in print rows. Rasters of any resolution are brought to 360 pixels per inch, so the older
    // build's rule, which counts in rows of the raster times the rows per pixel, comes to the same.
    const int base = settings.position_unit;
    const int per_inch = std::clamp(rows_per_inch(settings), 120, 720);
    return {per_inch, base / per_inch};
}

// Rounds to the nearest unit for lengths of zero or more. A caller that has already multiplied by
// the resolution passes 1, so that the value is rounded only once.
int inches_to_units(double inches, int per_inch)
{
    return static_cast<int>(per_inch * inches + 0.5);
}

} // namespace

void send_page(gateway::PrintJob& job, const JobSettings& settings, gateway::RasterInput& input,
               const std::function<void()>& open_port)
{
    // Has to stay ahead of open_port, since this is the step that throws for a raster that cannot
    // be printed.
    const PlacedImage image = get_image(input, settings);
    open_port();
    escp::send_page_setup(job, make_page_setup(settings, image.placement));
    if (settings.model.weaves_itself())
        send_image_single_row(job, settings, input, image);
    else
        send_image(job, settings, input, image);
    // Rows clipped off by the printable area were not asked of the strip reader, so input may
    // still be waiting here.
    input.drain();
    escp::Reset(job, escp::JobEnd::LoadDefaults);
}

gateway::Placement place_on_page(const JobSettings& settings, const GatewayRasterHeader& header)
{
    int shift_down = 0;
    if (!settings.older() && settings.options.centre_margins && settings.options.sheet) {
        const gateway::Margins sheet = margin_set(true);
        // A sheet's bottom margin is wider than its top one, so the picture moves down by the
        // difference: 0.5444 less 0.2278 inch is about 114 pixels of 1/360 inch.
        shift_down = static_cast<int>((sheet.bottom - sheet.top) * kWorkingResolution);
    }
    return gateway::place_image(header, settings.printable, kWorkingResolution, shift_down);
}

ink::InkPipeline make_pipeline(const JobSettings& settings, const ink::RasterFormat& raster,
                               const ink::DotLayout& layout)
{
    return ink::make_stylus10000_pipeline(raster, layout, settings.inks(), gateway::ink_options_of(settings.options));
}

// The pitch must divide the print rows per inch, as the weave's spacing is their quotient: 720
// rows over 180 give 4, and over 120 give 6.
HeadGeometry head_of(const Model& model)
{
    if (model.wide())
        return {180, 180, true};
    return model.weaves_itself() ? HeadGeometry{96, 180} : HeadGeometry{48, 120};
}

// The offset is in print rows and grows with the spacing. At spacing 4, model 2 shifts the three
// inks by 4 rows and model 4 by 2.
escp::Stagger stagger_of(const Model& model, int spacing)
{
    if (!model.wide())
        return {};
    // Cyan, yellow and light magenta stand above the other inks.
    const int rows = model.number == 2 ? spacing : spacing / 2;
    return {rows, 0, rows, 0, 0, rows};
}

escp::RemoteCommands build_remote_commands(const JobSettings& settings)
{
    // No black-ink command: these printers hold one black, and an unknown code could start an ink changeover.
    const escp::StylusOptions& options = settings.options;
    const escp::MediaSettings& media = options.media;
    const escp::PaperPath path = escp::sheet_or_roll(options);
    // Unlike model 2, this model gets a fixed paper setting and the same second AC value whether
    // or not the page is trimmed.
    if (settings.model.number == 4) {
        constexpr int kPaperSetting = 0x58;
        return {
            {"SN", {0, 0x01, media.value_b}},
            {"PP", {0, path.way, path.slot}},
            {"SN", {0, 0x05, media.value_a}},
            {"AC", {0, options.auto_cut && !options.sheet}},
            {"AC", {0, 0x40}},
            {"SN", {0, 0x04, kPaperSetting}},
            {"PH", {0, escp::paper_thickness(media)}},
        };
    }
    // Models 0, 1 and 3 leave here, so the rest is for model 2 alone.
    if (settings.model.number != 2)
        return escp::desktop_commands();
    if (!settings.older())
        return escp::large_format_commands(options, path, std::nullopt);
    return {
        {"SN", {0, 0x01, media.value_b}},
        {"PP", {0, path.way, path.slot}},
        {"SN", {0, 0x05, media.value_a}},
        {"AC", {0, options.auto_cut && !options.sheet}},
        {"AC", {0, options.trim_to_image ? 0x41 : 0x40}},
        {"SN", {0, 0x04, media.feed()}},
        {"PH", {0, escp::paper_thickness(media)}},
    };
}

// The older build derives the page from the printable size plus allowances, the newer one from the
// paper. Widths and lengths are in units of c per inch, while the top and bottom constants are
// converted from 1/360 inch at the end.
escp::PageSetup make_page_setup(const JobSettings& settings, const gateway::Placement& image)
{
    const auto [dots_per_inch, rows_per_inch] = settings.quality.resolution;
    const escp::StylusOptions& options = settings.options;
    const PageUnit unit = page_unit(settings);
    const int c = unit.per_inch;
    const int image_top = image.y * settings.rows_per_pixel();
    int length = 0;
    int width = 0;
    const bool is_1270 = settings.model.number == 0;
    int top = is_1270 ? k1270Top : kSheetTop;
    int bottom = kSheetBottom;
    if (settings.older()) {
        constexpr double kLengthAllowanceIn = 2.0 / 3;
        constexpr double kWidthAllowanceIn = 0.23333333;
        length = inches_to_units(c * (settings.printable.length + kLengthAllowanceIn), 1);
        width = inches_to_units(c * (settings.printable.width + kWidthAllowanceIn), 1);
        // Trimming can only shorten the page. With 720 units and rows per inch, an image of 3600
        // pixels at the top gives 44 + 7680 = 7724 units.
        if (options.trim_to_image)
            length = std::min(
                length, static_cast<int>(c * (image_top + kOlderRowsAboveImage) / rows_per_inch +
                                         c * (image.rows + double{kOlderRowsBelowImage}) / kWorkingResolution + 0.5));
    } else {
        constexpr double kRollAllowanceIn = 0.40833333;
        length = inches_to_units(settings.paper.length, c);
        width = inches_to_units(settings.paper.width, c);
        // Only the roll is trimmed to the image in this build; a sheet keeps its full length.
        if (!options.sheet) {
            top = is_1270 ? k1270Top : kRollTop;
            bottom = kRollBottom;
            length -= inches_to_units(kRollAllowanceIn, c);
            if (options.trim_to_image) {
                const double roll_top = margin_set(false).top;
                const double roll_bottom = margin_set(false).bottom;
                // By the roll margins in kMargins, 0.7 and 0.5917 inch, an image of 3600 pixels at
                // the top makes 7200 + 636 = 7836 units at 720 per inch.
                int trimmed = static_cast<int>(static_cast<double>(image_top) * c / rows_per_inch +
                                               image.rows * c * (1.0 / kWorkingResolution) + 0.5) +
                              inches_to_units(roll_top + roll_bottom - kRollAllowanceIn, c);
                // Makes the blank below the picture match the wider top margin: 0.1083 inch, or 78
                // units at 720 per inch.
                if (options.centre_margins)
                    trimmed += inches_to_units(roll_top - roll_bottom, c);
                length = std::min(length, trimmed);
            }
        }
    }

    const bool woven = !settings.model.weaves_itself();
    const int passes = woven ? settings.quality.passes : 1;
    const int pitch = head_of(settings.model).pitch_dpi;
    // The top is moved up by the lead, because send_image starts the picture that many rows later.
    // A woven band is described by the nozzle pitch and by the dots of a single pass, an unwoven
    // one by the full resolution.
    return {
        .remote = build_remote_commands(settings),
        .unit_base = settings.position_unit,
        .vertical_divisor = unit.divisor,
        .horizontal_divisor = 1,
        .width = width,
        .length = length,
        .top = top * c / kWorkingResolution - lead_rows(settings) * c / rows_per_inch,
        .bottom = length - bottom * c / kWorkingResolution,
        .bidirectional = settings.high_speed,
        .dot_size = dot_size(settings),
        .microweave = {woven ? kWeaveOff : settings.quality.microweave},
        .band_rows_per_inch =
            kRasterBase / (woven ? raster_divisor(pitch, 20, 120) : raster_divisor(rows_per_inch, 20, 120)),
        .band_dots_per_inch = kRasterBase / (woven ? raster_divisor(dots_per_inch / passes, 5, 40)
                                                   : raster_divisor(dots_per_inch, 5, 80)),
    };
}

} // namespace ov::stylus10000
