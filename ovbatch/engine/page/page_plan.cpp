/*
 * Turns a job description into a page of placed layers. It first works out the printable area,
 * then plans the blocks from the last in the description to the first, so that the first ends up
 * topmost. Crop marks are gathered on the way, and those that belong under the pictures go in as
 * one layer when the last block is done. The order of the closing steps matters: the check for an
 * empty page comes before the registration marks, which would count as content, and the page is
 * shortened last, because those marks are placed from its full height.
 */
#include "ovbatch/engine/page/page_plan.h"

#include "ovbatch/engine/failure.h"
#include "ovbatch/engine/page/crop_marks.h"
#include "ovbatch/engine/pictures/original.h"

#include <algorithm>

namespace ov::engine {
namespace {

/// Printers state a limit just under their widest paper, such as 12.98 for 13 inches.
constexpr float kOversizeToleranceIn = 0.5f;

/// The sheet less its margins. A description without margins gives the printable area as its page.
Size printable_size(const JobHeaderRecord& header, const PrinterQueryReply& printer, int dpi)
{
    const JobPageEntry custom{0, 0, header.custom_width_in, header.custom_length_in};
    // Only the first page entry counts, and the custom size steps in when there is none.
    JobPageEntry sheet = header.pages.empty() ? custom : header.pages.front();
    // The page line of a trimmed roll leaves the margins out; the paper that the gateway is given has them.
    if (header.margins && header.media_size == JobHeaderRecord::kCustomMediaSize)
        sheet.length = std::max(sheet.length, custom.length);
    if (sheet.width > printer.max_width_in + kOversizeToleranceIn ||
        sheet.length > printer.max_length_in + kOversizeToleranceIn)
        fail("the page of {:g} by {:g} inches is larger than the printer's {:g} by {:g}.", sheet.width, sheet.length,
             printer.max_width_in, printer.max_length_in);

    const JobPageMargins margins = header.margins.value_or(JobPageMargins());
    // A sheet within the tolerance is still planned no larger than the printer's limit. 13 inches
    // on a printer that states 12.98, with side margins of 0.25 inches, give 12.48 inches, or
    // about 3744 dots at 300 dpi.
    const Size size{to_dots(std::min(sheet.width, printer.max_width_in) - margins.left - margins.right, dpi),
                    to_dots(std::min(sheet.length, printer.max_length_in) - margins.top - margins.bottom, dpi)};
    // A negative margin prints beyond the edge of the sheet: -0.5 on both sides of a 10 inch sheet
    // gives 11 inches. More than one inch on a side is refused.
    constexpr float kWidestOversprayIn = 1;
    if (size.area().empty() ||
        std::min({margins.left, margins.right, margins.top, margins.bottom}) < -kWidestOversprayIn)
        fail("the page of {:g} by {:g} inches and its margins give no printable area.", sheet.width, sheet.length);
    return size;
}

/// At least one, since a gateway takes no empty raster.
int inked_rows(const Page& page)
{
    int rows = 1;
    // The end of a range is exclusive, so it is also the number of rows down to it: a mark on rows
    // 100 to 140 gives 140. Blank rows above the ink stay, or everything on the page would move
    // up.
    const auto include = [&](Area area) {
        if (const Area visible = intersection(area, page.size.area()); !visible.empty())
            rows = std::max(rows, visible.rows.end);
    };
    for (const Layer& layer : page.layers) {
        // A layer without a picture draws nothing at its stamps, so they must not lengthen the
        // page.
        if (layer.picture)
            for (const Stamp& stamp : layer.placement.stamps)
                include(stamp.box);
        for (const Area& mark : layer.marks)
            include(mark);
    }
    return rows;
}

/// Whether any picture or mark of the job falls within the page. A job without one would print a blank sheet.
bool lands_on_page(const Page& page)
{
    const auto visible = [&](Area area) { return !intersection(area, page.size.area()).empty(); };
    return std::any_of(page.layers.begin(), page.layers.end(), [&](const Layer& layer) {
        return (layer.picture && std::any_of(layer.placement.stamps.begin(), layer.placement.stamps.end(),
                                             [&](const Stamp& stamp) { return visible(stamp.box); })) ||
               std::any_of(layer.marks.begin(), layer.marks.end(), visible);
    });
}

// Keeps references to the header and the page, so both must outlive it. Layers go straight into
// the page, while marks for the bottom wait in lowest_marks_ until finish().
class PagePlanner {
public:
    PagePlanner(const JobHeaderRecord& header, Page& page, const OriginalContext& context)
        : header_(header), page_(page), context_(context)
    {
    }

