// Regions entering and leaving the layout: the add operations and the deletes that undo brings back.
#include "canvas/ui/regions_scene.h"

#include "canvas/ui/canvas_guides.h"
#include "canvas/ui/canvas_placement.h"
#include "canvas/ui/canvas_selection.h"
#include "canvas/ui/canvas_templates.h"
#include "canvas/ui/canvas_undo_layout.h"
#include "layout/model/templates/layout_templates.h"
#include "layout/model/templates/template_data.h"
#include "layout/model/undo/region_states.h"
#include "layout/model/undo/undo_commands.h"
#include "shell/model/layout_stores.h"
#include "shell/model/shell_host.h"

#include <QGraphicsView>

#include <utility>

namespace ov::app {
namespace {

// Values of the LayoutMode preference for which DeleteAllRegions brings template backgrounds back
// into the emptied layout.
constexpr int kTemplateLayoutMode = 3;
constexpr int kLinkedTemplateLayoutMode = 4;

} // namespace

// AddRegion and AddSeparationRegion share these steps. The region is adopted and put last in the
// order before FinishPlacement and UpdateRegionPages run on it. With connect_guides it also
// becomes the one region exempt from deselection and is connected to the guides.
void Cv10RegionsScene::PlaceNewRegion(Cv10Region& region, bool connect_guides)
{
    Adopt(region);
    region.show();
    page_layout_.Order().append(&region);
    region.FinishPlacement();
    page_layout_.UpdateRegionPages(region);
    if (connect_guides) {
        selection_->DeselectAllExcept(&region);
        guides_->Connect(region);
    }
    update();
}

Cv10Region* Cv10RegionsScene::AddRegion(const CImageDescription& description)
{
    auto* region = new Cv10Region(*this, description);
    PlaceNewRegion(*region, true);
    // An SVG drawing or a contour document shows as a transparent picture that cuts along the file's outlines.
    region->MakeVectorContourRegion();
    // The job takes its name from the bottom region, which need not be the one just added.
    if (Cv10Region* bottom = page_layout_.FirstRegion())
        shell_.SetJobName(bottom->State().source.displayName);
    return region;
}

// Takes in a region that was built elsewhere; null gives null and changes nothing. Unlike
// PlaceNewRegion it leaves the selection alone, and it ends by passing the region to the shell.
Cv10Region* Cv10RegionsScene::AddRebuiltRegion(std::unique_ptr<Cv10Region> rebuilt)
{
    if (!rebuilt)
        return nullptr;
    // From here on the unique_ptr no longer deletes the region, so nothing may return between this
    // line and Adopt.
    Cv10Region* region = rebuilt.release();
    Adopt(*region);
    region->show();
    page_layout_.Order().append(region);
    region->FinishPlacement();
    page_layout_.UpdateRegionPages(*region);
    guides_->Connect(*region);
    update();
    if (Cv10Region* bottom = page_layout_.FirstRegion())
        shell_.SetJobName(bottom->State().source.displayName);
    shell_.ShowRegion(region);
    return region;
}

// The pointer works both ways: a region passed in gets the new text settings in place, while null
// makes a new region at the given point and writes it back to the caller. Deselection comes first,
// so a newly made region isn't selected here.
void Cv10RegionsScene::AddTextRegion(Cv10Region*& region, const CTextSettings& text, QPointF at)
{
    selection_->DeselectAllExcept(region);
    if (region) {
        region->SetTextSettings(text);
    } else {
        CImageDescription description;
        // The point is in thousandths of an inch and the text size in inches, hence the opposite
        // scaling. A point at 2500 gives 2.5, and a text 4.5 inches wide gets 4500 pixel columns,
        // one for each thousandth.
        description.posX = at.x() / 1000.0;
        description.posY = at.y() / 1000.0;
        description.widthInches = text.size.width();
        description.heightInches = text.size.height();
        description.pixelColumns = static_cast<std::int32_t>(text.size.width() * 1000.0);
        description.pixelRows = static_cast<std::int32_t>(text.size.height() * 1000.0);
        region = new Cv10Region(*this, description, text);
        Adopt(*region);
        region->FinishPlacement();
        region->show();
        page_layout_.Order().append(region);
        page_layout_.UpdateRegionPages(*region);
    }
    if (Cv10Region* bottom = page_layout_.FirstRegion())
        shell_.SetJobName(bottom->State().source.displayName);
}

Cv10Region* Cv10RegionsScene::AddSeparationRegion(const Cv10Region& reference, const CImageDescription& description,
                                                  const Cv10Region::SeparationPlane& plane)
{
    auto* region = new Cv10Region(*this, reference, description, plane);
    PlaceNewRegion(*region, true);
    // The plane waits here until LinkPendingSeparationRegions gives all waiting planes a common
    // identity.
    pending_separations_ << region;
    if (Cv10Region* bottom = page_layout_.FirstRegion())
        shell_.SetJobName(bottom->State().source.displayName);
    return region;
}

// The rectangle comes in thousandths of an inch, so a width of 12000 becomes 12 inches. Selection,
// guides and job name stay as they are.
Cv10Region* Cv10RegionsScene::AddBoundaryRegion(const QRectF& rect_mils, const CBackgroundSettings& background)
{
    CImageDescription description;
    description.posX = rect_mils.x() / 1000.0;
    description.posY = rect_mils.y() / 1000.0;
    description.widthInches = rect_mils.width() / 1000.0;
    description.heightInches = rect_mils.height() / 1000.0;
    auto* region = new Cv10Region(*this, description, background, Cv10Region::BoundaryKind{});
    Adopt(*region);
    region->FinishPlacement();
    region->show();
    page_layout_.Order().append(region);
    page_layout_.UpdateRegionPages(*region);
    return region;
}

// Copies a region onto free space and makes the copy the one left selected. A null source gives
// null. With leave_template_mode the empty templates go first, before a place is looked for.
Cv10Region* Cv10RegionsScene::CloneRegion(const Cv10Region* source, int first_page, bool leave_template_mode)
{
    if (!source)
        return nullptr;
    if (leave_template_mode)
        templates_->RemoveEmptyTemplates();
    // The place is searched by the cropped size, and before the copy exists, so the copy can't
    // stand in its own way.
    const QPointF at = placement_->FindFreePlace(QSizeF(source->CroppedWidth(), source->CroppedHeight()), first_page);
    auto* copy = new Cv10Region(*this, *source);
    Adopt(*copy);
    copy->SetPosition(at.x(), at.y());
    copy->show();
    page_layout_.Order().append(copy);
    copy->FinishPlacement();
    page_layout_.UpdateRegionPages(*copy);
    selection_->DeselectAllExcept(copy);
    guides_->Connect(*copy);
    update();
    return copy;
}

// Takes the current region out of the layout and returns it, or null when there was none to take.
// The object is still read after TakeOut and goes into the undo command and back to the caller, so
// it has to outlive its removal.
Cv10Region* Cv10RegionsScene::DeleteCurrentRegion(bool with_undo)
{
    Cv10Region* region = current_;
    // Minus one covers both cases: no current region, and one that isn't in the list.
    const int index = region ? Regions().indexOf(region) : -1;
    if (index < 0) {
        // A current region that already left the list (a redone delete) is current no more.
        current_ = nullptr;
        return nullptr;
    }
    page_layout_.Order().removeAt(index);
    decorator_.RemoveCropMarks(*region);
    decorator_.RemoveAnnotation(*region);
    decorator_.RemoveContourCanvas(*region);
    TakeOut(*region);
    interaction_.Forget(*region);

    Cv10Region* refresh_label = nullptr;
    if (region->State().flags.has(RegionFlag::TemplateBackground)) {
        // The linked template keeps a copy of its background, from which it is deployed again.
        if (CLinkedTemplateData* linked = context_.layout_stores->templates.Linked();
            linked && linked->Contains(region))
            linked->ReplaceWithCopy(region);
        refresh_label = region;
    } else if (region->State().flags.has(RegionFlag::InTemplateFrame))
        refresh_label = region->OwnerTemplateBackground();

    current_ = nullptr;
    if (with_undo) {
        // Both states carry the index read before the removal; only the flag differs, false for
        // standing in the layout and true for deleted.
        const QVariantList before{stored(CDeleteState{false, index})};
        const QVariantList after{stored(CDeleteState{true, index})};
        shell_.PushUndoCommand(std::make_unique<CDeleteRegionUndoCommand>(
            *undo_layout_, QList<QPointer<Cv10Region>>{region}, before, after, tr("Delete Image")));
    }
    // The first remaining region becomes active, which is also what lets DeleteAllRegions go on
    // from one region to the next.
    if (!Regions().isEmpty())
        SetActiveRegion(Regions().first());
    // This is for a picture that left a template frame: its owner background stays and has its
    // decorations redrawn. A deleted background equals region and is passed over.
    if (refresh_label && refresh_label != region)
        Refresh(*refresh_label, RegionChange::Decorations);
    if (!destroying_) {
        invalidate();
        shell_.SetJobName(Regions().isEmpty() ? QString() : Regions().first()->State().source.displayName);
        shell_.DoUpdateActions();
    }
    return region;
}

// Gives the waiting planes one new identity and returns it, even when no plane was waiting.
QUuid Cv10RegionsScene::LinkPendingSeparationRegions()
{
    // The set is the planes that carry its identity and stand in the layout: a deleted plane leaves it, and undo
    // puts it back.
    const QUuid group = QUuid::createUuid();
    // The exchange empties the waiting list, so planes added later form a set of their own. Planes
    // destroyed in the meantime read as null and are skipped.
    for (const QPointer<Cv10Region>& plane : std::exchange(pending_separations_, {}))
        if (plane)
            plane->SetSeparationGroup(group);
    return group;
}

void Cv10RegionsScene::DeleteAllRegions()
{
    // Each region is recorded at the index it held before any of them went, so that undo puts every one back
    // where it stood whatever the order of removal.
    const QList<Cv10Region*> original = Regions();
    QList<QPointer<Cv10Region>> removed;
    QVariantList before;
    QVariantList after;
    while (!Regions().isEmpty()) {
        // DeleteCurrentRegion works on current_ alone, so each pass first makes sure that it
        // points at a listed region.
        if (!current_ || !Regions().contains(current_.data()))
            current_ = Regions().first();
        // With A, B, C and B current, B is recorded at 1, then A at 0, then C at 2.
        const int index = original.indexOf(current_.data());
        Cv10Region* region = DeleteCurrentRegion(false);
        // Without this stop a pass that removes nothing would repeat forever.
        if (!region)
            break;
        removed << region;
        before << stored(CDeleteState{false, index});
        after << stored(CDeleteState{true, index});
    }
    // One command covers all the removals, and an already empty layout pushes none.
    if (!removed.isEmpty())
        shell_.PushUndoCommand(
            std::make_unique<CDeleteRegionUndoCommand>(*undo_layout_, removed, before, after, tr("Delete Images")));
    if (current_)
        SetActiveRegion(nullptr);
    current_ = nullptr;

    // In template mode the layout keeps its template: a fresh copy of the last background comes back.
    if (const Cv10Region* background = context_.layout_stores->templates.BackgroundCopy();
        Preferences().LayoutMode == kTemplateLayoutMode && background)
        CloneRegion(background, 0, true);
    else if (Preferences().LayoutMode == kLinkedTemplateLayoutMode)
        templates_->RebuildLinkedTemplateBackgrounds();
    for (QGraphicsView* view : views())
        view->ensureVisible(QRectF(0, 0, 100, 100), 50, 50);
}

} // namespace ov::app
