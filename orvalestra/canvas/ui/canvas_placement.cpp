/*
 * Searches the pages for free room and gathers the layout's state for placing pictures elsewhere.
 * Both take the regions' footprints page by page from the same source, so they see the same
 * occupied space. Sizes and results are in inches, while the search itself works in scene units of
 * a thousandth of an inch.
 */
#include "canvas/ui/canvas_placement.h"

#include "canvas/records/marks_space.h"
#include "canvas/ui/canvas_page_items.h"
#include "canvas/ui/regions_scene.h"
#include "layout/model/packing/packing.h"
#include "printing/model/layout_job.h"
#include "printing/model/printer_state.h"

#include <QGuiApplication>

namespace ov::app {

QPointF CanvasPlacement::FindFreePlace(QSizeF size_in, int first_page)
{
    const QRectF item(0, 0, size_in.width() * 1000.0, size_in.height() * 1000.0);
    // The settings are derived once, before any page is added, and serve every page searched, the
    // new ones included.
    const PackingSettings settings = PackingSettingsOf(Snapshot());
    LayoutPages& layout = scene_.PageLayout();

    const auto search = [&](int page_index, QPointF& out) {
        std::vector<QRectF> footprints;
        for (const Cv10Region* region : layout.RegionsOnPage(page_index))
            footprints.push_back(scene_.FootprintOf(*region));
        return ov::app::FindFreePlace(layout.Frames()[static_cast<std::size_t>(page_index)].printable, footprints, item,
                                      out, true, settings);
    };

    QPointF found;
    bool placed = false;
    // Starting with no room matters when `first_page` lies past the last page: no page is
    // searched, and the code below then adds one.
    PlaceResult last = PlaceResult::NoRoom;
    for (const PageFrame& frame : layout.Frames()) {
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
            scene_.PageItems().AddPageAndRefresh();
            // The search reads the frames and the page count afresh, so it sees the page just
            // added. Only a further lack of room leads to the second attempt.
            last = search(layout.PageCount() - 1, found);
            placed = last == PlaceResult::Placed;
            if (last != PlaceResult::NoRoom)
                break;
        }
    }
    // A failed search may have written to the point, so it is reset; the caller then gets the crop
    // mark margins alone as the place.
    if (!placed)
        found = QPointF();
    const CropMargins marks = scene_.Context().settings.CropMarksMargins();
    // A point found at 2000, 3000 with crop mark margins of 0.25 each way becomes 2.25, 3.25
    // inches.
    return {found.x() / 1000.0 + marks.across, found.y() / 1000.0 + marks.down};
}

PlacementSnapshot CanvasPlacement::Snapshot() const
{
    PlacementSnapshot snapshot;
    const SAppPreferences& prefs = scene_.Preferences();
    const LayoutPages& layout = scene_.PageLayout();
    for (const PageFrame& frame : layout.Frames()) {
        PlacementPage page;
        page.index = frame.index;
        page.printable = frame.printable;
        page.margins = frame.margins;
        for (const Cv10Region* region : layout.RegionsOnPage(frame.index))
            page.footprints.push_back(scene_.FootprintOf(*region));
        page.jobEntries = CountJobEntriesOnPage(layout, frame.index);
        snapshot.pages.push_back(std::move(page));
    }
    snapshot.marks = MarksSpaceFor(prefs, scene_.AnnotationHeight(), prefs.SpaceBetweenCutAndImage);
    snapshot.preferences = PlacementPreferencesOf(prefs);
    // Without a printer, or while its resolution is not positive, the snapshot keeps its default
    // resolution.
    if (const PrinterState* printer = scene_.Printer(); printer && printer->CurrentDpi() > 0)
        snapshot.printerDpi = printer->CurrentDpi();
    snapshot.bookMode = layout.BookMode();
    // This asks for the keys held at this moment, not those of the last event received, which
    // matters when the snapshot is taken through a queued call.
    snapshot.altHeld = QGuiApplication::queryKeyboardModifiers().testFlag(Qt::AltModifier);
    return snapshot;
}

} // namespace ov::app
