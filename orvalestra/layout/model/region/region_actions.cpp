#include "layout/model/region/region_actions.h"

#include "layout/model/region/cv10_region.h"
#include "layout/model/templates/template_data.h"

#include <QGraphicsScene>

#include <utility>

namespace ov::app {
namespace {

/// The background that the frame holding `region` gives it as the frame now stands, turned with its template; the one
/// that the region was made with once no frame holds it.
CBackgroundSettings frames_background(const Cv10Region& region)
{
    if (const Cv10Region* owner = region.OwnerTemplateBackground())
        if (const CTemplateData* data = owner->TemplateFrames())
            for (const auto& frame : data->frames)
                if (frame->region == &region && frame->hasBackground)
                    return frame->GetBackgroundParams();
    return region.State().framing.background;
}

/// Puts the background that a template frame gives its picture around the picture as it stands once its turns, and
/// any preparation after them, are applied: a background put on before a turn would turn with it, while the frame's
/// extents lie around the frame as it stands on the page.
void put_on_frames_background(Cv10Region& region)
{
    RegionTasks& tasks = region.Tasks();
    if (tasks.IsRunning(RegionTasks::Slot::Preparation)) {
        tasks.AfterApplied(RegionTasks::Slot::Preparation, &region, [&region] { put_on_frames_background(region); });
        return;
    }
    // A background that the user chose meanwhile stays.
    if (!region.State().flags.has(RegionFlag::Background))
        region.SetBackground(frames_background(region));
}

} // namespace

std::vector<RegionAction> RegionActionsOf(const RegionFlags& flags, bool pdf_page)
{
    using A = RegionAction;
    std::vector<RegionAction> actions{A::Copy,
                                      A::RotateClockwise,
                                      A::RotateCounterClockwise,
                                      A::Center,
                                      A::FitProportionally,
                                      A::FillNonProportionally,
                                      A::MirrorVertically,
                                      A::MirrorHorizontally};
    if (flags.has(RegionFlag::Boundary))
        return actions;
    if (flags.has(RegionFlag::Text))
        actions.push_back(A::EditText);
    actions.insert(actions.end(), {A::RemoveBackground, A::RejectBorder});
    if (!flags.has(RegionFlag::Text))
        actions.push_back(A::AddBoundary);
    actions.insert(actions.end(), {A::BringToTop, A::PushToBottom, A::Tone, A::Cast, A::Histograms, A::Gamut,
                                   A::Sharpening, A::HighRes, A::Contouring});
    if (pdf_page && !flags.has(RegionFlag::SeparationPlane))
        actions.push_back(A::GenerateSeparations);
    actions.insert(actions.end(), {A::BackgroundFrame, A::BackgroundSolid, A::BackgroundImage, A::BackgroundGalleryWrap,
                                   A::UngroupTemplate});
    return actions;
}

std::optional<int> CorrectionsTabOf(RegionAction action, bool os_driver_printer)
{
    switch (action) {
    case RegionAction::Tone:
        return 0;
    case RegionAction::Cast:
        return 1;
    case RegionAction::Histograms:
        return 2;
    case RegionAction::Gamut:
        return os_driver_printer ? 0 : 3;
    case RegionAction::Sharpening:
        return os_driver_printer ? 1 : 4;
    default:
        return std::nullopt;
    }
}

bool IsOwnRegionAction(RegionAction action)
{
    switch (action) {
    case RegionAction::RotateClockwise:
    case RegionAction::RotateCounterClockwise:
    case RegionAction::MirrorVertically:
    case RegionAction::MirrorHorizontally:
    case RegionAction::RemoveBackground:
    case RegionAction::RejectBorder:
        return true;
    default:
        return false;
    }
}

bool Cv10Region::ActionEnabled(RegionAction action) const
{
    return IsOwnRegionAction(action) || host_.OffersAction(*this, action);
}

void Cv10Region::TriggerAction(RegionAction action)
{
    switch (action) {
    case RegionAction::RotateClockwise:
    case RegionAction::RotateCounterClockwise: {
        // A picture in a template frame turns with its whole template.
        Cv10Region* turned = this;
        while (turned->State().flags.has(RegionFlag::InTemplateFrame) && turned->OwnerTemplateBackground())
            turned = turned->OwnerTemplateBackground();
        const bool counter_clockwise = action == RegionAction::RotateCounterClockwise;
        CTemplateData* frames =
            turned->State().flags.has(RegionFlag::TemplateBackground) ? turned->TemplateFrames() : nullptr;
        const QPointF origin(turned->State().placement.positionX, turned->State().placement.positionY);
        turned->Rotate(counter_clockwise);
        if (frames) {
            // The framed pictures turn with their template and take their frames' new places.
            frames->UpdateFrameOffsets(*turned);
            frames->Rotate(counter_clockwise, origin);
        }
        return;
    }
    case RegionAction::MirrorVertically:
        Mirror(false);
        return;
    case RegionAction::MirrorHorizontally:
        Mirror(true);
        return;
    case RegionAction::RemoveBackground:
        RemoveBackground();
        return;
    case RegionAction::RejectBorder:
        if (state_.flags.has(RegionFlag::Border))
            RejectBorder();
        return;
    default:
        if (host_.OffersAction(*this, action))
            host_.CarryOutAction(*this, action);
        return;
    }
}

void Cv10Region::MakeCurrent(int frame_code)
{
    if (host_.ActiveRegion() != this)
        host_.SetActiveRegion(this);
    if (QGraphicsScene* shown_in = scene())
        for (QGraphicsItem* item : shown_in->items())
            if (item != this && item->type() == kType)
                static_cast<Cv10Region*>(item)->MutablePointer().selected = false;
    pointer_.selected = true;
    update();
    host_.Refresh(*this, RegionChange::SettingsPanel | RegionChange::PropertiesPalette | RegionChange::Repaint);
    // Only a frame with a background hands its picture the background's drawing.
    const bool backed = !state_.framing.background.pictureData.isEmpty();
    // Returns at once: the turns and the preview go on in the preparation slot, and the region may go meanwhile.
    if (state_.flags.has(RegionFlag::TurnPending)) {
        state_.flags.clear(RegionFlag::TurnPending);
        Rotate(frame_code == 0 || frame_code == 4);
    } else if (frame_code == 3) {
        Rotate(true);
        Rotate(true);
    } else if (!backed) {
        // A background's own preparation shows the picture too.
        PreparePreview();
    }
    // The border that the frame names, read once; it is assigned after the turns, to the picture as it then stands.
    RegionFraming& framing = state_.framing;
    if (!framing.pendingBorderPath.isEmpty()) {
        framing.askedBorderPath = framing.pendingBorderPath;
        host_.ReadBorder(*this, std::exchange(framing.pendingBorderPath, {}));
    }
    if (backed)
        put_on_frames_background(*this);
}

} // namespace ov::app
