// The tool bar's commands on the current region, each one step of undo.
#include "canvas/ui/regions_scene.h"

#include "layout/model/undo/region_states.h"
#include "shell/model/shell_host.h"
#include "shell/records/warning_kinds.h"

namespace ov::app {
namespace {

/// Template backgrounds, framed pictures and boundaries are neither turned, scaled nor mirrored on their own.
bool stands_alone(const Cv10Region& region)
{
    const RegionFlags flags = region.State().flags;
    return !flags.has(RegionFlag::TemplateBackground) && !flags.has(RegionFlag::InTemplateFrame) &&
           !flags.has(RegionFlag::Boundary);
}

// The undo commands take lists, so the one region and its two states go in as lists of one element
// each, where the same index means the same region. The region is held by QPointer and reads as
// null in the command once it is deleted.
template <class Command>
std::unique_ptr<CUndoCommand> make_command(UndoLayout& layout, Cv10Region& region, const CRegionUndoState& before,
                                           const CRegionUndoState& after, const QString& text)
{
    return std::make_unique<Command>(layout, QList<QPointer<Cv10Region>>{&region}, QVariantList{stored(before)},
                                     QVariantList{stored(after)}, text);
}

} // namespace

void Cv10RegionsScene::CenterCurrentRegion()
{
    if (Cv10Region* region = current_)
        CenterRegion(*region);
}

// The state is read on both sides of the move, so the command carries the old and the new place
// and has nothing to work out on undo or redo.
void Cv10RegionsScene::CenterRegion(Cv10Region& region)
{
    // Position states put back the exact place, also of a framed picture's template background.
    const CRegionUndoState before = position_state(region, *this);
    region.CenterOnPage();
    const CRegionUndoState after = position_state(region, *this);
    PushCommand(make_command<CPositionUndoCommand>(*this, region, before, after, tr("Center")));
}

void Cv10RegionsScene::FitCurrentRegion()
{
    if (Cv10Region* region = current_)
        FitRegion(*region, false);
}

void Cv10RegionsScene::FitRegion(Cv10Region& region, bool fill)
{
    // This return comes before any state is read, so a refused region leaves no empty step on the
    // undo stack.
    if (!stands_alone(region))
        return;
    const CRegionUndoState before = fit_state(region);
    if (fill)
        region.FillNonProportionally();
    else
        region.FitProportionally();
    const CRegionUndoState after = fit_state(region);
    PushCommand(make_command<CFitUndoCommand>(*this, region, before, after, fill ? tr("Fill") : tr("Fit")));
}

void Cv10RegionsScene::FitCurrentRegionToMargins()
{
    Cv10Region* region = current_;
    if (!region)
        return;
    // An empty answer or a negative margin ends the command before the region is touched; a margin
    // of zero is accepted.
    const std::optional<FitMargins> margins = shell_.AskFitMargins();
    if (!margins || margins->horizontal < 0 || margins->vertical < 0)
        return;
    const CRegionUndoState before = fit_to_margins_state(*region);
    region->FitToMargins(static_cast<float>(margins->horizontal), static_cast<float>(margins->vertical));
    const CRegionUndoState after = fit_to_margins_state(*region);
    PushCommand(make_command<CFitToMarginsUndoCommand>(*this, *region, before, after, tr("Fit To Margins")));
}

void Cv10RegionsScene::RotateCurrentRegion(bool counter_clockwise)
{
    Cv10Region* region = current_;
    if (!region || !stands_alone(*region))
        return;
    // The code is read before the turn starts, because the state after it is computed from this
    // value and not read back from the region.
    const int code = region->State().placement.rotation;
    // The question is put only for a separation plane. A refusal leaves both the region and the
    // undo stack as they were.
    if (region->State().flags.has(RegionFlag::SeparationPlane) &&
        !shell_.Warn(tr("Rotating of the separation may cause misalignment in dots. Are you sure?"),
                     kWarnRotateSeparations))
        return;
    const CRegionUndoState before = rotate_state(*region);
    // The pixels turn in the background; the code the turn ends at is known now.
    region->Rotate(counter_clockwise);
    // Only Rotate is filled in here, unlike the other commands, which read their whole state again
    // after the change.
    CRegionUndoState after;
    // Codes run from 0 to 3 in quarter turns, counter-clockwise upwards. From 3, a
    // counter-clockwise turn gives (3 + 1) % 4 = 0; from 0, a clockwise one gives (0 + 3) % 4 = 3.
    // Adding 3 instead of subtracting 1 keeps the operand of % from going negative.
    after.Rotate = counter_clockwise ? (code + 1) % 4 : (code + 3) % 4;
    PushCommand(make_command<CRotateUndoCommand>(*this, *region, before, after, tr("Rotate")));
}

void Cv10RegionsScene::RestoreOriginalSize()
{
    Cv10Region* region = current_;
    if (!region || !stands_alone(*region))
        return;
    const CRegionUndoState before = scale_state(*region, *this);
    region->ResetScale();
    const CRegionUndoState after = scale_state(*region, *this);
    PushCommand(make_command<CScaleUndoCommand>(*this, *region, before, after, tr("Scale")));
}

void Cv10RegionsScene::MirrorCurrentRegion(bool horizontal)
{
    Cv10Region* region = current_;
    if (!region || !stands_alone(*region))
        return;
    region->Mirror(horizontal);
}

} // namespace ov::app
