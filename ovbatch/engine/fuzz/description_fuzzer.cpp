// Any text either fails the checks or gives copies and marks whose arithmetic is sound.
#include "jobcolour/film_options.h"
#include "ovbatch/engine/job/checked_job.h"
#include "ovbatch/engine/output/gateway_options.h"
#include "ovbatch/engine/page/crop_marks.h"
#include "ovbatch/engine/page/placement.h"
#include "platform/program.h"

#include <cstdlib>

namespace ov::engine {
namespace {

// The page and picture are small, so stamps can fall wholly or partly outside the page and each
// run stays short.
constexpr Size kPage{300, 200};
constexpr Size kNaturalSize{70, 50};

// Each stretch must cover as many picture pixels as page pixels, and its picture pixels must lie
// in the range that the placement reports as shown. Aborting is what the fuzzer records as a
// crash.
void check_reflections(Range page, int start, int length, Range shown)
{
    for (const Reflection& stretch : reflections(page, start, length))
        if (stretch.picture.size() != stretch.page.size() || !shown.contains(stretch.picture))
            std::abort();
}

void lay_out(const JobHeaderRecord& header, const JobRegionRecord& region, const JobPlacement& wanted)
{
    // The resolution is rounded to a whole number here, so 359.6 becomes 360.
    const int dpi = to_dots(1, header.dpi);
    const Placement placement = place(wanted, kNaturalSize, region.gallery_wrap, dpi);
    const Area shown = placement.shown_in(kPage.area());
    for (const Stamp& stamp : placement.stamps) {
        // A stamp beside the page intersects it in an empty area, which has no stretches to check.
        if (const Area visible = intersection(stamp.box, kPage.area()); !visible.empty()) {
            check_reflections(visible.columns, stamp.left, placement.picture.width, shown.columns);
            check_reflections(visible.rows, stamp.top, placement.picture.height, shown.rows);
        }
    }
    if (header.crop_marks)
        crop_mark_lines(*header.crop_marks, placement.extent, region.boundary, dpi);
}

void plan(std::string_view text)
{
    // This comes first because its throw keeps unchecked numbers from the calls below.
    const JobDescription job = check_job(JobText(text));
    write_job(job);
    print_arguments(*find_gateway_family("gw_stylus7600"), "Studio", job, {});
    for (const JobRegionRecord& region : job.regions) {
        lay_out(job.header, region, region.placement);
        for (const JobSeparation& plane : region.separations) {
            lay_out(job.header, region, plane.placement);
            jobcolour::separation_options(plane);
        }
    }
}

} // namespace
} // namespace ov::engine

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // A ProgramError is a proper refusal of the text; any other exception escapes and ends the run
    // as a finding.
    try {
        ov::engine::plan(ov::text_of({data, size}));
    } catch (const ov::ProgramError&) {
    }
    return 0;
}
