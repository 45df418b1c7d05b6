// Where copies and pastes go: the free room on the pages, and the snapshot of it that the opening thread places
// new pictures by.
#include "canvas/ui/regions_scene.h"

#include "canvas/model/page_rules.h"
#include "canvas/records/marks_space.h"
#include "layout/model/packing/packing.h"
#include "layout/model/templates/template_data.h"
#include "printing/model/job_regions.h"
#include "printing/model/printer_state.h"
#include "shell/model/shell_host.h"

#include <QGuiApplication>
#include <QPainter>

#include <algorithm>

namespace ov::app {

QRectF Cv10RegionsScene::FootprintOf(const Cv10Region& region) const
{
    const QRectF item(region.pos(), QSizeF(region.State().placement.itemWidth, region.State().placement.itemHeight));
    QRectF footprint = item;
    ReserveMarksSpace(footprint, true);
    return footprint;
}

QPointF Cv10RegionsScene::FindFreePlace(QSizeF size_in, int first_page)
{
    const QRectF item(0, 0, size_in.width() * 1000.0, size_in.height() * 1000.0);
    const SAppPreferences& prefs = Preferences();
    const PackingSettings settings = PackingSettingsOf(Snapshot());

    const auto search = [&](int page_index, QPointF& out) {
        std::vector<QRectF> footprints;
        for (const Cv10Region* region : page_layout_.RegionsOnPage(page_index))
            footprints.push_back(FootprintOf(*region));
        return ov::app::FindFreePlace(page_layout_.Frames()[static_cast<std::size_t>(page_index)].printable, footprints,
                                      item, out, true, settings);
    };

    QPointF found;
    bool placed = false;
    PlaceResult last = PlaceResult::NoRoom;
    for (const PageFrame& frame : page_layout_.Frames()) {
        if (frame.index < first_page)
            continue;
        last = search(frame.index, found);
        if (last == PlaceResult::Placed) {
            placed = true;
            break;
        }
    }
    if (!placed && last != PlaceResult::TooLarge) {
        // A new page has room unless the picture is larger than a page; a second one is tried once more.
        for (int attempt = 0; attempt < 2 && !placed; ++attempt) {
            page_layout_.AddPage();
            if (BookMode())
                page_layout_.AddPage();
            if (!prefs.DoLockZoomWhenAddingPages)
                shell_.FitSceneToView();
            shell_.UpdateRulerScales();
            last = search(page_layout_.PageCount() - 1, found);
            placed = last == PlaceResult::Placed;
            if (last != PlaceResult::NoRoom)
                break;
        }
    }
    if (!placed)
        found = QPointF();
    const CropMargins marks = context_.settings.CropMarksMargins();
    return {found.x() / 1000.0 + marks.across, found.y() / 1000.0 + marks.down};
}

std::vector<JobEntrySource> Cv10RegionsScene::JobEntrySources(int page_index) const
{
    std::vector<JobEntrySource> sources;
    QList<QUuid> groups;
    for (const Cv10Region* region : page_layout_.RegionsOnPage(page_index)) {
        const RegionState& state = region->State();
        JobEntrySource source;
        const QUuid group = state.separation.separationGroup;
        if (state.flags.has(RegionFlag::SeparationPlane) && !group.isNull()) {
            if (!groups.contains(group))
                groups << group;
            source.separationGroup = static_cast<int>(groups.indexOf(group));
        }
        source.templateBackground = state.flags.has(RegionFlag::TemplateBackground);
        const CTemplateData* data = region->TemplateFrames();
        source.allFramesEmpty = source.templateBackground && (!data || AllFramesEmpty(data->frames));
        source.boundary = state.flags.has(RegionFlag::Boundary);
        source.enclosesRegions = !region->EnclosedRegions().isEmpty();
        source.hasBorder = state.flags.has(RegionFlag::Border);
        source.hasBackground = state.flags.has(RegionFlag::Background);
        source.backgroundType = state.framing.background.type;
        sources.push_back(source);
    }
    return sources;
}

int Cv10RegionsScene::CountJobEntriesOnPage(int page_index) const
{
    // The blocks that the page's job writes, by the job writer's own walk.
    const auto frame = std::ranges::find(page_layout_.Frames(), page_index, &PageFrame::index);
    if (frame == page_layout_.Frames().end())
        return 0;
    const QList<Cv10Region*> on_page = page_layout_.RegionsOnPage(page_index);
    const std::vector<const Cv10Region*> regions(on_page.begin(), on_page.end());
    return static_cast<int>(PageBlocks(PageRegionSources(regions, *frame, false)).size());
}

bool Cv10RegionsScene::PageHasNoPrintableRegion(int page_index) const
{
    return HasNoPrintableRegion(JobEntrySources(page_index));
}

PlacementSnapshot Cv10RegionsScene::Snapshot() const
{
    PlacementSnapshot snapshot;
    const SAppPreferences& prefs = Preferences();
    for (const PageFrame& frame : page_layout_.Frames()) {
        PlacementPage page;
        page.index = frame.index;
        page.printable = frame.printable;
        page.margins = frame.margins;
        for (const Cv10Region* region : page_layout_.RegionsOnPage(frame.index))
            page.footprints.push_back(FootprintOf(*region));
        page.jobEntries = CountJobEntriesOnPage(frame.index);
        snapshot.pages.push_back(std::move(page));
    }
    snapshot.marks = MarksSpaceFor(prefs, AnnotationHeight(), prefs.SpaceBetweenCutAndImage);
    snapshot.preferences = PlacementPreferencesOf(prefs);
    if (const PrinterState* printer = Printer(); printer && printer->CurrentDpi() > 0)
        snapshot.printerDpi = printer->CurrentDpi();
    snapshot.bookMode = BookMode();
    snapshot.altHeld = QGuiApplication::queryKeyboardModifiers().testFlag(Qt::AltModifier);
    return snapshot;
}

namespace {

/// Each region's extent in inches, widened by its background.
QRectF extent_with_background(const Cv10Region& region)
{
    double x, y, w, h;
    region.GetExtent(x, y, w, h);
    region.AddBackgroundExtents(x, y, w, h);
    return {x, y, w, h};
}

} // namespace

double Cv10RegionsScene::ContentBottomOnPage(int page_index) const
{
    std::vector<QRectF> extents;
    for (const Cv10Region* region : page_layout_.RegionsOnPage(page_index))
        extents.push_back(extent_with_background(*region));
    const SAppPreferences& prefs = Preferences();
    return ContentBottom(extents, MarksSpaceFor(prefs, AnnotationHeight(), prefs.SpaceBetweenCutAndImage),
                         [this](QPointF point) {
                             page_layout_.MapToPage(point);
                             return point;
                         });
}

double Cv10RegionsScene::ContentTopOnPage(int page_index) const
{
    std::vector<QRectF> extents;
    for (const Cv10Region* region : page_layout_.RegionsOnPage(page_index))
        extents.push_back(extent_with_background(*region));
    const SAppPreferences& prefs = Preferences();
    return ContentTop(extents, MarksSpaceFor(prefs, AnnotationHeight(), prefs.SpaceBetweenCutAndImage),
                      [this](QPointF point) {
                          page_layout_.MapToPage(point);
                          return point;
                      });
}

QPixmap Cv10RegionsScene::RenderPagePreview(int page_index)
{
    const PageFrame* frame = page_layout_.PageFrameAt(page_index);
    if (!frame)
        return {};
    const QSize size = PagePreviewSize(frame->margins.size());
    QPixmap pixmap(size);
    pixmap.fill(Qt::white);
    QPainter painter(&pixmap);
    render(&painter, QRectF(QPointF(), size), frame->margins, Qt::KeepAspectRatio);
    return pixmap;
}

Cv10Page* Cv10RegionsScene::PageBelowRegion(const QGraphicsItem* item) const
{
    if (!item)
        return nullptr;
    std::vector<QRectF> pages;
    for (const PageFrame& frame : page_layout_.Frames())
        pages.push_back(frame.scene);
    const std::optional<int> index = PageNextTo(item->sceneBoundingRect(), pages, true);
    return index ? PageItem(*index) : nullptr;
}

Cv10Page* Cv10RegionsScene::PageRightOfRegion(const QGraphicsItem* item) const
{
    if (!item)
        return nullptr;
    std::vector<QRectF> pages;
    for (const PageFrame& frame : page_layout_.Frames())
        pages.push_back(frame.scene);
    const std::optional<int> index = PageNextTo(item->sceneBoundingRect(), pages, false);
    return index ? PageItem(*index) : nullptr;
}

void Cv10RegionsScene::SelectionExtent(QSizeF& size, QPointF& origin) const
{
    QRectF united;
    bool any = false;
    for (const Cv10Region* region : Regions()) {
        if (!IsSelected(*region))
            continue;
        const QRectF extent = extent_with_background(*region);
        united = any ? united.united(extent) : extent;
        any = true;
    }
    if (!any) {
        size = QSizeF(-1, -1);
        return;
    }
    origin = united.topLeft();
    size = united.size();
}

} // namespace ov::app
