/*
 * Composes the text of a PPD from a printer's query reply, its relay settings and a list of colour
 * profiles. The header lines come first, then pages, colour mode, resolutions, profiles and the
 * printer's own choices, all appended to one PpdText whose text is moved out at the end. Names
 * turn into option keywords through keywords_for and into labels through translation. Both can
 * lose characters, so profiles and media also get lines that map each keyword back to the full
 * name.
 */
#include "setup/relay/relay_ppd.h"

#include "platform/paths.h"

#include <fmt/format.h>

#include <algorithm>
#include <set>

namespace ov::setup {
namespace {

namespace fs = std::filesystem;

constexpr double kPointsPerInch = 72;
constexpr std::size_t kLongestKeyword = 40;
constexpr std::size_t kLongestText = 80;
constexpr std::size_t kLongestShortNickName = 31;
constexpr std::uint32_t kFallbackResolution = 360;
constexpr double kSmallestCustomSize_in = 1;

/// Text that a PPD can quote: printable ASCII without the quote.
bool is_quotable(std::string_view text)
{
    // The bytes of a UTF-8 sequence fall outside this range whether char is signed or not, so one
    // accented letter makes the whole name unquotable.
    return std::ranges::all_of(text, [](char c) { return c >= ' ' && c <= '~' && c != '"'; });
}

// Makes a label that cannot end its PPD line early: colon, slash and quote are part of the line's
// syntax, so each becomes a space, as does every byte outside printable ASCII. "A4/Plain" gives
// "A4 Plain". The length does not change until the cut at the end.
std::string translation(std::string text)
{
    std::ranges::replace_if(
        text, [](char c) { return c < ' ' || c > '~' || c == '"' || c == ':' || c == '/'; }, ' ');
    return text.substr(0, kLongestText);
}

/// Option keywords that stand for names: their letters and digits, made unique.
std::vector<std::string> keywords_for(const std::vector<std::string>& names, std::string_view fallback)
{
    std::vector<std::string> keywords;
    // These two are taken from the start. None is added by add_profiles as a choice of its own, so
    // a profile called "None" gets the keyword None2; Custom is what CUPS uses for sizes that the
    // user enters.
    std::set<std::string> taken = {"None", "Custom"};
    for (const std::string& name : names) {
        std::string keyword;
        for (const char c : name)
            if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))
                keyword += c;
        keyword = keyword.substr(0, kLongestKeyword - 4);
        // A name without letters or digits, or one that starts with a digit, gets the fallback in
        // front: with "Size", the name "13 x 19" becomes Size13x19.
        if (keyword.empty() || (keyword[0] >= '0' && keyword[0] <= '9'))
            keyword = fmt::format("{}{}", fallback, keyword);
        // The suffix is appended to the keyword tried last, so three names "Matte" give Matte,
        // Matte2 and Matte23. The result depends on the order of the names, and it has one keyword
        // for each name at the same index, which callers rely on.
        for (int suffix = 2; taken.contains(keyword); ++suffix)
            keyword = fmt::format("{}{}", keyword.substr(0, kLongestKeyword - 4), suffix);
        taken.insert(keyword);
        keywords.push_back(keyword);
    }
    return keywords;
}

std::string points(double inches)
{
    // 8.5 inches give "612.00". fmt ignores the locale here, so the decimal sign stays a point, as
    // PostScript needs.
    return fmt::format("{:.2f}", inches * kPointsPerInch);
}

class PpdText {
public:
    // A call with text alone lands here and the text is written as it stands; with further
    // arguments the template below formats it.
    void line(std::string_view text) { text_ += fmt::format("{}\n", text); }

    template <class... Args>
    void line(fmt::format_string<Args...> format, Args&&... args)
    {
        text_ += fmt::format(format, std::forward<Args>(args)...);
        text_ += '\n';
    }

    /// A PickOne option whose choices do nothing to the raster: the filter reads which one is marked.
    void choices(std::string_view keyword, std::string_view text, const std::vector<std::string>& choices,
                 const std::vector<std::string>& texts, std::size_t default_choice, int order = 20)
    {
        // An option without choices is left out altogether. The return also protects the default
        // below, where size() - 1 would wrap around on an empty list.
        if (choices.empty())
            return;
        line("*OpenUI *{}/{}: PickOne", keyword, text);
        line("*OrderDependency: {} AnySetup *{}", order, keyword);
        // A default beyond the list falls on the last choice: 5 with three choices selects index
        // 2.
        line("*Default{}: {}", keyword, choices[std::min(default_choice, choices.size() - 1)]);
        // The same index runs through both lists, so texts must be at least as long as choices.
        for (std::size_t index = 0; index < choices.size(); ++index)
            line("*{} {}/{}: \"\"", keyword, choices[index], translation(texts[index]));
        line("*CloseUI: *{}", keyword);
    }