    /// Blocks are added from the lowest to the topmost.
    void add_block(const JobRegionRecord& region, const std::filesystem::path& file)
    {
        // A plain block gives one layer. A separated one gives a layer for each plane, each with
        // its own placement but the same file and block number.
        if (region.separations.empty())
            add_layer({region, region.placement, nullptr, file});
        for (const JobSeparation& plane : region.separations)
            add_layer({region, plane.placement, &plane, file});
    }

    // Call it once, after the last block: until then the waiting marks are not on the page.
    void finish()
    {
        if (!lowest_marks_.empty())
            page_.layers.insert(page_.layers.begin(), {.marks = std::move(lowest_marks_)});
    }

private:
    void add_layer(const PictureRequest& request)
    {
        // A block without a file still gets its layer and may get crop marks. With no natural size
        // to fall back on, it has an extent only if the job states its width and height.
        const std::unique_ptr<Original> original = request.file.empty() ? nullptr : open_original(request, context_);
        Layer layer{.block = request.region.number,
                    .placement = place(request.placement, original ? original->natural_size() : Size(),
                                       request.region.gallery_wrap, page_.dpi)};
        // Only this part of the picture is planned. It is empty when every copy lies off the page,
        // and then the layer keeps its placement but no picture.
        const Area shown = layer.placement.shown_in(page_.size.area());
        if (original && !shown.empty())
            layer.picture = original->plan(layer.placement.picture, shown);
        // Copied here because the layer is moved into the page on the next line.
        const Area extent = layer.placement.extent;
        page_.layers.push_back(std::move(layer));
        if (header_.crop_marks && has_crop_marks(request.region) && !extent.empty())
            add_marks(crop_mark_lines(*header_.crop_marks, extent, request.region.boundary, page_.dpi));
    }

    // Marks that lie on top are pushed right after their own picture, so they cover it but stay
    // below the blocks added later.
    void add_marks(std::vector<Area> lines)
    {
        if (lie_on_top(*header_.crop_marks))
            page_.layers.push_back({.marks = std::move(lines)});
        else
            lowest_marks_.insert(lowest_marks_.end(), lines.begin(), lines.end());
    }

    const JobHeaderRecord& header_;
    Page& page_;
    OriginalContext context_;
    std::vector<Area> lowest_marks_;
};

} // namespace

// `files` runs parallel to the regions of the job: files[i] belongs to regions[i], so it needs an
// entry for each of them, empty for a block without a file.
Page plan_page(const JobDescription& job, const JobFiles& files, const PrinterQueryReply& printer,
               Converters& converters, JobColours& colours, Progress& progress,
               const std::optional<CutMarks>& cut_marks)
{
    const JobHeaderRecord& header = job.header;
    const int dpi = to_dots(1, header.dpi);
    Page page{.size = printable_size(header, printer, dpi), .dpi = dpi, .space = colours.space()};
    // Every value other than 0 and 1 means the interpolating mode.
    const auto scale_mode = header.interpolation == 0   ? imaging::ScaleMode::Nearest
                            : header.interpolation == 1 ? imaging::ScaleMode::Linear
                                                        : imaging::ScaleMode::Interpolating;
    PagePlanner planner(header, page, {converters, colours, dpi, scale_mode});
    const std::size_t count = job.regions.size();
    for (std::size_t done = 0; done < count; ++done) {
        progress.processing(static_cast<double>(done) / count);
        // Counts down while the progress counts up. With three regions, blocks 2, 1 and 0 are
        // planned at 0, 1/3 and 2/3, and block 0 lies on top.
        const std::size_t block = count - 1 - done;
        // An imaging error is reported with the file it came from; other exceptions pass through
        // as they are.
        try {
            planner.add_block(job.regions[block], files[block]);
        } catch (const imaging::ImagingError& error) {
            fail("couldn't print {}: {}.", files[block].string(), error.what());
        }
    }
    planner.finish();
    if (!lands_on_page(page))
        fail("nothing of the job lands on the page.");
    if (cut_marks) {
        // On top of everything, so that no picture hides them from the cutter's sensor.
        page.registration = registration_marks(page.size, header.margins.value_or(JobPageMargins()), dpi);
        // The registration is kept even when nothing is drawn, since the cut is still measured
        // from it.
        if (cut_marks->draw) {
            Layer marks{.marks = page.registration->marks};
            if (cut_marks->job_number) {
                const std::vector<Area> bars = job_barcode(*page.registration, *cut_marks->job_number, dpi);
                marks.marks.insert(marks.marks.end(), bars.begin(), bars.end());
            }
            page.layers.push_back(std::move(marks));
        }
    }
    progress.processing(1);
    // Only the height changes; boxes and registration keep their places. Drawn registration marks
    // count as ink, so the page then reaches at least down to the bottom ones.
    if (header.inked_area)
        page.size.height = inked_rows(page);
    return page;
}

} // namespace ov::engine
