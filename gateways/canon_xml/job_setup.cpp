/*
 * Turns the job's settings and the printer's documents into a JobSetup, and that into the
 * SetConfiguration document. set_up_job picks the page, derives its printable area, finds the tray
 * in the capability file and the quality in the medium's info file, and computes the size in dots.
 * A lookup that fails without a default ends the job with a ProgramError. Page sizes and margins
 * are in inches, the printable area in hundredths of a millimetre; margins run top, left, bottom,
 * right.
 */
#include "gateways/canon_xml/job_setup.h"

#include "formats/text.h"
#include "gateways/runtime/exit_code.h"

#include <fmt/core.h>

namespace ov::canon {
namespace {

// One inch is 25.4 mm, hence 2540 hundredths of a millimetre.
constexpr double kHundredthsPerInch = 2540;
constexpr float kNoSize = 0.1f;
// Margins in inches, as single precision holds them.
constexpr double kMm3 = 0.11811023622047245;
constexpr double kMm3_4 = 0.13385826771653545;
constexpr double kMm5 = 0.1968503937007874;
constexpr double kMm20 = 0.7874015748031497;
constexpr double kMinus2Mm = -0.07874015748031496;
// Passing through single precision lands slightly below kMm20. The two are not interchangeable,
// because hundredths() truncates and a tiny difference can change its result by one.
constexpr double kSheetBottom = static_cast<float>(kMm20);

// Truncates toward zero instead of rounding: 8.27 inches are 21005.8 hundredths and give 21005.
// Negative margins stay negative.
long hundredths(double inches)
{
    return static_cast<long>(inches * kHundredthsPerInch);
}

} // namespace

CanonPageSize choose_page_size(const JobSettings& settings, const std::vector<CanonPageSize>& table)
{
    const bool desktop = settings.model.is_desktop();
    if (!settings.custom_size()) {
        if (settings.page_size < 0 || settings.page_size >= std::ssize(table))
            throw ProgramError(gateway::ExitCode::Unsupported,
                               fmt::format("Error: the printer lists no page size {}.\n", settings.page_size));
        // A copy, so the changes for sheets below do not reach the shared table.
        CanonPageSize page = table[static_cast<std::size_t>(settings.page_size)];
        if (settings.sheet && !desktop) {
            page.borderless = false;
            // Drops the borderless set, so eight margins become four. The minimum keeps a shorter
            // list as it is instead of padding it with zeros, and printable_area then refuses it.
            page.margins.resize(std::min<std::size_t>(page.margins.size(), 4));
            if (page.margins.size() == 4)
                page.margins[2] = kSheetBottom;
        }
        return page;
    }
    CanonPageSize page{.name = "UserDefinitionSize",
                       .borderless = !settings.sheet,
                       .width_in = settings.width_in,
                       .height_in = settings.height_in};
    if (desktop) {
        // The open range around 8.5 inches absorbs rounding in the requested width: 8.5 gets sides
        // of 0.25 inch, 8.27 gets 3.4 mm.
        const bool letter = settings.width_in > 8.35f && settings.width_in < 8.65f;
        const double side = letter ? 0.25 : kMm3_4;
        page.margins = {kMm3, side, kMm5, side};
        page.borderless = false;
    } else if (settings.sheet) {
        page.margins = {kMm3, kMm3, kMm20, kMm3};
    } else {
        // The second four are negative, so a borderless area reaches 2 mm past the paper on every
        // side.
        page.margins = {kMm3, kMm3, kMm3, kMm3, kMinus2Mm, kMinus2Mm, kMinus2Mm, kMinus2Mm};
    }
    return page;
}

bool uses_borderless_margins(const JobSettings& settings, const CanonPageSize& page)
{
    // A borderless request on a page with only one set of margins falls back to the ordinary ones.
    return settings.borderless && page.margins.size() >= 8;
}

PageArea printable_area(const JobSettings& settings, const CanonPageSize& page)
{
    if (page.margins.size() < 4)
        throw ProgramError(gateway::ExitCode::Unsupported,
                           fmt::format("Error: the page size {} has no margins.\n", page.name));
    const std::size_t first = uses_borderless_margins(settings, page) ? 4 : 0;
    const double top = page.margins[first], left = page.margins[first + 1];
    const double bottom = page.margins[first + 2], right = page.margins[first + 3];
    // Sums are formed in inches and converted once, so truncation happens once per value. With a
    // page 8.5 inches wide and sides of 0.25, left is 635 and width 20320.
    return {.left = hundredths(left),
            .top = hundredths(top),
            .width = hundredths(page.width_in - (left + right)),
            .height = hundredths(page.height_in - (top + bottom))};
}

JobSetup set_up_job(const JobSettings& settings, const MediaDatabase& database, const PrinterFolder& folder,
                    XmlFiles& files)
{
    JobSetup setup;
    setup.page = choose_page_size(settings, database.page_sizes());
    setup.area = printable_area(settings, setup.page);

    // Stands in when no medium is named or the name is unknown, so the lookups below need no null
    // test. Being static, its address also tells the error branch that no real medium was found.
    static const CanonMedium kNoMedium;
    const CanonMedium* medium = &kNoMedium;
    if (!settings.media_name.empty())
        for (const CanonMedium& candidate : database.media())
            if (candidate.name == settings.media_name) {
                medium = &candidate;
                break;
            }
    setup.medium_id = medium->id;

    // A tray number outside the medium's list, negative ones included, selects "auto".
    const std::string tray = settings.tray >= 0 && settings.tray < std::ssize(medium->trays)
                                 ? medium->trays[static_cast<std::size_t>(settings.tray)]
                                 : "auto";
    // The bin takes two steps: find the position of the logical name that matches the tray, then
    // read the inputbin attribute at that position. Failure of either step leaves bin empty and is
    // refused below.
    const std::optional<int> logical =
        files.find_index(folder.capability(), fmt::format("{}/ivec:inputbin_logical_name", kParamSet), tray);
    const std::optional<std::string> bin =
        logical ? files.read_text(folder.capability(),
                                  fmt::format("{}/ivec:inputbin_logical_name[{}]/@inputbin", kParamSet, *logical))
                : std::nullopt;
    if (!bin)
        throw ProgramError(CanonExit::TrayNotAvailable,
                           fmt::format("Error: the printer has no input bin for the tray {}.\n", tray));
    setup.input_bin = *bin;

    // As with trays, a number outside the medium's list has a default, here "highest".
    const std::string quality = settings.quality >= 0 && settings.quality < std::ssize(medium->qualities)
                                    ? medium->qualities[static_cast<std::size_t>(settings.quality)]
                                    : "highest";
    const std::string base = fmt::format("{}/printquality_rgb[@threeposition='{}']", kPrintPurpose, quality);
    const auto type = files.read_text(medium->info_file, base + "/@type");
    const auto resolution = files.read_text(medium->info_file, base + "/availableresolution");
    const auto bits = files.read_text(medium->info_file, base + "/bit");
    // Missing or non-numeric text becomes 0, which the range check below rejects along with depths
    // outside 8 to 16 bits.
    const int resolution_value = parse_number<int>(resolution.value_or("")).value_or(0);
    const int bits_value = parse_number<int>(bits.value_or("")).value_or(0);
    if (!type || resolution_value <= 0 || bits_value < 8 || bits_value > 16) {
        // Without a medium of the printer's there is no quality to print with.
        if (medium == &kNoMedium)
            throw ProgramError(CanonExit::QualityNotAvailable,
                               settings.media_name.empty()
                                   ? std::string("Error: no medium was named (-M), and without one there is no print "
                                                 "quality to print with.\n")
                                   : fmt::format("Error: the printer has no medium {}, and without one there is no "
                                                 "print quality to print with.\n",
                                                 settings.media_name));
        throw ProgramError(CanonExit::QualityNotAvailable,
                           fmt::format("Error: the medium {} has no print quality {}.\n", medium->name, quality));
    }
    setup.print_quality = *type;
    setup.resolution = resolution_value;
    setup.bits = bits_value;
    // Widened to 64 bits first, since long has 32 on some platforms: an 18 m page at 1200 dpi
    // gives 1800000 * 1200 = 2160000000, past that range. Multiplying before dividing keeps
    // precision: 20320 * 600 / 2540 = 4800.
    setup.width_dots = static_cast<long>(static_cast<std::int64_t>(setup.area.width) * setup.resolution / 2540);
    setup.height_dots = static_cast<long>(static_cast<std::int64_t>(setup.area.height) * setup.resolution / 2540);
    return setup;
}

std::string build_set_configuration(const Documents& documents, const JobSettings& settings, const JobSetup& setup,
                                    XmlFiles& files, const PrinterFolder& folder)
{
    std::string out = R"(<?xml version="1.0" encoding="utf-8" ?>)";
    // The root has to open the cmd element, which the last line of the document closes.
    out += documents.root();
    out += "<ivec:contents><ivec:operation>SetConfiguration</ivec:operation><ivec:param_set servicetype=\"print\">";
    out += fmt::format("<ivec:jobID>{}</ivec:jobID>", kPrintJobId);
    // Values taken from the printer's files or the page table are escaped, so a character such as
    // & cannot break the document.
    out += fmt::format("<ivec:inputbin>{}</ivec:inputbin>", xml_escape(setup.input_bin));
    out += "<ivec:papertype>custom-media-type-canon-custom</ivec:papertype>";
    out += fmt::format("<ivec:custom_papertype>{}</ivec:custom_papertype>", xml_escape(setup.medium_id));
    out += fmt::format("<ivec:printquality>{}</ivec:printquality>", xml_escape(setup.print_quality));
    out += "<ivec:printcolormode_intent>none</ivec:printcolormode_intent>";
    out += fmt::format("<ivec:papersize>{}</ivec:papersize>", xml_escape(setup.page.name));
    // Custom sizes go out in hundredths of a millimetre, like the print area: a width of 24 inches
    // is sent as 60960.
    if (settings.custom_size())
        out += fmt::format("<ivec:papersize_custom_width>{}</ivec:papersize_custom_width>"
                           "<ivec:papersize_custom_height>{}</ivec:papersize_custom_height>",
                           hundredths(settings.width_in), hundredths(settings.height_in));
    out += fmt::format("<ivec:printarea_left>{}</ivec:printarea_left><ivec:printarea_top>{}</ivec:printarea_top>"
                       "<ivec:printarea_width>{}</ivec:printarea_width>"
                       "<ivec:printarea_height>{}</ivec:printarea_height>",
                       setup.area.left, setup.area.top, setup.area.width, setup.area.height);
    out += fmt::format("<ivec:borderlessprint>{}</ivec:borderlessprint>", settings.borderless ? "ON" : "OFF");
    out += "<ivec:printhead_way>auto</ivec:printhead_way><ivec:dryingtime_between_pages>auto"
           "</ivec:dryingtime_between_pages><ivec:calibration>auto</ivec:calibration><ivec:papergap>auto"
           "</ivec:papergap>";
    // The clear coat element is sent only when the printer's capability document lists it; without
    // a readable document it is left out.
    const tinyxml2::XMLDocument* capability = files.document(folder.capability());
    if (capability && xml_resolve_path(*capability, fmt::format("{}/ivec:clearcoat", kParamSet)))
        out += fmt::format("<ivec:clearcoat>{}</ivec:clearcoat>", settings.clear_coat ? "all" : "auto");
    if (!settings.auto_cut)
        out += "<ivec:cutting_type>none</ivec:cutting_type>";
    if (settings.paper_save)
        out += "<ivec:paper_save>ON</ivec:paper_save>";
    out += "<ivec:paper_vacuum>auto</ivec:paper_vacuum></ivec:param_set></ivec:contents></cmd>";
    return out;
}

} // namespace ov::canon
