/*
 * Describes the layout's regions to the job writer as seen from one page. PageRegionSources makes
 * the list and, for a region on the page, works out its offset, spread and empty marks before a
 * callback adds the drawn side files; FillDrawnContent has the shape of such a callback. The
 * sources borrow each region's state and keep the order of the list.
 */
#include "printing/model/job_regions.h"

#include "layout/model/region/cv10_region.h"
#include "layout/model/templates/template_data.h"

#include <algorithm>

namespace ov::app {

void FillDrawnContent(const Cv10Region& region, JobRegionSource& source)
{
    const RegionState& state = region.State();
    const RegionFlags& flags = state.flags;
    const QByteArray overlay = region.OverlayPdf();
    if (overlay.isEmpty())
        return;
    const bool drawn_region =
        flags.has(RegionFlag::Text) || ((flags.has(RegionFlag::TemplateBackground) || flags.has(RegionFlag::Boundary) ||
                                         flags.has(RegionFlag::VectorContour)) &&
                                        !state.framing.drawing().isEmpty());
    const auto type = static_cast<BackgroundType>(state.framing.background.type);
    const bool drawn_background = flags.has(RegionFlag::Background) && type != BackgroundType::Image &&
                                  type != BackgroundType::GalleryWrap && !state.framing.generatedPicture.isEmpty();
    // The overlay goes to one block only, and the first case that fits takes it: text or a framed
    // drawing, then a drawn background, then a shape.
    if (drawn_region)
        source.overlayPdf = overlay;
    else if (drawn_background)
        // A rebuilt drawing keeps its own data for its block; the overlay is the background's.
        source.backgroundPdf = overlay;
    else if (flags.has(RegionFlag::Shape))
        source.overlayPdf = overlay;
}

std::vector<JobRegionSource> PageRegionSources(std::span<const Cv10Region* const> regions, const PageFrame& page,
                                               bool spanning, const DrawnContent& drawn)
{
    std::vector<JobRegionSource> sources;
    sources.reserve(regions.size());
    for (const Cv10Region* region : regions) {
        JobRegionSource source{.state = &region->State()};
        const std::vector<int>& pages = region->Pages().pages;
        // A region that is not on the page still gets an entry, with little more than its state,
        // because the job writer numbers separation planes over the whole list.
        source.onPage = std::ranges::find(pages, page.index) != pages.end();
        const RegionFlags flags = region->State().flags;
        if (source.onPage) {
            source.pageOffset = region->PageOffsetFor(page);
            if (spanning && pages.size() > 1)
                source.spread = region->PlacementOnPage(page);
            const CTemplateData* frames = region->TemplateFrames();
            source.emptyTemplate =
                flags.has(RegionFlag::TemplateBackground) && (!frames || AllFramesEmpty(frames->frames));
            // Pointers to deleted regions and the region itself do not count, so a boundary that
            // encloses only itself is empty.
            const QList<QPointer<Cv10Region>>& enclosed = region->EnclosedRegions();
            source.emptyBoundary = flags.has(RegionFlag::Boundary) &&
                                   std::none_of(enclosed.begin(), enclosed.end(),
                                                [&](const QPointer<Cv10Region>& r) { return r && r.data() != region; });
            source.inBoundary = region->EnclosingBoundary() != nullptr;
            // Called last, so that the callback sees the other fields filled.
            if (drawn)
                drawn(*region, source);
        }
        sources.push_back(std::move(source));
    }
    return sources;
}

} // namespace ov::app
