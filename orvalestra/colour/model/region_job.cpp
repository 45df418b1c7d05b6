// A region rebuilt from a saved job takes the entry's colour, corrections and placement, as the job wrote them.
#include "layout/model/region/cv10_region.h"
#include "layout/model/region/region_job_entry.h"

namespace ov::app {

void Cv10Region::ApplyJobRegion(const JobRegionRecord& entry, const JobProfileLookup& lookup, const QString& shape_file)
{
    tasks_.Wait(RegionTasks::Slot::Preparation);
    state_ = StateOfJobEntry(std::move(state_), entry, lookup, shape_file);

    // Scale, turn, crop, mirror, copies: in the order in which the print applies them.
    SetScale(state_.placement.scaleX, state_.placement.scaleY);
    const JobPlacement& placement = entry.placement;
    switch (placement.rotation) {
    case 1:
        RotateQuarter(true);
        break;
    case 2:
        RotateQuarter(false);
        RotateQuarter(false);
        break;
    case 3:
        RotateQuarter(false);
        break;
    default:
        break;
    }
    if (const std::optional<imaging::CropFractions> crop =
            CropOfJobEntry(entry, state_.placement, state_.source.description))
        SetCropFractions(crop->left, crop->top, crop->width, crop->height);
    const bool left_right = entry.flip == JobRegionRecord::kFlipLeftToRight;
    const bool top_bottom = entry.flip == JobRegionRecord::kFlipTopToBottom;
    if (left_right || top_bottom)
        Mirror(left_right);

    const JobTileAxis& across = placement.across;
    const JobTileAxis& down = placement.down;
    if (!(across.copies == 1.0f && down.copies == 1.0f) && across.copies != 0 && down.copies != 0) {
        if (across.copies != 1.0f)
            SetTileCountX(across.copies);
        if (down.copies != 1.0f)
            SetTileCountY(down.copies);
        if (across.spacing != 0)
            SetTileSpacingX(across.spacing);
        if (down.spacing != 0)
            SetTileSpacingY(down.spacing);
    }
    if (placement.tile_mode >= 0)
        state_.placement.tileMode = placement.tile_mode;

    // A page was read for the job's first look; the entry's PDF profiles and proofer render it anew.
    if (!RestartPdfRender())
        PreparePreview();
}

} // namespace ov::app
