// Copies into the layout's clipboard, and pastes from it: a picture where the opening thread finds room, a template
// with its pictures in their frames.
#include "canvas/ui/regions_scene.h"

#include "canvas/ui/canvas_guides.h"

#include "import/model/opening_queue.h"
#include "layout/model/clipboard/layout_clipboard.h"
#include "layout/model/templates/template_data.h"
#include "shell/model/shell_host.h"

#include <algorithm>

namespace ov::app {

void Cv10RegionsScene::CopyRegion(Cv10Region* region)
{
    if (!region)
        return;
    context_.clipboard->Copy(*this, *region);
    shell_.DoUpdateActions();
}

void Cv10RegionsScene::Paste(int page_index)
{
    if (context_.clipboard->Empty())
        return;
    const ClipboardEntry& entry = *context_.clipboard->Front();
    if (entry.region) {
        double x, y, width, height;
        entry.region->GetExtent(x, y, width, height);
        opening_.QueuePastePosition(QSizeF(width, height), page_index);
        return;
    }
    if (!entry.templateData || !entry.templateBackground)
        return;
    Cv10Region* background = CloneRegion(entry.templateBackground.get(), page_index, true);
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
        auto held = std::find_if(owned.begin(), owned.end(), [&](const auto& r) { return r.get() == framed; });
        if (held != owned.end())
            held->release();
        // A frame that fits its picture keeps the picture's offset inside it.
        const QPointF offset =
            frame->contentsMode == 1 ? QPointF(frame->contentOffsetX, frame->contentOffsetY) : QPointF();
        Adopt(*framed);
        framed->SetPosition(bx + frame->x + offset.x(), by + frame->y + offset.y());
        framed->SetTemplateBackground(background);
        framed->show();
        page_layout_.Order().append(framed);
        framed->FinishPlacement();
        UpdateRegionPages(*framed);
        DeselectAllExcept(framed);
        guides_->Connect(*framed);
    }
    update();
}

void Cv10RegionsScene::PasteAtCurrent()
{
    Paste(0);
    shell_.FocusPagesDock();
}

void Cv10RegionsScene::SlotToPasteRegion(QPointF point_in)
{
    const Cv10Region* copied = context_.clipboard->Region();
    if (!copied)
        return;
    auto* copy = new Cv10Region(*this, *copied);
    Adopt(*copy);
    copy->SetPosition(point_in.x(), point_in.y());
    copy->show();
    page_layout_.Order().append(copy);
    copy->FinishPlacement();
    UpdateRegionPages(*copy);
    DeselectAllExcept(copy);
    SetActiveRegion(copy);
    guides_->Connect(*copy);
    update();
    shell_.FocusPagesDock();
    setFocusItem(copy);
}

} // namespace ov::app
