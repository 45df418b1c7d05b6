/*
 * Turns the text of a job description into a parsed job, or throws at the first thing it refuses.
 * load_job reads the file through read_job_text and hands the text to check_job, which parses it,
 * refuses unreadable lines, compares the number of blocks with the header and then tests the
 * header and the blocks with Checker objects. A Checker carries the place to name in its messages
 * and the longest length in inches that the job's resolution allows.
 */
#include "ovbatch/engine/job/checked_job.h"

#include "imaging/sharpener.h"
#include "ovbatch/engine/failure.h"
#include "platform/settings.h"

#include <cmath>

namespace ov::engine {
namespace {

constexpr double kLowestDpi = 10;
constexpr double kHighestDpi = 5760;
constexpr double kMostCopies = 9999;
constexpr double kMostTiles = 1e6;
// This is 2^30, half the range of a 32-bit int, so that an edge and a size can be added.
constexpr double kLargestSourcePixels = 1 << 30;
constexpr double kDeepestWrap = 10;
constexpr double kLargestPageScale = 1e4;
/// Far beyond what any colour control gives.
constexpr double kLargestCorrection = 1000;
constexpr double kLastIntent = 3;

// Dots are limited by a constant, inches by that constant over the resolution: at 720 dpi, 2097152
// dots allow about 2912.7 inches. A finer resolution therefore allows shorter lengths.
class Checker {
public:
    /// `place` says where in the description the numbers stand.
    Checker(std::string place, double dpi) : place_(std::move(place)), longest_in_(kLargestDots / dpi) {}

    void header(const JobHeaderRecord& header) const;
    void region(const JobRegionRecord& region) const;

    // Both bounds are allowed values themselves.
    void within(std::string_view keyword, double value, double lowest, double highest) const
    {
        if (value < lowest || value > highest)
            fail("{} of {} is {:g}, not from {:g} to {:g}.", keyword, place_, value, lowest, highest);
    }

private:
    template <class Numbers>
    void all_within(std::string_view keyword, const Numbers& values, double lowest, double highest) const
    {
        for (const double value : values)
            within(keyword, value, lowest, highest);
    }

    // Lengths start at 0, while offsets may be as far below 0 as above it.
    void lengths(std::string_view keyword, std::initializer_list<float> inches) const
    {
        all_within(keyword, inches, 0, longest_in_);
    }

    void offsets(std::string_view keyword, std::initializer_list<float> inches) const
    {
        all_within(keyword, inches, -longest_in_, longest_in_);
    }

    void placement(const JobPlacement& placement) const;
    void corrections(const JobCorrections& corrections) const;
    void colour(const JobProfiles& profiles, const JobToning& toning) const;

