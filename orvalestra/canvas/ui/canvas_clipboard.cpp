/*
 * Copies a region to the layout's clipboard and brings the front entry back into the scene. A
 * picture pasted onto a page is only queued by its size, while one pasted at a point is cloned and
 * placed here at once. A template is cloned as its background, then its framed pictures join the
 * layout one by one. Both direct routes adopt a region first, position it, append it to the order,
 * finish its placement and only then update its pages.
 */
#include "canvas/ui/canvas_clipboard.h"

#include "canvas/ui/canvas_guides.h"
#include "canvas/ui/canvas_selection.h"
#include "canvas/ui/regions_scene.h"
#include "import/model/opening_queue.h"
#include "layout/model/clipboard/layout_clipboard.h"
#include "layout/model/templates/template_data.h"
#include "shell/model/layout_stores.h"
#include "shell/model/shell_host.h"

#include <algorithm>

namespace ov::app {

void CanvasClipboard::CopyRegion(Cv10Region* region)
{
    if (!region)
        return;
    scene_.Context().layout_stores->clipboard.Copy(scene_, *region);
    scene_.Shell().DoUpdateActions();
}

void CanvasClipboard::Paste(int page_index)
{
    LayoutClipboard& clipboard = scene_.Context().layout_stores->clipboard;
    if (clipboard.Empty())
        return;
    const ClipboardEntry& entry = *clipboard.Front();
    if (entry.region) {
        double x, y, width, height;
        entry.region->GetExtent(x, y, width, height);
        scene_.Opening().QueuePastePosition(QSizeF(width, height), page_index);
        return;
    }
    if (!entry.templateData || !entry.templateBackground)
        return;
    Cv10Region* background = scene_.CloneRegion(entry.templateBackground.get(), page_index, true);
    if (!background)
        return;
    CTemplateData* data = background->TemplateFrames();
    if (!data)
        return;
    // The background's copy of the template owns copies of the framed pictures until they join the layout.
    std::vector<std::unique_ptr<Cv10Region>> owned = data->TakeOwnedRegions();
    double bx, by, bw, bh;
    background->GetExtent(bx, by, bw, bh);
    for (const std::unique_ptr<STemplateFrame>& frame : data->frames) {
        Cv10Region* framed = frame->region;
        if (!framed)
            continue;
        // The picture must leave `owned` before the scene adopts it, or the vector would delete a
        // placed region when the function returns. Copies that no frame names are still deleted
        // then.
        auto held = std::find_if(owned.begin(), owned.end(), [&](const auto& r) { return r.get() == framed; });
        if (held != owned.end())
            held->release();
        // A frame that fits its picture keeps the picture's offset inside it.
        float ox = 0;
        float oy = 0;
        frame->ContentsModeValues(ox, oy);
        scene_.Adopt(*framed);
        // Frame positions count from the background's corner: with bx 1, frame x 0.5 and ox 0.25
        // the picture lands at 1.75.
        framed->SetPosition(bx + frame->x + ox, by + frame->y + oy);
        framed->SetTemplateBackground(background);
        framed->show();
        scene_.PageLayout().Order().append(framed);
        framed->FinishPlacement();
        scene_.PageLayout().UpdateRegionPages(*framed);
        // Runs for each frame, so pictures placed earlier in the loop do not stay selected.
        scene_.Selection().DeselectAllExcept(framed);
        scene_.Guides().Connect(*framed);
    }
    scene_.update();
}

void CanvasClipboard::PasteAtCurrent()
{
    Paste(0);
    scene_.Shell().FocusPagesDock();
}

void CanvasClipboard::SlotToPasteRegion(QPointF point_in)
{
    const Cv10Region* copied = scene_.Context().layout_stores->clipboard.Region();
    if (!copied)
        return;
    auto* copy = new Cv10Region(scene_, *copied);
    scene_.Adopt(*copy);
    copy->SetPosition(point_in.x(), point_in.y());
    copy->show();
    scene_.PageLayout().Order().append(copy);
    copy->FinishPlacement();
    scene_.PageLayout().UpdateRegionPages(*copy);
    scene_.Selection().DeselectAllExcept(copy);
    // Unlike the pictures of a pasted template, this copy also becomes the active region, and it
    // takes the focus at the end.
    scene_.SetActiveRegion(copy);
    scene_.Guides().Connect(*copy);
    scene_.update();
    scene_.Shell().FocusPagesDock();
    scene_.setFocusItem(copy);
}

} // namespace ov::app
