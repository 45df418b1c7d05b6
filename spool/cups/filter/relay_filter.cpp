/*
 * Turns a CUPS raster into one stream on standard output: a header made from the queue's PPD
 * choices and the first page, then the rows of the pages with their margins cut off. run_filter
 * checks the argument count and turns exceptions into an ERROR line and exit code 1, while filter
 * does the work. The first page fixes the header and the cut area, and nothing in the stream
 * separates the pages, so later pages must have the same pixel size and resolution. Output gathers
 * the bytes and has to be flushed at the end.
 */
#include "spool/cups/filter/relay_filter.h"

#include "platform/fd.h"

#include <fmt/core.h>

#include <cmath>
#include <cstring>
#include <fcntl.h>
#include <limits>
#include <memory>
#include <unistd.h>

#include <cups/cups.h>
#include <cups/raster.h>
// The PPD interface is all that reads a queue's own options inside a filter.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
#include <cups/ppd.h>

namespace ov::relay {
namespace {

constexpr std::size_t kFlushSize = 1 << 20;
constexpr float kPointsPerInch = 72;

// The places of the four margin sets among the sixteen numbers of OVMargins. The values are added
// up, roll (1) and borderless (2) making 3, so they cannot be renumbered freely.
enum Set { kSheet = 0, kRoll = 1, kBorderlessSheet = 2, kBorderlessRoll = 3 };

class FilterError : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

using Ppd = std::unique_ptr<ppd_file_t, decltype(&ppdClose)>;

// Null if the PPD lacks the option or none of its choices is marked; the callers turn that into a
// default.
const char* marked(ppd_file_t* ppd, const char* option)
{
    const ppd_choice_t* choice = ppdFindMarkedChoice(ppd, option);
    return choice ? choice->choice : nullptr;
}

bool marked_true(ppd_file_t* ppd, const char* option)
{
    const char* choice = marked(ppd, option);
    return choice && std::strcmp(choice, "True") == 0;
}

/// The place of the marked choice among the option's choices, which the PPD lists in the printer's order.
std::int32_t marked_position(ppd_file_t* ppd, const char* option)
{
    const ppd_option_t* found = ppdFindOption(ppd, option);
    for (int index = 0; found && index < found->num_choices; ++index)
        if (found->choices[index].marked)
            return index;
    // An option that the PPD lacks, or that has nothing marked, gives the same 0 as its first
    // choice.
    return 0;
}

/// A name that the PPD keeps beside a choice, in an attribute of the choice's keyword.
std::string marked_name(ppd_file_t* ppd, const char* option, const char* names, std::string fallback)
{
    const char* choice = marked(ppd, option);
    if (!choice)
        return fallback;
    // The choice's keyword serves as the attribute's spec: with choice X marked for OVMedia, this
    // looks for the line "*OVMediaName X". A choice without such a line gets the fallback.
    const ppd_attr_t* attribute = ppdFindAttr(ppd, names, choice);
    return attribute && attribute->value ? attribute->value : fallback;
}

// The names stand in the order of the ICC's rendering intents, 0 to 3, so the index is the number
// itself. A missing or unknown choice gives 0, perceptual.
std::int32_t marked_intent(ppd_file_t* ppd, const char* option)
{
    constexpr std::string_view kIntents[] = {"Perceptual", "RelativeColorimetric", "Saturation",
                                             "AbsoluteColorimetric"};
    const char* choice = marked(ppd, option);
    for (std::size_t intent = 0; choice && intent < std::size(kIntents); ++intent)
        if (kIntents[intent] == choice)
            return static_cast<std::int32_t>(intent);
    return 0;
}

// The defaults and the job's options must be marked in the PPD before this is called, since it
// reads marks alone.
RelayChoices read_choices(ppd_file_t* ppd)
{
    RelayChoices choices;
    RelayPortHeader& header = choices.settings;
    header.output_profile = marked_name(ppd, "OVOutputProfile", "OVProfileName", "None");
    header.proofer_profile = marked_name(ppd, "OVProoferProfile", "OVProfileName", "None");
    header.input_profile = marked_name(ppd, "OVInputProfile", "OVProfileName", "None");
    header.proofer_intent = marked_intent(ppd, "OVProoferIntent");
    header.input_intent = marked_intent(ppd, "OVInputIntent");
    header.ink_set = marked_position(ppd, "OVInkset");
    header.media_type = marked_position(ppd, "OVQuality");
    header.paper_source = marked_position(ppd, "OVPaperSource");
    header.media_name = marked_name(ppd, "OVMedia", "OVMediaName", "");
    header.roll = marked_true(ppd, "OVRoll");
    header.auto_cut = marked_true(ppd, "OVAutoCut");
    header.borderless = marked_true(ppd, "OVBorderless");
    header.centre_margins = marked_true(ppd, "OVCenterMargins");
    const char* road = marked(ppd, "OVRoad");
    // "Queue" or no choice leaves both flags off, "Layout" sets both, and another choice sets
    // folder_mode alone.
    header.folder_mode = road && std::strcmp(road, "Queue") != 0;
    header.open_in_layout = road && std::strcmp(road, "Layout") == 0;
    // Read as 64 bits and then narrowed, so a number written unsigned, such as 4294967295, becomes
    // -1 and is not clamped.
    if (const ppd_attr_t* type = ppdFindAttr(ppd, "OVPrinterType", nullptr); type && type->value)
        header.printer_type = static_cast<std::int32_t>(std::strtoll(type->value, nullptr, 10));
    if (const ppd_attr_t* margins = ppdFindAttr(ppd, "OVMargins", nullptr); margins && margins->value)
        choices.margins_in = parse_margins(margins->value);
    return choices;
}

void check_format(const cups_page_header2_t& page, int number)
{
    const bool rgb = page.cupsColorSpace == CUPS_CSPACE_RGB || page.cupsColorSpace == CUPS_CSPACE_SRGB;
    // The rows are cut at three bytes per pixel, red, green and blue together; another layout
    // would be cut in the wrong places.
    if (!rgb || page.cupsBitsPerColor != 8 || page.cupsBitsPerPixel != 24 || page.cupsColorOrder != CUPS_ORDER_CHUNKED)
        throw FilterError(fmt::format("Page {} is not chunky 8-bit RGB: colour space {}, {} bits per colour, order {}.",
                                      number, static_cast<int>(page.cupsColorSpace), page.cupsBitsPerColor,
                                      static_cast<int>(page.cupsColorOrder)));
    // The header and the margin sums use HWResolution[0] for both directions.
    if (page.HWResolution[0] == 0 || page.HWResolution[0] != page.HWResolution[1])
        throw FilterError(fmt::format("Page {} has a resolution of {} by {} dpi; it must be square.", number,
                                      page.HWResolution[0], page.HWResolution[1]));
    // A row must hold three bytes for each pixel, or the cut in filter could reach past its end:
    // 100 pixels need 300 bytes, and 299 / 3 = 99 is refused.
    if (page.cupsWidth == 0 || page.cupsHeight == 0 || page.cupsBytesPerLine / 3 < page.cupsWidth)
        throw FilterError(fmt::format("Page {} has no pixels.", number));
}

/// The page's size in points. Older renderers give it only in whole points.
std::array<float, 2> page_size_of(const cups_page_header2_t& page)
{
    if (page.cupsPageSize[0] > 0 && page.cupsPageSize[1] > 0)
        return {page.cupsPageSize[0], page.cupsPageSize[1]};
    return {static_cast<float>(page.PageSize[0]), static_cast<float>(page.PageSize[1])};
}

/// A raster that does not cover its whole page covers the imageable area that the renderer took from the PPD.
RasterPlace place_of(const cups_page_header2_t& page)
{
    const double resolution = page.HWResolution[0];
    const auto [width_pt, height_pt] = page_size_of(page);
    RasterPlace place{.page_width_in = width_pt / kPointsPerInch, .page_height_in = height_pt / kPointsPerInch};
    // A difference of up to one pixel is rounding, not a smaller raster: 595 points at 300 dpi are
    // 2479.2 pixels, which a raster of 2480 still covers. Width and height are judged separately.
    if (std::abs(page.cupsWidth - place.page_width_in * resolution) > 1)
        place.left_in = page.cupsImagingBBox[0] / kPointsPerInch;
    // The box is measured from the bottom of the page, so the gap at the top is the height less
    // the box's upper edge: 792 - 774 = 18 points, or 0.25 inch.
    if (std::abs(page.cupsHeight - place.page_height_in * resolution) > 1)
        place.top_in = (height_pt - page.cupsImagingBBox[3]) / kPointsPerInch;
    return place;
}

RelayPortHeader first_header(const RelayChoices& choices, const cups_page_header2_t& page, const CutArea& area)
{
    const auto resolution = static_cast<float>(page.HWResolution[0]);
    RelayPortHeader header = choices.settings;
    header.width = area.width;
    header.height = area.height;
    header.row_stride = 3 * area.width;
    // Multiplied in 64 bits because the header's field has 32: 40,000 by 40,000 pixels need 4.8 x
    // 10^9 bytes, which would wrap unnoticed.
    const std::uint64_t page_size = std::uint64_t{header.row_stride} * area.height;
    if (page_size > std::numeric_limits<std::uint32_t>::max())
        throw FilterError(fmt::format("A page of {} by {} pixels holds over 4 GB.", area.width, area.height));
    header.page_size = static_cast<std::uint32_t>(page_size);
    // The media size is that of the whole page; the page size below is that of the part left after
    // cutting.
    header.media_width_in = page_size_of(page)[0] / kPointsPerInch;
    header.media_height_in = page_size_of(page)[1] / kPointsPerInch;
    header.page_width_in = static_cast<float>(area.width) / resolution;
    header.page_height_in = static_cast<float>(area.height) / resolution;
    const RasterPlace place = place_of(page);
    // The raster's own offset and the cut add up: a raster that starts 0.25 inch in and is cut at
    // column 75 at 300 dpi starts printing at 0.5 inch.
    header.left_offset_in = static_cast<float>(place.left_in + area.left / resolution);
    header.top_offset_in = static_cast<float>(place.top_in + area.top / resolution);
    header.image_resolution = resolution;
    header.print_resolution = resolution;
    return header;
}

// Collects rows so that they are written about a megabyte at a time. Nothing is flushed on
// destruction: the caller must call flush after the last row, and bytes still pending when an
// exception passes are dropped.
class Output {
public:
    void add(ByteView bytes)
    {
        pending_.insert(pending_.end(), bytes.begin(), bytes.end());
        if (pending_.size() >= kFlushSize)
            flush();
    }
    void flush()
    {
        write_all(kStandardOutput, pending_);
        pending_.clear();
    }

private:
    Bytes pending_;
};

int filter(const Arguments& arguments)
{
    const char* ppd_path = std::getenv("PPD");
    Ppd ppd(ppd_path ? ppdOpenFile(ppd_path) : nullptr, ppdClose);
    if (!ppd)
        throw FilterError("The queue's PPD cannot be read.");
    // Defaults first, then the job's options over them; the other way round, the defaults would
    // replace what the user chose.
    ppdMarkDefaults(ppd.get());
    cups_option_t* options = nullptr;
    const int option_count = cupsParseOptions(arguments[5].c_str(), 0, &options);
    cupsMarkOptions(ppd.get(), option_count, options);
    cupsFreeOptions(option_count, options);
    const RelayChoices choices = read_choices(ppd.get());

    Fd file;
    if (arguments.size() == 7) {
        file = Fd(::open(arguments[6].c_str(), O_RDONLY | O_CLOEXEC));
        if (!file)
            throw FilterError(fmt::format("The job {} cannot be opened: {}", arguments[6], std::strerror(errno)));
    }
    // The raster reads through the descriptor without owning it, so file is declared earlier and
    // is closed after the raster.
    const std::unique_ptr<cups_raster_t, decltype(&cupsRasterClose)> raster(
        cupsRasterOpen(file ? file.get() : kStandardInput, CUPS_RASTER_READ), cupsRasterClose);
    if (!raster)
        throw FilterError("The job is no CUPS raster.");

    Output output;
    cups_page_header2_t page = {};
    std::optional<cups_page_header2_t> first;
    std::optional<CutArea> area;
    Bytes row;
    int number = 0;
    while (cupsRasterReadHeader2(raster.get(), &page)) {
        ++number;
        check_format(page, number);
        if (!first) {
            first = page;
            area = cut_margins(page.cupsWidth, page.cupsHeight, page.HWResolution[0], choices.margin_set(),
                               place_of(page));
            if (!area)
                throw FilterError(fmt::format("The margins leave nothing of a page of {} by {} pixels.", page.cupsWidth,
                                              page.cupsHeight));
            // Written once, ahead of the first row, as the reader needs the sizes to divide up
            // what follows.
            output.add(encode_relay_header(first_header(choices, page, *area)));
        } else if (page.cupsWidth != first->cupsWidth || page.cupsHeight != first->cupsHeight ||
                   page.HWResolution[0] != first->HWResolution[0]) {
            throw FilterError(fmt::format(
                "Page {} is {} by {} pixels at {} dpi, unlike the first page's {} by {} at {}.", number, page.cupsWidth,
                page.cupsHeight, page.HWResolution[0], first->cupsWidth, first->cupsHeight, first->HWResolution[0]));
        }
        // The bytes per line are not compared with the first page's, so the row is fitted to each
        // page anew.
        row.resize(page.cupsBytesPerLine);
        // Rows in the margins are read as well, since the raster can only be read in sequence.
        // With top 75 and height 3150, rows 75 to 3224 are passed on.
        for (std::uint32_t y = 0; y < page.cupsHeight; ++y) {
            if (cupsRasterReadPixels(raster.get(), row.data(), page.cupsBytesPerLine) != page.cupsBytesPerLine)
                throw FilterError(fmt::format("Page {} ends after {} of its {} rows.", number, y, page.cupsHeight));
            if (y >= area->top && y < area->top + area->height)
                output.add(ByteView(row).subspan(std::size_t{3} * area->left, std::size_t{3} * area->width));
        }
        // CUPS counts the job's pages from these lines on standard error: the page's number, then
        // its copies.
        fmt::print(stderr, "PAGE: {} 1\n", number);
    }
    if (number == 0)
        throw FilterError("The job holds no page.");
    output.flush();
    return 0;
}

} // namespace

// Picks four of the sixteen margins. A borderless roll is set 1 + 2 = 3, which is numbers 12 to
// 15.
std::array<float, 4> RelayChoices::margin_set() const
{
    const int set = (settings.roll ? kRoll : kSheet) + (settings.borderless ? kBorderlessSheet : kSheet);
    return {margins_in[4 * set], margins_in[4 * set + 1], margins_in[4 * set + 2], margins_in[4 * set + 3]};
}

// Margins count from the page's edges and the result from the raster's. For an 8.5 inch page at
// 300 dpi, with half-inch margins and a raster 2400 pixels wide that starts 0.25 inch in, the
// columns run from (0.5 - 0.25) x 300 = 75 up to (8.5 - 0.5 - 0.25) x 300 = 2325, a width of 2250.
std::optional<CutArea> cut_margins(std::uint32_t width, std::uint32_t height, unsigned resolution,
                                   const std::array<float, 4>& margins_in, const RasterPlace& place)
{
    // The part of the page inside the margins, and then of the raster, in the raster's pixels.
    const auto pixels = [&](double inches) { return std::round(inches * resolution); };
    const auto [left_in, right_in, top_in, bottom_in] = margins_in;
    // A negative margin counts as 0. A margin that ends before the raster begins gives a negative
    // column, raised to 0 because there is nothing to cut: (0.1 - 0.25) x 300 = -45.
    const double first_column = std::max(0.0, pixels(std::max<double>(left_in, 0) - place.left_in));
    const double first_row = std::max(0.0, pixels(std::max<double>(top_in, 0) - place.top_in));
    const double end_column =
        std::min<double>(width, pixels(place.page_width_in - std::max<double>(right_in, 0) - place.left_in));
    const double end_row =
        std::min<double>(height, pixels(place.page_height_in - std::max<double>(bottom_in, 0) - place.top_in));
    // Must come before the conversions below: a negative difference does not fit an unsigned
    // number. The ends are exclusive, so equal values mean an empty area.
    if (end_column <= first_column || end_row <= first_row)
        return std::nullopt;
    return CutArea{.left = static_cast<std::uint32_t>(first_column),
                   .top = static_cast<std::uint32_t>(first_row),
                   .width = static_cast<std::uint32_t>(end_column - first_column),
                   .height = static_cast<std::uint32_t>(end_row - first_row)};
}

std::array<float, 16> parse_margins(std::string_view text)
{
    std::array<float, 16> margins{};
    // strtod needs a zero at the end, which a string_view does not promise.
    std::string copy(text);
    const char* at = copy.c_str();
    for (float& margin : margins) {
        char* end = nullptr;
        const double value = std::strtod(at, &end);
        // end stays at the start when no number is found, as with too few numbers or a comma
        // between them. strtod also takes "inf" and "nan", which would spoil the pixel sums.
        if (end == at || !std::isfinite(value))
            throw std::invalid_argument(fmt::format("The PPD's margins \"{}\" are not sixteen numbers.", text));
        margin = static_cast<float>(value);
        at = end;
    }
    return margins;
}

int run_filter(const Arguments& arguments)
{
    // The count includes the program name, so passing this check guarantees the options in
    // arguments[5], which filter reads unchecked.
    if (arguments.size() != 6 && arguments.size() != 7) {
        fmt::print(stderr, "ERROR: Usage: ovrelay job-id user title copies options [file]\n");
        return 1;
    }
    // Takes in the errors of the PPD's margins as well as FilterError, so that either ends in a
    // single ERROR line for CUPS and a failed job.
    try {
        return filter(arguments);
    } catch (const std::exception& error) {
        fmt::print(stderr, "ERROR: {}\n", error.what());
        return 1;
    }
}

} // namespace ov::relay

#pragma GCC diagnostic pop