    void boolean(std::string_view keyword, std::string_view text)
    {
        line("*OpenUI *{}/{}: Boolean", keyword, text);
        line("*OrderDependency: 20 AnySetup *{}", keyword);
        line("*Default{}: False", keyword);
        line("*{} True/Yes: \"\"", keyword);
        line("*{} False/No: \"\"", keyword);
        line("*CloseUI: *{}", keyword);
    }

    // Moves the text out, so it has to be the last call on the object.
    std::string take() { return std::move(text_); }

private:
    std::string text_;
};

struct PaperSize {
    std::string keyword;
    std::string name;
    double width_in;
    double length_in;
};

// Keeps the sizes that fit the printer as they are listed, without trying them turned: at a
// largest width of 17 inches, a page 19 wide and 13 long is dropped even if 13 by 19 would fit.
// Sizes with a zero or negative side go too.
std::vector<PaperSize> paper_sizes(const PrinterQueryReply& reply)
{
    std::vector<std::string> names;
    std::vector<PageSize> fitting;
    for (const PageSize& page : reply.page_sizes)
        if (page.width_in > 0 && page.length_in > 0 && page.width_in <= reply.max_width_in &&
            page.length_in <= reply.max_length_in) {
            fitting.push_back(page);
            names.push_back(page.name);
        }
    // The result must not be empty, because add_pages subtracts 1 from its size and indexes into
    // it. The printer's largest print then stands in as the one size.
    if (fitting.empty()) {
        fitting.push_back({"Largest", reply.max_width_in, reply.max_length_in});
        names.push_back("Largest");
    }
    const std::vector<std::string> keywords = keywords_for(names, "Size");
    std::vector<PaperSize> sizes;
    for (std::size_t index = 0; index < fitting.size(); ++index)
        sizes.push_back({keywords[index], fitting[index].name, fitting[index].width_in, fitting[index].length_in});
    return sizes;
}

/// Sheet margins: left, right, top and bottom.
std::array<double, 4> sheet_margins(const RelaySettings& settings)
{
    std::array<double, 4> margins{};
    // Settings without margins, or with fewer than four, leave the remaining sides at 0: two
    // values set left and right only.
    if (settings.margins_in)
        for (std::size_t side = 0; side < 4 && side < settings.margins_in->size(); ++side)
            margins[side] = (*settings.margins_in)[side];
    return margins;
}

void add_pages(PpdText& ppd, const PrinterQueryReply& reply, const RelaySettings& settings)
{
    const std::vector<PaperSize> sizes = paper_sizes(reply);
    const auto default_size = std::min<std::size_t>(reply.default_page_size, sizes.size() - 1);
    // PageSize and PageRegion must offer the same choices under the same keywords, so one loop
    // writes both.
    for (const char* option : {"PageSize", "PageRegion"}) {
        ppd.line("*OpenUI *{}/Media Size: PickOne", option);
        ppd.line("*OrderDependency: 10 AnySetup *{}", option);
        ppd.line("*Default{}: {}", option, sizes[default_size].keyword);
        for (const PaperSize& size : sizes)
            ppd.line("*{} {}/{}: \"<</PageSize[{} {}]/ImagingBBox null>>setpagedevice\"", option, size.keyword,
                     translation(size.name), points(size.width_in), points(size.length_in));
        ppd.line("*CloseUI: *{}", option);
    }
    const auto [left, right, top, bottom] = sheet_margins(settings);
    ppd.line("*DefaultImageableArea: {}", sizes[default_size].keyword);
    // The four numbers are the lower left and the upper right corner, measured from the sheet's
    // lower left. A sheet of 8.5 by 11 with 0.25 at left and right and 0.5 at top and bottom gives
    // "18.00 36.00 594.00 756.00". The max calls keep the second corner from passing the first
    // when the margins exceed the sheet.
    for (const PaperSize& size : sizes)
        ppd.line("*ImageableArea {}/{}: \"{} {} {} {}\"", size.keyword, translation(size.name), points(left),
                 points(bottom), points(std::max(size.width_in - right, left)),
                 points(std::max(size.length_in - top, bottom)));
    ppd.line("*DefaultPaperDimension: {}", sizes[default_size].keyword);
    for (const PaperSize& size : sizes)
        ppd.line("*PaperDimension {}/{}: \"{} {}\"", size.keyword, translation(size.name), points(size.width_in),
                 points(size.length_in));

    ppd.line("*VariablePaperSize: True");
    // The cast drops the fraction, so the figure does not exceed the printer's limit: 936.72
    // points become 936.
    ppd.line("*MaxMediaWidth: \"{}\"", static_cast<long>(reply.max_width_in * kPointsPerInch));
    ppd.line("*MaxMediaHeight: \"{}\"", static_cast<long>(reply.max_length_in * kPointsPerInch));
    // The order here is left, bottom, right, top, unlike that of the settings.
    ppd.line("*HWMargins: {} {} {} {}", points(left), points(bottom), points(right), points(top));
    // CUPS pushes five values in the order numbered below. The three pops discard orientation and
    // both offsets, and the roll lifts width and height over the dictionary mark, the key and the
    // bracket into the array. A change to the parameters or their numbers needs a matching change
    // here.
    ppd.line("*CustomPageSize True: \"pop pop pop <</PageSize[5 -2 roll]/ImagingBBox null>>setpagedevice\"");
    ppd.line("*ParamCustomPageSize Width: 1 points {} {}", points(kSmallestCustomSize_in), points(reply.max_width_in));
    ppd.line("*ParamCustomPageSize Height: 2 points {} {}", points(kSmallestCustomSize_in),
             points(reply.max_length_in));
    ppd.line("*ParamCustomPageSize WidthOffset: 3 points 0 0");
    ppd.line("*ParamCustomPageSize HeightOffset: 4 points 0 0");
    ppd.line("*ParamCustomPageSize Orientation: 5 int 0 0");
}