    std::string place_;
    double longest_in_;
};

// The limits in inches come from the resolution, so check_job tests DPI before it calls this.
void Checker::header(const JobHeaderRecord& header) const
{
    within("COPIES", header.copies, 1, kMostCopies);
    lengths("CUSTOM SIZE", {header.custom_width_in, header.custom_length_in});
    for (const JobPageEntry& page : header.pages)
        lengths("PAGE", {page.width, page.length});
    if (const auto& margins = header.margins)
        offsets("PAGE_MARGINS", {margins->left, margins->right, margins->top, margins->bottom});
    if (const auto& marks = header.crop_marks) {
        lengths("CROPMARKS", {marks->thickness, marks->length});
        offsets("CROPMARKS", {marks->distance, marks->cut});
        offsets("CROP_DISTANCES", {marks->distance_bottom, marks->distance_left_right});
    }
}

void Checker::placement(const JobPlacement& placement) const
{
    const JobBox& position = placement.position;
    all_within("POSITION", std::array{position.left, position.top}, -kLargestDots, kLargestDots);
    // The lower bound is the marker kNaturalSize, so a width or height that holds it passes.
    all_within("POSITION", std::array{position.width, position.height}, JobBox::kNaturalSize, kLargestDots);
    if (const auto& crop = placement.crop) {
        // The highest edge, 2^30 - 1, plus the largest size, 2^30, gives 2^31 - 1, which still
        // fits a 32-bit int.
        all_within("CROP", std::array{crop->left, crop->top}, -kLargestSourcePixels, kLargestSourcePixels - 1);
        all_within("CROP", std::array{crop->width, crop->height}, 1, kLargestSourcePixels);
    }
    within("ROTATE", placement.rotation, 0, 3);

    const JobTileAxis& across = placement.across;
    const JobTileAxis& down = placement.down;
    offsets("TILEX or TILEY", {across.start, down.start});
    lengths("TILEDWIDTH or TILEDHEIGHT", {across.extent, down.extent});
    lengths("TILEIMGWIDTH or TILEIMGHEIGHT", {across.copy_size, down.copy_size});
    offsets("TILEXSPACE or TILEYSPACE", {across.spacing, down.spacing});
    // Negative spacing is overlap, hence the changed sign. Copies 4 inches wide may have a spacing
    // of -2, an overlap of half a copy, but not -2.5. With a single copy there is nothing to
    // overlap, so the axis is skipped.
    for (const JobTileAxis& axis : {across, down})
        if (axis.copies > 1)
            within("the overlap of copies", -axis.spacing, -longest_in_, axis.copy_size / 2);
    all_within("TILESX or TILESY", std::array{across.copies, down.copies}, 0, kMostTiles);
    // Two axes that pass singly could still multiply to a million times a million. A part of a
    // copy counts as a whole one: 2.5 across and 3.2 down count as 3 times 4, or 12.
    within("TILESX times TILESY", std::ceil(across.copies) * std::ceil(down.copies), 0, kMostTiles);
}

// Saturation and colour casts share one wide limit on either side of 0, whereas curve knots lie
// between 0 and 1 with a little slack: 1.005 passes and 1.02 does not.
void Checker::corrections(const JobCorrections& corrections) const
{
    within("CLRSAT", corrections.saturation, -kLargestCorrection, kLargestCorrection);
    for (const JobCorrections::Wheel& wheel : {corrections.colour_wheel, corrections.pastel_wheel})
        for (const auto& row : wheel)
            all_within("a colour cast", row, -kLargestCorrection, kLargestCorrection);
    for (const JobCurve& curve : corrections.curves) {
        // A knot that was dragged to the edge may have been rounded past it.
        constexpr double kSlack = 0.01;
        all_within("a curve's knot", curve.x, -kSlack, 1 + kSlack);
        all_within("a curve's knot", curve.y, -kSlack, 1 + kSlack);
    }
}

void Checker::colour(const JobProfiles& profiles, const JobToning& toning) const
{
    // The embedded intent is kept apart from the profiles, but it has to meet the same limit as
    // theirs.
    const std::array intents = {profiles.input.intent, profiles.rgb.intent,     profiles.cmyk.intent,
                                profiles.gray.intent,  profiles.proofer.intent, profiles.embedded_intent};
    all_within("a rendering intent", intents, 0, kLastIntent);
    all_within("GRAYAB", toning.gray_ab, 0, UINT16_MAX);
    within("GRAYNUMRANGES", toning.gray_range_count, 0, 3);
    all_within("GRAYRANGES", toning.gray_range_borders, 0, 1);
    within("MONBLKPT", toning.black_point, 0, UINT16_MAX);
    all_within("GT_VALUES", toning.global_values, -kLargestCorrection, kLargestCorrection);
    within("GT_BLEND", toning.global_blend, 0, 100);
}

// Separation planes carry placements of their own, so each goes through the same test as the
// block's placement.
void Checker::region(const JobRegionRecord& region) const
{
    within("PAGENUMBER", region.page_number, 0, INT32_MAX);
    all_within("PSSCALE", region.page_scale, 0, kLargestPageScale);
    placement(region.placement);
    for (const JobSeparation& plane : region.separations) {
        placement(plane.placement);
        // A screen of less than one line per inch is refused, which also rules out 0.
        within("HALFTONE_PARAMS", plane.lines_per_inch, 1, kHighestDpi);
        within("HALFTONE_PARAMS", plane.angle_degrees, -360, 360);
    }
    corrections(region.corrections);
    colour(region.profiles, region.toning);
    all_within("INKREDUCTION", region.ink_reduction, 0, 100);
    within("REGION_ALPHA", region.opacity, 0, 1);
    // The wrap is optional and is tested only where the block has one; its values may go down to
    // -1.
    if (region.gallery_wrap)
        all_within("GALLERY_WRAP", *region.gallery_wrap, -1, kDeepestWrap);
    if (region.sharpening) {
        // The upper limit is the sharpener's own constant, so a change there moves this check with
        // it.
        within("SHARPEN", region.sharpening->radius, 0, imaging::Sharpener::kMaxKernelSize);
        within("SHARPEN", region.sharpening->amount, -kLargestCorrection, kLargestCorrection);
    }
}

} // namespace

JobDescription check_job(const JobText& text)
{
    UnreadableLines unreadable;
    // The parser collects the lines that it cannot read, and the first one left after the
    // exception below becomes the error.
    JobDescription job = parse_job(text, &unreadable);
    // A default in place of a damaged value would print the wrong page. But this is how "no page size" is written.
    std::erase(unreadable, "MEDIA SIZE:");
    if (!unreadable.empty())
        throw ProgramError(ExitCode::Failure, cannot_parse_message(unreadable.front()));

    // The resolution is still unchecked here. That does no harm, because the calls before the DPI
    // test use only fixed bounds, not the limit in inches.
    const Checker job_checker("the job", job.header.dpi);
    job_checker.within("IMAGES", job.header.images, 1, INT32_MAX);
    // The counts must agree exactly. If IMAGES says 3 and two blocks were found, the message names
    // block 2.
    if (std::ssize(job.regions) != job.header.images)
        fail("the job has no block {} of the {} that IMAGES announces.", job.regions.size(), job.header.images);
    job_checker.within("DPI", job.header.dpi, kLowestDpi, kHighestDpi);
    job_checker.header(job.header);
    // A new Checker for each block puts the block's own number into the messages.
    for (const JobRegionRecord& region : job.regions)
        Checker(fmt::format("block {}", region.number), job.header.dpi).region(region);
    return job;
}

JobText read_job_text(const std::filesystem::path& path)
{
    try {
        // Whole in memory, so a description of any size would take as much of it. The server takes none larger.
        const std::uint64_t largest = spooler_limits().largest_description;
        // The size is tested before the reading, so an oversized file is never loaded. A missing
        // file makes file_size throw a filesystem_error, which the handler below catches as a
        // system_error.
        if (const std::uintmax_t size = std::filesystem::file_size(path); size > largest)
            fail("the description {} has {} bytes, more than the {} allowed.", path.string(), size, largest);
        return get_strings(path);
    } catch (const std::system_error& error) {
        fail("couldn't open {} in get_strings ({}).", path.string(), error.code().message());
    }
}

JobDescription load_job(const std::filesystem::path& path)
{
    return check_job(read_job_text(path));
}

} // namespace ov::engine
