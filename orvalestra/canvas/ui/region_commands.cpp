/*
 * Carries out the commands on a single region and records them for undo. Most follow one pattern:
 * take the region's state, let the region change itself, take the state again and push a command
 * holding both through the shell. The state before must be read ahead of the change, and both
 * states come from the same helper so that they describe the same properties. Rotation works out
 * its end state instead, and mirroring is handed to the region without a command being pushed
 * here.
 */
#include "canvas/ui/region_commands.h"

#include "canvas/ui/canvas_undo_layout.h"
#include "canvas/ui/regions_scene.h"

#include "layout/model/undo/region_states.h"
#include "layout/model/undo/undo_commands.h"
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

template <class Command>
std::unique_ptr<CUndoCommand> make_command(UndoLayout& layout, Cv10Region& region, const CRegionUndoState& before,
                                           const CRegionUndoState& after, const QString& text)
{
    // The undo commands take parallel lists of regions, states before and states after; here each
    // list has one entry. The QPointer turns null if the region is deleted while the command still
    // refers to it.
    return std::make_unique<Command>(layout, QList<QPointer<Cv10Region>>{&region}, QVariantList{stored(before)},
                                     QVariantList{stored(after)}, text);
}

} // namespace

void RegionCommands::CenterCurrentRegion()
{
    if (Cv10Region* region = scene_.ActiveRegion())
        CenterRegion(*region);
}

void RegionCommands::CenterRegion(Cv10Region& region)
{
    // Position states put back the exact place, also of a framed picture's template background.
    const CRegionUndoState before = position_state(region, scene_.UndoTarget());
    region.CenterOnPage();
    const CRegionUndoState after = position_state(region, scene_.UndoTarget());
    scene_.Shell().PushUndoCommand(
        make_command<CPositionUndoCommand>(scene_.UndoTarget(), region, before, after, Cv10RegionsScene::tr("Center")));
}

void RegionCommands::FitCurrentRegion()
{
    if (Cv10Region* region = scene_.ActiveRegion())
        FitRegion(*region, false);
}

void RegionCommands::FitRegion(Cv10Region& region, bool fill)
{
    // Tested here rather than in FitCurrentRegion, so that calls that name a region directly are
    // held to the same rule.
    if (!stands_alone(region))
        return;
    const CRegionUndoState before = fit_state(region);
    if (fill)
        region.FillNonProportionally();
    else
        region.FitProportionally();
    const CRegionUndoState after = fit_state(region);
    scene_.Shell().PushUndoCommand(make_command<CFitUndoCommand>(
        scene_.UndoTarget(), region, before, after, fill ? Cv10RegionsScene::tr("Fill") : Cv10RegionsScene::tr("Fit")));
}

void RegionCommands::FitCurrentRegionToMargins()
{
    Cv10Region* region = scene_.ActiveRegion();
    if (!region)
        return;
    const std::optional<FitMargins> margins = scene_.Shell().AskFitMargins();
    // No answer and a negative margin both end the command before any state is taken, so no undo
    // step appears. Zero is accepted.
    if (!margins || margins->horizontal < 0 || margins->vertical < 0)
        return;
    const CRegionUndoState before = fit_to_margins_state(*region);
    region->FitToMargins(static_cast<float>(margins->horizontal), static_cast<float>(margins->vertical));
    const CRegionUndoState after = fit_to_margins_state(*region);
    scene_.Shell().PushUndoCommand(make_command<CFitToMarginsUndoCommand>(scene_.UndoTarget(), *region, before, after,
                                                                          Cv10RegionsScene::tr("Fit To Margins")));
}

void RegionCommands::RotateCurrentRegion(bool counter_clockwise)
{
    Cv10Region* region = scene_.ActiveRegion();
    if (!region || !stands_alone(*region))
        return;
    // Read before Rotate is called, because the end code below is counted from where the turn
    // starts.
    const int code = region->State().placement.rotation;
    // The question is put only for a separation plane. A refusal returns before the region turns
    // or a command is made.
    if (region->State().flags.has(RegionFlag::SeparationPlane) &&
        !scene_.Shell().Warn(
            Cv10RegionsScene::tr("Rotating of the separation may cause misalignment in dots. Are you sure?"),
            kWarnRotateSeparations))
        return;
    const CRegionUndoState before = rotate_state(*region);
    // The pixels turn in the background; the code the turn ends at is known now.
    region->Rotate(counter_clockwise);
    CRegionUndoState after;
    // Codes run from 0 to 3 and wrap round. Counter-clockwise adds one, so 3 becomes (3 + 1) % 4 =
    // 0; clockwise adds three, which is one step back without going negative, so 0 becomes (0 + 3)
    // % 4 = 3.
    after.Rotate = counter_clockwise ? (code + 1) % 4 : (code + 3) % 4;
    scene_.Shell().PushUndoCommand(
        make_command<CRotateUndoCommand>(scene_.UndoTarget(), *region, before, after, Cv10RegionsScene::tr("Rotate")));
}

void RegionCommands::RestoreOriginalSize()
{
    Cv10Region* region = scene_.ActiveRegion();
    if (!region || !stands_alone(*region))
        return;
    const CRegionUndoState before = scale_state(*region, scene_.UndoTarget());
    region->ResetScale();
    const CRegionUndoState after = scale_state(*region, scene_.UndoTarget());
    scene_.Shell().PushUndoCommand(
        make_command<CScaleUndoCommand>(scene_.UndoTarget(), *region, before, after, Cv10RegionsScene::tr("Scale")));
}

void RegionCommands::MirrorCurrentRegion(bool horizontal)
{
    Cv10Region* region = scene_.ActiveRegion();
    if (!region || !stands_alone(*region))
        return;
    region->Mirror(horizontal);
}

} // namespace ov::app
