// Where copies and pastes go: the free room on the pages, and the snapshot of it that the opening thread places
// new pictures by.
#include "canvas/ui/regions_scene.h"

#include "canvas/model/page_rules.h"
#include "canvas/records/marks_space.h"
#include "layout/model/packing/packing.h"
#include "layout/model/templates/template_data.h"
#include "printing/model/layout_job.h"
#include "printing/model/printer_state.h"
#include "shell/model/shell_host.h"

#include <QGuiApplication>
#include <QPainter>

#include <algorithm>

namespace ov::app {

// FindFreePlace and Snapshot both measure occupied room through this function, so a place found
// here and one found on the opening thread count the same space around each region.
QRectF Cv10RegionsScene::FootprintOf(const Cv10Region& region) const
{
    const QRectF item(region.pos(), QSizeF(region.State().placement.itemWidth, region.State().placement.itemHeight));
    QRectF footprint = item;
    ReserveMarksSpace(footprint, true);
    return footprint;
}

// Takes a size in inches and gives back a position in inches, while the search itself runs in
// scene units, 1000 to the inch. The pages from first_page on are tried in order, and new ones are
// added when none has room, so a call can change the layout.
QPointF Cv10RegionsScene::FindFreePlace(QSizeF size_in, int first_page)
{
    const QRectF item(0, 0, size_in.width() * 1000.0, size_in.height() * 1000.0);
    const SAppPreferences& prefs = Preferences();
    const PackingSettings settings = PackingSettingsOf(Snapshot());

    const auto search = [&](int page_index, QPointF& out) {
        std::vector<QRectF> footprints;
        for (const Cv10Region* region : page_layout_.RegionsOnPage(page_index))
            footprints.push_back(FootprintOf(*region));
        // The page's index is used directly as a position in Frames(), so the frames must stay in
        // index order.
        return ov::app::FindFreePlace(page_layout_.Frames()[static_cast<std::size_t>(page_index)].printable, footprints,
                                      item, out, true, settings);
    };

    QPointF found;
    bool placed = false;
    // Starting from NoRoom matters when first_page lies past the last page: the loop then searches
    // nothing, and a page is still added.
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
    // Here `last` is the outcome on the last page searched. TooLarge means that another page would
    // not help, so none is added.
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
            // Only NoRoom is worth another page; Placed and TooLarge both end the attempts.
            if (last != PlaceResult::NoRoom)
                break;
        }
    }
    // On failure the position falls back to the scene's origin, and the caller gets no other sign
    // of it.
    if (!placed)
        found = QPointF();
    const CropMargins marks = context_.settings.CropMarksMargins();
    // The marks' margins are in inches already and are added after the scaling: a found x of 2000
    // with 0.25 across gives 2.25.
    return {found.x() / 1000.0 + marks.across, found.y() / 1000.0 + marks.down};
}

// Gathers everything the placement needs into plain values, page by page, so that the reader does
// not have to touch the scene's items from another thread.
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
        page.jobEntries = CountJobEntriesOnPage(page_layout_, frame.index);
        snapshot.pages.push_back(std::move(page));
    }
    snapshot.marks = MarksSpaceFor(prefs, AnnotationHeight(), prefs.SpaceBetweenCutAndImage);
    snapshot.preferences = PlacementPreferencesOf(prefs);
    // Without a printer, or with a resolution of 0, printerDpi keeps its default instead of taking
    // a value that could not be used to divide by.
    if (const PrinterState* printer = Printer(); printer && printer->CurrentDpi() > 0)
        snapshot.printerDpi = printer->CurrentDpi();
    snapshot.bookMode = BookMode();
    // queryKeyboardModifiers asks for the keys as they are now, where keyboardModifiers would give
    // the state as of the last event received.
    snapshot.altHeld = QGuiApplication::queryKeyboardModifiers().testFlag(Qt::AltModifier);
    return snapshot;
}

namespace {

/// Each region's extent in inches, widened by its background.
QRectF extent_with_background(const Cv10Region& region)
{
    double x, y, w, h;
    region.GetExtent(x, y, w, h);
    // AddBackgroundExtents changes the four values in place, so it has to follow GetExtent.
    region.AddBackgroundExtents(x, y, w, h);
    return {x, y, w, h};
}

} // namespace

QPixmap Cv10RegionsScene::RenderPagePreview(int page_index)
{
    const PageFrame* frame = page_layout_.PageFrameAt(page_index);
    if (!frame)
        return {};
    const QSize size = PagePreviewSize(frame->margins.size());
    QPixmap pixmap(size);
    pixmap.fill(Qt::white);
    QPainter painter(&pixmap);
    // Only the area within the margins is drawn. Where the pixmap's rounded size has not quite the
    // same proportions, the remaining strip stays white from the fill above.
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
    // The last argument picks the direction: true looks below the item and false, in
    // PageRightOfRegion, to its right. The result is a position in `pages`, which matches the
    // page's index because the frames are added in order.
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
        // The flag tells the first selected region from the later ones, and an empty selection
        // from a region of zero size, which a test of the united rectangle could not do.
        united = any ? united.united(extent) : extent;
        any = true;
    }
    if (!any) {
        // A size of -1 by -1 tells the caller that nothing is selected; origin is then left as it
        // came in.
        size = QSizeF(-1, -1);
        return;
    }
    origin = united.topLeft();
    size = united.size();
}

} // namespace ov::app
