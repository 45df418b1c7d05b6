#include "canvas/ui/canvas_templates.h"

#include "canvas/ui/regions_scene.h"
#include "layout/model/templates/layout_templates.h"
#include "layout/model/templates/template_data.h"
#include "shell/model/layout_stores.h"
#include "shell/model/shell_host.h"

namespace ov::app {

void CanvasTemplates::RemoveEmptyTemplates()
{
    const QList<Cv10Region*> regions = scene_.Regions();
    for (Cv10Region* region : regions) {
        const CTemplateData* data = region->TemplateFrames();
        if (!region->State().flags.has(RegionFlag::TemplateBackground) || !data || !AllFramesEmpty(data->frames))
            continue;
        // The linked template keeps a copy, from which it deploys this member again.
        if (CLinkedTemplateData* linked = scene_.Context().layout_stores->templates.Linked();
            linked && linked->Contains(region))
            linked->ReplaceWithCopy(region);
        scene_.PageLayout().Order().removeAll(region);
        scene_.TakeOut(*region);
        delete region;
    }
}

void CanvasTemplates::SetTemplateBackgroundCopy(const Cv10Region& background)
{
    scene_.Context().layout_stores->templates.SetBackgroundCopy(scene_, background);
}

void CanvasTemplates::RebuildLinkedTemplateBackgrounds()
{
    LayoutTemplates& templates = scene_.Context().layout_stores->templates;
    const CLinkedTemplateData* linked = templates.Linked();
    if (!linked)
        return;
    QList<QPointer<Cv10Region>> copies;
    const QList<QPointer<Cv10Region>> deployed = linked->deployedBackgrounds;
    for (const QPointer<Cv10Region>& background : deployed) {
        Cv10Region* copy = scene_.CloneRegion(background.data(), 0, false);
        if (!copy)
            continue;
        if (copies.isEmpty())
            scene_.Shell().EnsureRegionVisible(*copy);
        // The copy's frames start empty.
        if (CTemplateData* data = copy->TemplateFrames())
            data->DeleteFrameRegions();
        copies << copy;
    }
    auto rebuilt = std::make_unique<CLinkedTemplateData>(*linked);
    for (const QPointer<Cv10Region>& copy : copies)
        if (CTemplateData* data = copy->TemplateFrames())
            data->linkName = rebuilt->name;
    rebuilt->deployedBackgrounds = copies;
    templates.SetLinked(std::move(rebuilt));
}

void CanvasTemplates::UngroupTemplate(Cv10Region& region)
{
    Cv10Region* background = nullptr;
    if (region.State().flags.has(RegionFlag::TemplateBackground))
        background = &region;
    else if (region.State().flags.has(RegionFlag::InTemplateFrame))
        background = region.OwnerTemplateBackground();
    if (!background || !scene_.Regions().contains(background))
        return;
    // The pictures leave their frames as regions of their own, each with its frame's background.
    if (CTemplateData* frames = background->TemplateFrames())
        frames->ReleaseFrameRegions(true);
    scene_.SetActiveRegion(background);
    background->update();
    scene_.Shell().DoUpdateActions();
    Cv10Region* removed = scene_.DeleteCurrentRegion(false);
    if (!removed)
        return;
    // The region may be the one whose action runs now: it goes once that call has returned.
    leaving_.emplace_back(removed);
    QMetaObject::invokeMethod(
        &scene_, [this] { leaving_.clear(); }, Qt::QueuedConnection);
}

} // namespace ov::app