void add_resolutions(PpdText& ppd, const PrinterQueryReply& reply, const RelaySettings& settings)
{
    std::vector<std::uint32_t> resolutions;
    // Zeros and repeats are dropped and the order is kept: 720, 0, 360, 720 leaves 720 and 360.
    for (const std::uint32_t resolution : settings.resolutions)
        if (resolution > 0 && std::ranges::find(resolutions, resolution) == resolutions.end())
            resolutions.push_back(resolution);
    if (resolutions.empty())
        resolutions.push_back(kFallbackResolution);
    // The reply's default is an index into the reply's own list, while the choices come from the
    // settings, so the two are matched by value. An index out of range gives 0, which is never
    // among the choices, and the first choice becomes the default.
    const std::uint32_t wanted =
        reply.default_resolution < reply.resolutions.size() ? reply.resolutions[reply.default_resolution] : 0;
    const std::uint32_t default_resolution =
        std::ranges::find(resolutions, wanted) != resolutions.end() ? wanted : resolutions.front();
    ppd.line("*OpenUI *Resolution/Resolution: PickOne");
    ppd.line("*OrderDependency: 10 AnySetup *Resolution");
    ppd.line("*DefaultResolution: {}dpi", default_resolution);
    for (const std::uint32_t resolution : resolutions)
        ppd.line("*Resolution {0}dpi/{0} dpi: \"<</HWResolution[{0} {0}]>>setpagedevice\"", resolution);
    ppd.line("*CloseUI: *Resolution");
}

void add_profiles(PpdText& ppd, const std::vector<std::string>& all_profiles)
{
    std::vector<std::string> profiles;
    // Filtering comes before the keywords are made, so that profiles, keywords and texts agree
    // index by index.
    std::ranges::copy_if(all_profiles, std::back_inserter(profiles), is_quotable);
    std::vector<std::string> keywords = keywords_for(profiles, "Profile");
    std::vector<std::string> texts = profiles;
    // None is appended last, which is why size() - 1 selects it below. The printer profile
    // defaults to index 0 instead: the first profile, or None when there are no profiles.
    keywords.push_back("None");
    texts.push_back("None");
    ppd.choices("OVOutputProfile", "Printer Profile", keywords, texts, 0);
    ppd.choices("OVProoferProfile", "Proofing Profile", keywords, texts, keywords.size() - 1);
    ppd.choices("OVInputProfile", "Source Profile", keywords, texts, keywords.size() - 1);
    // Runs over the profiles and not the keywords, so None gets no name line. The line restores
    // what the keyword lost: "Matte Paper.icc" has the keyword MattePapericc.
    for (std::size_t index = 0; index < profiles.size(); ++index)
        ppd.line("*OVProfileName {}: \"{}\"", keywords[index], profiles[index]);
    const std::vector<std::string> intents = {"Perceptual", "RelativeColorimetric", "Saturation",
                                              "AbsoluteColorimetric"};
    const std::vector<std::string> intent_texts = {"Perceptual", "Relative Colorimetric", "Saturation",
                                                   "Absolute Colorimetric"};
    ppd.choices("OVProoferIntent", "Proofing Intent", intents, intent_texts, 1);
    ppd.choices("OVInputIntent", "Source Intent", intents, intent_texts, 0);
}

} // namespace

