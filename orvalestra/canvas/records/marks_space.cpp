#include "canvas/records/marks_space.h"

#include <algorithm>

namespace ov::app {

MarksSpace MarksSpaceFor(const SAppPreferences& preferences, double label_height_in, double cut_outset_in)
{
    if (preferences.DoPrintCropMarks) {
        const double mark = preferences.CropLength - preferences.CropCut;
        const double side = mark + preferences.CropDistanceLeftRight;
        return {.left = side,
                .top = mark + preferences.CropDistance,
                .right = side,
                .bottom = std::max(label_height_in, mark) + preferences.CropDistanceBottom};
    }
    if (preferences.EngageCutter) {
        const double outset = std::max(cut_outset_in, 0.0);
        return {.left = outset, .top = outset, .right = outset, .bottom = std::max(label_height_in, outset)};
    }
    if (preferences.PrintAnnotation)
        return {.bottom = label_height_in};
    return {};
}

} // namespace ov::app
