/*
 * Hands the region's flags, placement and the preferences to the functions that place its
 * decorations and decide on crop marks, which the source's denyCropMarks can still refuse.
 */
#include "layout/model/region/cv10_region.h"

namespace ov::app {

DecorationPlaces Cv10Region::PlaceDecorations(std::span<const CropMarkItem> marks, double canvas_margin) const
{
    return place_decorations(host_.Preferences(), state_.flags, QRectF(pos(), boundingRect().size()), state_.placement,
                             marks, canvas_margin);
}

bool Cv10Region::CropMarksApply(bool enclosed_by_boundary) const
{
    return crop_marks_apply(host_.Preferences(), state_.flags, enclosed_by_boundary) && !state_.source.denyCropMarks;
}

} // namespace ov::app