std::string make_relay_ppd(const RelaySettings& settings, const PrinterQueryReply& reply,
                           const std::vector<std::string>& profiles)
{
    PpdText ppd;
    const std::string model = fmt::format("Orvalestra Relay {}", settings.name);
    ppd.line("*PPD-Adobe: \"4.3\"");
    ppd.line("*% The relay queue of an Orvalestra printer, made by OVSetup.");
    ppd.line("*FormatVersion: \"4.3\"");
    ppd.line("*FileVersion: \"1.0\"");
    ppd.line("*LanguageVersion: English");
    ppd.line("*LanguageEncoding: ISOLatin1");
    ppd.line("*PCFileName: \"OVRELAY.PPD\"");
    ppd.line("*Manufacturer: \"Quillmere\"");
    ppd.line("*Product: \"(Orvalestra Relay)\"");
    ppd.line("*ModelName: \"{}\"", model);
    // The fixed words take 17 of the 31 characters, which leaves 14 for the printer's name.
    ppd.line("*ShortNickName: \"{}\"", model.substr(0, kLongestShortNickName));
    ppd.line("*NickName: \"{}\"", model);
    ppd.line("*PSVersion: \"(3010.000) 0\"");
    ppd.line("*LanguageLevel: \"3\"");
    ppd.line("*ColorDevice: True");
    ppd.line("*DefaultColorSpace: RGB");
    ppd.line("*FileSystem: False");
    ppd.line("*Throughput: \"1\"");
    ppd.line("*LandscapeOrientation: Plus90");
    ppd.line("*TTRasterizer: Type42");
    ppd.line("*cupsVersion: 2.4");
    ppd.line("*cupsManualCopies: True");
    ppd.line(kRelayFilterLine);
    ppd.line("*OVPrinterType: \"{}\"", settings.printer_type);
    // The line has kRelayMargins numbers whatever the settings hold: missing ones are written as 0
    // and surplus ones cut.
    std::vector<float> margins = settings.margins_in.value_or(std::vector<float>{});
    margins.resize(kRelayMargins, 0);
    ppd.line("*OVMargins: \"{}\"", fmt::join(margins, " "));

    add_pages(ppd, reply, settings);
    ppd.line("*OpenUI *ColorModel/Color Mode: PickOne");
    ppd.line("*OrderDependency: 10 AnySetup *ColorModel");
    ppd.line("*DefaultColorModel: RGB");
    // In CUPS raster terms this is RGB with the colours of each pixel side by side, 8 bits each.
    // It is the only choice, so the option fixes the raster's format.
    ppd.line("*ColorModel RGB/Color: \"<</cupsColorOrder 0/cupsColorSpace 1/cupsBitsPerColor 8>>setpagedevice\"");
    ppd.line("*CloseUI: *ColorModel");
    add_resolutions(ppd, reply, settings);
    add_profiles(ppd, profiles);
    // Ink sets, qualities and paper sources need no is_quotable filter, since their names appear
    // only as keywords and cleaned labels.
    ppd.choices("OVInkset", "Ink Set", keywords_for(settings.ink_sets, "Inkset"), settings.ink_sets, 0);
    ppd.choices("OVQuality", "Quality", keywords_for(settings.qualities, "Quality"), settings.qualities,
                reply.default_quality);
    ppd.choices("OVPaperSource", "Paper Source", keywords_for(settings.paper_sources, "Source"), settings.paper_sources,
                0);
    std::vector<std::string> media;
    // Media names are quoted in full further down, so those that a PPD cannot quote are dropped
    // first, before the keywords are made.
    std::ranges::copy_if(settings.media, std::back_inserter(media), is_quotable);
    const std::vector<std::string> media_keywords = keywords_for(media, "Media");
    ppd.choices("OVMedia", "Media", media_keywords, media, 0);
    for (std::size_t index = 0; index < media.size(); ++index)
        ppd.line("*OVMediaName {}: \"{}\"", media_keywords[index], media[index]);
    ppd.boolean("OVRoll", "Roll Paper");
    ppd.boolean("OVAutoCut", "Cut Each Page");
    ppd.boolean("OVBorderless", "Borderless");
    ppd.boolean("OVCenterMargins", "Centre Margins");
    ppd.choices("OVRoad", "Send Pages To", {"Queue", "Folder", "Layout"},
                {"The Printer's Queue", "The Jobs Folder", "The Layout Program"}, 0);
    ppd.line("*DefaultFont: Courier");
    ppd.line("*Font Courier: Standard \"(002.004S)\" Standard ROM");
    return ppd.take();
}

std::vector<std::string> colour_profile_names()
{
    std::vector<std::string> names;
    std::error_code error;
    // With the error code, a folder that cannot be opened gives an empty list instead of an
    // exception.
    for (const fs::directory_entry& entry : fs::directory_iterator(GetColorFolder(), error))
        if (entry.is_regular_file(error))
            names.push_back(entry.path().filename().string());
    // A directory is read in no particular order. Sorting keeps the suffixes of the keywords and
    // the default profile the same for the same set of files.
    std::ranges::sort(names);
    return names;
}

} // namespace ov::setup
