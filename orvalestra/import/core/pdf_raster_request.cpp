/*
 * Turns a request for pages of one PDF into the argument lists of converter runs. The constructor
 * separates the path from the page numbers and the setters record modes, so a setter has to run
 * before the Make call it should affect. A Make call begins with start(), which takes the next
 * page, then appends profiles, sizes, output intent and rotation, and puts the path last. The page
 * position is the one member that a Make call changes, so repeated calls on one object walk
 * through its pages.
 */
#include "import/core/pdf_raster_request.h"

#include <algorithm>
#include <charconv>
#include <fmt/printf.h>

namespace ov::app {
namespace {

constexpr std::string_view kPdfConverter = "pdfraster";
constexpr std::string_view kProcessColours[] = {"Cyan", "Magenta", "Yellow", "Black"};

// Empty pieces are dropped: "a.pdf;;3;" gives "a.pdf" and "3". The pieces are views into `text`,
// whose characters must outlive them.
std::vector<std::string_view> split_at_semicolons(std::string_view text)
{
    std::vector<std::string_view> parts;
    while (!text.empty()) {
        // Without a further semicolon find() gives npos, and the minimum turns that into the rest
        // of the text.
        const std::size_t end = std::min(text.find(';'), text.size());
        if (end > 0)
            parts.push_back(text.substr(0, end));
        // After the last piece end + 1 lies past the end, and remove_prefix() must not be given
        // more than the size.
        text.remove_prefix(std::min(end + 1, text.size()));
    }
    return parts;
}

// Text that does not begin with a number, even one after a space, leaves 0; "12x" gives 12. "-1"
// is read as -1, which add_page() takes as no page.
int page_number(std::string_view text)
{
    int page = 0;
    std::from_chars(text.data(), text.data() + text.size(), page);
    return page;
}

void add(ConverterCall& call, std::initializer_list<std::string> arguments)
{
    call.arguments.insert(call.arguments.end(), arguments);
}

} // namespace

std::vector<std::string> PdfColourArguments(const ConverterCall& call)
{
    static constexpr std::string_view kColourOptions[] = {"-brp", "-bri", "-bcp", "-bci", "-bgp", "-bgi",
                                                          "-pp",  "-pi",  "-op",  "-ep",  "-ei"};
    std::vector<std::string> chosen;
    const std::vector<std::string>& arguments = call.arguments;
    // An option counts only with a value after it, so the last argument, which is the path in the
    // calls made here, is never taken for one. The inner ++i steps over the value.
    for (std::size_t i = 0; i + 1 < arguments.size(); ++i) {
        if (std::ranges::find(kColourOptions, arguments[i]) == std::end(kColourOptions))
            continue;
        chosen.push_back(arguments[i]);
        chosen.push_back(arguments[++i]);
    }
    return chosen;
}

// "a.pdf" with default page 1 gives pages {1}; "a.pdf;2;5" gives {2, 5} and the default is
// ignored.
CPDFRasterRequest::CPDFRasterRequest(std::string_view file_and_pages, int default_page, PdfRasterSettings settings,
                                     std::optional<PdfRegionColours> region)
    : settings_(std::move(settings)), region_(std::move(region))
{
    const std::vector<std::string_view> parts = split_at_semicolons(file_and_pages);
    if (parts.size() > 1) {
        path_ = parts.front();
        for (std::size_t i = 1; i < parts.size(); ++i)
            pages_.push_back(page_number(parts[i]));
    } else {
        path_ = file_and_pages;
        pages_.push_back(default_page);
    }
}

void CPDFRasterRequest::SetSeparations(std::vector<std::string> names, int resolution)
{
    separationMode_ = true;
    separationNames_ = std::move(names);
    resolution_ = resolution;
}

// These settings show only in MakeCommandLine(), and there only after SetSeparations(). `values`
// belongs to `names` by index, and a `white_ink_index` of -1 leaves out "-wi".
void CPDFRasterRequest::SetWhiteUnderlay(std::vector<std::string> names, double white_uc, int white_ink_index,
                                         std::vector<int> values)
{
    whiteUnderlay_ = true;
    whiteUnderlayNames_ = std::move(names);
    whiteUC_ = white_uc;
    whiteInkIndex_ = white_ink_index;
    whiteUnderlayValues_ = std::move(values);
}

void CPDFRasterRequest::SetRotation(int code)
{
    // Codes other than 1 and 3 pass unchanged, and rotation() returns the exchanged code.
    rotation_ = code == 1 ? 3 : code == 3 ? 1 : code;
}

ConverterCall CPDFRasterRequest::start()
{
    ConverterCall call{settings_.filters_folder / kPdfConverter, {}};
    add_page(call);
    return call;
}

void CPDFRasterRequest::add_page(ConverterCall& call)
{
    // With pages {2, 5} the first call asks for 2, the second for 5 and a third has no "-page". A
    // page of -1 adds nothing and does not move the position.
    if (nextPage_ < pages_.size() && pages_[nextPage_] != -1)
        add(call, {"-page", std::to_string(pages_[nextPage_++])});
}

void CPDFRasterRequest::add_profiles(ConverterCall& call, const PdfSourceProfiles& profiles) const
{
    // Path and intent go in together or not at all, so an intent option never stands without its
    // profile.
    const auto add_profile = [&](const std::optional<PdfProfile>& profile, const char* path_option,
                                 const char* intent_option) {
        if (profile && !profile->path.empty())
            add(call, {path_option, profile->path, intent_option, std::to_string(profile->intent)});
    };
    add_profile(profiles.rgb, "-brp", "-bri");
    add_profile(profiles.cmyk, "-bcp", "-bci");
    add_profile(profiles.gray, "-bgp", "-bgi");
}

void CPDFRasterRequest::add_proofer(ConverterCall& call, const std::optional<PdfProfile>& proofer) const
{
    if (proofer && !proofer->path.empty())
        add(call, {"-pp", proofer->path, "-pi", std::to_string(proofer->intent)});
}

void CPDFRasterRequest::add_printer_profile(ConverterCall& call) const
{
    if (!settings_.printer_profile.empty())
        add(call, {"-op", settings_.printer_profile});
}

void CPDFRasterRequest::add_output_intent(ConverterCall& call) const
{
    // A region's own choice replaces the catalogue's. "-ei" needs a region as well, because the
    // general settings hold no intent for it.
    const bool apply = region_ ? region_->apply_output_intent : settings_.apply_output_intent;
    add(call, {"-ep", apply ? "Apply" : "Ignore"});
    if (region_ && apply)
        add(call, {"-ei", std::to_string(region_->output_intent_intent)});
}

void CPDFRasterRequest::add_rotation(ConverterCall& call) const
{
    if (rotation_ != 0)
        add(call, {"-rot", std::to_string(rotation_)});
}

// Preview mode wins over the region's size; with neither, the side is 0.
int CPDFRasterRequest::thumbnail_side() const
{
    if (previewMode_)
        return settings_.preview_bitmap_size;
    return region_ ? region_->preview_side : 0;
}

ConverterCall CPDFRasterRequest::MakeCommandLine()
{
    ConverterCall call = start();
    add_profiles(call, profiles());
    add_proofer(call, profiles().proofer);
    add_printer_profile(call);
    add(call, {"-tn", std::to_string(thumbnail_side()), "-dpi",
               std::to_string(separationMode_ ? resolution_ : settings_.printer_dpi)});
    add_output_intent(call);
    add(call, {"-contoursOff"});
    if (separationMode_) {
        // Works on a copy, so a second call starts from the names as they were set. Missing
        // process colours are put at their usual place: {"Magenta", "Spot"} becomes Cyan, Magenta,
        // Yellow, Black, Spot.
        std::vector<std::string> names = separationNames_;
        for (std::size_t i = 0; i < std::size(kProcessColours); ++i)
            if (std::ranges::find(names, kProcessColours[i]) == names.end())
                names.insert(names.begin() + static_cast<std::ptrdiff_t>(std::min(i, names.size())),
                             std::string(kProcessColours[i]));
        add(call, {"-separ", "-sendSpots"});
        for (const std::string& name : names)
            add(call, {"-sc", name});
        add(call, {"-sid", "-ssl"});
    } else if (sendSpots_) {
        add(call, {"-sendSpots"});
    }
    add_rotation(call);
    // Only separations made at exactly the printer's resolution get this option.
    if (separationMode_ && resolution_ == settings_.printer_dpi)
        add(call, {"-aaOff"});
    if (separationMode_ && whiteUnderlay_) {
        // The names set the number of entries; a name without a value gets 0.
        for (std::size_t i = 0; i < whiteUnderlayNames_.size(); ++i)
            add(call, {"-wuc", whiteUnderlayNames_[i],
                       std::to_string(i < whiteUnderlayValues_.size() ? whiteUnderlayValues_[i] : 0)});
        // "%g" writes 0.5 as "0.5", where std::to_string would write "0.500000".
        add(call, {"-whiteUC", fmt::sprintf("%g", whiteUC_)});
        if (whiteInkIndex_ != -1)
            add(call, {"-wi", std::to_string(whiteInkIndex_)});
    }
    call.arguments.push_back(path_);
    return call;
}

// Uses the catalogue's profiles even when a region is set, and the caller's proofer with the
// catalogue's intent. The output intent is ignored whatever the settings say, and the separation
// and underlay settings are not read.
ConverterCall CPDFRasterRequest::MakeSeparationPreviewCommandLine(const std::string& proofer_path, int resolution)
{
    ConverterCall call = start();
    add_profiles(call, settings_.catalogue);
    add(call, {"-pp", proofer_path, "-pi", std::to_string(settings_.catalogue_proofer_intent)});
    add_printer_profile(call);
    add(call, {"-tn", std::to_string(thumbnail_side()), "-dpi", std::to_string(resolution)});
    add(call, {"-ep", "Ignore", "-contoursOff"});
    add_rotation(call);
    call.arguments.push_back(path_);
    return call;
}

// The given resolution replaces both the printer's and the one from SetSeparations(), and "-tn" is
// 0 even in preview mode.
ConverterCall CPDFRasterRequest::MakeHiResCommandLine(int resolution)
{
    ConverterCall call = start();
    add_profiles(call, profiles());
    add_proofer(call, profiles().proofer);
    add_printer_profile(call);
    add(call, {"-tn", "0", "-dpi", std::to_string(resolution)});
    add_output_intent(call);
    add(call, {"-contoursOff", "-hdronly"});
    add_rotation(call);
    call.arguments.push_back(path_);
    return call;
}

} // namespace ov::app
