/*
 * Turns the settings of a run and the place of the image into the setup that precedes the page's
 * dots. `page_frame` picks the frame for the family's page rule, and `make_page_setup` scales it
 * from 1/360 inch to the quality's rows, then adds the paper path, black ink, microweave and print
 * method. The helpers only read `JobSettings` and share no state. A field that a frame leaves out
 * keeps its default from `PageFrame`, so a missing `top_feed` means 0.
 */
#include "gateways/stylus7600/page_setup.h"

#include "gateways/escp/band.h"
#include "gateways/stylus7600/media_names.h"
#include "gateways/stylus7600/weave.h"

namespace ov::stylus7600 {
namespace {

using escp::kWorkingResolution;

// Both are in 1/360 inch, like `PageFrame`: 42 is about 3 mm and 198 about 14 mm.
constexpr int kEdge = 42;
constexpr int kSheetGrip = 198;
/// The woven printers start with their first nozzle an inch before the paper.
constexpr int kAbovePaper = -360;

// By the medium's finish (plain, matte, glossy), then by quality. Our own, not proven on a printer.
constexpr std::uint8_t kPrintMethods[][4] = {
    {0x50, 0x40, 0x30, 0x20},
    {0x51, 0x41, 0x31, 0x21},
    {0x52, 0x42, 0x32, 0x22},
};
// The P600 and P800 by the finish alone: plain, matte, fine-art matte and photo paper.
constexpr std::uint8_t kSureColorPrintMethods[] = {0x50, 0x71, 0x73, 0xA0};

// Sheets start above the paper, while rolls leave `top` at 0. Only the roll cases can set
// `room_below_image`, and so end the page early.
PageFrame stylus_photo_frame(const JobSettings& settings)
{
    const MarginSet& sheet = settings.model.margins[kSheet];
    const MarginSet& roll = settings.model.margins[kRoll];
    const MarginSet& borderless = settings.model.margins[kBorderlessSheet];
    if (settings.options.sheet && settings.borderless)
        return {
            .top = kAbovePaper, .bottom = borderless.top + borderless.bottom - 137, .image_shift = borderless.top - 29};
    // The printable area begins at the top margin, which the paper is fed to before the first row.
    if (settings.options.sheet)
        return {.top = kAbovePaper, .bottom = sheet.top + sheet.bottom - kEdge, .top_feed = sheet.top};
    if (settings.borderless)
        return settings.options.trim_to_image ? PageFrame{.room_below_image = kEdge} : PageFrame{};
    if (!settings.options.trim_to_image)
        return {.bottom = roll.bottom, .top_feed = roll.top};
    // 126/360 inch stay free below the image, and the bottom margin is then taken from this
    // shortened page.
    return {.bottom = roll.bottom, .top_feed = roll.top, .room_below_image = 3 * kEdge};
}

PageFrame surecolor_frame(const JobSettings& settings)
{
    const MarginSet& sheet = settings.model.margins[kSheet];
    const MarginSet& roll = settings.model.margins[kRoll];
    const MarginSet& borderless = settings.model.margins[kBorderlessSheet];
    if (settings.options.sheet && settings.borderless)
        return {.top = kAbovePaper, .bottom = borderless.top + borderless.bottom - 86, .top_feed = borderless.top};
    if (settings.options.sheet)
        return {.top = kAbovePaper, .bottom = sheet.bottom, .top_feed = sheet.top};
    // Sheets have returned by now, so `margins()` gives the borderless roll set here.
    if (settings.borderless)
        return {.top = kAbovePaper, .bottom = settings.margins().bottom, .top_feed = settings.margins().top};
    return {.top = kAbovePaper, .bottom = roll.bottom, .top_feed = roll.top};
}

PageFrame stylus3800_frame(const JobSettings& settings)
{
    // A roll job takes a sheet on these printers, but keeps the margins it was laid out with.
    return {.top = settings.margins().top, .bottom = settings.margins().bottom};
}

PageFrame fixed_frame(const JobSettings& settings)
{
    if (!settings.options.sheet && settings.borderless)
        return {.top = settings.margins().top, .bottom = settings.margins().bottom};
    if (!settings.options.sheet)
        return {.top = kEdge, .bottom = kEdge};
    // Asking for borderless is not enough on a sheet: without the matching page rule the bottom
    // keeps the wider 198, while the top is 42 either way.
    const bool to_the_edge = settings.borderless && settings.family().page_rule == PageRule::FixedBorderlessSheet;
    return {.top = kEdge, .bottom = to_the_edge ? kEdge : kSheetGrip};
}

bool has_desktop_sheet_paths(const Family& family)
{
    return family.page_rule == PageRule::Stylus3800 || family.page_rule == PageRule::SureColor;
}

escp::PaperPath paper_path(const JobSettings& settings)
{
    // A source that is not given becomes -1 and so fails the range check, just like one past the
    // model's list.
    const int source = settings.options.paper_source.value_or(-1);
    const bool listed = source >= 0 && source < std::ssize(settings.model.paper_sources);
    if (has_desktop_sheet_paths(settings.family())) {
        // The 3800 and 3880 have no roll, so a job for the roll takes a sheet as well.
        if (!settings.options.sheet && settings.family().page_rule == PageRule::SureColor)
            return escp::sheet_or_roll(settings.options);
        constexpr int kFrontSlot = 1;
        return escp::desktop_sheet_path(listed ? source : kFrontSlot);
    }
    // Without a listed source the choice falls back to what the options say about sheet or roll.
    if (!settings.options.sheet || !listed)
        return escp::sheet_or_roll(settings.options);
    // The first source is the feeder, and the manual ones count from 0 after it: source 2 becomes
    // manual 1.
    return source == 0 ? escp::PaperPath{escp::PaperPath::Feeder}
                       : escp::PaperPath{escp::PaperPath::Manual, source - 1};
}

// Empty means that no black ink is named to the printer: the family offers no choice, or the set
// is dye. Every other set that is not matte counts as photo black.
std::optional<escp::BlackInk> black_ink(const JobSettings& settings)
{
    using Kind = ink::Stylus7600Inks::Kind;
    const Kind kind = settings.inks.set.kind;
    if (!settings.family().black_ink_choice || kind == Kind::Dye)
        return std::nullopt;
    return kind == Kind::Matte ? escp::BlackInk::Matte : escp::BlackInk::Photo;
}

escp::RemoteCommands build_remote_commands(const JobSettings& settings)
{
    // The desktop commands take the paper path alone, so neither the options nor the black ink
    // reach them.
    if (settings.family().page_rule == PageRule::StylusPhoto)
        return escp::desktop_commands(paper_path(settings));
    return escp::large_format_commands(settings.options, paper_path(settings), black_ink(settings));
}

std::uint8_t choose_print_method(const JobSettings& settings)
{
    const escp::Medium* medium = lookup_media(settings.options.media_name);
    // A medium that the list does not know is treated as glossy.
    const escp::Finish finish = medium ? medium->finish : escp::Finish::Glossy;
    // The finish is the index itself here, so the table must keep the order of the `Finish`
    // values. Quality plays no part.
    if (settings.family().page_rule == PageRule::SureColor)
        return kSureColorPrintMethods[static_cast<int>(finish)];
    // Fine-art papers are matte papers to these printers.
    const int row = finish == escp::Finish::Plain ? 0 : finish == escp::Finish::Glossy ? 2 : 1;
    const auto& methods = kPrintMethods[row];
    // A quality past the four columns takes the first one. Matte paper at quality index 2 gives
    // 0x31, and at index 4 gives 0x51.
    return methods[settings.quality_index < std::ssize(methods) ? settings.quality_index : 0];
}

// When the gateway weaves, both parameters are 0, but the borderless bit is still added: such a
// job sends 00 80 00 in the form that knows the bit. The short form sends the first byte alone.
Bytes microweave_parameters(const JobSettings& settings)
{
    constexpr std::uint8_t kBorderlessBit = 0x80;
    const std::uint8_t a = settings.woven() ? 0 : settings.quality.microweave_a;
    std::uint8_t b = settings.woven() ? 0 : settings.quality.microweave_b;
    if (settings.family().microweave == MicroweaveForm::LongWithBorderless && settings.borderless)
        b |= kBorderlessBit;
    return settings.family().microweave == MicroweaveForm::Short ? Bytes{a} : Bytes{a, b, 0};
}

} // namespace

PageFrame page_frame(const JobSettings& settings)
{
    switch (settings.family().page_rule) {
    case PageRule::StylusPhoto:
        return stylus_photo_frame(settings);
    case PageRule::SureColor:
        return surecolor_frame(settings);
    case PageRule::Stylus3800:
        return stylus3800_frame(settings);
    default:
        return fixed_frame(settings);
    }
}

escp::PageSetup make_page_setup(const JobSettings& settings, const gateway::Placement& image)
{
    const Family& family = settings.family();
    const Quality& quality = settings.quality;
    const auto [dots_per_inch, rows_per_inch] = quality.resolution;
    // Frame and image are in working pixels, the setup in printed rows; at 720 rows per inch the
    // factor is 2. The division drops a remainder, so the resolution must be a multiple of the
    // working one.
    const int rows_per_pixel = rows_per_inch / kWorkingResolution;
    const PageFrame frame = page_frame(settings);
    int length = gateway::nearest_dots(settings.paper.length, rows_per_inch);
    // The page can only get shorter. With a factor of 2, an image of 3600 rows at the top and 126
    // below it end the page at row 7452, unless the paper ends sooner. This must come before the
    // setup, which counts the bottom margin back from `length`.
    if (frame.room_below_image)
        length = std::min(length, (image.y + image.rows + *frame.room_below_image) * rows_per_pixel);

    // A woven band holds what one pass prints: rows as far apart as the nozzles, and the columns
    // divided among the passes. 1440 dots per inch in 4 passes make 360, which `kLowestDotRate`
    // can still raise.
    escp::PageSetup setup{
        .remote = build_remote_commands(settings),
        .unit_base = quality.unit_base,
        .vertical_divisor = quality.unit_base / rows_per_inch,
        .horizontal_divisor = quality.unit_base / dots_per_inch,
        .width = gateway::nearest_dots(settings.paper.width, rows_per_inch),
        .length = length,
        .top = frame.top * rows_per_pixel,
        .bottom = length - frame.bottom * rows_per_pixel,
        .bidirectional = settings.high_speed,
        .dot_size = quality.dot_size,
        .microweave = microweave_parameters(settings),
        .band_rows_per_inch = settings.woven() ? kNozzlesPerInch : rows_per_inch,
        .band_dots_per_inch = std::max(dots_per_inch / (settings.woven() ? quality.passes : 1), escp::kLowestDotRate),
    };
    if (family.microweave != MicroweaveForm::Short || family.page_rule == PageRule::SureColor)
        setup.microweave_failure.message = "Error: unable to send EscpExMicroWeave.\n";
    // This asks for the family's flag and not for `woven()`, so a job that is woven only for its
    // dye ink gets no print method.
    if (family.always_woven)
        setup.print_method = choose_print_method(settings);
    return setup;
}

} // namespace ov::stylus7600
