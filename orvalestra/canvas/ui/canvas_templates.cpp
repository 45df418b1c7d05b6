/*
 * Deploys templates onto the canvas and fills their frames with pictures. A deploy call reads the
 * document, makes it the current or linked template and queues a request; AcceptDeployedTemplate
 * later adds the background region for it. Pictures then go through PlaceImageInTemplate or
 * PlaceImageInLinkedTemplate, which choose the frames, and AddFrameRegion, which makes the region.
 * The template stores in the scene's context hold the shared state: the current template, the
 * linked one with its deployed backgrounds, and a background copy for cloning. Group syncs carry
 * edits from one framed picture to the others of its group.
 */
#include "canvas/ui/canvas_templates.h"

#include "canvas/ui/canvas_guides.h"
#include "canvas/ui/canvas_placement.h"
#include "canvas/ui/regions_scene.h"
#include "import/model/opening_queue.h"
#include "import/model/placement.h"
#include "layout/model/templates/frame_fill.h"
#include "layout/model/templates/layout_templates.h"
#include "layout/model/templates/template_data.h"
#include "layout/model/templates/template_documents.h"
#include "shell/model/layout_stores.h"
#include "shell/model/shell_host.h"

#include <QDebug>

namespace ov::app {
namespace {

// The group reference of a frame that stands alone: group syncs skip it, and linked placement
// fills just one such frame per picture.
constexpr std::int32_t kNoGroup = -1;

// Both tests matter. A picture inside a frame can give template data too, so the flag tells the
// background apart, and callers use the data without a null test of their own.
bool IsTemplateBackground(const Cv10Region& region)
{
    return region.State().flags.has(RegionFlag::TemplateBackground) && region.TemplateFrames();
}

SDeployTemplate DeployRequestOf(LayoutTemplates& templates, const CTemplateData& data)
{
    return {.pageTemplate = templates.DeployCopy(data),
            .name = data.name,
            .widthInches = data.width,
            .heightInches = data.height,
            .background = data.background,
            .hasBackground = data.hasBackground};
}

} // namespace

void CanvasTemplates::DeployTemplate(const QString& name)
{
    // Empty templates go first, while the linked template is still stored: RemoveEmptyTemplates
    // consults it, and ClearTemplateData comes after. Both run before the file is read, so a
    // failed read leaves the earlier template already cleared.
    RemoveEmptyTemplates();
    ClearTemplateData();
    auto data = std::make_unique<CTemplateData>();
    const QString path = FindDocumentFile(TemplatesFolder(), name);
    if (path.isEmpty() || CTemplateData::Read(*data, path) == 0) {
        scene_.ShowMessage(RegionMessage::Error, Cv10RegionsScene::tr("Can't deploy template %1").arg(name));
        return;
    }
    LayoutTemplates& templates = scene_.Context().layout_stores->templates;
    SDeployTemplatesRequest request{.previewBitmapSize = scene_.Preferences().PreviewBitmapSize};
    // The request is built while the data is still owned here; the next line moves it away and
    // leaves the pointer null.
    request.templates.push_back(DeployRequestOf(templates, *data));
    templates.SetCurrent(std::move(data));
    if (!scene_.Opening().QueueDeployTemplates(std::move(request)))
        qDebug() << "Attempt to queue thread operation..";
}

void CanvasTemplates::DeploySuperTemplate(const QString& name)
{
    RemoveEmptyTemplates();
    ClearTemplateData();
    auto linked = std::make_unique<CLinkedTemplateData>();
    const QString path = FindDocumentFile(LinkedTemplatesFolder(), name);
    if (path.isEmpty() || CLinkedTemplateData::Read(*linked, path) == 0) {
        scene_.ShowMessage(RegionMessage::Error, Cv10RegionsScene::tr("Can't deploy linked template %1").arg(name));
        return;
    }
    LayoutTemplates& templates = scene_.Context().layout_stores->templates;
    SDeployTemplatesRequest request{.previewBitmapSize = scene_.Preferences().PreviewBitmapSize};
    // The linked template becomes one request with an entry for each member, in the members'
    // order.
    for (const std::unique_ptr<CTemplateData>& member : linked->templates)
        request.templates.push_back(DeployRequestOf(templates, *member));
    templates.SetLinked(std::move(linked));
    if (!scene_.Opening().QueueDeployTemplates(std::move(request)))
        qDebug() << "Attempt to queue thread operation..";
}

void CanvasTemplates::ExitTemplateMode()
{
    RemoveEmptyTemplates();
    ClearTemplateData();
}

void CanvasTemplates::ClearTemplateData()
{
    scene_.Context().layout_stores->templates.ClearTemplateData();
}

Cv10Region* CanvasTemplates::AcceptDeployedTemplate(CTemplateData* data, const CImageDescription& placed,
                                                    bool reset_background)
{
    // Data that the store does not hand over as deployed adds no region, and the caller gets null.
    if (!scene_.Context().layout_stores->templates.TakeDeployed(data))
        return nullptr;
    if (reset_background)
        data->ResetBackground();
    return AddTemplateBackgroundRegion(placed, *data);
}

Cv10Region* CanvasTemplates::AddTemplateBackgroundRegion(const CImageDescription& description,
                                                         const CTemplateData& data)
{
    auto* region = new Cv10Region(scene_, description, data);
    scene_.PlaceNewRegion(*region, true);
    // The background is kept as the source for DeployAnotherCopy, so the latest one added is the
    // one cloned next.
    SetTemplateBackgroundCopy(*region);
    // PlaceImageInLinkedTemplate looks for frames through this list, so a member has to be entered
    // here to receive pictures.
    if (CLinkedTemplateData* linked = scene_.Context().layout_stores->templates.Linked())
        linked->deployedBackgrounds << region;
    return region;
}

// Makes the region for one picture in one frame of the background. FillFrame works out position,
// scale, crop and turn from the frame, the background's corner and the picture's size; these
// replace the values in a copy of the description, so the caller can use the same description for
// further frames.
Cv10Region* CanvasTemplates::AddFrameRegion(const CImageDescription& description, Cv10Region& background,
                                            STemplateFrame& frame)
{
    double bx = 0, by = 0, bw = 0, bh = 0;
    background.GetExtent(bx, by, bw, bh);
    const FrameFill fill = FillFrame(frame, QPointF(bx, by), QSizeF(description.widthInches, description.heightInches));
    CImageDescription placed = description;
    placed.posX = fill.origin.x();
    placed.posY = fill.origin.y();
    placed.scaleX = placed.scaleY = fill.scale;
    // The scale is the frame's, whatever the import settings would make of the picture.
    placed.fitted = 1;
    placed.fitScale = fill.scale;
    placed.cropX = fill.cropLeft;
    placed.cropY = fill.cropTop;
    placed.cropWidth = fill.cropWidth;
    placed.cropHeight = fill.cropHeight;
    // A quarter turn waits until the region is current, which turns it as the frame asks; a half turn is the frame's
    // own choice.
    const bool quarter = fill.turn == FrameTurn::QuarterClockwise || fill.turn == FrameTurn::QuarterCounterClockwise;
    placed.rotateToCell = quarter ? 1 : 0;
    placed.placedRotated = 0;

    auto* region = new Cv10Region(scene_, placed, frame.GetBackgroundParams(), frame.borderImageName);
    scene_.Adopt(*region);
    region->show();
    scene_.PageLayout().Order().append(region);
    // The frame and its region are tied in both directions: FrameHolding finds the frame through
    // this pointer, and the region learns its background just below. Both are set before the
    // region is made current.
    frame.region = region;
    frame.dropTargetMark = false;
    region->SetTemplateBackground(&background);
    region->MakeCurrent(frame.contentsRotate);
    scene_.PageLayout().UpdateRegionPages(*region);
    scene_.Guides().Connect(*region);
    scene_.update();
    return region;
}

// Accepts an empty frame whether or not it is marked; FirstTemplateWithFreeGroup asks for a marked
// one.
Cv10Region* CanvasTemplates::FirstTemplateWithEmptyFrame() const
{
    for (Cv10Region* region : scene_.Regions())
        if (IsTemplateBackground(*region) && HasEmptyFrame(region->TemplateFrames()->frames))
            return region;
    return nullptr;
}

Cv10Region* CanvasTemplates::FirstTemplateWithFreeGroup() const
{
    for (Cv10Region* region : scene_.Regions())
        if (IsTemplateBackground(*region) && FirstEmptyMarkedFrame(region->TemplateFrames()->frames))
            return region;
    return nullptr;
}

QList<Cv10Region*> CanvasTemplates::TemplateCopies(const QString& name) const
{
    QList<Cv10Region*> copies;
    for (Cv10Region* region : scene_.Regions())
        if (IsTemplateBackground(*region) && region->TemplateFrames()->name == name)
            copies << region;
    return copies;
}

void CanvasTemplates::DeployAnotherCopy()
{
    // Without a stored background copy nothing is cloned, so callers look for a free frame again
    // instead of assuming one.
    if (const Cv10Region* background = scene_.Context().layout_stores->templates.BackgroundCopy())
        scene_.CloneRegion(background, 0, true);
}

// Places the same picture once for each frame of the next group: a count of 3 makes three regions.
// The target must carry template data.
void CanvasTemplates::FillNextGroup(Cv10Region& target, const CImageDescription& description)
{
    CTemplateData& data = *target.TemplateFrames();
    // The count is taken once before the loop, since each placement fills a frame.
    const int count = FramesInNextGroup(data.frames);
    if (count < 1) {
        qDebug() << "No free frames";
        return;
    }
    for (int i = 0; i < count; ++i) {
        // A marked frame wins; without one the first empty frame is used.
        STemplateFrame* frame = FirstEmptyMarkedFrame(data.frames);
        if (!frame)
            frame = FirstEmptyFrame(data.frames);
        if (!frame) {
            qDebug() << "No frame to target";
            continue;
        }
        AddFrameRegion(description, target, *frame);
    }
}

void CanvasTemplates::PlaceImageInTemplate(const CImageDescription& description)
{
    // An empty frame is secured first, with a new copy if needed. A template with a marked frame
    // is then preferred over it, so a drop lands where the user pointed even when an earlier
    // template has room.
    Cv10Region* with_empty = FirstTemplateWithEmptyFrame();
    if (!with_empty) {
        DeployAnotherCopy();
        with_empty = FirstTemplateWithEmptyFrame();
    }
    Cv10Region* target = FirstTemplateWithFreeGroup();
    if (!target)
        target = with_empty;
    if (!target) {
        qDebug() << "Deploy another template";
        return;
    }
    FillNextGroup(*target, description);
    // The next picture finds room at once.
    const LayoutTemplates& templates = scene_.Context().layout_stores->templates;
    // Another copy is added only once this target has no next group, a current template is set and
    // no template in the layout has an empty frame left.
    if (target->TemplateFrames() && FramesInNextGroup(target->TemplateFrames()->frames) == 0 && templates.Current() &&
        !FirstTemplateWithEmptyFrame())
        DeployAnotherCopy();
}

// Returns true only when the linked template was full after this picture and its backgrounds were
// rebuilt. False covers the other outcomes, including a picture that was placed while free frames
// remain.
bool CanvasTemplates::PlaceImageInLinkedTemplate(const CImageDescription& description)
{
    Cv10Region* group_target = FirstTemplateWithFreeGroup();
    CLinkedTemplateData* linked = scene_.Context().layout_stores->templates.Linked();
    // A marked frame in a template outside the linked set is filled as an ordinary template. This
    // also covers having no linked template at all, so past this point a group target implies a
    // linked one.
    if (group_target && !(linked && linked->Contains(group_target))) {
        FillNextGroup(*group_target, description);
        return false;
    }
    std::int32_t group = kNoGroup;
    if (group_target) {
        // The group is read from the marked frame and the mark is then dropped, as it has served
        // to choose the group.
        STemplateFrame* leading = FirstEmptyMarkedFrame(group_target->TemplateFrames()->frames);
        group = leading->groupReference;
        leading->dropTargetMark = false;
    } else {
        if (linked)
            group_target = linked->BackgroundWithFreeFrame();
        if (!group_target)
            return false;
        group = FirstEmptyFrame(group_target->TemplateFrames()->frames)->groupReference;
    }

    bool placed_ungrouped = false;
    // A linked template exists on both paths that lead here. The list is copied, so the loop keeps
    // to the members deployed at this moment while regions and pages are added.
    const QList<QPointer<Cv10Region>> members = linked->deployedBackgrounds;
    for (const QPointer<Cv10Region>& member : members) {
        if (!member || !scene_.Regions().contains(member.data()) || !member->TemplateFrames() ||
            !HasEmptyFrame(member->TemplateFrames()->frames))
            continue;
        if (member->PageNumberAtPosition() == -1) {
            // A member that stands on no page is moved where it has room before it is filled.
            double x = 0, y = 0, w = 0, h = 0;
            member->GetExtent(x, y, w, h);
            QPointF at;
            const bool found = TryPlaceRect(
                QSizeF(w, h), at, [this] { return scene_.Placement().Snapshot(); },
                [this] { scene_.PageLayout().AddPage(); });
            // The search may have added pages, and one of them may already lie under the member,
            // so its page is asked for again before it is moved.
            if (found && member->PageNumberAtPosition() == -1) {
                member->SetPosition(at);
                scene_.PageLayout().UpdateRegionPages(*member);
            }
        }
        // A group can span members, so the picture goes into each empty frame with its reference.
        // With group 2 having one empty frame in the first member and two in the second, three
        // regions are made; with no group, the first matching frame ends both loops.
        for (STemplateFrame* frame : EmptyFrames(member->TemplateFrames()->frames)) {
            if (placed_ungrouped)
                break;
            if (frame->groupReference != group)
                continue;
            AddFrameRegion(description, *member, *frame);
            placed_ungrouped = group == kNoGroup;
        }
        if (placed_ungrouped)
            break;
    }
    if (linked->BackgroundWithFreeFrame())
        return false;
    RebuildLinkedTemplateBackgrounds();
    return true;
}

// The out parameter receives the region's template data even when null is returned, and it may
// itself be null. Callers use it only after a frame was found.
STemplateFrame* CanvasTemplates::FrameHolding(const Cv10Region& region, CTemplateData*& frames) const
{
    frames = region.TemplateFrames();
    if (!frames || !region.State().flags.has(RegionFlag::InTemplateFrame))
        return nullptr;
    for (const std::unique_ptr<STemplateFrame>& frame : frames->frames)
        if (frame->region == &region)
            return frame.get();
    return nullptr;
}

void CanvasTemplates::SyncGroupContentPlacement(Cv10Region& region)
{
    CTemplateData* frames = nullptr;
    const STemplateFrame* source = FrameHolding(region, frames);
    if (!source || source->groupReference == kNoGroup)
        return;
    float x = 0, y = 0, w = 1, h = 1;
    region.GetContentPlacement(x, y, w, h);
    const int rotation = region.State().placement.rotation;
    // Only bordered members of the same group within this template's data are changed; the region
    // that was edited is passed over.
    for (const std::unique_ptr<STemplateFrame>& frame : frames->frames) {
        Cv10Region* member = frame->region;
        if (!member || member == &region || frame->groupReference != source->groupReference ||
            !member->State().flags.has(RegionFlag::Border))
            continue;
        // Members turned the other way get the placement with its axes swapped. Take x 0.1, y 0.2,
        // width 0.5 and height 0.6: from a source with rotation 1 the member gets x 0.2, y 0.1,
        // width 0.6, height 0.5; from the other branch it gets x 0.2, y 0.4 and the same size. The
        // two branches undo each other, so syncing back restores the first values.
        if (member->State().placement.rotation == rotation)
            member->SetContentPlacement(x, y, w, h);
        else if (rotation == 1)
            member->SetContentPlacement(1 - h - y, x, h, w);
        else
            member->SetContentPlacement(y, 1 - w - x, h, w);
    }
}

// Unlike the placement sync, this reaches group members without a border too.
void CanvasTemplates::SyncGroupMembers(Cv10Region& region, bool with_toning)
{
    CTemplateData* frames = nullptr;
    const STemplateFrame* source = FrameHolding(region, frames);
    if (!source || source->groupReference == kNoGroup)
        return;
    for (const std::unique_ptr<STemplateFrame>& frame : frames->frames)
        if (Cv10Region* member = frame->region;
            member && member != &region && frame->groupReference == source->groupReference)
            member->CopyCorrectionsFrom(region.State(), with_toning);
}

void CanvasTemplates::RemoveEmptyTemplates()
{
    // A copy of the list, because regions are taken out of the scene inside the loop.
    const QList<Cv10Region*> regions = scene_.Regions();
    for (Cv10Region* region : regions) {
        const CTemplateData* data = region->TemplateFrames();
        if (!region->State().flags.has(RegionFlag::TemplateBackground) || !data || !AllFramesEmpty(data->frames))
            continue;
        // The linked template keeps a copy, from which it deploys this member again.
        if (CLinkedTemplateData* linked = scene_.Context().layout_stores->templates.Linked();
            linked && linked->Contains(region))
            linked->ReplaceWithCopy(region);
        // The region leaves the page order and the scene before it is deleted, so neither still
        // holds it afterwards.
        scene_.PageLayout().Order().removeAll(region);
        scene_.TakeOut(*region);
        delete region;
    }
}

void CanvasTemplates::SetTemplateBackgroundCopy(const Cv10Region& background)
{
    scene_.Context().layout_stores->templates.SetBackgroundCopy(scene_, background);
}

// Clones each deployed background with empty frames and makes the clones the linked template's new
// set, so further pictures fill them. The filled backgrounds are not removed here.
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
        // Only the first copy is brought into view.
        if (copies.isEmpty())
            scene_.Shell().EnsureRegionVisible(*copy);
        // The copy's frames start empty.
        if (CTemplateData* data = copy->TemplateFrames())
            data->DeleteFrameRegions();
        copies << copy;
    }
    // The new linked data starts as a copy of the old and takes the clones as its backgrounds. It
    // is stored last, since the old data is read up to this point.
    auto rebuilt = std::make_unique<CLinkedTemplateData>(*linked);
    for (const QPointer<Cv10Region>& copy : copies)
        if (CTemplateData* data = copy->TemplateFrames())
            data->linkName = rebuilt->name;
    rebuilt->deployedBackgrounds = copies;
    templates.SetLinked(std::move(rebuilt));
}

// Accepts either the background or a picture in one of its frames; for another kind of region, or
// a background no longer in the layout, nothing happens.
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
    // DeleteCurrentRegion acts on the active region, so the background is made active first. Its
    // pictures have been released by then and are no longer tied to its frames.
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
