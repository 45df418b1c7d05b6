/*
 * Reads the cut settings of a job, writes the cut data block for a page that has been laid out,
 * and puts such a block into the description's text. Positions in the block are inches from the
 * registration origin: page dots less the origin, divided by the page's resolution.
 */
#include "ovbatch/engine/job/cut_data.h"

#include "ovbatch/engine/failure.h"

#include <fmt/core.h>

#include <set>

namespace ov::engine {
namespace {

constexpr int kRegistrationMarkCount = 4;
constexpr int kRegistrationMarkKind = 2;
enum CutMode { kPrinted = 0, kBlind = 1 };

/// Borders, backgrounds and annotations belong to the picture they surround; separation planes repeat it.
bool is_cut_region(const JobRegionRecord& region)
{
    return !region.border && !region.background && !region.annotation;
}

} // namespace

// Without a CUT_PARAMS line the other cut lines are not looked at.
std::optional<CutSettings> read_cut_settings(const JobText& text)
{
    if (!text.find_keyword("CUT_PARAMS"))
        return std::nullopt;
    UnreadableLines unreadable;
    const JobFields fields(text, {}, &unreadable);
    CutSettings settings;
    fields.read("CUT_PARAMS_TYPE", settings.type);
    fields.read("CUT_PARAMS_SPREAD", settings.spread_in);
    fields.read("CUT_PARAMS_RADIUS", settings.radius_in);
    fields.read("CUT_HANGER_SIZE", settings.hanger_size_in);
    fields.read("CUT_HANGER_SPACING", settings.hanger_spacing_in);
    fields.read("CUT_REGISTRATION_OFF", settings.blind);
    if (!unreadable.empty())
        throw ProgramError(ExitCode::Failure, cannot_parse_message(unreadable.front()));
    return settings;
}

std::string cut_data_block(const JobDescription& job, const Page& page, const CutSettings& settings,
                           const Registration& origin, bool with_marks)
{
    // The entries are gathered first because the block opens with their count.
    std::string entries;
    int count = 0;
    std::set<int> seen;
    const double dpi = page.dpi;
    for (const Layer& layer : page.layers) {
        // Several layers can come from one block, as separation planes do. Only the first of them
        // is used, or the same outline would be cut repeatedly. Layers without a block are passed
        // over.
        if (!layer.block || !seen.insert(*layer.block).second)
            continue;
        // Blocks are found by their number, not by their place in the list.
        const auto region = std::ranges::find(job.regions, *layer.block, &JobRegionRecord::number);
        if (region == job.regions.end() || !is_cut_region(*region))
            continue;
        for (const Stamp& stamp : layer.placement.stamps) {
            const Area& box = stamp.box;
            // The order is left, right, top, bottom. At 720 dpi with the origin at column 360,
            // columns 1080 to 2520 become 1.000000 and 3.000000.
            entries +=
                fmt::format("CUT_ENTRY: {} 4 {:f} {:f} {:f} {:f} {:f}\n", settings.type, settings.radius_in,
                            (box.columns.begin - origin.origin_x) / dpi, (box.columns.end - origin.origin_x) / dpi,
                            (box.rows.begin - origin.origin_y) / dpi, (box.rows.end - origin.origin_y) / dpi);
            ++count;
        }
    }
    std::string block = fmt::format("CUT_DATA: {}\nCUT_MODE: {}\nCUT_SPREAD: {:f}\nCUT_HANGER_SIZE: {:f}\n"
                                    "CUT_HANGER_SPACING: {:f}\n",
                                    count, settings.blind ? kBlind : kPrinted, settings.spread_in,
                                    settings.hanger_size_in, settings.hanger_spacing_in);
    if (with_marks)
        block += fmt::format("REG_MARKS: {} {} {:f} {:f} {:f} {:f}\n", kRegistrationMarkCount, kRegistrationMarkKind,
                             origin.across / dpi, origin.along / dpi, origin.origin_x_in, origin.origin_y_in);
    return block + entries + "CUT_DATA_END:\n";
}

std::string with_cut_data(const JobText& text, std::string_view block)
{
    std::string result;
    bool in_old_block = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const std::string_view keyword = text.keyword(i);
        // The flag is set before the line is copied and cleared after it, so the old block's first
        // and last lines are left out too.
        if (keyword == "CUT_DATA")
            in_old_block = true;
        if (!in_old_block)
            result += text.line(i) + "\n";
        if (keyword == "CUT_DATA_END")
            in_old_block = false;
    }
    return result + std::string(block);
}

} // namespace ov::engine
