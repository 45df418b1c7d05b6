// The layout's own clipboard: one picture, or one template background with its template, copied deep.
#include "canvas/ui/regions_scene.h"

#include "import/model/opening_queue.h"
#include "layout/model/templates/template_data.h"
#include "shell/model/shell_host.h"

#include <algorithm>

namespace ov::app {

void Cv10RegionsScene::ClearClipboard()
{
    for (ClipboardEntry& entry : clipboard_)
        if (!entry.region && entry.templateData)
            entry.templateData->frames.clear();
    clipboard_.clear();
}

void Cv10RegionsScene::CopyRegion(Cv10Region* region)
{
    if (!region)
        return;
    ClearClipboard();
    if (region->State().flags.has(RegionFlag::InTemplateFrame) && region->OwnerTemplateBackground())
        region = region->OwnerTemplateBackground();
    ClipboardEntry entry;
    if (region->State().flags.has(RegionFlag::TemplateBackground) && region->TemplateFrames()) {
        // Where each picture stands in its frame now, so that the paste puts it there again.
        region->TemplateFrames()->UpdateFrameOffsets(*region);
        entry.templateData = std::make_unique<CTemplateData>(*region->TemplateFrames());
        entry.templateBackground = std::make_unique<Cv10Region>(*this, *region);
    } else {
        entry.region = std::make_unique<Cv10Region>(*this, *region);
    }
    clipboard_.push_back(std::move(entry));
    shell_.DoUpdateActions();
}

bool Cv10RegionsScene::ClipboardHasTemplate() const
{
    return std::any_of(clipboard_.begin(), clipboard_.end(),
                       [](const ClipboardEntry& entry) { return entry.templateData != nullptr; });
}

const Cv10Region* Cv10RegionsScene::ClipboardRegion() const
{
    return clipboard_.empty() ? nullptr : clipboard_.front().region.get();
}

void Cv10RegionsScene::Paste(int page_index)
{
    if (clipboard_.empty())
        return;
    const ClipboardEntry& entry = clipboard_.front();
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
        ConnectGuides(*framed);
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
    if (clipboard_.empty() || !clipboard_.front().region)
        return;
    auto* copy = new Cv10Region(*this, *clipboard_.front().region);
    Adopt(*copy);
    copy->SetPosition(point_in.x(), point_in.y());
    copy->show();
    page_layout_.Order().append(copy);
    copy->FinishPlacement();
    UpdateRegionPages(*copy);
    DeselectAllExcept(copy);
    SetActiveRegion(copy);
    ConnectGuides(*copy);
    update();
    shell_.FocusPagesDock();
    setFocusItem(copy);
}

} // namespace ov::app
